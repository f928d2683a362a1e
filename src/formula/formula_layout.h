// Gives every node of a formula its size, level and box. It measures through the font cache and needs no device.
#pragma once

#include "formula/stack.h"
#include "layout/formula_header.h"

// Eight inches, in either direction.
inline constexpr i32 c_max_formelausdehnung = 86400;

// `formel` must be well-formed. The size 0 of a damaged header is taken as 12 points.
t_formel_entry formel_layout(t_stack& formel, int groesse);

constexpr bool ist_zu_gross(const t_formel_entry& masse) {
    return masse.breite > c_max_formelausdehnung || masse.hoehe > c_max_formelausdehnung;
}
