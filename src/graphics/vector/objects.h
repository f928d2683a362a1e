// The five kinds of object in a vector graphic. Colours are numbers of the
// 16-colour palette.
#pragma once

#include "graphics/model/object_tree.h"
#include "graphics/model/strokes.h"

#include <string>

// 0 is the full colour and higher numbers are lighter tints of it.
enum class t_fuellung : u8 {
    vollton = 0,
    papierfarbe = 10,
    transparent = 11,
    // The patterns of a selection differ. Draws no fill.
    gemischt = 12,
};

enum class t_randart : u8 { mit_rand = 0, ohne_rand = 1 };
enum class t_ecken : u8 { rund = 0, eckig = 1 };

// In which direction an end of a line can be dragged.
enum class t_starrheit : u8 { frei = 0, senkrecht = 1, waagerecht = 2 };

// Shape bits of arcs and polylines.
namespace Form {
inline constexpr u8 geschlossen = 1;
inline constexpr u8 bezier = 2;
inline constexpr u8 spline = 4;
}  // namespace Form

struct t_linien_datum {
    t_ausdehnung ecken{};
    t_strichenden strichenden = t_strichenden::keine;
    t_starrheit starrheit = t_starrheit::frei;
    t_strichart strichart = t_strichart::durchgezogen;
    u8 strichfarbe = 0;
    u8 fuellfarbe = 0;  // not drawn

    friend bool operator==(const t_linien_datum&, const t_linien_datum&) = default;
};

struct t_rechteck_datum {
    t_ausdehnung ecken{};
    t_fuellung muster = t_fuellung::vollton;
    t_ecken eckenart = t_ecken::eckig;
    t_randart randart = t_randart::mit_rand;
    u8 strichfarbe = 0;
    u8 fuellfarbe = 0;

    friend bool operator==(const t_rechteck_datum&, const t_rechteck_datum&) = default;
};

struct t_ellipse_datum {
    t_bogen bogen{};
    t_fuellung muster = t_fuellung::vollton;
    t_randart randart = t_randart::mit_rand;
    // `Form::geschlossen` joins the ends of an arc to its centre.
    u8 form = 0;
    t_strichenden strichenden = t_strichenden::keine;
    t_strichart strichart = t_strichart::durchgezogen;
    u8 strichfarbe = 0;
    u8 fuellfarbe = 0;

    friend bool operator==(const t_ellipse_datum&, const t_ellipse_datum&) = default;
};

struct t_textschrift {
    i32 fontnummer = 0;
    i16 groesse = 10;  // points
    u8 stil = 0;       // c_schriftstil_fett, c_schriftstil_kursiv

    friend bool operator==(const t_textschrift&, const t_textschrift&) = default;
};

struct t_text_datum {
    // The stored buffer size is one byte, and counts the length byte too.
    static constexpr std::size_t hoechstlaenge = 254;

    t_ausdehnung ecken{};
    t_textschrift schrift{};
    // Lines are separated by LF.
    std::string text{};
    u8 strichfarbe = 0;
    u8 fuellfarbe = 0;  // not drawn
    // How far the first character reaches left of the box.
    u16 ueberhang = 0;

    friend bool operator==(const t_text_datum&, const t_text_datum&) = default;
};

struct t_streckenzug_datum {
    static constexpr std::size_t hoechste_punktzahl = 30;

    // Never empty.
    std::vector<t_x_y_datum> punkte{};
    t_fuellung muster = t_fuellung::vollton;
    t_randart randart = t_randart::mit_rand;
    u8 form = 0;
    u8 strichfarbe = 0;
    u8 fuellfarbe = 0;

    friend bool operator==(const t_streckenzug_datum&, const t_streckenzug_datum&) = default;
};

using t_grafiknutzlast =
    std::variant<t_linien_datum, t_rechteck_datum, t_ellipse_datum, t_text_datum, t_streckenzug_datum>;
using t_objektdatum = t_knoten<t_grafiknutzlast>;
using t_grafikobjekte = t_kette<t_grafiknutzlast>;
using Grafikzeichnung = Objektbaum<t_grafiknutzlast>;

// Ordered, except that a line gives its start and end point.
t_ausdehnung ermittle_maximale_ausdehnung_grafikobjekt(const t_grafiknutzlast& objekt);

inline t_ausdehnung objektausdehnung(const t_objektdatum& objekt) {
    return rekursiv_ermitteln_objektausdehnung(objekt, ermittle_maximale_ausdehnung_grafikobjekt);
}

// The object has shrunk to a point (an ellipse to a line) and would draw
// nothing.
bool ist_leiche(const t_grafiknutzlast& objekt);

// Sets the box and the overhang from the text in its font; the top left corner
// stays.
void miss_text(t_text_datum& text);
