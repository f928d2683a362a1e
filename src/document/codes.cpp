/*
 * Builds, finds, checks and applies the formatting codes embedded in paragraph text. Positions
 * count from 1, and `naechster_code` is the one place that splits text into codes and characters;
 * the other scans step from the end of one code to the next. The layout at a position is not
 * stored but results from replaying the codes before it over the paragraph's base. In the other
 * direction `liefere_transformation` compares two layouts and emits the codes that lead from one
 * to the other.
 */
#include "document/codes.h"

#include "base/character_classes.h"
#include "base/units.h"
#include "document/fields.h"
#include "document/paragraph_layout.h"

#include <algorithm>

namespace {

// Pairs the capital letter with its attribute; the small letter is derived with `klein`.
struct Codeart {
    char letter;
    Attribut attribut;
};

// In the order in which they are written.
constexpr Codeart c_codearten[] = {
    {Code::font, Attribut::font},
    {Code::groesse, Attribut::groesse},
    {Code::fett, Attribut::fett},
    {Code::kursiv, Attribut::kursiv},
    {Code::stil_s, Attribut::stil_s},
    {Code::stil_o, Attribut::stil_o},
    {Code::stil_c, Attribut::stil_c},
    {Code::verweis, Attribut::verweis},
    {Code::unterstreichung, Attribut::unterstreichung},
    {Code::stichwort, Attribut::stichwort},
    {Code::inhalt, Attribut::inhalt},
    {Code::laufweite, Attribut::laufweite},
    {Code::vertikal, Attribut::vertikal},
    {Code::rahmen, Attribut::rahmen},
    {Code::invers, Attribut::invers},
    {Code::farbe, Attribut::farbe},
};

// Meant for capitals alone: 'T' becomes 't', while other characters would give nonsense.
constexpr char klein(char letter) {
    return static_cast<char>(letter - 'A' + 'a');
}

// Filled for both cases of a letter. Other entries, '$' among them, stay empty, which is how
// callers recognise what is no formatting code. The two old letters are entered separately because
// a place in `c_codearten` would cause them to be written.
constexpr std::array<t_attribute, 256> c_attribut_des_codes = [] {
    std::array<t_attribute, 256> tabelle{};
    const auto trage_ein = [&](char letter, Attribut attribut) { tabelle[letter] = tabelle[klein(letter)] = attribut; };
    for (const Codeart& art : c_codearten)
        trage_ein(art.letter, art.attribut);
    trage_ein(Code::font_alt, Attribut::font);
    trage_ein(Code::groesse_alt, Attribut::groesse);
    return tabelle;
}();

// Spacing and vertical position are stored as whole points, counted down from 128.
constexpr int c_nullpunkt = 128;

// Three points up give 125, three down 131. The division drops fractions of a point, and the byte
// has room for -127 to 128 points.
u8 als_punktbyte(i16 mass_zoll) {
    return static_cast<u8>(c_nullpunkt - mass_zoll / c_ein_punkt);
}

i16 aus_punktbyte(u8 byte) {
    return static_cast<i16>((c_nullpunkt - byte) * c_ein_punkt);
}

Stil stil_des_codes(char letter) {
    return static_cast<Stil>(stile_von(attribut_des_codes(letter)).wort());
}

// Null for the letters that stand for anything but a three-valued flag.
constexpr boolean_3 t_zeichen_layout::*merkmal_des_codes(char letter) {
    switch (letter) {
    case Code::verweis:
        return &t_zeichen_layout::verweis;
    case Code::stichwort:
        return &t_zeichen_layout::stichwort;
    case Code::inhalt:
        return &t_zeichen_layout::inhalt;
    case Code::rahmen:
        return &t_zeichen_layout::rahmen;
    case Code::invers:
        return &t_zeichen_layout::invers;
    default:
        return nullptr;
    }
}

// Expects a capital letter. A flag that is off is written as '0', an explicit setting that
// overrides the base, unlike a small letter, which returns to it.
std::string setzender_code(char letter, const t_zeichen_layout& z) {
    switch (letter) {
    case Code::font:
        return make_long_esc(letter, z.font);
    case Code::groesse:
        return make_word_esc(letter, z.groesse);
    case Code::unterstreichung:
        return make_byte_esc(letter, static_cast<u8>(z.unterstreichung));
    case Code::laufweite:
        return make_byte_esc(letter, als_punktbyte(z.laufweite_zoll));
    case Code::vertikal:
        return make_byte_esc(letter, als_punktbyte(z.vertikal_zoll));
    case Code::farbe:
        return make_byte_esc(letter, z.farbe);
    }
    const auto merkmal = merkmal_des_codes(letter);
    return make_boolsch_esc(letter, merkmal ? z.*merkmal : als_boolean_3(z.stil.any(stil_des_codes(letter))));
}

// Reads the payload from its last byte to its first, as the lowest is stored first: for a size the
// bytes 2C 01 give 0x012C = 300. The code must be complete, since the length comes from the table
// and not from `code`.
u32 nutzlast(std::string_view code) {
    u32 wert = 0;
    for (int i = g_len_of_control[code[1]] - 2; i >= 2; --i)
        wert = wert << 8 | code[i];
    return wert;
}

// With a payload other than '0' or '1' the running value stays, though `wende_code_an` still marks
// the attribute valid.
void setze_merkmal(char letter, u32 wert, t_zeichen_layout& z) {
    if (wert != '0' && wert != '1')
        return;
    if (const auto merkmal = merkmal_des_codes(letter))
        z.*merkmal = als_boolean_3(wert == '1');
    else
        z.stil.setze(stil_des_codes(letter), wert == '1');
}

void setze_attribut(char letter, u32 wert, t_zeichen_layout& z) {
    switch (letter) {
    case Code::font:
        z.font = static_cast<i32>(wert);
        break;
    case Code::font_alt:
        z.font = substituiere_alte_fontnummer(static_cast<i32>(wert));
        break;
    case Code::groesse:
    case Code::groesse_alt:
        z.groesse = static_cast<i16>(wert);
        break;
    case Code::laufweite:
        z.laufweite_zoll = aus_punktbyte(static_cast<u8>(wert));
        break;
    case Code::vertikal:
        z.vertikal_zoll = aus_punktbyte(static_cast<u8>(wert));
        break;
    case Code::farbe:
        z.farbe = static_cast<u8>(wert);
        break;
    case Code::unterstreichung:
        // "Mixed" and anything above it are ignored, so the previous underline remains.
        if (wert < static_cast<u32>(t_unterstreichung::gemischt))
            z.unterstreichung = static_cast<t_unterstreichung>(wert);
        break;
    default:
        setze_merkmal(letter, wert, z);
    }
}

// Counterpart of `nutzlast`, lowest byte first. `bytes` has to agree with `g_len_of_control`,
// which includes both ESC and the letter: 1, 2 and 4 payload bytes make codes of 4, 5 and 7.
std::string code_aus_bytes(char letter, u32 wert, int bytes) {
    std::string code{c_esc, letter};
    for (int i = 0; i < bytes; ++i)
        code += static_cast<char>(wert >> (8 * i));
    code += c_esc;
    return code;
}

// The closing code must repeat the opening one exactly. The minimum of two code lengths is needed
// because a lone opening code of four bytes also ends with itself.
bool ist_gueltiges_feld(std::string_view feld) {
    constexpr std::size_t laenge = g_len_of_control[Code::feld];
    return feld.size() >= 2 * laenge && feld[laenge - 1] == c_esc && feld.ends_with(feld.substr(0, laenge)) &&
           feldart(feld[2]) != t_system_tbs::keiner;
}

bool ist_gueltiger_code(std::string_view code) {
    if (code.size() < 2)
        return false;
    const char letter = code[1];
    if (letter == Code::feld)
        return ist_gueltiges_feld(code);
    // `naechster_code` clips a code at the end of the text, so one that is cut off shows up here
    // as too short.
    if (attribut_des_codes(letter).leer() || code.size() != g_len_of_control[letter] || code.back() != c_esc)
        return false;
    const u32 wert = nutzlast(code);
    switch (letter) {
    case Code::font:
        // Font numbers with an ESC among their two lowest bytes are refused; 27, for example, is
        // stored as 1B 00 00 00.
        return wert != c_font_gemischt && code[2] != c_esc && code[3] != c_esc;
    case Code::groesse:
    case Code::groesse_alt:
        return wert >= 1 && wert <= c_max_schriftgroesse;
    case Code::farbe:
        return wert <= c_farbe_gemischt;
    default:
        return true;
    }
}

}  // namespace

