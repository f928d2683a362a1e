// The dialogs of the "Auswahl" menu. Each gives true for OK, and changes its argument only then.
#pragma once

#include "chemistry/objects.h"

struct t_chemie_varianten;

bool oeffne_steigungsauswahl(t_chemie_varianten& varianten);
bool oeffne_ringauswahl(t_chemie_varianten& varianten);
bool oeffne_bindungsauswahl(t_chemie_varianten& varianten);
bool oeffne_radienauswahl(t_chemie_varianten& varianten);
bool oeffne_e_uebergangauswahl(t_chemie_varianten& varianten);
bool oeffne_elektronenauswahl(t_chemie_varianten& varianten);
bool oeffne_3dauswahl(t_chemie_varianten& varianten);
bool oeffne_freie_linieauswahl(t_chemie_varianten& varianten);

// See t_kuerzung.
bool dialog_reaktionspfeil(u8& kuerzung);

// The "electrons" are the inner lines of a ring and the stems of a 3-D ring.
enum class Ringteil { kanten, elektronen };

bool ringkantenelektronenauswahl(t_ring& ring, Ringteil teil);
bool d3_kantenelektronenauswahl(t_chemie_3d& ring, Ringteil teil);
