/*
 * Translates layout records to and from their fixed-size stored form. A template per record names
 * the fields in stored order and serves both directions: given a `ByteLeser` it fills the record,
 * given a `ByteSchreiber` it emits it, so reading and writing share one field order. The public
 * read functions run the template first and then a check that rejects impossible values, drops
 * mixed ones and completes "Normal". Header and footer texts vary in length, so the record carries
 * just their sizes and presence flags, and their bytes follow behind it.
 */
#include "document/codecs.h"

#include <cstdlib>

namespace {

// Far beyond any paper, and small enough for sums of several.
constexpr i64 c_max_mass_zoll = 1 << 24;
constexpr u16 c_max_startnummer = 9999;

// The i64 parameter widens the value before `abs`: -2147483648 has no positive counterpart in 32
// bits, but here it is simply found too large.
bool ist_mass(i64 wert_zoll) {
    return std::abs(wert_zoll) <= c_max_mass_zoll;
}

// Lengths, unlike indents, must not be negative; zero passes.
bool sind_laengen(std::initializer_list<i32> werte_zoll) {
    return std::ranges::all_of(werte_zoll, [](i32 wert) { return wert >= 0 && ist_mass(wert); });
}

// A pointer takes four bytes and tells no more than whether it was null.
void zeiger(auto& io, const void* ziel) {
    // When reading, the four bytes end up in this local and are dropped, so the caller's pointer
    // is not touched.
    bool vorhanden = ziel != nullptr;
    io.u32(vorhanden);
}

// The fields add up to 25 bytes. `z` is const when writing and mutable when reading. Numbers are
// taken over raw, so an enum can hold a value outside its list until `pruefe_zeichenlayout` has
// run.
void zeichenfelder(auto& io, auto& z) {
    io.u16(z.gueltig);
    io.i32(z.font);
    io.i16(z.groesse);
    io.u8(z.stil);
    io.u8(z.stil_gemischt);
    io.u8(z.farbe);
    io.u8(z.verweis);
    io.u8(z.unterstreichung);
    io.u8(z.stichwort);
    io.u8(z.inhalt);
    io.u8(z.rahmen);
    io.u8(z.invers);
    io.frei(2);
    io.i16(z.laufweite_zoll);
    io.i16(z.vertikal_zoll);
    io.frei(2);  // the font index
}

void tabfelder(auto& io, auto& tabs) {
    constexpr int eintrag_bytes = 6;
    io.i16(tabs.anzahl);
    // Has to come before the loop, which relies on a count that fits the table. It applies to
    // writing as well.
    verlange(tabs.anzahl >= 0 && tabs.anzahl <= c_max_tabs, "number of tab stops");
    for (auto& tab : tabs) {
        io.i32(tab.position_zoll);
        io.u8(tab.art);
        io.u8(tab.fuellzeichen);
    }
    // Unused entries are padded, so the table has the same size whatever the count. With 3 of 16
    // tabs it is 2 + 3 * 6 bytes of content and 13 * 6 = 78 bytes of padding, 98 in all.
    io.frei((c_max_tabs - tabs.anzahl) * eintrag_bytes);
}

// The noted offsets are fixed by stored documents: a field added here must take its bytes from a
// `frei` next to it, or everything behind it shifts. The total is 256 bytes, the last 26 being the
// character layout at 230 and the shading.
void absatzfelder(auto& io, auto& layout) {
    io.text(layout.name);
    io.i32(layout.nummer);
    io.frei(1);  // "name mixed"
    io.i16(layout.basiert_auf_number);
    zeiger(io, layout.basiert_auf);
    io.u8(layout.basiert_auf_mir);
    io.u8(layout.ist_basislayout);
    io.frei(4);  // the chain link
    io.i16(layout.kettennummer);
    io.i16(layout.layoutnummer);
    io.frei(4);
    io.i32(layout.link_count_tbs);
    io.i32(layout.link_count);
    io.frei(8);

    io.u16(layout.gueltig);  // offset 62
    io.frei(2);
    io.i32(layout.erstzeileneinzug_zoll);
    io.i32(layout.linker_einzug_zoll);
    io.i32(layout.rechter_einzug_zoll);
    io.frei(3);  // "indent mixed"

    io.u8(layout.hat_graphik);  // offset 81
    io.i32(layout.graphik.oben);
    io.i32(layout.graphik.unten);
    io.i32(layout.graphik.links);
    io.i32(layout.graphik.rechts);
    zeiger(io, layout.graphik.kette);
    io.i32(layout.graphik_freiraum_oben_zoll);
    io.i32(layout.graphik_freiraum_unten_zoll);
    io.u8(layout.beginnt_bereich);
    zeiger(io, layout.bereich);
    io.u8(layout.graphik_art);
    io.u8(layout.zellenzahl);
    io.u8(layout.spalte);

    io.u8(layout.aufzaehlung);  // offset 118
    io.u16(layout.abstand_vor_zoll);
    io.u16(layout.abstand_nach_zoll);
    io.i16(layout.zeilenabstand_zoll);
    io.u8(layout.ausrichtung);
    io.u8(layout.zusammenhalten);
    io.u8(layout.seitenumbruch_vorher);
    io.u8(layout.mit_naechstem);
    io.u8(layout.rahmen);
    tabfelder(io, layout.tabs);
    io.frei(1);  // "tab stops mixed"
    io.u8(layout.korrekturlesen);
    zeichenfelder(io, layout.zeichen);  // offset 230
    io.u8(layout.schattierung);
}

// What an area's record says about the four texts that follow it.
struct Textangaben {
    std::array<u16, 4> laenge{};
    std::array<bool, 4> vorhanden{};
};

// The texts themselves are not part of these 80 bytes. Their lengths and flags pass through
// `texte`, because a reader needs them after the record is complete and a writer has to work them
// out beforehand.
void bereichsfelder(auto& io, auto& b, Textangaben& texte) {
    io.i16(b.nummer);
    io.frei(2);
    io.u8(b.wechsel);
    io.frei(2);
    io.u8(b.seiten_fortlaufend);
    io.u16(b.startseite);
    io.u8(b.seitennummernstil);
    io.frei(2);
    io.u8(b.kopftextseiten);
    io.u8(b.zweiseitig);
    io.i32(b.kopftext_anfang);
    io.i32(b.kopftext_hoehe);
    io.i32(b.fusstext_ende);
    io.i32(b.fusstext_hoehe);
    io.frei(2);
    io.u8(b.fussnoten_fortlaufend);  // offset 33
    io.u16(b.fussnoten_start);
    io.frei(3);
    io.i16(b.s_spalten.anzahl);
    io.i32(b.s_spalten.abstand);
    io.frei(2);
    for (u16& laenge : texte.laenge)  // offset 47
        io.u16(laenge);
    io.frei(2);
    for (bool& vorhanden : texte.vorhanden)
        io.u32(vorhanden);
    io.frei(1);
    io.u8(b.querformat);  // offset 74
    io.u8(b.zaehler_fortlaufend);
    io.u16(b.zaehler_start);
    io.u8(b.zaehlerstil);
    io.u8(b.falzmarke);
}

// The area record is embedded at 757, which gives 757 + 80 + 32 = 869 bytes. The area's texts
// still come behind the whole text layout, not behind the embedded part.
void textfelder(auto& io, auto& layout, Textangaben& texte) {
    io.text(layout.serienbrief_datei);
    io.text(layout.folgedokument);
    io.frei(4);
    io.i32(layout.linker_rand);  // offset 516
    io.i32(layout.rechter_rand);
    io.i32(layout.oberer_rand);
    io.i32(layout.unterer_rand);
    io.i32(layout.bundsteg);
    io.i32(layout.standardtab);
    io.frei(4);
    io.text(layout.info.titel);  // offset 544
    io.text(layout.info.autor);
    io.text(layout.info.thema);
    io.text(layout.info.erstelldatum);
    io.text(layout.info.reserviert);
    bereichsfelder(io, layout.bereich, texte);  // offset 757
    io.frei(32);
}

// A text that is present but empty yields length 0 with its flag set, which keeps it distinct from
// one that is absent.
Textangaben textangaben(const t_bereichs_layout& bereich) {
    Textangaben angaben;
    for (std::size_t i = 0; i < bereich.texte.size(); ++i) {
        angaben.vorhanden[i] = bereich.texte[i].has_value();
        angaben.laenge[i] = static_cast<u16>(bereich.texte[i] ? bereich.texte[i]->size() : 0);
    }
    return angaben;
}

void schreibe_texte(ByteSchreiber& schreiber, const t_bereichs_layout& bereich) {
    for (const std::optional<Bytes>& text : bereich.texte)
        if (text)
            schreiber.roh(*text);
}

// Must start right behind the record and go through the texts in the order of `schreibe_texte`,
// since nothing in the bytes separates them. For an absent text no bytes are taken, whatever
// length the record states.
void lies_texte(ByteLeser& leser, const Textangaben& angaben, t_bereichs_layout& bereich) {
    for (std::size_t i = 0; i < bereich.texte.size(); ++i) {
        if (angaben.vorhanden[i]) {
            const Bytesicht text = leser.nimm(angaben.laenge[i]);
            bereich.texte[i].emplace(text.begin(), text.end());
        }
    }
}

// Collects the attributes whose number is out of range, without asking whether they are valid; the
// callers decide what that means. "Mixed" passes here for colour, underline and the flags, but not
// for the font.
t_attribute unzulaessige_attribute(const t_zeichen_layout& z) {
    t_attribute falsch;
    falsch.setze(Attribut::font, z.font == c_font_gemischt);
    falsch.setze(Attribut::groesse, z.groesse < 1 || z.groesse > c_max_schriftgroesse);
    falsch.setze(Attribut::farbe, z.farbe > c_farbe_gemischt);
    falsch.setze(Attribut::unterstreichung, z.unterstreichung > t_unterstreichung::gemischt);
    falsch.setze(Attribut::verweis, z.verweis > boolean_3::gemischt);
    falsch.setze(Attribut::stichwort, z.stichwort > boolean_3::gemischt);
    falsch.setze(Attribut::inhalt, z.inhalt > boolean_3::gemischt);
    falsch.setze(Attribut::rahmen, z.rahmen > boolean_3::gemischt);
    falsch.setze(Attribut::invers, z.invers > boolean_3::gemischt);
    return falsch;
}

t_komponenten unzulaessige_komponenten(const t_absatz_layout& layout) {
    t_komponenten falsch;
    falsch.setze(Komponente::erstzeileneinzug, !ist_mass(layout.erstzeileneinzug_zoll));
    falsch.setze(Komponente::linker_einzug, !ist_mass(layout.linker_einzug_zoll));
    falsch.setze(Komponente::rechter_einzug, !ist_mass(layout.rechter_einzug_zoll));
    falsch.setze(Komponente::ausrichtung, layout.ausrichtung > t_formatierung::gemischt);
    falsch.setze(Komponente::zusammenhalten, layout.zusammenhalten > boolean_3::gemischt);
    falsch.setze(Komponente::seitenumbruch_vorher, layout.seitenumbruch_vorher > boolean_3::gemischt);
    falsch.setze(Komponente::mit_naechstem, layout.mit_naechstem > boolean_3::gemischt);
    falsch.setze(Komponente::korrekturlesen, layout.korrekturlesen > boolean_3::gemischt);
    falsch.setze(Komponente::aufzaehlung, layout.aufzaehlung > boolean_3::gemischt);
    falsch.setze(Komponente::schattierung, layout.schattierung > t_schattierung::gemischt);
    return falsch;
}

void pruefe_zeichenlayout(t_zeichen_layout& z) {
    // An impossible value counts as an error if its attribute is marked valid; otherwise it may
    // stay, as it has no effect.
    verlange(!z.gueltig.any(unzulaessige_attribute(z)), "character attribute");
    // A mixed value is no definite setting, so its validity bit is cleared. The style attributes
    // are exempt and keep theirs.
    z.gueltig.loesche(gemischte_attribute(z).ohne(c_stilattribute));
}

// All of "Normal" counts, whatever its validity bits say.
void vervollstaendige_normal(t_absatz_layout& layout) {
    const t_absatz_layout vorgabe;
    // Values tolerated until now because their bit was clear are about to become valid. A colour
    // beyond the range, for instance, has to be replaced by the default before the last call
    // switches everything on.
    const t_attribute ohne_wert =
        unzulaessige_attribute(layout.zeichen) | gemischte_attribute(layout.zeichen).ohne(c_stilattribute);
    kopiere_attribute(ohne_wert, vorgabe.zeichen, layout.zeichen);
    kopiere_komponenten(unzulaessige_komponenten(layout) | gemischte_komponenten(layout), vorgabe, layout);
    setze_wenn_normal_alles_auf_gueltig(layout);
}

// Impossible components are rejected before the mixed ones lose their bits, and "Normal" is
// completed last, when the remaining valid values have been checked. Besides checking, this resets
// entries that have no meaning for this paragraph.
void pruefe_absatzlayout(t_absatz_layout& layout) {
    verlange(!layout.gueltig.any(unzulaessige_komponenten(layout)), "paragraph component");
    layout.gueltig.loesche(gemischte_komponenten(layout));
    pruefe_zeichenlayout(layout.zeichen);
    if (layout.ist_normal())
        vervollstaendige_normal(layout);

    for (const t_tab& tab : layout.tabs)
        verlange(tab.art <= t_tab_eintrag::wiederbelebt && ist_mass(tab.position_zoll), "tab stop");

    // Outside a table whatever column the record held is discarded. In a cell the column counts
    // from 1 and cannot exceed the number of cells.
    if (!layout.ist_zelle())
        layout.spalte = 0;
    else
        verlange(layout.spalte >= 1 && layout.spalte <= layout.zellenzahl && layout.zellenzahl <= c_max_zellen,
                 "table cell");

    // Without a graphic the stored measures are cleared unchecked. With one, each measure must be
    // plausible, though it may be negative.
    if (!layout.hat_graphik)
        loesche_graphikeintrag(layout);
    else
        for (const i32 mass : {layout.graphik.oben, layout.graphik.unten, layout.graphik.links, layout.graphik.rechts,
                               layout.graphik_freiraum_oben_zoll, layout.graphik_freiraum_unten_zoll})
            verlange(ist_mass(mass) && layout.graphik_art <= t_art_der_graphik::keine, "graphic");
}

void pruefe_bereich(const t_bereichs_layout& b) {
    verlange(b.wechsel <= t_bereichswechsel::ungerade_seite && b.seitennummernstil <= t_nummernart::alpha_gross &&
                 b.kopftextseiten <= t_kopftextseiten::nur_auf_erster && b.zaehlerstil <= t_zaehlerstil::x_001,
             "area setting");
    // A start number matters only where numbering starts afresh, so with continuous numbering any
    // stored number is accepted.
    verlange((b.seiten_fortlaufend || b.startseite <= c_max_startnummer) &&
                 (b.fussnoten_fortlaufend || b.fussnoten_start <= c_max_startnummer) &&
                 (b.zaehler_fortlaufend || b.zaehler_start <= c_max_startnummer),
             "start number");
    verlange(b.s_spalten.anzahl >= 1 && b.s_spalten.anzahl <= c_max_spalten, "number of columns");
    verlange(
        sind_laengen({b.kopftext_anfang, b.kopftext_hoehe, b.fusstext_ende, b.fusstext_hoehe, b.s_spalten.abstand}),
        "area measure");
}

// Margins must be lengths, whereas the default tab may be negative within the limit. `angaben` is
// handed out so that the caller can decide whether texts follow.
t_text_layout lies_textfelder(ByteLeser& leser, Textangaben& angaben) {
    t_text_layout tl;
    textfelder(leser, tl, angaben);
    verlange(sind_laengen({tl.linker_rand, tl.rechter_rand, tl.oberer_rand, tl.unterer_rand, tl.bundsteg}) &&
                 ist_mass(tl.standardtab),
             "margin");
    pruefe_bereich(tl.bereich);
    return tl;
}

}  // namespace

