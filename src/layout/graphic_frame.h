// The frame of the activated graphic in the document window, `g.graphik_maus`:
// its handles, and moving and stretching it with the mouse. Points are window
// pixels. Handles and frame are overlays, so showing one twice is harmless.
#pragma once

#include <optional>

#include "platform/drawing.h"
#include "platform/integers.h"

inline constexpr i32 c_kleinste_graphikseite_zoll = 1080;
inline constexpr i32 c_groesste_graphikseite_zoll = 118800;

// Sets the frame from the cursor paragraph's graphic; `y` is the cell's offset in its
// table line.
void belege_g_maus_in_graphik_xy(i32 y);

// Shows the handles at the frame, or removes them, and sets
// `g.graphik_aktiviert`.
void Buttons_umschalten(bool an);

// Shows or removes the dotted frame of a drag.
void XOR_rahmen(bool an);

// Parts of the graphic besides the handles 1 to 8 (`t_griff`).
inline constexpr int c_graphik_rand = 0;
inline constexpr int c_graphik_innen = -1;

// The part of the activated graphic under the point, if any.
std::optional<int> liefere_maus_ueber_graphik(Punkt punkt);

// These change the frame and show it.
void move_box(int dx, int dy);
void stretch_box(Punkt punkt, int griff);

// At the end of a drag: the frame becomes the graphic's rectangle in `g_eff`,
// ready for `t_kommando::graphikgroesse`.
void uebernimm_graphik_maus_in_g_eff();
