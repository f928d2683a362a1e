// What the document needs of each kind of graphic. Plots and chemistry join at
// start-up.
#pragma once

#include <functional>

#include "document/graphic_header.h"

class TGdi;

// Sizes are those of the graphic's frame in the paragraph, in internal units.
struct t_grafikart {
    // Draws with the frame's corner at the origin of gdi.dc(), on the screen, on
    // paper or for the clipboard. `gdi` is also `GDI` during the call. The chain
    // is unchecked beyond its header, and no box may be opened.
    std::function<void(const t_graphikkette& kette, TGdi& gdi, i32 breite, i32 hoehe)> zeichne;
    // Runs the editor on a copy of the chain, which is empty for a new graphic.
    // The caller locks the main frame, and marks the document changed and redraws
    // it if the chain comes back different.
    std::function<void(i32 breite, i32 hoehe, t_graphikkette& kette)> bearbeite;
};

void melde_grafikart_an(t_art_der_graphik art, t_grafikart beschreibung);

// Null for a kind that has not joined.
const t_grafikart* suche_grafikart(t_art_der_graphik art);
