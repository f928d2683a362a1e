// The character table: a window for picking a character of a font. There is at most one. It blocks the window that
// opened it, but the opener returns at once and the choice arrives later.
#pragma once

#include "layout/font_table.h"
#include "platform/integers.h"

#include <functional>

struct t_zeichentabelle_ziel {
    std::function<void(char zeichen, i32 schrift)> gewaehlt;
    // Called before `gewaehlt` when the table ends through its buttons or keys, but not when it is closed through its
    // window frame.
    std::function<void()> beendet = {};
};

// `text` offers every installed font. An open table keeps its target, font and kind.
// Autosave is off while the table is open.
void Oeffne_zeichentabelle(t_zeichentabelle_ziel ziel, i32 schrift, t_zeichentabelle_anwendung anwendung);
bool zeichentabelle_ist_offen();
// Gives the open table the keyboard focus back.
void fokussiere_zeichentabelle();
