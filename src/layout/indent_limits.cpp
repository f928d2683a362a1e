/*
 * Works out how far each paragraph indent may move and sets it, with what that does to the others.
 * The three t_einzugsart constants each bundle reading, limits and setting; their limit functions
 * look at one layout, and fuer_alle runs them over the marked paragraphs. einzuege_passen puts a
 * finished layout through the same limits, one paragraph at a time. The layout holds an inward
 * right indent as a negative number, while the functions of c_rechter_einzug give and take it as a
 * positive one.
 */
#include "layout/indent_limits.h"

#include "document/page_geometry.h"
#include "layout/paragraph_format.h"

#include <limits>
#include <utility>

namespace {

constexpr i32 c_abstand_zur_papierkante = 2126;  // 0.5 cm
constexpr i32 c_kuerzeste_zeile = c_eine_zeile;

std::optional<i32> ausser_wenn(bool gemischt, i32 wert) {
    return gemischt ? std::nullopt : std::optional(wert);
}

// Negative for a hanging first line: 1000 for the left indent and 600 for the first line give
// -400.
i32 versatz_der_ersten_zeile(const t_absatz_layout& a) {
    return a.erstzeileneinzug_zoll - a.linker_einzug_zoll;
}

// Where a line may begin, from the left margin.
t_grenzen zeilenanfaenge(const t_absatz_layout& a, const t_satzspiegel& spiegel) {
    // The lower bound is negative where the margin is wider than the distance to keep from the
    // paper's edge, so a line may reach out into the margin. At the other end the right indent is
    // added, as inwards is negative, and the shortest line must still fit.
    return {c_abstand_zur_papierkante - spiegel.linker_rand,
            spiegel.breite + a.rechter_einzug_zoll - c_kuerzeste_zeile};
}

// The layout as it comes to one marked paragraph.
t_absatz_layout wie_angewandt(const t_absatz_layout& a, const t_einzuege& absatz) {
    t_absatz_layout b = a;
    const t_einzuege nachher = einzuege_nach(a, absatz);
    b.linker_einzug_zoll = nachher.links;
    b.erstzeileneinzug_zoll = nachher.erste_zeile;
    b.rechter_einzug_zoll = nachher.rechts;
    // einzuege_nach has settled all three values for this paragraph, so none is mixed any longer.
    // einzuege_passen relies on that when it reads them.
    b.linker_einzug_gemischt = b.erstzeileneinzug_gemischt = b.rechter_einzug_gemischt = false;
    return b;
}

// What `grenzen` allows for every paragraph that the indents go to at once. Where none of the marked paragraphs takes
// them, they change nothing, and what the page allows an unindented paragraph holds.
t_grenzen fuer_alle(t_grenzen (*grenzen)(const t_absatz_layout&, const t_satzspiegel&), const t_absatz_layout& a,
                    const t_betroffene_absaetze& absaetze, const t_satzspiegel& spiegel) {
    if (!absaetze)
        return grenzen(a, spiegel);
    if (absaetze->empty())
        return grenzen(t_absatz_layout{}, spiegel);
    // Starts from the widest range and keeps the overlap. Paragraphs that differ much can leave
    // the minimum above the maximum; then no value suits them all.
    t_grenzen alle{std::numeric_limits<i32>::min(), std::numeric_limits<i32>::max()};
    for (const t_einzuege& absatz : *absaetze) {
        const t_grenzen eine = grenzen(wie_angewandt(a, absatz), spiegel);
        alle = {std::max(alle.minimum, eine.minimum), std::min(alle.maximum, eine.maximum)};
    }
    return alle;
}

t_grenzen grenzen_links(const t_absatz_layout& a, const t_satzspiegel& spiegel) {
    const auto [von, bis] = zeilenanfaenge(a, spiegel);
    const i32 versatz = versatz_der_ersten_zeile(a);
    // The first line moves along with the left indent, so whichever of the two sticks out sets the
    // limit. An offset of -400 raises the minimum by 400; one of 300 lowers the maximum by 300.
    return {von - std::min(versatz, 0), bis - std::max(versatz, 0)};
}

// The right indent counts inwards from the right margin.
t_grenzen grenzen_rechts(const t_absatz_layout& a, const t_satzspiegel& spiegel) {
    // The line that begins furthest to the right has the least room, so it decides how far the
    // right indent may come in.
    const i32 spaetester_anfang = std::max(a.linker_einzug_zoll, a.erstzeileneinzug_zoll);
    return {c_abstand_zur_papierkante - spiegel.rechter_rand, spiegel.breite - spaetester_anfang - c_kuerzeste_zeile};
}

t_grenzen grenzen_erste_zeile(const t_absatz_layout& a, const t_satzspiegel& spiegel) {
    const auto [von, bis] = zeilenanfaenge(a, spiegel);
    return {von - a.linker_einzug_zoll, bis - a.linker_einzug_zoll};
}

bool aendere(i32& einzug, bool& gemischt, i32 neu) {
    // Cleared in a statement of its own: behind the || below, the flag would stay set whenever the
    // value differs.
    const bool war_gemischt = std::exchange(gemischt, false);
    return std::exchange(einzug, neu) != neu || war_gemischt;
}

}  // namespace

