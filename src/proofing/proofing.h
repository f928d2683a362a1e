// The commands of hyphenation, proofreading, table of contents and keyword index.
// The first two work on the marked block or else on the whole document.
#pragma once

void Ex_trenne_text();
void Ex_korrekturlesen();

// False if the user or a failed step stopped the command.
bool erstelle_inhaltsverzeichnis();
bool erstelle_stichwortverzeichnis();

// Frees the main dictionary, which the first run loads.
void Loesche_wb_daten();
