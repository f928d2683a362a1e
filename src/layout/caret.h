// The caret of the current document: keeps the cursor in view and records what
// lies under it.
#pragma once

#include "layout/show.h"

// Looks the cursor up in the laid-out line, sets `g_state`, `g_cur_x_zoll`, the
// column and the caret. With `t_show` 0 the window first scrolls so that the
// cursor is visible.
void get_current_state_and_define_cursor(t_show anzeige);

// Puts the cursor on the character of its line that lies at or left of the kept
// column.
void Give_position_near_x_static();
