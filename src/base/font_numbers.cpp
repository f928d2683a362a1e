#include "base/font_numbers.h"

#include <algorithm>
#include <string>

namespace {

// The old version's decorative fonts. Each is a family of its own, named for the first number of its group.
constexpr int c_zierschriften[] = {5,   34,  35,  36,  43,  44,  48,  50,  52,  55,  56,  57,  59,  61,
                                   62,  63,  66,  67,  68,  69,  70,  71,  72,  73,  74,  77,  78,  79,
                                   80,  82,  83,  85,  86,  87,  89,  92,  94,  95,  96,  97,  101, 103,
                                   105, 106, 107, 110, 111, 112, 114, 117, 118, 120, 126, 127, 128, 129};

struct Schnitt {
    int nummer;
    int familie;
};
constexpr Schnitt c_weitere_schnitte[] = {{37, 36}, {45, 44}, {46, 44},  {47, 44},  {58, 55},
                                          {64, 63}, {90, 89}, {125, 43}, {131, 105}};

}  // namespace

std::int32_t substituiere_alte_fontnummer(std::int32_t alte_nummer) {
    switch (alte_nummer) {
    case 1:
        return c_times_dos;
    case 2:
        return c_helvetica_dos;
    case 4:
        return c_mathe;
    case 41:
    case 53:
    case 54:
        return c_helvetica;
    case 49:
    case 51:
        return c_times;
    }
    const auto* schnitt = std::ranges::find(c_weitere_schnitte, alte_nummer, &Schnitt::nummer);
    const int familie = schnitt == std::end(c_weitere_schnitte) ? alte_nummer : schnitt->familie;
    if (!std::ranges::binary_search(c_zierschriften, familie))
        return c_courier;
    // The number comes first and last, so that no two of the names give the same unique number.
    return berechne_unikate_nummer(std::to_string(familie) + " Morvek Zierschrift " + std::to_string(familie));
}
