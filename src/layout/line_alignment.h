// Moves the entries of a line that has been filled from the left to where the paragraph's alignment wants them.
#pragma once

#include <span>

#include "layout/line.h"

// Trailing blanks take no part, nor does anything up to the last tab.
void richte_zeile_aus(std::span<t_zeileneintrag> zeile, i32 rechts, t_formatierung ausrichtung, bool letzte_zeile);
