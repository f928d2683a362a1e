// Closing the current document. A header, footer or footnote hands its text
// back to its parent.
#pragma once

#include "layout/show.h"

// On the screen, changes are saved first, a main document's after a question;
// format-only closes without saving. False if the document stays open.
// Afterwards the parent of a sub-document or serial letter is current;
// otherwise `g` is empty and the caller makes another document current.
bool ex_datei_schliessen(t_show anzeige);
