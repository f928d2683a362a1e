// The page preview: a modal window that shows the pages of the current document as they are printed, whole or at their
// real size.
#pragma once

#include <functional>

// The document must be paginated. `drucken` prints from the page shown; it returns false if the pages are no longer
// valid afterwards, which ends the preview. The result is the page shown last.
int zeige_seitenansicht(int seite, const std::function<bool(int seite)>& drucken);
