// The triangles at the ends of lines and arcs.
#pragma once

#include <array>

#include "graphics/drawing_context.h"

struct T_pfeile {
    using Dreieck = std::array<Punkt, 3>;

    t_bildausschnitt ausschnitt;
    // Along the line; the head is as wide as it is long.
    i32 laenge = c_pfeillaenge_zoll;

    // In device units, with the tip in the middle. Nothing if the line is too
    // short or the head too small to see.
    std::optional<Dreieck> pfeilspitze(t_x_y_datum von, t_x_y_datum spitze) const;

private:
    Dreieck gerade_spitze(t_x_y_datum spitze, t_x_y_datum richtung) const;
    Dreieck schraege_spitze(t_x_y_datum von, t_x_y_datum spitze) const;
};
