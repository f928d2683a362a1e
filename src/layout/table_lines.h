// A table line is a run of paragraphs that stand side by side, one for each cell and an empty closing cell. This file
// walks, measures and draws table lines, and guards their structure.
#pragma once

#include <optional>

#include "layout/show.h"
#include "platform/integers.h"

struct t_para;

// How far break lines in the first cell push down the other cells of the table line measured last.
inline i32 g_cursorverschiebung_wegen_tabelle_zoll = 0;

// The paragraph exists and is a cell; it is a first cell; the current one is a closing cell.
bool para_ist_nebeneinander(const t_para* absatz);
bool para_ist_z_erster(const t_para* absatz);
bool Para_ist_z_letzter();

bool ist_erstes_zeichen(const t_para* absatz, int position);

// These move the cursor paragraph.
void Liefere_ersten_dieser_zeile();
void Liefere_letzten_dieser_zeile();
// True when the paragraph reached is a first cell; false, without moving, at the last paragraph.
bool Liefere_ersten_der_naechsten_zeile();
// True when the paragraph reached is a closing cell; false, without moving, at the first paragraph.
bool Liefere_letzten_der_vorhergehenden_zeile();

// The paragraph count of the neighbouring table line, when there is one.
std::optional<int> naechste_zeile_ist_tabelle();
std::optional<int> vorhergehende_zeile_ist_tabelle();

struct t_tabellenzeilenmass {
    i32 oben = 0;  // the height of the break lines that open the first cell
    i32 hoehe = 0;
};

// Formats the current cell, and gives it an exact line spacing when it is higher than a page.
void begrenze_tabellenzellenhoehe();
// Both leave the cursor in the line's last cell.
t_tabellenzeilenmass formatiere_tabellenzeile(t_show anzeige);
void zeige_tabellenzeile(t_show anzeige, t_tabellenzeilenmass mass);

// Applying g_eff would change the width of the table that the cursor is in.
bool Teste_ob_tabellen_breite_aenderung();
bool Block_darf_geloescht_oder_ausgeschnitten_werden();
// In a cell, replaces break characters by "-"; those that open a first cell only with `auch_am_anfang`.
void substituiere_evtl_umbrueche_und_tabs_wenn_tabelle(bool auch_am_anfang);
