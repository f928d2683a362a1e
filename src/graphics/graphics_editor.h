// The editor for vector graphics, which also imports pictures.
#pragma once

#include "document/graphic_header.h"

// Runs modally. The size is that of the graphic's frame. `kette` stays as it is unless the drawing was changed or a
// picture took its place. With `import` the editor only runs the import dialog.
void starte_grafiked(i32 breite, i32 hoehe, t_graphikkette& kette, bool import);
