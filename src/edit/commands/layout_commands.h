// The commands that open a layout dialog and apply its result to the current
// document.
#pragma once

#include <optional>

#include "document/paragraph_layout.h"

struct t_absatzlayout_ergebnis {
    t_absatz_layout layout;  // valid are the components that the user changed
    bool tabellenbreite_geaendert = false;
};

void Ex_textlayout();
void Ex_bereichslayout();

// Each returns what it applied, for repeating; nothing when the dialog was
// cancelled or left unchanged.
std::optional<t_absatzlayout_ergebnis> ex_absatzlayout();
std::optional<t_zeichen_layout> ex_zeichenlayout();
t_absatz_layout* ex_basislayout_auswaehlen();

// The layout that applying the copied local layout gives, as it goes to the paragraphs; nothing before a copy.
std::optional<t_absatz_layout> kopiertes_lokales_layout();

// Gives the cursor's cell the indents of `g_eff`, and brings its line and the whole table into step.
void aendere_tabellenbreite_nach_g_eff();
