// Headers, footers and footnotes are edited, measured and printed as
// sub-documents: documents in a slot of their own that take the parent's paper,
// margins and base layouts. Closing one hands its text back.
#pragma once

#include "document/document.h"
#include "layout/show.h"

// Opens a header or footer of `bereich` (null: the cursor's area) or the given
// footnote (an empty key: the one at the cursor), in a window when `show` is
// the screen. On success the sub-document is the current document.
bool do_kopf_fusstext_fussnote(t_dokumentenart art, t_bereichs_layout* bereich, const t_fussnoten_parameter& fussnote,
                               t_show show);

// At start-up: lets pagination and printing open these texts.
void Init_nebentexte();
