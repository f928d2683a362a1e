// Puts stored text into the current document, from memory. Everything is checked before the document changes.
#pragma once

#include <string_view>

#include "files/stored_document.h"
#include "files/transfer.h"

struct t_para;

// Whether the contents may go in front of that character. A table cell takes a paragraph end only in front of its
// whole line, and a closing cell takes nothing. If not, the user has been told.
bool einfuegen_erlaubt(const t_gespeichertes_dokument& inhalt, const t_para* absatz, int pos);

// Inserts text at the cursor and marks it as the block, or gives the cursor paragraph a saved graphic and activates
// it. The text around keeps its character layout. False if it was refused; the user has been told.
bool fuege_am_cursor_ein(t_gespeichertes_dokument inhalt, t_show show);

// Fills a fresh sub-document with a stored header, footer or footnote text. A native block file brings its own
// layouts; every paragraph of a raw text gets the base layout named. Lays nothing out and marks no block; the cursor
// ends on the first character. False if the text is damaged.
bool lade_unterdokument_text(Bytesicht text, std::string_view basislayout);
