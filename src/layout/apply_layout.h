// Changing the paragraph layout of the block or the cursor paragraph, and
// showing the result.
#pragma once

#include "document/effective_layout.h"
#include "layout/show.h"

// Applies `g_eff`. Without `forced`, nothing happens unless it has a valid
// component; with it, none may be.
void wende_effektives_absatzlayout_an(bool forced, bool nur_cursorabsatz, t_layout_anwendung art, t_show anzeige,
                                      bool tabs_behalten = true);

void weise_anderes_basislayout_zu(t_absatz_layout* basis, t_show anzeige, bool tabellenbreite_halten);
