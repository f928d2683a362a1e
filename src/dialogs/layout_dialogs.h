// The dialogs for character and paragraph layouts and for styles. Mixed values show as undetermined.
#pragma once

#include "document/effective_layout.h"

struct t_absatz_layout;
struct t_absatzlayout_kette;
struct t_tabs;
struct t_zeichen_layout;

// OK rewrites the layout and adds the validity bits of the attributes that the user changed.
bool oeffne_zeichenlayout_fenster(t_zeichen_layout& layout);
// Clears both validity words at once; OK rewrites the layout with the bits of the components that the user changed.
// Over a block, `absaetze` holds the indents of the marked paragraphs that the layout's indents go to, and the indent
// limits hold for each of them.
bool oeffne_absatzlayout_fenster(t_absatz_layout& layout,
                                 std::optional<std::vector<t_einzuege>> absaetze = std::nullopt);
// OK stores a changed frame or shading and sets its validity bit.
bool oeffne_umrahmungs_fenster(t_absatz_layout& layout);
// `aenderungen` records which stops were set or deleted over several visits.
bool oeffne_tab_fenster(t_absatz_layout& layout, t_tabs& aenderungen);

// Creates, renames, edits and deletes the current document's styles; every action takes effect at once.
void ex_erzeuge_absatzlayout(t_absatzlayout_kette& kette);
// Null if the user cancels.
t_absatz_layout* auswahl_absatzlayout(t_absatzlayout_kette& kette);
