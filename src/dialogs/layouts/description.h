// What a layout sets by itself, in words.
#pragma once

#include "document/paragraph_layout.h"

#include <string>
#include <vector>

// One line for each valid component and attribute.
std::vector<std::string> beschreibe_absatzlayout(const t_absatz_layout& layout);
// The name of its base, then those lines in alphabetical order. Nothing for "Normal".
std::vector<std::string> beschreibe_basislayout(const t_absatz_layout& layout);

std::string liefere_abstandstring(i32 zeilenabstand);
std::string liefere_ausrichtungstring(t_formatierung ausrichtung);
