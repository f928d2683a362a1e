// Points and extents of drawings, in internal units from the top left corner of
// the drawing area.
#pragma once

#include "platform/integers.h"

#include <algorithm>

// Width and height of the drawing area: 12 inches.
inline constexpr i32 c_zeichenflaeche_zoll = 129600;

struct t_x_y_datum {
    i32 x = 0;
    i32 y = 0;

    friend bool operator==(t_x_y_datum, t_x_y_datum) = default;
    friend t_x_y_datum operator+(t_x_y_datum a, t_x_y_datum b) { return {a.x + b.x, a.y + b.y}; }
    friend t_x_y_datum operator-(t_x_y_datum a, t_x_y_datum b) { return {a.x - b.x, a.y - b.y}; }
};

// Two corners. Those of a line are its start and end point, and so need not be
// in order.
struct t_ausdehnung {
    i32 x1 = 0;
    i32 y1 = 0;
    i32 x2 = 0;
    i32 y2 = 0;

    static t_ausdehnung zwischen(t_x_y_datum a, t_x_y_datum b) { return {a.x, a.y, b.x, b.y}; }

    t_x_y_datum anfang() const { return {x1, y1}; }
    t_x_y_datum ende() const { return {x2, y2}; }
    i32 breite() const { return x2 - x1; }
    i32 hoehe() const { return y2 - y1; }
    bool ist_punkt() const { return anfang() == ende(); }

    t_ausdehnung geordnet() const { return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)}; }
    t_ausdehnung verschoben(t_x_y_datum um) const { return zwischen(anfang() + um, ende() + um); }
    t_ausdehnung erweitert(i32 rand) const { return {x1 - rand, y1 - rand, x2 + rand, y2 + rand}; }

    // These expect ordered corners. Edges count as inside.
    t_ausdehnung vereinigt(const t_ausdehnung& b) const {
        return {std::min(x1, b.x1), std::min(y1, b.y1), std::max(x2, b.x2), std::max(y2, b.y2)};
    }
    bool enthaelt(t_x_y_datum p) const { return x1 <= p.x && p.x <= x2 && y1 <= p.y && p.y <= y2; }
    bool enthaelt(const t_ausdehnung& b) const { return enthaelt(b.anfang()) && enthaelt(b.ende()); }
    bool beruehrt(const t_ausdehnung& b) const { return x1 <= b.x2 && b.x1 <= x2 && y1 <= b.y2 && b.y1 <= y2; }

    friend bool operator==(const t_ausdehnung&, const t_ausdehnung&) = default;
};

// What a union of extents starts from.
inline constexpr t_ausdehnung c_keine_ausdehnung{c_zeichenflaeche_zoll, c_zeichenflaeche_zoll, 0, 0};

// No coordinate of a drawing lies further from the origin, so sums and
// differences cannot overflow.
inline constexpr i32 c_groesste_koordinate = 1 << 26;

// The nearest coordinate, halves away from zero; 0 for a NaN.
i32 als_koordinate(double wert);

// The nearest grid point, also outside the drawing area.
t_x_y_datum auf_raster(t_x_y_datum punkt, i32 raster);

// The nearest grid point inside the drawing area; with `aufrunden` never one
// left of or above `punkt`.
t_x_y_datum auto_ausrichten(t_x_y_datum punkt, i32 raster, bool aufrunden = false);

// The corners are in order and both sides at least `c_mindestseite_zoll` long.
inline constexpr i32 c_mindestseite_zoll = 450;
bool mindestgroesse_box(const t_ausdehnung& box);

// The factor from degrees to radians that all drawings are computed with.
inline constexpr double c_grad = 0.0174533;

// The point at `winkel` degrees, counted clockwise on the screen from the
// positive x axis.
t_x_y_datum ellipsenpunkt(t_x_y_datum mitte, double radius_x, double radius_y, double winkel);

inline double normiere_winkel(double winkel) {
    return winkel < 0 ? winkel + 360 : winkel;
}

// A point of any size and precision.
struct t_reellpunkt {
    double x = 0;
    double y = 0;

    t_reellpunkt() = default;
    t_reellpunkt(double x_, double y_) : x(x_), y(y_) {}
    t_reellpunkt(t_x_y_datum punkt) : x(punkt.x), y(punkt.y) {}

    t_x_y_datum gerundet() const { return {als_koordinate(x), als_koordinate(y)}; }
};

// The direction from `mitte` to `punkt` in the sense of `ellipsenpunkt`, 0 <=
// angle < 360.
double winkel_um(t_reellpunkt mitte, t_reellpunkt punkt);

// Also true when two of the points coincide.
bool drei_punkte_auf_einer_geraden(t_reellpunkt p1, t_reellpunkt p2, t_reellpunkt p3);

struct t_umkreis {
    t_reellpunkt mitte;
    double radius = 0;
};

// Centre and radius are rounded to whole numbers. The points must not lie on
// one line.
t_umkreis kreis_durch_drei_punkte(t_reellpunkt p1, t_reellpunkt p2, t_reellpunkt p3);
