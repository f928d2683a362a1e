/*
 * Translates property records of Word for DOS and Write into character codes and into paragraph,
 * section and picture layouts. Character records pass through an intermediate set of attributes,
 * which becomes two code strings, one to open a run and one to close it. Paragraph and section
 * records go straight into layout structs, where `gueltig` marks the paragraph components that a
 * record really sets. Records may be cut short and their missing bytes read as 0, so the decoders
 * either take 0 as the default or check the length first. Measures arrive in twips and leave
 * through `to_zoll`.
 */
#include "files/word/properties.h"

#include "base/units.h"
#include "document/codes.h"
#include "layout/font_table.h"

namespace {

constexpr i32 c_twips_je_punkt = 20;
// Raised and lowered text is set smaller, and moved by a fixed amount whatever the record says.
constexpr i16 c_hoch_tief_groesse = 7;
constexpr i16 c_hochgestellt_zoll = -4 * c_ein_punkt;
constexpr i16 c_tiefgestellt_zoll = 2 * c_ein_punkt;

// Multiplies before it divides, so that a measure that is no whole number of points keeps its
// fraction.
constexpr i32 to_zoll(i32 twips) {
    return twips * c_ein_punkt / c_twips_je_punkt;
}

// The word is read as signed, so 0xFFFF is -1 twip and not 65535.
i32 mass_an(const Eigenschaften& satz, std::size_t k) {
    return to_zoll(static_cast<i16>(satz.wort(k)));
}

// Characters

struct t_attribute_des_laufs {
    // The initial values mean "emit no code" to `dekodiere_zeichenformat`. Raised text has a
    // negative `vertikal_zoll`, lowered text a positive one.
    bool fett = false;
    bool kursiv = false;
    i32 font = 0;
    u16 groesse = 0;
    i32 vertikal_zoll = 0;
    t_unterstreichung unterstreichung = t_unterstreichung::keine;
};

// Write spells out the plain first font in 10 points, which "Normal" stands for here.
bool ist_write_grundschrift(const Eigenschaften& satz) {
    return satz.byte(0) == 1 && satz.byte(1) == 0 && satz.byte(2) == 20 && satz.byte(3) == 0 && satz.byte(5) == 0;
}

// Untouched attributes lead to no codes, so the text keeps the format that surrounds it.
t_attribute_des_laufs dekodiere_attribute(const Eigenschaften& satz, const t_word_datei& datei) {
    t_attribute_des_laufs attribute;
    if (datei.ist_write && ist_write_grundschrift(satz))
        return attribute;

    attribute.fett = satz.bit(1, 0);
    attribute.kursiv = satz.bit(1, 1);
    // The two low bits are bold and italic, the rest is the font index: 0x0D is bold in font 3. A
    // missing byte would read as index 0 and pick the first font, hence the length check. Without
    // a font list, as in Word for DOS, the font stays 0.
    if (const std::size_t schrift = satz.byte(1) >> 2; satz.anzahl() > 1 && schrift < datei.schriften.size())
        attribute.font = ermittle_unikate_nummer_aus_namen(datei.schriften[schrift]);
    attribute.groesse = satz.byte(2) / 2;  // stored in half points

    // The attribute holds one kind of line, so if several bits are set, double wins over struck
    // through, and that over single.
    if (satz.bit(3, 2))
        attribute.unterstreichung = t_unterstreichung::doppelt;
    else if (satz.bit(3, 1))
        attribute.unterstreichung = t_unterstreichung::durchgestrichen;
    else if (satz.bit(3, 0))
        attribute.unterstreichung = t_unterstreichung::einfach;

    // Only the sign of the byte counts: 0xFA is -6 and lowers the text. This must come after the
    // size has been read, because it replaces it.
    if (const auto hoehe = static_cast<i8>(satz.byte(5)); hoehe != 0) {
        attribute.vertikal_zoll = hoehe > 0 ? c_hochgestellt_zoll : c_tiefgestellt_zoll;
        attribute.groesse = c_hoch_tief_groesse;
    }
    return attribute;
}

// Paragraphs

void a_dekodiere_absatzattribute(const Eigenschaften& satz, t_absatz_layout& layout) {
    using enum t_formatierung;
    layout.ausrichtung = std::array{links, zentriert, rechts, blocksatz}[satz.byte(1) & 3];
    layout.zusammenhalten = als_boolean_3(satz.bit(1, 2));
    layout.mit_naechstem = als_boolean_3(satz.bit(1, 3));
    // Left alignment is what a missing byte means, so it isn't marked as set.
    layout.gueltig.setze(Komponente::ausrichtung, layout.ausrichtung != links);
    layout.gueltig.setze(Komponente::zusammenhalten, satz.bit(1, 2));
    layout.gueltig.setze(Komponente::mit_naechstem, satz.bit(1, 3));
}

void a_dekodiere_einzuege(const Eigenschaften& satz, t_absatz_layout& layout) {
    // The right indent changes its sign between the record and the layout.
    layout.rechter_einzug_zoll = -mass_an(satz, 4);
    layout.linker_einzug_zoll = mass_an(satz, 6);
    // The record gives the first line relative to the left indent, the layout wants it from the
    // same origin as that indent: 720 and -360 twips put the first line at 360. That is why a left
    // indent alone also marks the first line as set below.
    layout.erstzeileneinzug_zoll = layout.linker_einzug_zoll + mass_an(satz, 8);
    layout.gueltig.setze(Komponente::rechter_einzug, satz.wort(4) != 0);
    layout.gueltig.setze(Komponente::linker_einzug, satz.wort(6) != 0);
    layout.gueltig.setze(Komponente::erstzeileneinzug, satz.wort(6) != 0 || satz.wort(8) != 0);
}

void a_dekodiere_abstaende(const Eigenschaften& satz, t_absatz_layout& layout) {
    constexpr i32 max_abstand_zoll = 64800;
    // Clamped before the cast to 16 bits, where a negative distance would wrap to a large one. It
    // becomes 0 and is then not marked as set.
    layout.abstand_vor_zoll = static_cast<u16>(std::clamp(mass_an(satz, 12), 0, max_abstand_zoll));
    layout.abstand_nach_zoll = static_cast<u16>(std::clamp(mass_an(satz, 14), 0, max_abstand_zoll));
    layout.gueltig.setze(Komponente::abstand_vor, layout.abstand_vor_zoll != 0);
    layout.gueltig.setze(Komponente::abstand_nach, layout.abstand_nach_zoll != 0);
}

// Lines added to the box leave only the lines, as with any frame byte above the styles.
void dekodiere_absatzrahmen(const Eigenschaften& satz, t_absatz_layout& layout) {
    if (satz.bit(16, 4))
        layout.rahmen = Rahmen::trennkasten;
    if (satz.bit(16, 5)) {
        // The order of the list is the order of the bits in byte 17, from bit 0: 0x0C gives lines
        // above and below.
        int bit = 0;
        for (const u8 linie : {Rahmen::links, Rahmen::rechts, Rahmen::oben, Rahmen::unten})
            layout.rahmen |= satz.bit(17, bit++) ? linie : 0;
    }
    layout.gueltig.setze(Komponente::rahmen, layout.rahmen != Rahmen::keiner);
}

void a_dekodiere_tabulatoren(const Eigenschaften& satz, t_absatz_layout& layout) {
    using enum t_tab_eintrag;
    // Both tables have eight entries, because three bits select from each and unassigned values
    // must still find one.
    constexpr std::array arten{links, zentriert, rechts, dezimal, strich, links, links, links};
    constexpr std::string_view fuellzeichen = " .-_    ";
    // From here a stop takes four bytes: a word for the position, then a byte with the kind in its
    // low three bits and the fill character in the next three. 0x0B is a decimal tab filled with
    // dots.
    constexpr std::size_t erster_tab = 22;
    // A record that stops within a stop leaves the rest of it 0. A stop at 0 is a stop.
    if (satz.anzahl() >= erster_tab + 2)
        for (std::size_t k = erster_tab; k < satz.anzahl(); k += 4)
            insert_tab(arten[satz.byte(k + 2) & 7], fuellzeichen[satz.byte(k + 2) >> 3 & 7], mass_an(satz, k),
                       layout.tabs);
    layout.gueltig.setze(Komponente::tabs, layout.tabs.anzahl > 0);
}

// A first-page header or footer is entered for both odd and even pages. A byte of 0x03 yields the
// odd footer alone; without a page bit the list is empty and the paragraph is ordinary text.
std::vector<t_dokumentenart> dekodiere_kopfzeilenart(const Eigenschaften& satz) {
    using enum t_dokumentenart;
    const bool fuss = satz.bit(16, 0);
    const bool erste_seite = satz.bit(16, 3);
    std::vector<t_dokumentenart> arten;
    if (erste_seite || satz.bit(16, 1))
        arten.push_back(fuss ? fusstext_ungerade : kopftext_ungerade);
    if (erste_seite || satz.bit(16, 2))
        arten.push_back(fuss ? fusstext_gerade : kopftext_gerade);
    return arten;
}

// Sections

void b_dekodiere_attribute(u8 attribute, t_bereichs_layout& bereich) {
    using enum t_bereichswechsel;
    using enum t_nummernart;
    // The low three bits select the break, the next three the number style: 0x0B is an odd page
    // with large Roman numerals. Values beyond the tables leave what the area already has.
    constexpr std::array wechsel{fortlaufend, neue_seite, neue_seite, ungerade_seite, gerade_seite};
    constexpr std::array stile{dezimal, roemisch_gross, roemisch_klein, alpha_gross, alpha_klein};
    if (const std::size_t i = attribute & 7; i < wechsel.size())
        bereich.wechsel = wechsel[i];
    if (const std::size_t i = attribute >> 3 & 7; i < stile.size())
        bereich.seitennummernstil = stile[i];
}

void b_dekodiere_erste_seitennummer(u16 nummer, t_bereichs_layout& bereich) {
    constexpr u16 max_startseite = 9999;
    // 0xFFFF means that the numbering runs on; the start page is then set to 1.
    bereich.seiten_fortlaufend = nummer == 0xFFFF;
    bereich.startseite = bereich.seiten_fortlaufend ? 1 : std::min(nummer, max_startseite);
}

void b_dekodiere_seitenaufteilung(const Eigenschaften& satz, t_bereichs_layout& bereich) {
    bereich.s_spalten.anzahl = std::clamp<i16>(satz.byte(17), 1, c_max_spalten);
    if (bereich.s_spalten.anzahl > 1)
        bereich.s_spalten.abstand = to_zoll(satz.wort(22));
    bereich.kopftext_anfang = to_zoll(satz.wort(18));
    // The difference is formed as an int, so a word 20 larger than word 2 ends at 0 and doesn't
    // wrap. 15840 and 15120 leave 720 twips.
    bereich.fusstext_ende = to_zoll(std::max(satz.wort(2) - satz.wort(20), 0));
    bereich.kopftext_hoehe = bereich.fusstext_hoehe = c_import_kopftexthoehe_zoll;
}

}  // namespace

