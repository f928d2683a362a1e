// Lays out one line of the current paragraph into g_zeile: breaks, tabs, fields, the flow around a graphic, alignment.
#pragma once

#include "layout/line.h"
#include "platform/integers.h"

// No text comes closer to the paper's edge than half a centimetre.
inline constexpr i32 c_mindestfreiraum_rand_zoll = 2126;

// How far along a cell with decimal alignment the separator stands.
inline constexpr double c_dezimalstelle_in_zelle = 0.6;

// Extremes over the lines of the paragraph formatted last, from the left edge of the page.
inline i32 g_max_x_zoll_in_para = 0;
inline i32 g_linker_einzug_min_absolut_zoll = 0;
inline i32 g_linker_einzug_max_absolut_zoll = 0;
inline i32 g_rechter_einzug_absolut_zoll = 0;

// The contents or the keyword index is being built: hidden text is laid out, and graphics take no room.
inline bool g_stichwort_inhaltsverzeichnis_aktiv = false;

// Lays out line g.cur_zeile of the formatted paragraph. The cursor stays where it is.
void format_line();

// The displayed height of a line: a negative spacing is an exact height. Whole pixels on the screen.
// With the mixed value for `zeilenabstand`, the current paragraph's own spacing is looked up.
i32 zgsum(i32 hoehe, int zeilenabstand);

struct t_zeilenhoehe {
    i32 gesamt = 0;
    i32 davor = 0;   // the space before the paragraph, on its first line; the graphic's, above a line moved below it
    i32 danach = 0;  // the space after it, on its last
};

// For one of the records in g_para_info_zeilenbasis.
t_zeilenhoehe liefere_zeilenhoehe_zoll(const t_zeileninfo& zeile);
