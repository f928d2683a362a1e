// Where a tab in the formatted paragraph leads.
#pragma once

#include "document/tabs.h"

// The first stop at or behind x. Here both count from the left edge of the page. The paragraph's indents act as left
// stops; behind the last stop come the document's default stops.
t_tab give_next_tab_ab_x(i32 x);
