// The widths of table cells, which are the indents of their paragraphs.
#pragma once

struct t_para;

// Gives the marked cells of each line equal widths.
void symmetriere_tabelle();

// Spreads the marked lines evenly over the text column.
void Treibe_tabelle_aus();

// The same for the line of this cell; draws nothing.
void treibe_tabellenzeile_aus(t_para* zelle);

// After the cursor's cell got new indents: moves its neighbours along, as far
// as they can go.
void Richte_tabellenzeile_aus();

// Gives the indents of the cursor's line to every line of the table that has as
// many cells.
void Richte_ganze_tabelle_an_aktueller_zeile_aus();