// Builds the opening and closing codes side by side, so that whatever a run sets is also reset
// behind it.
t_zeichenformat dekodiere_zeichenformat(const Eigenschaften& satz, const t_word_datei& datei) {
    const t_attribute_des_laufs attribute = dekodiere_attribute(satz, datei);
    t_zeichenformat format{.oeffnen = {}, .schliessen = {}, .sonderzeichen = satz.bit(3, 6)};
    const auto setze = [&](bool gesetzt, const std::string& code) {
        if (!gesetzt)
            return;
        format.oeffnen += code;
        // The second character of a code is its capital letter; the reset uses the small one.
        const std::string zurueck = make_char_esc(static_cast<char>(code[1] - 'A' + 'a'), '!');
        // The reset of the vertical position goes to the front, the others follow in the order of
        // setting. Bold raised text opens with bold, size, vertical and closes with vertical,
        // bold, size.
        format.schliessen.insert(code[1] == Code::vertikal ? 0 : format.schliessen.size(), zurueck);
    };
    setze(attribute.fett, make_boolsch_esc(Code::fett, boolean_3::ja));
    setze(attribute.kursiv, make_boolsch_esc(Code::kursiv, boolean_3::ja));
    setze(attribute.font != 0, make_long_esc(Code::font, attribute.font));
    setze(attribute.groesse != 0, make_word_esc(Code::groesse, attribute.groesse));
    setze(attribute.vertikal_zoll != 0,
          make_byte_esc(Code::vertikal, static_cast<u8>(128 - attribute.vertikal_zoll / 150)));
    setze(attribute.unterstreichung != t_unterstreichung::keine,
          make_byte_esc(Code::unterstreichung, static_cast<u8>(attribute.unterstreichung)));
    return format;
}

