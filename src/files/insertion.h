// Puts stored text into the current document, from memory. Everything is checked before the
// document changes.
#pragma once

#include "files/transfer.h"

#include <string_view>

// Fills a fresh sub-document with a stored header, footer or footnote text. A native block file
// brings its own layouts; every paragraph of a raw text gets the base layout named. Lays nothing
// out and marks no block; the cursor ends on the first character. False if the text is damaged.
bool lade_unterdokument_text(Bytesicht text, std::string_view basislayout);
