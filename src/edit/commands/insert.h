// Inserting a field or a character of the character table at the cursor.
#pragma once

#include "document/fields.h"

// False when the user cancelled or the paragraph refused it.
bool ex_wende_system_tbs_an(t_system_tbs art);
bool ex_wende_zeichentabelle_an(char zeichen, i32 font);

// Opens the character table on that font; the character chosen there is inserted by a command of its own.
void oeffne_zeichentabelle_fuer_text(i32 font);
// Gives the open character table the keyboard focus back, as after a message about it.
void fokussiere_zeichentabelle_des_textes();
