// Creating, renaming, changing and deleting the styles of the current document. Each marks the document as changed.
#pragma once

#include "document/layout_store.h"

// Without regard to case.
bool stilname_vergeben(const t_absatzlayout_kette& kette, std::string_view name);
// "Neu_" and the lowest number that is free.
std::string neuer_stilname(const t_absatzlayout_kette& kette);

// The new style sets nothing itself.
t_absatz_layout* erzeuge_stil(t_absatzlayout_kette& kette, std::string_view name, t_absatz_layout* basis);
void benenne_stil_um(t_absatzlayout_kette& kette, t_absatz_layout* stil, std::string_view name);
void loesche_stil(t_absatzlayout_kette& kette, t_absatz_layout* stil);

// `bearbeitet` is the style's complete layout, valid where the user changed it.
void aendere_stil(t_absatz_layout& stil, const t_absatz_layout& bearbeitet);
