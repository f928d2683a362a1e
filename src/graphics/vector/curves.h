// The two kinds of curve through the points of a polyline, as chains of short straight pieces.
#pragma once

#include <span>
#include <vector>

#include "graphics/geometry.h"

// One Bezier curve with all the points as its control points.
std::vector<t_reellpunkt> bezier(std::span<const t_x_y_datum> punkte, bool geschlossen);

// The natural cubic spline y = f(x). Empty unless two of the points lie a point (1/72 inch) apart in x.
std::vector<t_reellpunkt> spline(std::span<const t_x_y_datum> punkte);
