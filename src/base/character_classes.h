// The fixed classes of the characters in a paragraph's text, and the maps between character codes.
#pragma once

#include <array>
#include <string_view>

#include "base/characters.h"

// The codes below 32 that a paragraph's text or a laid-out line can hold.
namespace Steuerzeichen {
inline constexpr char feld = 0;  // a field's placeholder
inline constexpr char hartes_minus = 1;
inline constexpr char hartes_blank = 2;
inline constexpr char trennstrich = 5;  // soft hyphen
inline constexpr char formel = 6;       // only in a laid-out line
inline constexpr char tab = 9;
inline constexpr char zeilenumbruch = 10;
inline constexpr char verborgener_text = 11;  // only in a laid-out line
inline constexpr char seitenumbruch = 12;
inline constexpr char absatzende = 13;
inline constexpr char system_seitenumbruch = 14;
inline constexpr char system_leerseite = 15;
inline constexpr char system_spaltenumbruch = 16;
inline constexpr char spaltenumbruch = 17;
inline constexpr char esc = 27;
inline constexpr char blank_marke = 28;       // drawn by hand for fonts without a middle dot
inline constexpr char zellenende_marke = 29;  // likewise, without a multiplication sign
}  // namespace Steuerzeichen

inline constexpr zeichenmenge g_array_ascii_formel_operatoren("+-*/<=>");
inline constexpr zeichenmenge g_array_alle_operatoren_mit_grossem_abstand("+-/<=>");
inline constexpr zeichenmenge g_array_ist_kursivbuchstabe_mathe =
    zeichenmenge::bereich('a', 'z') + zeichenmenge::bereich('A', 'Z') + zeichenmenge::bereich(139, 166);
inline constexpr zeichenmenge g_array_satzendezeichen(".!?");

inline constexpr zeichenmenge g_array_seiten_umbrueche{
    Steuerzeichen::seitenumbruch, Steuerzeichen::system_seitenumbruch, Steuerzeichen::system_leerseite,
    Steuerzeichen::system_spaltenumbruch, Steuerzeichen::spaltenumbruch};
// The breaks that pagination writes into the text; they are no part of what the user wrote.
inline constexpr zeichenmenge g_array_systemumbrueche{
    Steuerzeichen::system_seitenumbruch, Steuerzeichen::system_leerseite, Steuerzeichen::system_spaltenumbruch};
inline constexpr zeichenmenge g_array_zeilen_terminatoren =
    g_array_seiten_umbrueche + zeichenmenge{Steuerzeichen::zeilenumbruch, Steuerzeichen::absatzende};
inline constexpr zeichenmenge g_array_blankzeichen{Steuerzeichen::tab, Steuerzeichen::verborgener_text, ' '};
// A line may break after these.
inline constexpr zeichenmenge g_array_umbruch_minuszeichen{'-', Steuerzeichen::trennstrich};
// These end the text that a tab aligns.
inline constexpr zeichenmenge g_array_tabunit_trennzeichen =
    g_array_zeilen_terminatoren + zeichenmenge{Steuerzeichen::tab};
// At the end of a line, these take no part in its alignment.
inline constexpr zeichenmenge g_array_extensionszeichen = g_array_zeilen_terminatoren + g_array_blankzeichen;

// Plain-text import replaces these; 26 is Ctrl+Z.
inline constexpr zeichenmenge g_array_verbotene_ascii_zeichen{Steuerzeichen::esc, Steuerzeichen::feld, char{26}};
// 21 is the section sign of DOS text.
inline constexpr zeichenmenge g_array_ascii_control =
    zeichenmenge::bereich(0, 31) - zeichenmenge{Steuerzeichen::hartes_minus, Steuerzeichen::hartes_blank,
                                                Steuerzeichen::tab, Steuerzeichen::zeilenumbruch, char{21}};

// Line display draws a mark for these.
inline constexpr zeichenmenge g_zeichen_show =
    g_array_seiten_umbrueche + zeichenmenge{Steuerzeichen::hartes_minus,  Steuerzeichen::hartes_blank,
                                            Steuerzeichen::trennstrich,   Steuerzeichen::tab,
                                            Steuerzeichen::zeilenumbruch, Steuerzeichen::verborgener_text,
                                            Steuerzeichen::blank_marke,   Steuerzeichen::zellenende_marke};

// The tab kinds that position text: all but the bar.
inline constexpr zeichenmenge g_array_echte_tabs = zeichenmenge::bereich(0, 3);

// The character that is measured and drawn for each code.
inline constexpr std::array<char, 256> g_map = [] {
    using namespace Steuerzeichen;
    constexpr char absatzmarke = static_cast<char>(182);
    constexpr zeichenmenge unsichtbar = g_zeichen_show + zeichenmenge{formel};
    std::array<char, 256> karte{};
    for (std::size_t code = 0; code < karte.size(); ++code)
        karte[code] = unsichtbar[code] ? ' ' : static_cast<char>(code);
    karte[hartes_minus] = karte[trennstrich] = '-';
    karte[absatzende] = karte[31] = absatzmarke;
    return karte;
}();

// From the character code of the old version to CP1252; not the same as code page 850.
extern const std::array<char, 256> g_array_oem_to_ansi_morvek;
char zq_oem_to_ansi_morvek(char c);

// From the old coding of the formula font to the Symbol font.
char mathe_ez_to_symbol(char c);
