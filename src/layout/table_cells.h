// The horizontal extent of table cells, as far as it can be told without laying
// them out.
#pragma once

#include "platform/integers.h"

struct t_para;

inline constexpr i32 c_zellenabstand_zoll = 900;
inline constexpr i32 c_zellenmindestbreite_zoll = 1800;

struct t_tabelleneinzuege_entry {
    i32 erste_zeile = 0;
    i32 links = 0;
    i32 rechts = 0;  // added to the right edge of the text column

    i32 kleinster_linker() const { return erste_zeile < links ? erste_zeile : links; }
    i32 groesster_linker() const { return erste_zeile < links ? links : erste_zeile; }
    bool operator==(const t_tabelleneinzuege_entry&) const = default;
};

t_tabelleneinzuege_entry lies_einzuege_einer_zelle(const t_para* zelle);
void setze_einzuege_einer_zelle(t_para* zelle, const t_tabelleneinzuege_entry& einzuege);

// Sets the right indent of the cursor's cell so that it ends before the next
// cell, or, for a closing cell, on the paper. The document does not count as
// changed by this.
void Korrigiere_evtl_einzuege_fuer_tabelle();
