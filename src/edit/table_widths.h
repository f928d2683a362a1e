// The widths of table cells, which are the indents of their paragraphs.
#pragma once

#include "layout/show.h"

struct t_para;

enum class t_kind_of_symmetriere {
  zeilen_mit_markierung, // all cells of each line that has a marked one
  markierte_spalten,
  aktuelle_zeile, // whatever is marked
};

// Gives the cells equal widths.
void symmetriere_tabelle(t_kind_of_symmetriere art, t_show anzeige);

// Spreads the marked lines evenly over the text column.
void Treibe_tabelle_aus();

// The same for the line that begins with this cell; draws nothing.
void treibe_tabellenzeile_aus(t_para *erste_zelle);

// After the cursor's cell got new indents: moves its neighbours along, as far
// as they can go.
void Richte_tabellenzeile_aus();

// Gives the indents of the cursor's line to every line of the table that has as
// many cells.
void Richte_ganze_tabelle_an_aktueller_zeile_aus();
