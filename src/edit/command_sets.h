// Which commands may run in which state, and which can be repeated or undone.
#pragma once

#include "base/character_classes.h"
#include "edit/command.h"

extern const zeichenmenge g_array_bewegungskommandos_2;
extern const zeichenmenge g_array_blockerweiterungskommandos_2;

// Allowed while something is marked.
extern const zeichenmenge g_array_erlaubte_spaltenblock_kommandos;
extern const zeichenmenge g_array_erlaubte_tabellenblock_kommandos;
extern const zeichenmenge g_array_erlaubte_block_kommandos;
extern const zeichenmenge g_array_erlaubte_graphik_kommandos;

extern const zeichenmenge g_array_verbotene_aktive_graphikkommandos;
extern const zeichenmenge g_array_verbotene_graphikkommandos;   // in a paragraph that holds a graphic
extern const zeichenmenge g_array_verbotene_kopftextkommandos;  // in any document but a main one

extern const zeichenmenge g_array_kommandos_nur_auf_bloecke;
extern const zeichenmenge g_array_kommandos_nur_auf_graphiken;
extern const zeichenmenge g_array_kommandos_nur_auf_bloecke_oder_graphiken;
extern const zeichenmenge g_array_kommandos_nur_auf_tabellen;
extern const zeichenmenge g_array_kommandos_ohne_dokument;

extern const zeichenmenge g_array_wiederholbare_kommandos;
extern const zeichenmenge g_array_rueckgaengige_kommandos;
// Those that change the text at the cursor at once, without asking anything first. A field is inserted the same way
// once its dialog has asked for it.
extern const zeichenmenge g_array_kommandos_am_cursor;