t_absatzformat dekodiere_absatzformat(const Eigenschaften& satz, bool ist_write) {
    t_absatzformat format;
    a_dekodiere_absatzattribute(satz, format.layout);
    a_dekodiere_einzuege(satz, format.layout);
    a_dekodiere_abstaende(satz, format.layout);
    a_dekodiere_tabulatoren(satz, format.layout);
    if (!ist_write)
        dekodiere_absatzrahmen(satz, format.layout);
    // Bit 4 of byte 16 marks a picture in Write but a box in Word for DOS, so the frame is decoded
    // for the latter alone. The bits of a picture paragraph aren't read as a header or footer.
    format.ist_bild = ist_write && satz.bit(16, 4);
    if (!format.ist_bild)
        format.kopftexte = dekodiere_kopfzeilenart(satz);
    return format;
}

// Here a missing byte must not be read as 0, which would be a real break kind or page number. Each
// group is decoded only if the record reaches past it; otherwise `bereich` keeps the values the
// caller gave it.
void dekodiere_abschnitt(const Eigenschaften& satz, t_bereichs_layout& bereich) {
    if (satz.anzahl() > 1)
        b_dekodiere_attribute(satz.byte(1), bereich);
    if (satz.anzahl() > 7)
        b_dekodiere_erste_seitennummer(satz.wort(6), bereich);
    if (satz.anzahl() > 25)
        b_dekodiere_seitenaufteilung(satz, bereich);
}

