// What line display and the page routine tell each other while a page goes to
// the printer or the preview.
#pragma once

#include <vector>

#include "platform/integers.h"

struct t_bereichs_layout;

inline bool g_druck_ist_aktiv = false;  // no screen-only marks are drawn
inline bool g_druckabbruch = false;     // every printing loop stops at its next test

// Printing the marked block: line display feeds the pages itself.
inline bool g_blockdruck_ist_aktiv = false;
inline i32 g_blockdruck_cur_y_zoll = 0;
inline bool g_graphik_als_block_drucken = false;

inline i32 g_last_page_to_show = 0;                  // the page being printed; -1 for a block
inline bool g_angeforderte_seiten_gedruckt = false;  // line display has reached the next page's break line
inline bool g_ist_erste_zeile = false;               // the coming line is the page's first

// The lines of the current paragraph to output; an end of -1 means all the
// rest.
inline i32 g_printer_start_line = 1;
inline i32 g_printer_end_line = -1;

// The running position on the page.
inline i32 g_page_y_zoll = 0;
inline std::vector<i32> g_textende_der_spalten_zoll;  // of the columns that are complete
inline i32 g_mehrspalten_verschiebung_zoll = 0;
inline int g_cur_spalte = 1;

// Begins the next sheet of the running print in the area's orientation, and binds the document's TGdi to it.
void seite_vorbereiten(const t_bereichs_layout& bereich);
