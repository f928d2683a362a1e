// Chemical formulas: what the rest of the program needs of them.
#pragma once

#include "document/graphic_header.h"

// Makes them known as a kind of graphic, so that documents show and edit them.
void Init_chemie();

// Runs the editor on a formula whose place in the document has that size. The chain comes back untouched unless the
// drawing or its formula size was changed; it is empty for an empty drawing.
void starte_chemie(i32 breite_zoll, i32 hoehe_zoll, t_graphikkette& kette);
