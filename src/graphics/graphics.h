// Graphics in the document, as commands see them: inserting, editing, sizing
// and copying the graphic of the cursor paragraph. Its frame is dealt with in
// layout/paragraph_graphic.h and layout/graphic_frame.h.
#pragma once

#include "document/paragraph_layout.h"
#include "edit/command.h"

// Installs the display of graphics, and registers vector graphics and pictures.
void Init_graphik();

// The commands that insert a graphic file, a new drawing, plot or chemical
// formula, or the clipboard's picture. False if nothing was inserted.
bool binde_anwendung_ein(t_kommando kommando);

// Runs the editor for that kind on the graphic. `import` opens the graphics
// editor's import dialog at once.
void ex_starte_graphikanwendung(i32 blockposition, t_art_der_graphik art, bool import = false);

// The size dialog; OK runs `t_kommando::graphikgroesse`.
void Aendere_graphikausdehung_dialog();

// Adds the graphic to the open clipboard, in the forms that other programs
// take.
void schreibe_grafik_in_clipboard();
