// Angles in degrees, and small geometry for the drawing editors. y grows downward.
#pragma once

#include <algorithm>

#include "platform/integers.h"

double atn(double x);

// The direction of (dx, dy) from 0 to 360, clockwise on the screen; 0 for no direction.
double arctan_2(double dx, double dy);

// A vertical line counts as 1000 times its height.
double steigung(i32 x1, i32 y1, i32 x2, i32 y2);

struct Verschiebung {
    i32 x = 0;
    i32 y = 0;
};

// The offset of that length at right angles to the segment; none if the segment is a point.
Verschiebung berechne_orthogonal_verschiebung4(i32 x1, i32 y1, i32 x2, i32 y2, i32 laenge);

// A rectangle that includes its edges.
struct t_fenster {
    i32 x1 = 0;
    i32 y1 = 0;
    i32 x2 = 0;
    i32 y2 = 0;
};

constexpr t_fenster zuweisung_nur_fenstergroesse(i32 x1, i32 y1, i32 x2, i32 y2) {
    return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

constexpr bool in_window(const t_fenster& fenster, i32 x, i32 y) {
    return fenster.x1 <= x && x <= fenster.x2 && fenster.y1 <= y && y <= fenster.y2;
}
