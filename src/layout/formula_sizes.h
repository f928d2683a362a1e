// The three font sizes of a formula, in points.
#pragma once

#include "platform/integers.h"

inline u16 g_f_normal = 10;
inline u16 g_klein = 8;
inline u16 g_ganz_klein = 6;

void definiere_formelsize(u16 normal);

// Steps a size down one level; the smallest, and a size that is none of the three, stay.
void kleiner(u16& groesse);
