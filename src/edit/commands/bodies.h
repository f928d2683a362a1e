// The bodies of the commands, for the dispatcher alone.
#pragma once

#include "edit/command.h"

enum class t_ausgang {
    erledigt,
    nicht_umkehrbar,  // done, but it reached further than undo can restore
    abgebrochen,      // cancelled or refused: nothing has changed
};

// Looks the command up in the table of bodies.
t_ausgang fuehre_rumpf_aus(t_kommando kommando);

// movement.cpp
void bewege_cursor(t_kommando kommando);
void erweitere_block(t_kommando kommando);
void ex_blockart_umschalten();

// editing.cpp
t_ausgang ex_tippen(t_kommando kommando);
void ex_tippen_wiederholen();
t_ausgang ex_loeschen(t_kommando kommando);
bool ex_ausschneiden();
t_ausgang ex_einfuegen();
bool ex_datei_einfuegen();
void ex_rueckgaengig();

// formatting.cpp
t_ausgang ex_zeichenlayout_dialog();
t_ausgang ex_zeichenlayout_anwenden();
t_ausgang ex_standardschrift();
t_ausgang ex_grossschreiben();
t_ausgang ex_absatzlayout_dialog();
t_ausgang ex_absatzlayout_anwenden();
void ex_absatzlayout_mit_tabelle_anwenden();
t_ausgang ex_basislayout_dialog();
t_ausgang ex_basislayout_zuweisen();
bool ex_lokales_layout_kopieren();
t_ausgang ex_lokales_layout_anwenden();
