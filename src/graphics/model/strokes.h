// Line ends, line styles and arcs, as vector graphics and chemical formulas
// both have them.
#pragma once

#include "graphics/geometry.h"

enum class t_strichenden : u8 {
    keine = 0,
    am_ende = 1,
    am_anfang = 2,
    beide = 3,
    // Only as the common value of a selection.
    gemischt = 4,
};

// Any other value draws as a solid line.
enum class t_strichart : u8 { gemischt = 0, durchgezogen = 1, gepunktet = 2, strichpunkt = 4, gestrichelt = 8 };

inline bool pfeil_am_anfang(t_strichenden enden) {
    return enden == t_strichenden::am_anfang || enden == t_strichenden::beide;
}
inline bool pfeil_am_ende(t_strichenden enden) {
    return enden == t_strichenden::am_ende || enden == t_strichenden::beide;
}

// A piece of an ellipse, running clockwise on the screen from `anfangswinkel`
// to `endwinkel`. Degrees count from the positive x axis; an end below the
// start continues past 360.
struct t_bogen {
    t_x_y_datum mitte{};
    i32 radius_x = 0;
    i32 radius_y = 0;
    double anfangswinkel = 0;
    double endwinkel = 360;

    t_x_y_datum punkt_bei(double winkel) const { return ellipsenpunkt(mitte, radius_x, radius_y, winkel); }
    t_x_y_datum anfangspunkt() const { return punkt_bei(anfangswinkel); }
    t_x_y_datum endpunkt() const { return punkt_bei(endwinkel); }
    // That of the whole ellipse.
    t_ausdehnung ausdehnung() const;

    // Ends that (almost) coincide mean the whole ellipse.
    bool ist_voll() const;
    // Above 0 and at most 360.
    double spanne() const;

    friend bool operator==(const t_bogen&, const t_bogen&) = default;
};

// For angles from outside: a number that drawing code can count degrees up to.
bool ist_gueltiger_winkel(double winkel);
