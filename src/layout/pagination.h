// Dividing the current document into pages and columns. The breaks are written
// into the text as system break codes and recorded in the page table; automatic
// footnotes and counters are numbered on the way.
#pragma once

#include "document/cursor.h"
#include "layout/show.h"

inline constexpr int c_max_seiten = 1023;

// Counts the runs that changed a document's text. Remembered text positions do
// not survive one.
inline unsigned g_paginierungslaeufe = 0;

enum class t_paginierung {
    fertig,
    gestoppt,     // the page table is valid, but the user answered an overflow
                  // warning with Cancel
    abgebrochen,  // cancelled, or more pages than allowed: the page table is not
                  // valid
};

// Brings the page table up to date; returns at once when it is. `ext` comes
// from `set_ext` or from the previous document of a chain. With `fragen` the
// overflow warnings offer Cancel.
t_paginierung paginiere_text(t_ext& ext, t_show show, bool fragen);

// A page break of the user or of pagination.
bool beginnt_seite(char zeichen);

// Where the break that opens a page stands in that page's first paragraph.
int position_des_seitenumbruchs(int seite);
