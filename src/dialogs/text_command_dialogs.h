// The dialogs for searching, replacing, sorting and numbering. Each gives true for OK and changes its
// argument only then.
#pragma once

#include "edit/numbering.h"
#include "edit/search.h"
#include "edit/sorting.h"

bool suchen_dialog(t_suchauftrag& auftrag);
bool ersetzen_dialog(t_suchauftrag& auftrag);
bool sortier_dialog(t_sortieren& einstellungen);
bool numerier_dialog(t_num_in& werte);
