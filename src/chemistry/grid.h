// The grid that a formula is built on. One step is as long as the formula size.
#pragma once

#include "base/units.h"
#include "chemistry/objects.h"

class Chemieraster {
public:
    explicit Chemieraster(int formelgroesse) : m_formelgroesse(formelgroesse) {}

    int formelgroesse() const { return m_formelgroesse; }
    i32 schritt_zoll() const { return m_formelgroesse * c_ein_punkt; }
    i32 doppel_linien_abstand_zoll() const { return schritt_zoll() / 3; }

    i32 zoll_pos(t_position_datum position) const;
    t_x_y_datum zoll_pos(t_rasterpunkt punkt) const { return {zoll_pos(punkt.x), zoll_pos(punkt.y)}; }

    // The nearest position that can be stored, so that moving an object to and fro does not make it creep.
    t_position_datum zoll_to_position(i32 wert_zoll) const;
    t_rasterpunkt zoll_to_position(t_x_y_datum punkt) const {
        return {zoll_to_position(punkt.x), zoll_to_position(punkt.y)};
    }

private:
    int m_formelgroesse;
};
