// Opening a document: a slot, a drawing layer and, unless it is only to be
// formatted, a window.
#pragma once

#include "layout/show.h"
#include "platform/path.h"

// Whether one more document may be opened; if not, the user has been told.
bool weiteres_dokument_erlaubt(t_show anzeige);

// Makes a new document current that has its name and the layout "Normal", but
// no paragraph yet.
void oeffne_MDI_window_mit_prolog(t_show anzeige, const Pfad& name);

// Finishes opening once the paragraphs are there: unchanged, cursor at the
// start, laid out and shown.
void init_globals_epilog(t_show anzeige);

// An empty document; without a name it is called NEU_n.MVK. False if too many
// are open.
bool ex_neue_datei(t_show anzeige, const Pfad& name = {});
