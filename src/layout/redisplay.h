// Brings the current document's window up to date after a change.
#pragma once

#include <limits>

#include "layout/paragraph_format.h"
#include "layout/screen.h"
#include "platform/integers.h"

inline constexpr i32 c_bis_zum_ende = std::numeric_limits<i32>::max();

// Redraws the paragraphs numbered `von` to `bis` that are in the window.
void format_and_show_all_visible(t_richtung richtung = t_richtung::beide, i32 von = 1, i32 bis = c_bis_zum_ende);

// Scrolls so that y of the current paragraph lies a little below the window's top, redraws and places the caret.
void format_and_show_all_visible_line_y_zoll(i32 y);

// After the current paragraph changed: shows it, and moves what lies below when its height is no longer that of
// g_para_info.
void Format_and_show_para_komplett();

// After n characters were inserted in the cursor line, with the line records still as they were before: draws only
// the lines that changed.
void show_local_if_possible(int n);
