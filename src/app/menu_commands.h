// Running a menu item, accelerator or bar button that works on the documents.
#pragma once

#include "app/menu_id.h"

bool Do_enable(t_menue_id id);

// An accelerator can ask for an item that is disabled; it is answered with the reason, where there is one to tell,
// except by the format keys, which are silent.
void Do_it_command(t_menue_id id);

// Whether the item has its check mark, or the button is down.
bool ist_abgehakt(t_menue_id id);
