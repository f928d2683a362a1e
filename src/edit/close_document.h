// Closing the current document. A header, footer or footnote hands its text
// back to its parent.
#pragma once

#include "layout/show.h"

// Remembers the current document as it is, just made new: closed again in that state, it asks nothing.
void merke_als_unberuehrt();

// On the screen, changes are saved first, a main document's after a question;
// format-only closes without saving. False if the document stays open.
// Afterwards the parent of a sub-document or serial letter is current;
// otherwise `g` is empty and the caller makes another document current.
bool ex_datei_schliessen(t_show anzeige);
