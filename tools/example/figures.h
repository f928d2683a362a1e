// The three figures of the example document.
#pragma once

#include "document/graphic_header.h"

struct Abbildung {
    t_graphikkette kette;
    i32 breite;
    i32 hoehe;
};

Abbildung phenol();
Abbildung schiefe_ebene();
Abbildung gedaempfte_schwingung();
