// Making objects in the variants that the user has chosen, and changing them.
#pragma once

#include "chemistry/grid.h"

struct t_chemie_varianten;

t_ring make_ring(t_rasterpunkt position, const t_chemie_varianten& varianten);
t_bindung make_bindung(t_rasterpunkt position, t_winkel_datum richtung, const t_chemie_varianten& varianten);
t_kreis make_kreis(t_rasterpunkt position, const t_chemie_varianten& varianten);
t_kleine_boegen make_kleine_boegen(t_rasterpunkt position, const t_chemie_varianten& varianten);
t_elektronen make_elektronen(t_rasterpunkt position, const t_chemie_varianten& varianten);
t_chemie_3d make_chem_3d(t_rasterpunkt position, const t_chemie_varianten& varianten);
t_freie_linie make_freie_linie(t_rasterpunkt von, t_rasterpunkt bis, const t_chemie_varianten& varianten);
t_uebergang make_uebergang(t_rasterpunkt links, t_position_datum rechts, const t_chemie_varianten& varianten);

// Each of these leaves alone what it does not apply to.
void verschiebe(t_chemie_nutzlast& objekt, t_x_y_datum um_zoll, Chemieraster raster);
void setze_strichenden(t_chemie_nutzlast& objekt, t_strichenden enden);
void setze_strichart(t_chemie_nutzlast& objekt, t_strichart art);
// The bits of `maske` become those of `stil` in every character.
void setze_textstil(t_chemie_nutzlast& objekt, u8 maske, u8 stil);
