// The caret of the current document: keeps the cursor in view and records what
// lies under it.
#pragma once

#include "layout/show.h"
#include "platform/integers.h"

// Of the cursor, as of the last caret placement: its x from the paper's edge, and its column from 1.
inline i32 g_cur_x_zoll = 0;
inline int g_aktuelle_zeichenspalte = 1;

// Looks the cursor up in the laid-out line, sets `g_state`, `g_cur_x_zoll`, the
// column and the caret. With `t_show` 0 the window first scrolls so that the
// cursor is visible.
void get_current_state_and_define_cursor(t_show anzeige);

// Puts the cursor on the character of its line that lies at or left of the kept
// column.
void Give_position_near_x_static();

// The entry of `g_zeile` that the cursor stands on, or the nearest one.
int cursoreintrag();

// The window y of the cursor line's top.
i32 Cursorzeile_oben_zoll();

// Scrolls just far enough to show the whole cursor line; one taller than the window comes to stand as the caret's
// placement puts it, with its bottom at the window's bottom unless its paragraph holds a graphic.
void hole_cursorzeile_ins_fenster();
