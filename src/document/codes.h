// Formatting codes in paragraph text: ESC, a letter, a payload, ESC. A capital
// letter sets an attribute, a small one returns it to the paragraph's base. A
// payload byte can be anything, so step by length.
#pragma once

#include "document/character_layout.h"
#include "document/paragraph.h"

#include <array>

namespace Code {
inline constexpr char font = 'T';
inline constexpr char font_alt = 'F';  // of older documents; read, never written
inline constexpr char groesse = 'E';
inline constexpr char groesse_alt = 'Z';  // likewise
inline constexpr char fett = 'B';
inline constexpr char kursiv = 'I';
inline constexpr char stil_s = 'S';
inline constexpr char stil_o = 'O';
inline constexpr char stil_c = 'C';
inline constexpr char verweis = 'V';
inline constexpr char unterstreichung = 'U';
inline constexpr char stichwort = 'W';
inline constexpr char inhalt = 'A';
inline constexpr char laufweite = 'X';
inline constexpr char vertikal = 'Y';
inline constexpr char rahmen = 'K';
inline constexpr char invers = 'J';
inline constexpr char farbe = 'D';
inline constexpr char feld = '$';  // opens and closes a field's payload, see fields.h
}  // namespace Code

inline constexpr std::array<u8, 256> g_len_of_control = [] {
    std::array<u8, 256> laengen{};
    laengen.fill(4);
    laengen[Code::groesse] = 5;
    laengen[Code::font] = 7;
    return laengen;
}();

// Opens the target of a cross reference.
inline constexpr std::string_view c_verweis_anfang = "\033V1\033";

std::string make_char_esc(char letter, char wert);
std::string make_byte_esc(char letter, u8 wert);
std::string make_word_esc(char letter, u16 wert);
std::string make_long_esc(char letter, i32 wert);
std::string make_boolsch_esc(char letter, boolean_3 wert);

// The attribute that a letter of either case stands for; empty for a field code
// or an unknown letter.
t_attribute attribut_des_codes(char letter);

// The codes that turn `alt` into `neu`.
std::string liefere_transformation(const t_zeichen_layout& alt, const t_zeichen_layout& neu, bool mit_ruecksetzen);

// Applies the formatting code at the start of `code` to the running layout `z`.
void wende_code_an(std::string_view code, t_zeichen_layout& z, const t_zeichen_layout& basis);

// The layout of the character at `pos`. Exactly the attributes that a code sets
// are valid.
t_zeichen_layout zeichenlayout_an(const t_para* p, int pos);

// A formatting code, or a field from its opening to its closing code.
struct t_code {
    int pos = 0;
    std::string_view bytes;

    char letter() const { return bytes[1]; }
    bool ist_feld() const { return letter() == Code::feld; }
    int laenge() const { return static_cast<int>(bytes.size()); }
    int ende() const { return pos + laenge(); }
    explicit operator bool() const { return pos != 0; }
};

// The first code at or behind `pos`, which must not lie inside one; false if
// there is none.
//     for (t_code code = naechster_code(text, 1); code; code =
//     naechster_code(text, code.ende()))
t_code naechster_code(std::string_view text, int pos);

// The characters alone, with a placeholder for each field.
std::string text_ohne_codes(std::string_view text);

// Whether a paragraph holds nothing but its end, codes and the breaks that pagination set, which are no part of what
// the user wrote.
bool ist_leerer_absatztext(std::string_view text);

// Whether the cursor primitives and line layout can walk this text from
// outside: all codes known and complete, all fields closed, a field behind each
// placeholder.
bool ist_gueltiger_absatztext(std::string_view text);
