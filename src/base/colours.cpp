/*
 * Looks up the sixteen document colours in one table, with the number as index, and builds 24-bit
 * values from 6-bit components. The colour value and the name share one range check, so a number
 * outside 0 to 15 gives black instead of reading past the table.
 */
#include "base/colours.h"

#include "platform/code_page.h"

namespace {

struct Palettenfarbe {
    u32 rgb;
    std::string_view name;
};

constexpr Palettenfarbe c_palette[c_anzahl_farben] = {
    {0x000000, "Schwarz"},    {0x000080, "Dunkelblau"}, {0x008000, "Dunkelgrün"_t}, {0x008080, "Türkis"_t},
    {0x800000, "Dunkelrot"},  {0x800080, "Violett"},    {0x808000, "Ocker"},        {0xC0C0C0, "Hellgrau"},
    {0x808080, "Dunkelgrau"}, {0x0000FF, "Blau"},       {0x00FF00, "Grün"_t},       {0x00FFFF, "Zyan"},
    {0xFF0000, "Rot"},        {0xFF00FF, "Magenta"},    {0xFFFF00, "Gelb"},         {0xFFFFFF, "Weiß"_t},
};

const Palettenfarbe& farbe_nummer(int nummer) {
    return c_palette[nummer >= 0 && nummer < c_anzahl_farben ? nummer : 0];
}

}  // namespace

u32 ermittle_farbe_aus_zahl(int nummer) {
    return farbe_nummer(nummer).rgb;
}

std::string farbname(int nummer) {
    return std::string(farbe_nummer(nummer).name);
}

u32 rgb_aus_6bit(int rot, int gruen, int blau) {
    // 4 * n + 3 takes 63 to 255 and 1 to 7; zero is kept apart so that black stays 0 and not 3.
    const auto acht_bit = [](int anteil) { return anteil == 0 ? 0U : (4U * anteil + 3) & 0xFF; };
    return acht_bit(rot) << 16 | acht_bit(gruen) << 8 | acht_bit(blau);
}
