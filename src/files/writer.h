// Saves the current document, or its marked block, in the native format or as plain text.
#pragma once

#include "base/file_kinds.h"
#include "files/transfer.h"

// Set while autosave saves, which a block over table cells and text must not hold up.
inline bool g_autosave_aktiv = false;

struct t_speicherziel {
    Pfad name;
    t_dateiformate format = t_dateiformate::morvek;
    int zeilenbreite = 0;
};

// Saves under the document's name and in its format, after a question if it is unchanged.
// False if nothing was written; the user has been told why.
bool save_file(t_show show, bool mit_backup);

// The same for any file, and also for the marked block or the activated graphic. The document keeps its name and its
// changed flag.
bool speichere_in(const t_speicherziel& ziel, t_block_datei art, t_show show, bool mit_backup);

// Whether a file of that size can be written, with some room to spare; if not, the user has been told.
bool platz_vorhanden(const Pfad& datei, std::size_t bytes);

// The image of the whole document's native file.
Bytes dokument_als_bytes();

// The image of a block file holding the marked block or the activated graphic.
Bytes block_als_bytes();

// The image of a block file holding the whole text but its last paragraph end: what a header, footer or footnote is
// stored as. Needs neither a block nor line layout.
Bytes text_als_blockbytes();
