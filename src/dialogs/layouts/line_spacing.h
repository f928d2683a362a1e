// The kinds of line spacing that the user chooses from. A positive value is extra space, a negative one an exact
// height.
#pragma once

#include "base/messages/layout_description.h"

struct t_zeilenabstand {
    t_meldung name;
    i16 vorgabe;
};

inline constexpr t_zeilenabstand c_zeilenabstaende[] = {
    {Meldung::layout_zwischenraum, 150},       {Meldung::layout_abstand, -1350},    {Meldung::layout_einzeilig, -1800},
    {Meldung::layout_anderthalbzeilig, -2700}, {Meldung::layout_zweizeilig, -3600}, {Meldung::layout_abstand_auto, 0},
};

// The first two kinds take any value.
inline constexpr int c_art_zwischenraum = 0;
inline constexpr int c_art_fester_abstand = 1;

constexpr int zeilenabstandsart(i32 zeilenabstand) {
    for (int art = 0; art < std::ssize(c_zeilenabstaende); ++art)
        if (c_zeilenabstaende[art].vorgabe == zeilenabstand)
            return art;
    return zeilenabstand > 0 ? c_art_zwischenraum : c_art_fester_abstand;
}
