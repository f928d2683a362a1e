// Draws the line that format_line has just laid out, on the screen or on a page.
#pragma once

#include "layout/show.h"
#include "platform/integers.h"

void show_line(t_show anzeige);

// While a block is printed: starts a new page when `hoehe` more does not fit on this one.
void do_it_evtl_vorschub_bei_blockdruck(i32 hoehe);

// Formatting marks are switched on, and this is the screen.
bool marken_sichtbar();

// On paper nothing is drawn beyond this x.
i32 rechte_zeichengrenze_zoll(t_show anzeige);
