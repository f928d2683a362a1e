/*
 * Keeps one measured entry for each combination of family number, size and style, and hands out
 * its position in G_font as the index that layout works with. A miss asks the font table for the
 * family name, fetches the font from the platform and converts its relative measures to internal
 * units. Emptying the cache makes all earlier indices and references void.
 */
#include "layout/font_cache.h"

#include "base/arithmetic.h"
#include "base/character_classes.h"
#include "base/fatal.h"
#include "base/messages/layout.h"
#include "layout/font_table.h"
#include "platform/fonts.h"

// A deque, because push_back leaves references to existing entries valid, which a vector would
// not.
std::deque<t_font_desc_entry> G_font;

namespace {

constexpr std::size_t c_max_eintraege_zwischen_absaetzen = 121;
constexpr int c_twips_pro_punkt = 20;
// Beyond it, a line of 300 wide characters would not fit into 32 bits.
constexpr int c_groesste_schrift = 1600;

// One twip is 7.5 units. Odd values are truncated toward zero: 3 twips give 22 units.
i32 twips_in_zoll(i32 twips) {
    return twips * 15 / 2;
}

void waehle_markenglyphen(t_font_desc_entry& font) {
    // Symbol fonts have other signs at these codes.
    const bool symbolschrift = IN_(font.nummer, c_symbol, c_mathe, c_mathe_1);
    const auto wenn_vorhanden = [&](char glyphe, char ersatz) {
        return !symbolschrift && font.schrift->masse().zeichen[glyphe].vorhanden ? glyphe : ersatz;
    };
    font.trenn_glyphe = wenn_vorhanden("¬"_c, '-');
    font.zellenende_glyphe = wenn_vorhanden("×"_c, Steuerzeichen::zellenende_marke);
    font.blank_glyphe = wenn_vorhanden("·"_c, Steuerzeichen::blank_marke);
    // A dot much wider than the blank it stands for is not used: with a blank of 100 units, 140 is
    // still accepted and 141 is not.
    if (font.breite(font.blank_glyphe) > font.breite(' ') * 14 / 10)
        font.blank_glyphe = Steuerzeichen::blank_marke;
}

// Needs number, size and style to be set already.
void vermesse(t_font_desc_entry& font) {
    const std::string familie =
        schrift_vorhanden(font.nummer) ? ermittle_namen_aus_unikater_nummer(font.nummer) : ersatz_schrift().name;
    font.schrift = &Schrift::hole(familie, font.stil & c_schriftstil_fett, font.stil & c_schriftstil_kursiv);

    const Schriftmasse& masse = font.schrift->masse();
    // Each measure is rounded to whole twips before the conversion: 0.5 at 11 points is 110 twips,
    // or 825 units.
    const auto twips = [&](double anteil) { return runde(anteil * font.groesse * c_twips_pro_punkt); };
    const auto zoll = [&](double anteil) { return twips_in_zoll(twips(anteil)); };
    font.oberlaenge = zoll(masse.oberlaenge);
    // Added as twips, so that truncation happens once: 3 + 3 twips give 45 units, while converting
    // them singly would give 44.
    font.hoehe = twips_in_zoll(twips(masse.oberlaenge) + twips(masse.unterlaenge));
    font.mittlere_breite = zoll(masse.mittlere_breite);
    font.durchstrich_dicke = zoll(masse.durchstrich_dicke);
    font.durchstrich_lage = zoll(masse.durchstrich_lage);
    font.unterstrich_dicke = zoll(masse.unterstrich_dicke);
    font.unterstrich_lage = zoll(masse.unterstrich_lage);
    // Code 0 is left out and keeps a width of zero.
    for (std::size_t code = 1; code < font.zeichen.size(); ++code) {
        const Schriftmasse::Zeichen& zeichen = masse.zeichen[g_map[code]];
        font.zeichen[code] = {zoll(zeichen.links), zoll(zeichen.rechts), zoll(zeichen.vorschub)};
    }
    // Must come last, since it compares the widths filled in above.
    waehle_markenglyphen(font);
}

}  // namespace

u16 give_font_index_and_load_evtl_data(i32 nummer, int groesse, u8 stil) {
    // Size and style are brought into range before the search, so that they match what is stored;
    // otherwise the same font would be measured and added again.
    groesse = std::clamp(groesse, 1, c_groesste_schrift);
    stil &= c_schriftstil_fett | c_schriftstil_kursiv;
    u16 index = 0;
    for (const t_font_desc_entry& font : G_font) {
        if (font.nummer == nummer && font.groesse == groesse && font.stil == stil)
            return index;
        ++index;
    }

    t_font_desc_entry font;
    font.nummer = nummer;
    font.groesse = static_cast<i16>(groesse);
    font.stil = stil;
    vermesse(font);
    G_font.push_back(font);
    return static_cast<u16>(G_font.size() - 1);
}

const t_font_desc_entry& font_eintrag(u16 index, int stelle) {
    if (index >= G_font.size())
        interner_fehler_(Meldung::font_index_undefiniert, stelle);
    return G_font[index];
}

// The cache may grow past the limit within a paragraph. Whoever holds an index or a reference must
// fetch it anew after this call.
void wirf_ggf_G_font_raus() {
    if (G_font.size() > c_max_eintraege_zwischen_absaetzen)
        G_font.clear();
}
