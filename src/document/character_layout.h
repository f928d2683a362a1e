// How characters look. Every paragraph layout holds one as its base; the codes
// in the text (codes.h) change it from there on.
#pragma once

#include "base/flags.h"
#include "base/font_numbers.h"
#include "platform/integers.h"

// A flag that can differ over a block.
enum class boolean_3 : u8 { nein, ja, gemischt };

constexpr boolean_3 als_boolean_3(bool wert) {
    return wert ? boolean_3::ja : boolean_3::nein;
}

// The validity bits of a character layout. An attribute whose bit is clear is
// inherited.
enum class Attribut : u16 {
    font = 0x0001,
    groesse = 0x0002,
    fett = 0x0004,
    kursiv = 0x0008,
    stil_s = 0x0010,
    stil_o = 0x0020,
    stil_c = 0x0040,
    unterstreichung = 0x0080,
    stichwort = 0x0100,
    inhalt = 0x0200,
    laufweite = 0x0400,
    vertikal = 0x0800,
    verweis = 0x1000,
    rahmen = 0x2000,
    invers = 0x4000,
    farbe = 0x8000,
};
using t_attribute = t_word<Attribut>;
void ist_bitmaske(Attribut);
inline constexpr t_attribute c_alle_attribute{u16{0xFFFF}};

// Only bold and italic have an appearance in the text; `transparent` belongs to
// chemistry text.
enum class Stil : u8 { fett = 0x01, kursiv = 0x02, s = 0x04, o = 0x08, c = 0x10, transparent = 0x20 };
using t_stilmenge = t_word<Stil>;
void ist_bitmaske(Stil);

// The first five style bits stand in the same order as their validity bits.
inline constexpr t_attribute c_stilattribute{u16{0x007C}};
constexpr t_stilmenge stile_von(t_attribute attribute) {
    return t_stilmenge(static_cast<u8>((attribute & c_stilattribute).wort() >> 2));
}
constexpr t_attribute attribute_von(t_stilmenge stile) {
    return t_attribute(static_cast<u16>(stile.wort() << 2)) & c_stilattribute;
}

enum class t_unterstreichung : u8 { keine, einfach, woerter, doppelt, durchgestrichen, ueberstrichen, gemischt };

inline constexpr int c_max_schriftgroesse = 2000;  // that a file may hold; the dialogs offer less

inline constexpr i32 c_font_gemischt = 0;
inline constexpr i16 c_groesse_gemischt = 0;
inline constexpr u8 c_farbe_standard = 16;  // 0 to 15 index the colour table
inline constexpr u8 c_farbe_gemischt = 17;
inline constexpr i16 c_mass_gemischt = 0x7FFF;  // character spacing, vertical position, line spacing

struct t_zeichen_layout {
    t_attribute gueltig;
    i32 font = c_times;  // unique font number
    i16 groesse = 10;    // points
    t_stilmenge stil;
    t_stilmenge stil_gemischt;  // the style bits that differ over a block
    u8 farbe = c_farbe_standard;
    boolean_3 verweis = boolean_3::nein;  // target of a cross reference
    t_unterstreichung unterstreichung = t_unterstreichung::keine;
    boolean_3 stichwort = boolean_3::nein;  // marked for the keyword index
    boolean_3 inhalt = boolean_3::nein;     // marked for the table of contents
    boolean_3 rahmen = boolean_3::nein;
    boolean_3 invers = boolean_3::nein;
    i16 laufweite_zoll = 0;  // negative: narrower
    i16 vertikal_zoll = 0;   // negative: raised
    u16 font_index = 0;      // into the font metrics cache; set by line layout, never stored

    bool operator==(const t_zeichen_layout&) const = default;
};

// The layout at the cursor, kept by the caret update.
extern t_zeichen_layout g_state;

// The attributes whose values differ, whether valid or not.
t_attribute verschiedene_attribute(const t_zeichen_layout& a, const t_zeichen_layout& b);

// The attributes that have their mixed values.
t_attribute gemischte_attribute(const t_zeichen_layout& z);

// Copies the values of `attribute`; the validity bits of `ziel` stay as they
// are.
void kopiere_attribute(t_attribute attribute, const t_zeichen_layout& quelle, t_zeichen_layout& ziel);

void setze_zeichenlayout_auf_gemischt(t_zeichen_layout& z);

// Every attribute of `z` that differs from `anderes` takes its mixed value.
void ermittle_und_setze_komponenten_von_z_eff_auf_gemischt(t_zeichen_layout& z, const t_zeichen_layout& anderes);
