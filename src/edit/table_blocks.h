// Marking lines and columns of a table, and what may be done with a marked
// table block.
#pragma once

#include <optional>

void Def_tabellenzeile_as_block();
void def_tabellenspalte_as_block(bool ganze_tabelle);

enum class t_paste_code {
    erlaubt,
    zu_wenig_zeilen,  // from the cursor's line to the table's end, or the cursor
                      // is not in a table
    zu_viele_zellen,
    zu_wenig_spalten,  // a line ends before the cursor's column
};

// Whether a table block of that size may be pasted at the cursor.
t_paste_code f_spaltenblock_einfuegen_ist_erlaubt(int zeilen, int spalten);

struct t_tabellenblockform {
    bool ganze_zeilen = false;
    bool spalten = false;
    int zeilenenden = 0;  // the closing cells inside a block of columns: its rows less one
};

// A table block may be cut, copied or deleted if it is whole lines or whole
// columns. Else a message, and nothing.
std::optional<t_tabellenblockform> loeschen_erlaubt();

// Whether the block runs through table cells only; if not, the user has been
// told.
bool block_ist_reiner_tabellenblock_mit_meldung();
bool Tabelle_sortieren_erlaubt_mit_meldung();
