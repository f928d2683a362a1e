// The commands that ask in a dialog and then work through the text. Each
// returns false if it was cancelled or refused. Their settings are remembered
// for the next use.
#pragma once

bool suchen();
void Wiederhole_suchen();
bool suchen_und_ersetzen();
void Wiederhole_ersetzen();

bool sortieren();
bool nummerieren();

// Asks for the number of columns.
bool Ex_lege_neue_zeile_an();

// Asks for the document whose base layouts are taken over.
bool ex_lade_absatzlayout();

// Edits the hidden text at the cursor.
void Editiere_versteckten_text();
