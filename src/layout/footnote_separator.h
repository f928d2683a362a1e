// The short rule between the text of a page and its footnotes.
#pragma once

#include "layout/show.h"
#include "platform/integers.h"

// Lays the separator out as a paragraph of the current document and draws it;
// returns its height.
i32 behandle_fussnoten_absatz(t_show anzeige);
