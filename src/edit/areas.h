// Starting a new area (section) at the cursor paragraph and removing such a
// start again.
#pragma once

#include "layout/show.h"

enum class t_bereichs_art { benutzer = 0, inhaltsverzeichnis = 1, stichwortverzeichnis = 2 };

void erzeuge_neue_bereichs_definition(t_show show, t_bereichs_art art);

// False when the cursor paragraph starts no area.
bool loesche_bereichs_definition(t_show show, bool fuer_undo_merken);

// Gives the cursor paragraph the area that was last deleted with
// `fuer_undo_merken`.
void undo_bereich_loeschen(t_show show);