std::string make_char_esc(char letter, char wert) {
    return code_aus_bytes(letter, wert, 1);
}

std::string make_byte_esc(char letter, u8 wert) {
    return code_aus_bytes(letter, wert, 1);
}

std::string make_word_esc(char letter, u16 wert) {
    return code_aus_bytes(letter, wert, 2);
}

std::string make_long_esc(char letter, i32 wert) {
    return code_aus_bytes(letter, static_cast<u32>(wert), 4);
}

// "Mixed" is written as '0', like a plain no.
std::string make_boolsch_esc(char letter, boolean_3 wert) {
    return make_char_esc(letter, wert == boolean_3::ja ? '1' : '0');
}

t_attribute attribut_des_codes(char letter) {
    return c_attribut_des_codes[letter];
}

// An attribute is set if it is valid in `neu` and not already valid with the same value in `alt`.
// From bold alone to italic alone this gives a reset of bold, then italic on; without
// `mit_ruecksetzen` just the latter. The '!' merely fills the payload, which is not read for small
// letters.
std::string liefere_transformation(const t_zeichen_layout& alt, const t_zeichen_layout& neu, bool mit_ruecksetzen) {
    const t_attribute gleich = alt.gueltig.ohne(verschiedene_attribute(alt, neu));
    const t_attribute setzen = neu.gueltig.ohne(gleich);
    const t_attribute ruecksetzen = mit_ruecksetzen ? alt.gueltig.ohne(neu.gueltig) : t_attribute();
    std::string codes;
    for (const auto& [letter, attribut] : c_codearten) {
        if (setzen.any(attribut))
            codes += setzender_code(letter, neu);
        else if (ruecksetzen.any(attribut))
            codes += make_char_esc(klein(letter), '!');
    }
    return codes;
}

