// The installed font families and their unique numbers. Layouts and formatting codes store a family as a number
// computed from its name, so the computation is part of the file format.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/font_numbers.h"
#include "platform/integers.h"

struct t_unikater_font {
    std::string name;  // at most 32 characters
    i32 nummer = 0;
};

// Builds the family table, with the formula fonts of the program directory, and empties the metrics cache.
// The queries below do so on first use.
void Init_font_table();
void Endinit_font_table();

// Sorted by name, as the font lists show them.
std::span<const t_unikater_font> g_unikate_fonts();

// Used wherever a family is not installed.
const t_unikater_font& ersatz_schrift();

// The number of an installed family; case counts.
std::optional<i32> suche_unikate_nummer(std::string_view name);
// The same, with the substitute font's number for a family that is not installed.
i32 ermittle_unikate_nummer_aus_namen(std::string_view name);
// "F-" and the number for a family that is not installed.
std::string ermittle_namen_aus_unikater_nummer(i32 nummer);
bool schrift_vorhanden(i32 nummer);
bool schrift_vorhanden(std::string_view name);

// The sizes that the size lists offer, each shown with a leading blank.
inline constexpr int c_schriftgroessen[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};

enum class t_zeichentabelle_anwendung { text = 1, formel = 2, chemie = 3 };

// True when the fonts that an editor needs are installed; otherwise a box names the missing ones.
bool teste_schriftmenge(t_zeichentabelle_anwendung anwendung);
