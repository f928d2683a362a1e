// The geometry of the objects in internal units, for drawing them, measuring them and labelling them in dialogs.
#pragma once

#include <optional>

#include "chemistry/grid.h"
#include "platform/keys.h"

struct t_strecke {
    t_x_y_datum von;
    t_x_y_datum bis;
};

// From trough to crest of a wavy bond.
inline constexpr i32 c_sinus_hoehe_zoll = 1350;

// All edges, drawn or not, clockwise from edge 1.
std::vector<t_strecke> kanten_von(const t_ring& ring, Chemieraster raster);
std::vector<t_strecke> kanten_von(const t_chemie_3d& ring, Chemieraster raster);

// All four pairs, drawn or not.
std::vector<t_strecke> kanten_von(const t_elektronen& elektronen, Chemieraster raster);

t_strecke strecke_von(const t_bindung& bindung, Chemieraster raster);

t_bogen bogen_von(const t_kreis& kreis, Chemieraster raster);
t_bogen bogen_von(const t_kleine_boegen& boegen, Chemieraster raster);
t_bogen bogen_von(const t_bogen_datum& bogen, Chemieraster raster);

// Shift with an arrow key or a key of the diagonals, whose slope is chosen by `steigungsart` (0 to 2).
std::optional<t_winkel_datum> ermittle_winkel_durch_taste(t_log_taste taste, int steigungsart);

// The direction in which the bond would end exactly at that point.
std::optional<t_winkel_datum> ermittle_winkel_mit_maus(t_bindung bindung, t_x_y_datum ende, Chemieraster raster);

// Ordered, except that those of a free line are its two points.
t_ausdehnung ausdehnung_von(const t_chemie_nutzlast& objekt, Chemieraster raster);
t_ausdehnung ausdehnung_von(const t_chemie_objektdatum& objekt, Chemieraster raster);
t_ausdehnung ausdehnung_von(const t_chemiekette& objekte, Chemieraster raster);