void wende_code_an(std::string_view code, t_zeichen_layout& z, const t_zeichen_layout& basis) {
    const char letter = code[1];
    const t_attribute attribut = attribut_des_codes(letter);
    // Must precede the comparison below, because '$' also sorts before 'Z' and would pass for a
    // capital.
    if (attribut.leer())
        return;
    const bool setzt = letter <= 'Z';
    if (setzt)
        setze_attribut(letter, nutzlast(code), z);
    else
        kopiere_attribute(attribut, basis, z);
    // Keeps `gueltig` equal to the attributes whose latest code was a setting one.
    z.gueltig.setze(attribut, setzt);
}

t_zeichen_layout zeichenlayout_an(const t_para* p, int pos) {
    const t_zeichen_layout basis = ermittle_basis_zeichenlayout(*p->absatzlayout);
    // Includes the character at `pos` itself. A code reaching that far is then clipped to end at
    // `pos` + 1 and stops the loop; cut one character earlier, it would seem to end exactly at
    // `pos` and be applied.
    const std::string_view davor = p->text().substr(0, pos);
    t_zeichen_layout z = basis;
    for (t_code code = naechster_code(davor, 1); code && code.ende() <= pos; code = naechster_code(davor, code.ende()))
        wende_code_an(code.bytes, z, basis);
    return z;
}

t_code naechster_code(std::string_view text, int pos) {
    const std::size_t anfang = text.find(c_esc, pos - 1);
    if (anfang == std::string_view::npos)
        return {};
    const std::string_view rest = text.substr(anfang);
    // An ESC at the very end of the text yields a code of one byte, which has no letter.
    std::size_t laenge = rest.size() > 1 ? g_len_of_control[rest[1]] : 1;
    // A field runs to the next ESC behind its opening code, plus the closing code: with 3 payload
    // bytes that ESC is at index 7, so the length is 4 + 7 = 11. Field payloads therefore cannot
    // contain ESC. An unclosed field takes the rest of the text.
    if (laenge > 1 && rest[1] == Code::feld)
        laenge += std::min(rest.find(c_esc, laenge), rest.size());
    return {static_cast<int>(anfang) + 1, rest.substr(0, laenge)};
}

std::string text_ohne_codes(std::string_view text) {
    std::string zeichen;
    int pos = 1;
    for (t_code code = naechster_code(text, 1); code; code = naechster_code(text, pos)) {
        // A field's placeholder is an ordinary character in front of it and survives here, while
        // the field goes as a whole.
        zeichen += text.substr(pos - 1, code.pos - pos);
        pos = code.ende();
    }
    zeichen += text.substr(pos - 1);
    return zeichen;
}

bool ist_leerer_absatztext(std::string_view text) {
    const std::string zeichen = text_ohne_codes(text);
    // The test for the paragraph end comes first and also protects `size() - 1` from an empty
    // text, which counts as not empty here.
    return zeichen.ends_with(c_eo_para) && std::ranges::all_of(zeichen.substr(0, zeichen.size() - 1),
                                                               [](char c) { return g_array_systemumbrueche[c]; });
}

bool ist_gueltiger_absatztext(std::string_view text) {
    bool feld_erwartet = false;
    for (int pos = 1;;) {
        const t_code code = naechster_code(text, pos);
        const std::string_view zeichen = text.substr(pos - 1, code ? code.pos - pos : std::string_view::npos);
        if (!zeichen.empty()) {
            const std::size_t bis = zeichen.size() - 1;
            // In front of a code no paragraph end is allowed at all; behind the last code it may
            // be the final character.
            const bool absatzende_innen = zeichen.find(c_eo_para) < (code ? zeichen.size() : bis);
            if (feld_erwartet || zeichen.find(c_nul) < bis || absatzende_innen)
                return false;
            // A placeholder can only be the last character of its stretch, since its field has to
            // follow before any other character.
            feld_erwartet = zeichen.back() == c_nul;
        }
        if (!code)
            return !feld_erwartet;
        if (!ist_gueltiger_code(code.bytes))
            return false;
        // Formatting codes may stand between a placeholder and its field, so only a field settles
        // the expectation. `ist_feld` reads the letter, which the check above has shown to exist.
        feld_erwartet = feld_erwartet && !code.ist_feld();
        pos = code.ende();
    }
}