t_zeichen_layout lies_zeichen_layout(ByteLeser& leser) {
    t_zeichen_layout z;
    zeichenfelder(leser, z);
    pruefe_zeichenlayout(z);
    return z;
}

t_absatz_layout lies_absatz_layout(ByteLeser& leser) {
    t_absatz_layout layout;
    absatzfelder(leser, layout);
    pruefe_absatzlayout(layout);
    return layout;
}

// The area is checked before its texts are fetched, so a bad record fails without touching the
// bytes behind it.
t_bereichs_layout lies_bereichs_layout(ByteLeser& leser) {
    t_bereichs_layout bereich;
    Textangaben angaben;
    bereichsfelder(leser, bereich, angaben);
    pruefe_bereich(bereich);
    lies_texte(leser, angaben, bereich);
    return bereich;
}

t_text_layout lies_text_layout(ByteLeser& leser) {
    Textangaben angaben;
    t_text_layout layout = lies_textfelder(leser, angaben);
    lies_texte(leser, angaben, layout.bereich);
    return layout;
}

// What the record says about texts is dropped, and the result has none.
t_text_layout lies_text_layout_ohne_texte(ByteLeser& leser) {
    Textangaben angaben;
    return lies_textfelder(leser, angaben);
}

void schreibe_zeichen_layout(ByteSchreiber& schreiber, const t_zeichen_layout& z) {
    zeichenfelder(schreiber, z);
}

void schreibe_absatz_layout(ByteSchreiber& schreiber, const t_absatz_layout& layout) {
    absatzfelder(schreiber, layout);
}

void schreibe_bereichs_layout(ByteSchreiber& schreiber, const t_bereichs_layout& bereich) {
    // Worked out first, because the lengths are written ahead of the texts they describe.
    Textangaben angaben = textangaben(bereich);
    bereichsfelder(schreiber, bereich, angaben);
    schreibe_texte(schreiber, bereich);
}

void schreibe_text_layout(ByteSchreiber& schreiber, const t_text_layout& layout) {
    Textangaben angaben = textangaben(layout.bereich);
    textfelder(schreiber, layout, angaben);
    schreibe_texte(schreiber, layout.bereich);
}

void schreibe_text_layout_ohne_texte(ByteSchreiber& schreiber, const t_text_layout& layout) {
    // Left at zero and false, so the record announces no texts. Flags taken from the layout would
    // make `lies_text_layout` look for bytes that were never written.
    Textangaben keine;
    textfelder(schreiber, layout, keine);
}
