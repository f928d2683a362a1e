/*
 * Does the arithmetic of drawing coordinates: snapping to the grid, angles and points on ellipses,
 * and the circle through three points. Real numbers become coordinates through als_koordinate(),
 * which limits them.
 */
#include "graphics/geometry.h"

#include <cmath>

#include "base/arithmetic.h"
#include "base/geometry.h"

namespace {

// With a grid of 450, 1000 goes to 900, or with aufrunden one step on to 1350.
i32 ausgerichtet(i32 wert, i32 raster, bool aufrunden) {
    const i32 neu = std::clamp(round_auf_naechstes_vielfaches(raster, wert), 0, c_zeichenflaeche_zoll);
    return aufrunden && neu < wert ? neu + raster : neu;
}

double kreuzprodukt(t_reellpunkt p1, t_reellpunkt p2, t_reellpunkt p3) {
    return (p2.x - p1.x) * (p3.y - p1.y) - (p2.y - p1.y) * (p3.x - p1.x);
}

}  // namespace

i32 als_koordinate(double wert) {
    return std::clamp(runde(wert), -c_groesste_koordinate, c_groesste_koordinate);
}

t_x_y_datum auf_raster(t_x_y_datum punkt, i32 raster) {
    return {round_auf_naechstes_vielfaches(raster, punkt.x), round_auf_naechstes_vielfaches(raster, punkt.y)};
}

t_x_y_datum auto_ausrichten(t_x_y_datum punkt, i32 raster, bool aufrunden) {
    return {ausgerichtet(punkt.x, raster, aufrunden), ausgerichtet(punkt.y, raster, aufrunden)};
}

bool mindestgroesse_box(const t_ausdehnung& box) {
    return box.breite() >= c_mindestseite_zoll && box.hoehe() >= c_mindestseite_zoll;
}

t_x_y_datum ellipsenpunkt(t_x_y_datum mitte, double radius_x, double radius_y, double winkel) {
    // The quarter turn and the minus sign together give (radius_x * cos, radius_y * sin) of the
    // angle. Angle 0 is the point on the right, and 90 the lowest one, as y grows downwards.
    const double bogenmass = (winkel + 90) * c_grad;
    return mitte + t_reellpunkt{radius_x * std::sin(bogenmass), -radius_y * std::cos(bogenmass)}.gerundet();
}

double winkel_um(t_reellpunkt mitte, t_reellpunkt punkt) {
    const double winkel = arctan_2(punkt.x - mitte.x, punkt.y - mitte.y);
    // Keeps the range half open: a full turn becomes 0.
    return winkel < 360 ? winkel : 0;
}

bool drei_punkte_auf_einer_geraden(t_reellpunkt p1, t_reellpunkt p2, t_reellpunkt p3) {
    // Without tolerance: (0,0), (100,0), (200,1) already give a circle, a very large one.
    return kreuzprodukt(p1, p2, p3) == 0;
}

t_umkreis kreis_durch_drei_punkte(t_reellpunkt p1, t_reellpunkt p2, t_reellpunkt p3) {
    // Where the perpendicular bisectors of p1p2 and p1p3 meet, seen from p1.
    const t_reellpunkt a{p2.x - p1.x, p2.y - p1.y};
    const t_reellpunkt b{p3.x - p1.x, p3.y - p1.y};
    const double a2 = a.x * a.x + a.y * a.y;
    const double b2 = b.x * b.x + b.y * b.y;
    // Zero for points on one line, so callers test that first. For (0,0), (4,0), (0,2) it is 16,
    // which gives x = 32 / 16 = 2, y = 16 / 16 = 1 and the radius 2.24, rounded to 2.
    const double nenner = 2 * kreuzprodukt(p1, p2, p3);
    const double x = (b.y * a2 - a.y * b2) / nenner;
    const double y = (a.x * b2 - b.x * a2) / nenner;
    return {{std::round(p1.x + x), std::round(p1.y + y)}, std::round(std::hypot(x, y))};
}
