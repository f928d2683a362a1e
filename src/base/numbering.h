// Numbers of pages, footnotes and lists as digits, roman numerals or letters.
#pragma once

#include <string>

#include "platform/integers.h"

enum class t_nummernart : u8 { dezimal, roemisch_klein, roemisch_gross, alpha_klein, alpha_gross };

// Lower case for 1 to 1398, else digits.
std::string erzeuge_roem_zahl(int zahl);

// "a" to "z", then "aa", "bb" and so on for 1 to 700, else digits.
std::string erzeuge_alpha_zahl(int zahl);

std::string export_erzeuge_nummernstring(i32 zahl, t_nummernart art);
