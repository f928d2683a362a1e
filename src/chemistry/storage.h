// A formula to and from the graphic chain that a paragraph, a .CHM file or the clipboard holds.
#pragma once

#include "chemistry/objects.h"
#include "document/graphic_header.h"

struct t_chemieformel {
    t_chemiekette objekte;
    int formelgroesse = 10;
    bool unversehrt = false;  // if not, `objekte` has the valid records
};

// Any bytes are safe to pass.
t_chemieformel lade_chemie(const t_graphikkette& kette);

// An empty chain for an empty drawing. `ecke` is its right and bottom edge.
t_graphikkette speichere_chemie(const t_chemiekette& objekte, int formelgroesse, t_x_y_datum ecke);
