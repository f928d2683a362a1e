// Opens the formula editor's and the plotter's windows. Each call returns when its window has been closed.
#pragma once

#include "document/graphic_header.h"

class FormelEditor;
struct t_matrix;

void oeffne_formelfenster(FormelEditor& editor);

// These change their argument only on OK.
bool oeffne_matrixfenster(t_matrix& matrix);
bool oeffne_ableitungsfenster(u16& grad);

// Edits the plot of a graphic chain, which is empty while there is none. There is no cancelling.
void plot(t_graphikkette& kette);
