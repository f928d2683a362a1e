// Draws a formula that has been laid out, on any device and into the clipboard.
#pragma once

#include "formula/stack.h"

class TGdi;

enum class Leerstellen : bool { verbergen, zeigen };

// With the top left corner at (x, y), in the current colour.
void draw_formel(TGdi& gdi, const t_stack& formel, i32 x, i32 y, Leerstellen leerstellen);

// Adds the formula to the clipboard as SVG and PNG.
void lege_formelbild_in_zwischenablage(t_stack formel, int groesse);
