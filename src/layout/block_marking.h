// Marking a block: an anchor is set, then the moving end follows the cursor.
// What changes is redrawn unless `anzeige` is format-only.
#pragma once

#include "document/block.h"
#include "layout/show.h"

enum class t_blockgrenzen { beide, nur_ende };

// Drops the block and sets the anchor at the cursor, which is laid out at
// `x_zoll`.
void block_fundieren(i32 x_zoll, t_show anzeige);

// Moves the moving end to the cursor. A block from one cell to another becomes
// a table block.
void block_definieren(t_show anzeige, t_blockart art = t_blockart::normalblock, i32 x_zoll = 0);

// Drops the block, with or without its anchor, and deactivates a graphic.
void deaktiviere_evtl_block(t_show anzeige, t_blockgrenzen grenzen = t_blockgrenzen::beide);

// Marks, without drawing, from position `von` of the cursor paragraph to the
// cursor. With `erzwingen` the paragraph is laid out, and the result is the y
// of the first marked line within it; else 0.
i32 definiere_grenzzeichen_als_block(int von, bool erzwingen);
