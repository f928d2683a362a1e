// New objects from what the user dragged, clicked or typed. Degenerate input gives none.
#pragma once

#include "base/font_numbers.h"
#include "graphics/vector/objects.h"

// The settings for new objects.
struct t_objektvorgaben {
    t_fuellung muster = t_fuellung::vollton;
    t_strichenden strichenden = t_strichenden::keine;
    t_strichart strichart = t_strichart::durchgezogen;
    u8 strichfarbe = 0;
    u8 fuellfarbe = 15;
    t_textschrift schrift{c_times};
};

using t_neues_objekt = std::optional<t_grafiknutzlast>;

// Positions are taken as they are: the caller has put them on the grid.
t_neues_objekt make_line(const t_ausdehnung& enden, t_starrheit starrheit, const t_objektvorgaben& vorgaben);
t_neues_objekt make_ellipse(const t_ausdehnung& box, const t_objektvorgaben& vorgaben);
t_neues_objekt make_box(const t_ausdehnung& box, t_ecken eckenart, const t_objektvorgaben& vorgaben);
t_neues_objekt make_streckenzug(std::vector<t_x_y_datum> punkte, const t_objektvorgaben& vorgaben);
// Carriage returns are dropped, and the text is cut to what an object holds.
t_neues_objekt make_text(t_x_y_datum ecke, std::string text, const t_objektvorgaben& vorgaben);
