// The sixteen document colours.
#pragma once

#include <string>

#include "platform/integers.h"

inline constexpr int c_anzahl_farben = 16;

// 0xRRGGBB. Number 16, the default colour, and all others are black: paper is white under any theme.
u32 ermittle_farbe_aus_zahl(int nummer);

// The name of colour 0 to 15.
std::string farbname(int nummer);

// 0xRRGGBB from components of 0 to 63.
u32 rgb_aus_6bit(int rot, int gruen, int blau);
