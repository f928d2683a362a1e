// Creating, widening and deleting table lines and cells, and the Return key
// inside a table.
#pragma once

struct t_para;

// A new table line of so many columns behind the cursor's paragraph or table
// line.
void lege_neue_zeile_an(int spalten);

// A new cell in front of the cursor's: in its line only, or in every line of
// the table.
void fuege_neue_spalte_ein(bool nur_zelle);

void Loesche_zelle();

// Deletes the marked lines or columns, which `loeschen_erlaubt` must allow.
// Draws nothing.
void Loesche_tabellenblock();

void Do_return_in_tabelle();

// Makes the paragraph cell `spalte` of a line of `zellen` paragraphs.
void setze_layout_nebeneinander(t_para* absatz, int spalte, int zellen);

void Formatiere_dezimalausrichtung();
void Ex_toggle_gitternetzlinie();
