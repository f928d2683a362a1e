/*
 * Turns a paragraph layout into lines of text for the properties whose validity bits are set.
 * Paragraph properties come first, checked against layout.gueltig, then character properties,
 * checked against the separate layout.zeichen.gueltig; both passes append to the same list. For a
 * style, these lines are sorted and put under a heading that names its base. Texts for
 * enumerations are looked up by position, so the lists here must keep the order of the
 * enumerators.
 */
#include "dialogs/layouts/description.h"

#include "base/characters.h"
#include "base/colours.h"
#include "base/messages/layout_description.h"
#include "dialogs/layouts/line_spacing.h"
#include "dialogs/measure_input.h"
#include "layout/font_table.h"

namespace {

using Zeilen = std::vector<std::string>;

// The text at `index`, or "?" beyond them.
std::string text_fuer(auto index, std::initializer_list<t_meldung> texte) {
    // A negative index becomes a huge unsigned number, so the one comparison catches both ends:
    // with four texts, -1 gives "?" just as 4 does.
    const auto stelle = static_cast<std::size_t>(index);
    return stelle < texte.size() ? txt(texte.begin()[stelle]) : "?";
}

// When the property is off, the word from layout_kein goes before the same text, with `abstand`
// between the two.
std::string mit_oder_ohne(bool an, t_meldung text, std::string_view abstand = {}) {
    return an ? txt(text) : txt(Meldung::layout_kein) + abstand + txt(text);
}

std::string mit_mass(t_meldung text, i32 wert) {
    return txt(text) + masstext(wert) + ' ';
}

bool ja(boolean_3 wert) {
    return wert == boolean_3::ja;
}

// A kind has to equal the whole value, whereas single lines are tested bit by bit and can add
// several entries: Rahmen::oben | Rahmen::links adds the texts for the top and the left line, in
// table order.
void beschreibe_rahmen(u8 rahmen, Zeilen& zeilen) {
    const std::pair<u8, t_meldung> arten[] = {{Rahmen::keiner, Meldung::layout_keine_einfassung},
                                              {Rahmen::trennkasten, Meldung::layout_trennkasten},
                                              {Rahmen::kasten, Meldung::layout_kasten},
                                              {Rahmen::innengitter, Meldung::layout_innengitter},
                                              {Rahmen::gitter, Meldung::layout_tabellengitter}};
    const std::pair<u8, t_meldung> linien[] = {{Rahmen::oben, Meldung::layout_linie_oben},
                                               {Rahmen::unten, Meldung::layout_linie_unten},
                                               {Rahmen::links, Meldung::layout_linie_links},
                                               {Rahmen::rechts, Meldung::layout_linie_rechts}};
    for (const auto& [art, text] : arten)
        if (rahmen == art)
            zeilen.push_back(txt(text));
    for (const auto& [linie, text] : linien)
        if (rahmen & linie)
            zeilen.push_back(txt(text));
}

std::string beschreibe_tab(const t_tab& tab) {
    using namespace Meldung;
    // Position is the value of tab.art: 0 gives layout_linksbuendig, 3 layout_dezimal, and 6 or
    // more "?".
    const std::string art = text_fuer(tab.art, {layout_linksbuendig, layout_rechtsbuendig, layout_zentriert,
                                                layout_dezimal, layout_strich, layout_tabulator_entfernt});
    return masstext(tab.position_zoll) + ' ' + art + txt(layout_fuellzeichen) + tab.fuellzeichen + '"';
}

void beschreibe_absatz(const t_absatz_layout& a, Zeilen& zeilen) {
    using namespace Meldung;
    // The text is built before the call, so each argument is evaluated even for a component that
    // is not valid and must cope with the value found there.
    const auto zeile = [&](Komponente komponente, std::string text) {
        if (a.gueltig.any(komponente))
            zeilen.push_back(std::move(text));
    };
    zeile(Komponente::erstzeileneinzug, mit_mass(layout_linker_einzug, a.erstzeileneinzug_zoll));
    zeile(Komponente::linker_einzug, mit_mass(layout_linker_einzug_rest, a.linker_einzug_zoll));
    // Stored with the opposite sign: -720 is shown as the measure of 720.
    zeile(Komponente::rechter_einzug, mit_mass(layout_rechter_einzug, -a.rechter_einzug_zoll));
    zeile(Komponente::abstand_vor, mit_mass(layout_abstand_oberhalb, a.abstand_vor_zoll));
    zeile(Komponente::abstand_nach, mit_mass(layout_abstand_unterhalb, a.abstand_nach_zoll));
    // The sign only tells the kind, so the measure is taken without it: -2700 gives the name
    // layout_anderthalbzeilig and the measure of 2700.
    zeile(Komponente::zeilenabstand,
          liefere_abstandstring(a.zeilenabstand_zoll) + ' ' + masstext(std::abs(a.zeilenabstand_zoll)));
    zeile(Komponente::ausrichtung, liefere_ausrichtungstring(a.ausrichtung));
    zeile(Komponente::zusammenhalten, txt(ja(a.zusammenhalten) ? layout_nicht_trennen : layout_trennen_moeglich));
    zeile(Komponente::seitenumbruch_vorher,
          mit_oder_ohne(ja(a.seitenumbruch_vorher), layout_seitenumbruch_vorher, " "));
    zeile(Komponente::aufzaehlung, mit_oder_ohne(ja(a.aufzaehlung), layout_aufzaehlungspunkt, " "));
    zeile(Komponente::mit_naechstem, txt(ja(a.mit_naechstem) ? layout_mit_naechstem : layout_abtrennen_moeglich));
    if (a.gueltig.any(Komponente::rahmen))
        beschreibe_rahmen(a.rahmen, zeilen);
    // A mixed shading adds no line, even if its validity bit is set.
    if (a.schattierung < t_schattierung::gemischt)
        zeile(Komponente::schattierung, text_fuer(a.schattierung, {layout_kein_raster, layout_helles_raster,
                                                                   layout_mittleres_raster, layout_dunkles_raster}));
    for (const t_tab& tab : a.tabs)
        zeile(Komponente::tabs, beschreibe_tab(tab));
    zeile(Komponente::korrekturlesen, mit_oder_ohne(ja(a.korrekturlesen), layout_korrekturlesen));
}

void beschreibe_zeichen(const t_zeichen_layout& z, Zeilen& zeilen) {
    using namespace Meldung;
    const auto zeile = [&](Attribut attribut, std::string text) {
        if (z.gueltig.any(attribut))
            zeilen.push_back(std::move(text));
    };
    zeile(Attribut::font, ermittle_namen_aus_unikater_nummer(z.font));
    zeile(Attribut::groesse, txt(layout_schrifthoehe) + ' ' + str1(z.groesse));
    zeile(Attribut::fett, mit_oder_ohne(z.stil.any(Stil::fett), layout_fett));
    zeile(Attribut::kursiv, mit_oder_ohne(z.stil.any(Stil::kursiv), layout_kursiv));
    // keine has no entry in the list below and becomes the negated layout_unterstrichen. The other
    // values are shifted down by one, so 3 reads index 2, layout_doppelt_unterstrichen. A mixed
    // value adds no line.
    if (z.unterstreichung == t_unterstreichung::keine)
        zeile(Attribut::unterstreichung, mit_oder_ohne(false, layout_unterstrichen));
    else if (z.unterstreichung < t_unterstreichung::gemischt)
        zeile(Attribut::unterstreichung,
              text_fuer(static_cast<int>(z.unterstreichung) - 1,
                        {layout_unterstrichen, layout_wort_unterstrichen, layout_doppelt_unterstrichen,
                         layout_durchgestrichen, layout_ueberstrichen}));
    zeile(Attribut::verweis, mit_oder_ohne(ja(z.verweis), layout_versteckter_text));
    zeile(Attribut::stichwort, mit_oder_ohne(ja(z.stichwort), layout_stichwort));
    zeile(Attribut::inhalt, mit_oder_ohne(ja(z.inhalt), layout_inhaltsverzeichnis));
    zeile(Attribut::rahmen, mit_oder_ohne(ja(z.rahmen), layout_rahmen));
    zeile(Attribut::invers, mit_oder_ohne(ja(z.invers), layout_invers));
    zeile(Attribut::farbe, z.farbe < c_anzahl_farben ? farbname(z.farbe) : "Autofarbe");
    zeile(Attribut::laufweite, txt(layout_zeichenabstand) + ' ' + masstext(z.laufweite_zoll));
    zeile(Attribut::vertikal, mit_mass(layout_zeichenstellung, z.vertikal_zoll));
}

}  // namespace

