// Frames, shading, bar tabs and table grid lines of the current paragraph, drawn with the document's TGdi.
#pragma once

#include "platform/integers.h"

// For the current line, or a whole table cell, between two heights; never beyond `rechte_grenze`.
void striche_ziehen(i32 oben, i32 unten, i32 rechte_grenze);

// Inverts the current cell when it belongs to the marked table block.
void invertiere_markierte_zelle(i32 oben, i32 unten, i32 rechte_grenze);
