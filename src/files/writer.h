// Writes the current document, or its marked block, in the native format or as plain text.
#pragma once

#include "base/file_kinds.h"
#include "files/transfer.h"

#include <string>

// Saves under the document's name and in its format; with t_block_datei::block only the marked
// block or the activated graphic. False if nothing was written; the user has been told why.
bool save_file(t_show show, bool mit_backup, t_block_datei art = t_block_datei::dokument);

// The image of the whole document's native file.
Bytes dokument_als_bytes();

// The image of a block file holding the marked block or the activated graphic.
Bytes block_als_bytes();

// The image of a block file holding the whole text up to the last paragraph end: what a header,
// footer or footnote is stored as. Needs neither a block nor line layout.
Bytes text_als_blockbytes();

// What stands for a paragraph end in plain text.
enum class t_absatzende {
    zeilenende,
    tabellenzeile,  // a tab between the cells of a table line, a line end behind the last one
    tabulator,
};

// The document or its marked block in one of the four plain-text formats.
std::string als_klartext(t_block_datei art, t_dateiformate format, t_absatzende absatzende = t_absatzende::zeilenende);
