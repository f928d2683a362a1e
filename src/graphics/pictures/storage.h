// Pictures and metafiles as graphic chains (docs/formats/graphics.md).
#pragma once

#include "document/graphic_header.h"
#include "graphics/pictures/picture_record.h"

class TDC;

struct t_bild {
    // `bild` or `metafile`.
    t_art_der_graphik art;
    t_bmp_header satz;
};

// Resolution and scale are carried over from `vorlage` if it has them.
t_graphikkette speichere_bmp_grafik(const t_bild& bild, const t_systemgrafik_header& vorlage = {});

// Also reads the bitmaps of version 4. Nothing for a damaged chain or one of another kind.
std::optional<t_bild> lade_bmp_grafik(const t_graphikkette& kette);

bool ist_altes_bild(const t_systemgrafik_header& kopf);

// Stretches the picture over `ziel`.
void zeichne_bild(const t_bild& bild, TDC& dc, Rechteck ziel);
