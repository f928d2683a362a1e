// The three font sizes of a formula, in points.
#pragma once

#include <cstdint>

inline std::uint16_t g_f_normal = 10;
inline std::uint16_t g_klein = 8;
inline std::uint16_t g_ganz_klein = 6;

void definiere_formelsize(std::uint16_t normal);

// Steps a size down one level; the smallest, and a size that is none of the three, stay.
void kleiner(std::uint16_t& groesse);
