// Inserting a field or a character of the character table at the cursor.
// Both return false when the user cancelled or the paragraph refused it.
#pragma once

#include "document/codes.h"

bool ex_wende_system_tbs_an(t_system_tbs art);
bool ex_wende_zeichentabelle_an(char zeichen, i32 font);
