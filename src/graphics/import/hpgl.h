// Turns an HP-GL plot into lines, rectangles and arcs; labels become the strokes of HPGL.FNT.
#pragma once

#include "graphics/import/progress.h"
#include "graphics/vector/objects.h"

// Nearly half of the first bytes are digits and punctuation.
bool ist_hpgl_datei(Bytesicht datei);

// The plot is stretched to fill the target, whatever its proportions. False, with `objekte` untouched, if the file
// is no plot. A missing font is reported, and the labels are left out.
bool hpgl_import(Bytesicht datei, i32 hoehe, i32 breite, t_grafikobjekte& objekte, Importfortschritt& fortschritt);
