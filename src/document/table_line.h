// Finding one's way in a table by paragraph pointers, without moving the cursor. A table line is a run of
// paragraphs, one for each cell and an empty closing cell; a table is a run of table lines.
#pragma once

#include <vector>

struct t_para;

// False for null.
bool ist_zelle(const t_para* p);

// The cell of that column in the line of `zelle`, or the nearest that the line has.
t_para* zelle_der_zeile(t_para* zelle, int spalte);
t_para* erste_zelle(t_para* zelle);
t_para* abschlusszelle(t_para* zelle);

// From the first cell to the closing cell.
std::vector<t_para*> zellen_der_zeile(t_para* zelle);

// The first cell of the neighbouring line; null at the table's edge.
t_para* naechste_tabellenzeile(t_para* zelle);
t_para* vorherige_tabellenzeile(t_para* zelle);

// The first cells of all lines of the table.
std::vector<t_para*> zeilen_der_tabelle(t_para* zelle);
