/*
 * Computes the extents and angular span of elliptical arcs and checks angles.
 */
#include "graphics/model/strokes.h"

#include <cmath>

t_ausdehnung t_bogen::ausdehnung() const {
    const t_x_y_datum radien{std::max(radius_x, 0), std::max(radius_y, 0)};
    return t_ausdehnung::zwischen(mitte - radien, mitte + radien);
}

bool t_bogen::ist_voll() const {
    return std::abs(endwinkel - anfangswinkel) == 360 ||
           (endwinkel <= anfangswinkel && anfangswinkel - endwinkel < 0.1);
}

double t_bogen::spanne() const {
    const double rest = normiere_winkel(std::fmod(endwinkel - anfangswinkel, 360));
    // From 350 to 10, the difference of -340 becomes 20; equal ends give 360.
    return ist_voll() || rest == 0 ? 360 : rest;
}

bool ist_gueltiger_winkel(double winkel) {
    // NaN fails this comparison too.
    return std::abs(winkel) <= 3600;
}
