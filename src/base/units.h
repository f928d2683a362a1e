// Lengths. Inside they are integers in 1/10800 inch (names that end in _zoll); users see one of four units.
// The forms that use the configured decimal separator are in document/measures.h.
#pragma once

#include <string>

#include "platform/integers.h"

enum class t_masseinheit : u8 { cm, pt, zoll, ze, intern };

inline constexpr i32 c_ein_zoll = 10800;
inline constexpr i32 c_ein_punkt = 150;
inline constexpr i32 c_eine_zeile = 1800;
// Hundredths of a millimetre, in which metafiles and pictures state their size.
inline constexpr i32 c_himetric_pro_zoll = 2540;

inline constexpr i32 c_a4_breite_zoll = 89291;
inline constexpr i32 c_a4_hoehe_zoll = 126283;

double intern_nach_einheit(i32 wert_zoll, t_masseinheit einheit);
i32 einheit_nach_intern(double wert, t_masseinheit einheit);
std::string_view einheitenstring(t_masseinheit einheit);

// "2,54 cm": at most two decimals, and no zeros at their end.
std::string formatiere_masseinheit(i32 wert_zoll, t_masseinheit einheit, char dezimaltrenner);

// Whether a paper is A4 or continuous form, upright.
bool a4_or_endlos(i32 breite_zoll, i32 hoehe_zoll);
