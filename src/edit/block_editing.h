// Deleting the marked block, and replacing it by a text.
#pragma once

#include "layout/show.h"

#include <string_view>

// The text behind the block keeps its layout. False, after a beep or a message,
// if nothing was deleted.
bool block_loeschen(t_show anzeige);

// The block must lie in one paragraph and end at the cursor, which ends behind
// `s`; `s` takes the layout of the first marked character. Nothing is drawn.
// False if the paragraph would become too long.
bool ersetze_block_durch_string(std::string_view s);
