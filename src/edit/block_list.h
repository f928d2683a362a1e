// A column block or a table block is no single stretch of text. Operations on
// one first cut it into pieces that each lie within a paragraph, and then treat
// every piece as an ordinary block.
#pragma once

#include <vector>

#include "document/block.h"

struct t_blockstueck {
    i32 absatznummer = 0;
    u16 anfang = 0;   // first marked character; 0 for a row in which nothing is marked
    u16 ende = 0;     // the character behind the last marked one
    u16 letztes = 0;  // the last marked character
    t_zeichen_layout z_anfang;
    t_zeichen_layout z_ende;
    t_zeichen_layout z_letztes;
};

struct t_blockliste {
    std::vector<t_blockstueck> stuecke;  // in text order
    i32 breite = 0;                      // cells per row of a table block
    i32 hoehe = 0;                       // its rows
};

// Both leave the cursor and the laid-out paragraph as they were.
t_blockliste Erzeuge_blockliste_aus_spaltenblock();   // one piece per line
t_blockliste Erzeuge_blockliste_aus_tabellenblock();  // one piece per cell, with only its
                                                      // paragraph number

// The piece as a normal block. Its paragraph must be the cursor paragraph.
t_block liefere_block_aus_liste(const t_blockstueck& stueck);
