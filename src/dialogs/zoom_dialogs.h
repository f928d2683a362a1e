// Zoom and formula size. Each gives true for OK and changes its argument only then.
#pragma once

#include "platform/integers.h"

// For the formula, graphics and chemistry editors.
bool oeffne_zoomfenster(i16& prozent);
bool oeffne_sizefenster(u16& groesse);

struct t_zoomdaten {
    i16 prozent;
    bool seitenbreite;
};

// For the document; `seitenbreitenzoom` is the zoom at which the text fills the window.
bool oeffne_zoomfenster_Mvk(t_zoomdaten& zoom, int seitenbreitenzoom);