std::vector<std::string> beschreibe_absatzlayout(const t_absatz_layout& layout) {
    Zeilen zeilen;
    beschreibe_absatz(layout, zeilen);
    beschreibe_zeichen(layout.zeichen, zeilen);
    return zeilen;
}

std::vector<std::string> beschreibe_basislayout(const t_absatz_layout& layout) {
    // Has to come before basiert_auf is dereferenced below.
    if (layout.ist_normal() || !layout.basiert_auf)
        return {};
    Zeilen zeilen = beschreibe_absatzlayout(layout);
    // Sorted before the heading goes in, which therefore stays on top.
    std::ranges::sort(zeilen, [](const auto& a, const auto& b) { return qy_strcmp(a, b) < 0; });
    // zeilen.empty() is evaluated before the insertion and so asks about the description alone: "
    // +" follows the name only if there are lines below it.
    zeilen.insert(zeilen.begin(), txt(Meldung::layout_basiert_auf) + ' ' + layout.basiert_auf->name.str() +
                                      (zeilen.empty() ? "" : " +"));
    return zeilen;
}

// zeilenabstandsart returns only indices of the table, so no range check is needed. -3600 equals a
// preset and gives layout_zweizeilig; 200 and -1000 equal none and fall by their sign to
// layout_zwischenraum and layout_abstand.
std::string liefere_abstandstring(i32 zeilenabstand) {
    return txt(c_zeilenabstaende[zeilenabstandsart(zeilenabstand)].name);
}

std::string liefere_ausrichtungstring(t_formatierung ausrichtung) {
    using namespace Meldung;
    return text_fuer(ausrichtung, {layout_linksbuendig, layout_rechtsbuendig, layout_zentriert, layout_blocksatz,
                                   layout_austreibend});
}
