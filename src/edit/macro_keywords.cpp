/*
 * Executes one line of a macro by looking its keyword up in a table built once. The rows come from
 * small factory functions in layers: the basic forms take no argument, a number, a measure or a
 * name, and the families above them fix what is done with it. A row's function gets the line as
 * written, extracts and checks its argument and reports by its result whether that was acceptable.
 * The actions go through ex, with arguments in g_ex, or call the layout and marking functions
 * directly.
 */
#include "edit/macro_keywords.h"

#include <cmath>
#include <functional>
#include <vector>

#include "base/arithmetic.h"
#include "base/character_classes.h"
#include "base/messages/editing.h"
#include "base/units.h"
#include "document/document.h"
#include "document/layout_store.h"
#include "edit/commands/insert.h"
#include "edit/dispatcher.h"
#include "edit/format_actions.h"
#include "edit/macro.h"
#include "layout/apply_layout.h"
#include "layout/block_marking.h"
#include "layout/font_table.h"
#include "platform/file_system.h"

#include <utility>

namespace {

constexpr int c_groesste_zahl = 32767;
constexpr std::size_t c_max_schriftname = 32;

// With mit_argument the line has to begin with wort, otherwise it has to equal it; ausfuehren
// returns false for an argument it refuses.
struct t_schluesselwort {
    std::string_view wort;
    bool mit_argument;
    std::function<bool(std::string_view zeile)> ausfuehren;
};

// Takes the first digit or minus sign in the line as the start, without skipping the keyword:
// "FARBE_IST 4" gives 4. A keyword that takes a number must therefore contain neither digits nor
// hyphens.
std::optional<int> liefere_makrozahl(std::string_view zeile) {
    const std::size_t anfang = zeile.find_first_of("0123456789-");
    const std::optional<double> zahl = anfang == zeile.npos ? std::nullopt : val<double>(zeile.substr(anfang));
    // Checked before rounding, so that the conversion to int stays within range.
    if (!zahl || std::abs(*zahl) > c_groesste_zahl)
        return std::nullopt;
    return runde(*zahl);
}

// Returns what follows the first run of spaces, so "LADE_DATEI_AUS  BRIEF" gives "BRIEF". A line
// without a space gives an empty view, since both searches then end in npos and the start is
// capped at the line's length. The view points into the line and must not outlive it.
std::string_view liefere_makroargument(std::string_view zeile) {
    return zeile.substr(std::min(zeile.find_first_not_of(' ', zeile.find(' ')), zeile.size()));
}

// The forms of a keyword

t_schluesselwort einfach(std::string_view wort, std::function<void()> aktion) {
    // Reports success whatever the action did: a command without an argument cannot be refused as
    // a faulty line.
    return {wort, false, [aktion = std::move(aktion)](std::string_view) {
                aktion();
                return true;
            }};
}

t_schluesselwort mit_zahl(std::string_view wort, int von, int bis, std::function<void(int)> aktion, int schritt = 1) {
    return {wort, true, [=, aktion = std::move(aktion)](std::string_view zeile) {
                const std::optional<int> zahl = liefere_makrozahl(zeile);
                // Both bounds are included. LINIE uses the step as well: a number that is not a
                // multiple of Rahmen::oben is refused.
                if (!zahl || *zahl < von || *zahl > bis || *zahl % schritt != 0)
                    return false;
                aktion(*zahl);
                return true;
            }};
}

// The argument is in points; the action gets internal units.
t_schluesselwort mit_mass(std::string_view wort, int von, int bis, std::function<void(i32)> aktion) {
    // The bounds are compared in points, before the conversion: for 6 to 216, an argument of 12
    // passes and the action gets 12 * c_ein_punkt.
    return mit_zahl(wort, von, bis, [aktion = std::move(aktion)](int punkte) { aktion(punkte * c_ein_punkt); });
}

t_schluesselwort mit_namen(std::string_view wort, std::function<bool(std::string_view)> aktion) {
    return {wort, true, [aktion = std::move(aktion)](std::string_view zeile) {
                const std::string_view name = liefere_makroargument(zeile);
                // A missing name counts as faulty, and the action is not called.
                return !name.empty() && aktion(name);
            }};
}

// Families of keywords

void tippe(char zeichen) {
    ex_text(std::string_view(&zeichen, 1));
}

t_schluesselwort steuerzeichen(std::string_view wort, char zeichen) {
    return einfach(wort, [=] { tippe(zeichen); });
}

t_schluesselwort kommando(std::string_view wort, t_kommando nummer) {
    return einfach(wort, [=] { ex(nummer); });
}

t_schluesselwort mit_datei(std::string_view wort, t_kommando nummer) {
    return mit_namen(wort, [=](std::string_view name) {
        g_ex.dateiname = finde_gespeicherten_pfad(zu_utf8(name), g.dateiname.ordner());
        if (!ist_normale_datei(g_ex.dateiname)) {
            gib_fehler_aus(Meldung::datei_existiert_nicht, name);
            return false;
        }
        ex(nummer);
        return true;
    });
}

t_schluesselwort mit_schrift(std::string_view wort, void (*aktion)(i32)) {
    return mit_namen(wort, [=](std::string_view name) {
        // Longer names are cut to 32 characters before the lookup; an unknown font makes the line
        // faulty.
        const std::optional<i32> font = suche_unikate_nummer(name.substr(0, c_max_schriftname));
        if (font)
            aktion(*font);
        return font.has_value();
    });
}

template <typename Wert>
t_schluesselwort absatzwert(std::string_view wort, Komponente komponente, Wert t_absatz_layout::*feld, Wert wert) {
    // komponente must name the same property as feld, since aendere_absatz gets no other hint of
    // what the function changes.
    return einfach(wort, [=] { aendere_absatz(komponente, [=](t_absatz_layout& l) { l.*feld = wert; }); });
}

t_schluesselwort ausrichtung(std::string_view wort, t_formatierung wert) {
    return einfach(wort, [=] { makro_formatierung(wert); });
}

void setze_rahmen(int rahmen) {
    // Replaces the whole set of lines: after KASTEN, LINIE leaves just its own edges, not the sum
    // of both.
    aendere_absatz(Komponente::rahmen, [=](t_absatz_layout& l) { l.rahmen = static_cast<u8>(rahmen); });
}

t_schluesselwort rahmen(std::string_view wort, u8 wert) {
    return einfach(wort, [=] { setze_rahmen(wert); });
}

t_schluesselwort raster(std::string_view wort, t_schattierung wert) {
    return absatzwert(wort, Komponente::schattierung, &t_absatz_layout::schattierung, wert);
}

t_schluesselwort einzug(std::string_view wort, std::function<void(i32)> aktion) {
    return mit_mass(wort, -c_groesste_zahl, c_groesste_zahl, std::move(aktion));
}

t_schluesselwort tabulator(std::string_view wort, int bis, t_tab_eintrag art) {
    return mit_mass(wort, 0, bis, [=](i32 position) {
        aendere_absatz(Komponente::tabs, [=](t_absatz_layout& l) {
            // Clears the list first, so the paragraph ends up with this one tab stop; of two such
            // lines in a row, the second one remains.
            l.tabs = {};
            insert_tab(art, ' ', position, l.tabs);
        });
    });
}

t_schluesselwort schalter(std::string_view wort, Attribut attribut, boolean_3 t_zeichen_layout::*feld) {
    return einfach(wort, [=] {
        // Toggles: ja is switched off and the other states become ja. The test is made on the
        // layout passed in, not on one read beforehand.
        aendere_zeichen(attribut, [=](t_zeichen_layout& z) { z.*feld = als_boolean_3(z.*feld != boolean_3::ja); });
    });
}

t_schluesselwort strich(std::string_view wort, t_unterstreichung art) {
    return einfach(wort, [=] { makro_unterstreichen(art); });
}

t_schluesselwort laufweite(std::string_view wort, int vorzeichen) {
    // The factor of 1 or -1 gives the direction, as the argument itself must be positive.
    // "ABSTAND_SCHMALER_UM 2" sets the spacing to -2 * c_ein_punkt; it does not add to an earlier
    // one, and 0 is refused.
    return mit_mass(wort, 1, 127, [=](i32 mass) {
        aendere_zeichen(Attribut::laufweite,
                        [=](t_zeichen_layout& z) { z.laufweite_zoll = static_cast<i16>(vorzeichen * mass); });
    });
}

t_schluesselwort versatz(std::string_view wort, int vorzeichen) {
    // Here 0 is accepted and takes the offset away. Raised is negative, as with Ctrl+H, but the
    // font size stays unchanged.
    return mit_mass(wort, 0, 127, [=](i32 mass) {
        aendere_zeichen(Attribut::vertikal,
                        [=](t_zeichen_layout& z) { z.vertikal_zoll = static_cast<i16>(vorzeichen * mass); });
    });
}

// Single actions

void weise_normal_zu() {
    g_ex.basislayout = normal_layout();
    ex(t_kommando::basislayout_zuweisen);
}

bool weise_basislayout_zu(std::string_view name) {
    t_absatz_layout* const layout = liefere_basislayout_nach_namen(name);
    if (layout)
        weise_anderes_basislayout_zu(layout, t_show::bildschirm, true);
    return layout != nullptr;
}

void setze_farbe(int farbe) {
    // The table admits 0 to 15, so the cast to u8 loses nothing.
    aendere_zeichen(Attribut::farbe, [=](t_zeichen_layout& z) { z.farbe = static_cast<u8>(farbe); });
}

void oeffne_zeichentabelle(i32 font) {
    // Makes the interpreter stop at the next line that would do something, because the rest would
    // otherwise run while the character table is open.
    g_makro_hat_zeichentabelle_geoeffnet = true;
    oeffne_zeichentabelle_fuer_text(font);
}

const std::vector<t_schluesselwort>& schluesselwoerter() {
    using K = t_kommando;
    using L = t_absatz_layout;
    using Z = t_zeichen_layout;
    // The first matching row wins. A word with an argument matches by its beginning, so if it were
    // also the beginning of a longer keyword it would have to stand behind that one; at present
    // there is no such pair. ZEILEN_ABSTAND_IST and ZEILEN_ZWISCHENRAUM_IST share one function and
    // differ by sign: 12 goes in as -12 points for the first and as 12 points for the second.
    static const std::vector<t_schluesselwort> tabelle = {
        mit_zahl("ANSI_ZEICHEN", 32, 255, [](int code) { tippe(static_cast<char>(code)); }),
        steuerzeichen("TABULATOR", Steuerzeichen::tab),
        steuerzeichen("NEUE_ZEILE", Steuerzeichen::zeilenumbruch),
        steuerzeichen("NEUE_SEITE", Steuerzeichen::seitenumbruch),
        steuerzeichen("NEUE_SPALTE", Steuerzeichen::spaltenumbruch),
        steuerzeichen("WEICHES_TRENN_MINUS", Steuerzeichen::trennstrich),
        steuerzeichen("HARTES_MINUS", Steuerzeichen::hartes_minus),
        steuerzeichen("HARTES_LEERZEICHEN", Steuerzeichen::hartes_blank),
        einfach("TON", beep),
        kommando("NEUER_ABSATZ", K::neuer_absatz),
        kommando("RÜCKSCHRITT"_t, K::rueckschritt),
        kommando("ENTFERNEN", K::entfernen),
        mit_datei("LADE_TEXTBAUSTEIN_AUS", K::datei_einfuegen),
        mit_datei("LADE_DATEI_AUS", K::laden),

        kommando("LINKS", K::links),
        kommando("RECHTS", K::rechts),
        kommando("OBEN", K::hoch),
        kommando("UNTEN", K::runter),
        kommando("ZEILENANFANG", K::zeilenanfang),
        kommando("ZEILENENDE", K::zeilenende),
        kommando("SEITE_HOCH", K::seite_hoch),
        kommando("SEITE_RUNTER", K::seite_runter),
        kommando("TEXTANFANG", K::textanfang),
        kommando("TEXTENDE", K::textende),
        kommando("BILDSCHIRM_ANFANG", K::bildschirmanfang),
        kommando("BILDSCHIRM_ENDE", K::bildschirmende),
        kommando("WORT_LINKS", K::wort_links),
        kommando("WORT_RECHTS", K::wort_rechts),
        kommando("ABSATZ_ZURÜCK"_t, K::absatz_zurueck),
        kommando("ABSATZ_VOR", K::absatz_vor),

        kommando("ZEICHEN_MARKIEREN", K::zeichen_markieren),
        kommando("WORT_MARKIEREN", K::wort_markieren),
        kommando("ZEILE_MARKIEREN", K::zeile_markieren),
        kommando("SATZ_MARKIEREN", K::satz_markieren),
        kommando("ABSATZ_MARKIEREN", K::absatz_markieren),
        kommando("TEXT_MARKIEREN", K::text_markieren),
        einfach("BLOCKANFANG", [] { block_fundieren(g.x_base_zoll + g.caret_x_zoll, t_show::bildschirm); }),
        einfach("BLOCKENDE", [] { block_definieren(t_show::bildschirm); }),

        einfach("NORMAL", weise_normal_zu),
        mit_namen("WENDE_ABSATZLAYOUT_AN", weise_basislayout_zu),
        ausrichtung("LINKSBÜNDIG"_t, t_formatierung::links),
        ausrichtung("ZENTRIERT", t_formatierung::zentriert),
        ausrichtung("RECHTSBÜNDIG"_t, t_formatierung::rechts),
        ausrichtung("BLOCKSATZ", t_formatierung::blocksatz),
        ausrichtung("AUSTREIBEND", t_formatierung::austreibend),
        absatzwert("SEITENUMBRUCH_VORHER", Komponente::seitenumbruch_vorher, &L::seitenumbruch_vorher, boolean_3::ja),
        absatzwert("ABSATZ_NICHT_TRENNEN", Komponente::zusammenhalten, &L::zusammenhalten, boolean_3::ja),
        absatzwert("MIT_NÄCHSTEM_ZUSAMMEN"_t, Komponente::mit_naechstem, &L::mit_naechstem, boolean_3::ja),
        absatzwert("AUFZÄHLUNG"_t, Komponente::aufzaehlung, &L::aufzaehlung, boolean_3::ja),
        absatzwert("NICHT_KORREKTURLESEN", Komponente::korrekturlesen, &L::korrekturlesen, boolean_3::nein),
        rahmen("KASTEN", Rahmen::kasten),
        rahmen("TRENNKASTEN", Rahmen::trennkasten),
        rahmen("TABELLENGITTER", Rahmen::gitter),
        rahmen("INNENGITTER", Rahmen::innengitter),
        mit_zahl("LINIE", 0, Rahmen::oben | Rahmen::unten | Rahmen::links | Rahmen::rechts, setze_rahmen, Rahmen::oben),
        raster("RASTER_HELL", t_schattierung::hell),
        raster("RASTER_MITTEL", t_schattierung::mittel),
        raster("RASTER_DUNKEL", t_schattierung::dunkel),
        einzug("LINKE_EINZÜGE_SIND"_t, [](i32 mass) { makro_setze_beide_linke_einzuege(mass, mass); }),
        einzug("EINZUG_ERSTE_ZEILE_IST", makro_setze_linken_einzug_1),
        einzug("RECHTER_EINZUG_IST", makro_setze_rechten_einzug),
        mit_mass("ABSTAND_HINTER_ABSATZ_IST", 0, 432, makro_unterhalb),
        mit_mass("ABSTAND_VOR_ABSATZ_IST", 0, 432, makro_oberhalb),
        mit_mass("ZEILEN_ABSTAND_IST", 6, 216, [](i32 mass) { makro_zeilenzwischenraum(-mass); }),
        mit_mass("ZEILEN_ZWISCHENRAUM_IST", 0, 216, makro_zeilenzwischenraum),
        tabulator("LINKSBÜNDIGER_TABULATOR_AUF"_t, 864, t_tab_eintrag::links),
        tabulator("RECHTSBÜNDIGER_TABULATOR_AUF"_t, 720, t_tab_eintrag::rechts),
        tabulator("ZENTRIERTER_TABULATOR_AUF", 720, t_tab_eintrag::zentriert),
        tabulator("DEZIMAL_TABULATOR_AUF", 720, t_tab_eintrag::dezimal),
        tabulator("VERTIKAL_TABULATOR_AUF", 720, t_tab_eintrag::strich),

        kommando("STANDARD", K::standardschrift),
        einfach("FETT", Makro_bold),
        einfach("KURSIV", Makro_italic),
        schalter("INHALT", Attribut::inhalt, &Z::inhalt),
        schalter("STICHWORT", Attribut::stichwort, &Z::stichwort),
        schalter("INVERS", Attribut::invers, &Z::invers),
        schalter("RAHMEN", Attribut::rahmen, &Z::rahmen),
        strich("UNTERSTREICHEN", t_unterstreichung::einfach),
        strich("ÜBERSTREICHEN"_t, t_unterstreichung::ueberstrichen),
        strich("DOPPELT_UNTERSTREICHEN", t_unterstreichung::doppelt),
        strich("DURCHSTREICHEN", t_unterstreichung::durchgestrichen),
        strich("WORT_UNTERSTREICHEN", t_unterstreichung::woerter),
        mit_zahl("FARBE_IST", 0, 15, setze_farbe),
        laufweite("ABSTAND_SCHMALER_UM", -1),
        laufweite("ABSTAND_BREITER_UM", 1),
        versatz("HOCHGESTELLT_UM", -1),
        versatz("TIEFGESTELLT_UM", 1),
        mit_schrift("ZEICHENTABELLE", oeffne_zeichentabelle),
        mit_schrift("SCHRIFT_FAMILIE_IST", makro_family),
        mit_zahl("SCHRIFT_HÖHE_IST"_t, 3, 720, makro_size),
    };
    return tabelle;
}

}  // namespace

bool fuehre_makrobefehl_aus(std::string_view zeile) {
    // The upper-case copy serves the comparison, while the function gets the line as written, so
    // file and font names keep their case. "fett" matches FETT, but "FETT x" matches nothing, as a
    // word without an argument has to fill the line.
    const std::string gross = grosschreiben(zeile);
    for (const t_schluesselwort& eintrag : schluesselwoerter())
        if (eintrag.mit_argument ? gross.starts_with(eintrag.wort) : gross == eintrag.wort)
            return eintrag.ausfuehren(zeile);
    return false;
}