t_satzspiegel aktueller_satzspiegel() {
    return {linker_rand_zoll(), Ermittle_spaltenbreite_zoll(), rechter_rand_zoll()};
}

const t_einzugsart c_linker_einzug{
    [](const t_absatz_layout& a) { return ausser_wenn(a.linker_einzug_gemischt, a.linker_einzug_zoll); },
    [](const t_absatz_layout& a, const t_betroffene_absaetze& absaetze, const t_satzspiegel& spiegel) {
        return fuer_alle(grenzen_links, a, absaetze, spiegel);
    },
    [](t_absatz_layout& a, i32 wert) {
        // Where the first lines stand at differing distances from their left indents, each keeps its own: the first
        // line is then moved paragraph by paragraph as the layout is applied.
        const bool erste_zeile_mit = !a.erstzeileneinzug_gemischt;
        // Has to run before aendere overwrites the left indent, whose old value gives the shift.
        // With the left indent at 1000 and the first line at 600, setting 1500 takes the first
        // line to 1100.
        if (erste_zeile_mit)
            a.erstzeileneinzug_zoll += wert - a.linker_einzug_zoll;
        a.einzuege_je_absatz = true;
        if (aendere(a.linker_einzug_zoll, a.linker_einzug_gemischt, wert))
            a.gueltig.setze(erste_zeile_mit ? Komponente::linker_einzug | Komponente::erstzeileneinzug
                                            : t_komponenten(Komponente::linker_einzug));
    },
};

const t_einzugsart c_rechter_einzug{
    [](const t_absatz_layout& a) { return ausser_wenn(a.rechter_einzug_gemischt, -a.rechter_einzug_zoll); },
    [](const t_absatz_layout& a, const t_betroffene_absaetze& absaetze, const t_satzspiegel& spiegel) {
        return fuer_alle(grenzen_rechts, a, absaetze, spiegel);
    },
    [](t_absatz_layout& a, i32 wert) {
        if (aendere(a.rechter_einzug_zoll, a.rechter_einzug_gemischt, -wert))
            a.gueltig.setze(Komponente::rechter_einzug);
    },
};

const t_einzugsart c_erstzeileneinzug{
    [](const t_absatz_layout& a) { return ausser_wenn(a.erstzeileneinzug_gemischt, versatz_der_ersten_zeile(a)); },
    [](const t_absatz_layout& a, const t_betroffene_absaetze& absaetze, const t_satzspiegel& spiegel) {
        return fuer_alle(grenzen_erste_zeile, a, absaetze, spiegel);
    },
    [](t_absatz_layout& a, i32 wert) {
        // Over differing left indents, the distance is applied to each paragraph's own.
        if (aendere(a.erstzeileneinzug_zoll, a.erstzeileneinzug_gemischt, a.linker_einzug_zoll + wert))
            a.gueltig.setze(Komponente::erstzeileneinzug);
        a.einzuege_je_absatz = true;
    },
};

bool einzuege_passen(const t_absatz_layout& layout, const std::vector<t_einzuege>& absaetze,
                     const t_satzspiegel& spiegel) {
    // Takes the place of an empty list; the loop would otherwise check nothing and report that all
    // fits.
    const std::vector<t_einzuege> ohne_einzuege{t_einzuege{}};
    for (const t_einzuege& absatz : absaetze.empty() ? ohne_einzuege : absaetze) {
        const t_absatz_layout angewandt = wie_angewandt(layout, absatz);
        for (const auto& [art, komponente] : {std::pair{&c_linker_einzug, Komponente::linker_einzug},
                                              {&c_rechter_einzug, Komponente::rechter_einzug},
                                              {&c_erstzeileneinzug, Komponente::erstzeileneinzug}}) {
            // The nullopt asks for the limits of this one paragraph alone, as wie_angewandt has
            // already worked its own indents in.
            const t_grenzen grenzen = art->grenzen(angewandt, std::nullopt, spiegel);
            const i32 wert = *art->wert(angewandt);
            // An indent that the layout does not set cannot fail here, even if the paragraph
            // itself brings one that lies outside.
            if (layout.gueltig.any(komponente) && (wert < grenzen.minimum || wert > grenzen.maximum))
                return false;
        }
    }
    return true;
}

bool einzuege_passen_hier(const t_absatz_layout& layout) {
    return !layout.gueltig.any(c_einzuege) ||
           einzuege_passen(layout, einzuege_der_ziele(t_layout_anwendung::komponenten), aktueller_satzspiegel());
}
