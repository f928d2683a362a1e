// Reads the formatting codes of a paragraph's text into a running character layout.
#pragma once

#include <string_view>

#include "document/character_layout.h"

// Applies the codes from the 1-based `position` of `text` on, steps over fields, and gives the position of the next
// character. Lower-case codes return to `basis`. The font index is left as it is.
int interpret_controls(t_zeichen_layout& layout, const t_zeichen_layout& basis, std::string_view text, int position);

// The same at the cursor, which moves behind the codes, with the base character layout of g_eff.
void interpret_controls(t_zeichen_layout& layout);

// Stores the cache index of the layout's font, size and style in it.
void bestimme_font_index(t_zeichen_layout& layout);