t_graphik lies_bildrahmen(ByteLeser& leser) {
    constexpr std::size_t kopfgroesse = 40;
    constexpr u16 eingebettetes_objekt = 228;
    const Eigenschaften kopf(leser.nimm(kopfgroesse));
    // Checked before the data size is used, since a wrong size would move the reader to an
    // arbitrary place.
    verlange(kopf.wort(30) == kopfgroesse, "size of a picture header");
    // The size of the data is a 32-bit number, low word first, and its place depends on the kind
    // of picture.
    const std::size_t groessenfeld = kopf.wort(0) == eingebettetes_objekt ? 16 : 32;
    leser.frei(kopf.wort(groessenfeld) | std::size_t{kopf.wort(groessenfeld + 2)} << 16);

    // Sizes are in twips and scaled in thousandths.
    const auto skaliert = [&](std::size_t mass, std::size_t faktor) {
        // The product of two words can exceed 32 bits, hence `i64`; the cap keeps the result
        // within a word. 2880 twips at 500 thousandths are 1440.
        return to_zoll(static_cast<i32>(std::min<i64>(i64{kopf.wort(mass)} * kopf.wort(faktor) / 1000, 0xFFFF)));
    };
    const i32 links = to_zoll(kopf.wort(8));
    return {.oben = 0, .unten = skaliert(12, 38), .links = links, .rechts = links + skaliert(10, 36)};
}
