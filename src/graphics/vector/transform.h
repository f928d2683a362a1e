// Moving, scaling and snapping vector objects.
#pragma once

#include "graphics/vector/objects.h"

// Brings an object that fills `alt` into `neu`, without mirroring; a single line takes `neu` as its two ends.
// An edge that moves by less than `pixel_zoll` stays. A pure move puts every point on the grid `raster`, if given.
void bilde_objekt_ab(t_objektdatum& objekt, const t_ausdehnung& alt, const t_ausdehnung& neu, i32 pixel_zoll,
                     std::optional<i32> raster);

// Puts all points and radii on the grid. The box of a text never gets smaller than the text.
void richte_am_raster_aus(t_grafiknutzlast& objekt, i32 raster);
