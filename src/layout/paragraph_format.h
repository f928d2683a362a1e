// Formats the current paragraph line by line, leaving its records in line.h, and answers questions about them.
#pragma once

#include <functional>

#include "layout/line.h"
#include "layout/show.h"
#include "platform/integers.h"

// The first line behind the break lines that open the paragraph, and the last line that is no break line.
inline int g_erste_zeile_nach_seitentrenner = 1;
inline int g_letzte_zeile_vor_seitentrenner = 1;
// The height of the break lines of the paragraph that was formatted last.
inline i32 g_tabellen_freiraum_fuer_umbruch_zoll = 0;

// Formats and draws the current paragraph by itself, even a table cell. On the screen, what lies below it is scrolled
// from the old height to the new.
void baue_zeilenbasis_auf(t_show anzeige, i32 alte_hoehe = 0, i32 neue_hoehe = 0);

// Draws the chosen lines of the formatted paragraph; on a page only those that the page routine asks for.
void zeige_zeilen(t_show anzeige, const std::function<bool(int zeile)>& gewuenscht);

// Like baue_zeilenbasis_auf, but a table cell stands for its table line as `attribut` says.
void format_and_show_para(t_show anzeige, i32 alte_hoehe = 0, i32 neue_hoehe = 0,
                          t_formatierattribut attribut = t_formatierattribut::ganze_zeile);

// About the current line.
i32 Ermittle_komplette_aktuelle_zeilenhoehe_zoll();
bool Zeile_niedriger_als_bildschirm();
// In the window, without the space after the paragraph.
i32 F_abs_pos_von_zeilenunterkante_zoll();

i32 Ermittle_spaltenbreite_zoll();
// How far break lines in its table line's first cell push the current cell down.
i32 F_ermittle_absatzverschiebung_zoll();
// Leaves the cursor in the last paragraph.
i32 Ermittle_dokumentenhoehe_zoll_ohne_last_para();
