/*
 * Converts between stored grid positions and internal units.
 */
#include "chemistry/grid.h"

#include "base/arithmetic.h"

namespace {

constexpr int c_bruchteile = 256;

}  // namespace

i32 Chemieraster::zoll_pos(t_position_datum position) const {
    return position.schritte * schritt_zoll() + position.bruchteil * schritt_zoll() / c_bruchteile;
}

t_position_datum Chemieraster::zoll_to_position(i32 wert_zoll) const {
    // Negative values become 0, and large ones stop at 255 255/256 steps, the most that two bytes
    // hold.
    const int bruchteile = std::clamp(runde(static_cast<double>(wert_zoll) * c_bruchteile / schritt_zoll()), 0, 0xFFFF);
    return {static_cast<u8>(bruchteile / c_bruchteile), static_cast<u8>(bruchteile % c_bruchteile)};
}
