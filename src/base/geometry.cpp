/*
 * Computes angles in degrees, slopes and perpendicular offsets for lines given by coordinates.
 */
#include "base/geometry.h"

#include <cmath>
#include <numbers>

#include "base/arithmetic.h"

double atn(double x) {
    return std::atan(x) * 180 / std::numbers::pi;
}

double arctan_2(double dx, double dy) {
    if (dx == 0)
        return dy > 0 ? 90 : dy < 0 ? 270 : 0;
    // atn only covers -90 to 90, so the quadrant is added back: (-1, 1) gives -45 + 180 = 135, and
    // (1, -1) gives 315.
    return atn(dy / dx) + (dx < 0 ? 180 : dy < 0 ? 360 : 0);
}

double steigung(i32 x1, i32 y1, i32 x2, i32 y2) {
    const double dy = static_cast<double>(y2) - y1;
    return x1 == x2 ? dy * 1000 : dy / (static_cast<double>(x2) - x1);
}

Verschiebung berechne_orthogonal_verschiebung4(i32 x1, i32 y1, i32 x2, i32 y2, i32 laenge) {
    const double dx = static_cast<double>(x2) - x1;
    const double dy = static_cast<double>(y2) - y1;
    const double abstand = std::hypot(dx, dy);
    // Two equal points have no direction, and the division below would be by zero.
    if (abstand == 0)
        return {};
    return {runde(laenge * -dy / abstand), runde(laenge * dx / abstand)};
}
