// Lengths as the user sees them, with the configured decimal separator.
#pragma once

#include "base/units.h"

std::string formatiere_masseinheit(i32 wert_zoll, t_masseinheit einheit);

// One line for each of the four units.
std::string fehlertext_fuer_grenzen(i32 von_zoll, i32 bis_zoll);

// Whether the length lies within the limits; if not, a box names them.
bool teste_wertebereich_zahl_komplex(i32 von_zoll, i32 bis_zoll, i32 wert_zoll);
