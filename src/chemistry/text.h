// Measuring and drawing the texts of a formula: element symbols, indices, charges and labels.
#pragma once

#include "chemistry/grid.h"

class Zeichenkontext;

// The advance of the character, and the height of its font at the normal size.
t_x_y_datum zellengroesse(t_chemie_zeichen zeichen, Chemieraster raster);

// The cells of all characters, side by side.
t_ausdehnung zellen_von(const t_chemie_text& text, Chemieraster raster);

// The same with room on the right for an overhanging last character.
t_ausdehnung ermittle_ausdehnung_chemie_text(const t_chemie_text& text, Chemieraster raster);

// Characters hide what lies below them unless they are transparent.
void zeichne_chemie_text(const t_chemie_text& text, Chemieraster raster, Zeichenkontext& kontext);

// The styles that any of the characters has.
u8 ermittle_attrib_in_chemie_text(const t_chemie_text& text);
