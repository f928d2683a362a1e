// Lengths as the user types and reads them: a number with an optional unit ("2,5 cm", "12pt", "1 zoll", "3 ze").
#pragma once

#include "platform/integers.h"

#include <optional>
#include <string>
#include <string_view>

enum class Massfehler { melden, verschweigen };

// The length in internal units. A number without a unit is in points if `punkte` is set, else in the configured unit.
std::optional<i32> konvertiere_numeingabe(std::string_view text, bool punkte = false,
                                          Massfehler fehler = Massfehler::melden);

// The length in the configured unit.
std::string masstext(i32 wert);
