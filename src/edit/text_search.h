// Finding a pattern in the cursor paragraph, never beyond the end position.
// Callers walk the paragraphs.
#pragma once

#include "platform/integers.h"

#include <string_view>

// In a pattern, matches any one character.
inline constexpr char c_jokerzeichen = 4;

struct t_endpos {
    i32 absatznummer = 0;
    int pos = 0;
};
extern t_endpos l_endpos;

// Whether a search from the cursor meets the end position within the cursor paragraph.
bool endpos_liegt_voraus(bool vorwaerts);

// The end position becomes the block's end, or the
// character from which a search that starts at the cursor and wraps around
// would reach the cursor again.
void Merke_endpos_mit_block();
void merke_endpos_ohne_block(bool vorwaerts);

// Searches from the cursor; with `ignoriere_gross_klein` the pattern is given
// in capitals. Forwards, the result is the first position of the match and the
// cursor stands behind it; backwards, the other way round. Without a match the
// result is 0 and the cursor stands where the search stopped.
int suche_zeichenfolge(std::string_view muster, bool ganzes_wort, bool ignoriere_gross_klein, bool vorwaerts);
