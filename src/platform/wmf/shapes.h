// The shapes that the drawing records draw, read from their parameters in one place for playing a picture and for
// measuring it, so that the two cannot disagree about where a shape lies or how far its pen reaches.
#pragma once

#include <variant>

#include "platform/wmf/state.h"

// From the current position, which it moves on.
struct WmfLinie {
    Punkt von;
    Punkt nach;
};

struct WmfLinienzug {
    std::vector<Punkt> punkte;
};

struct WmfPolygone {
    std::vector<Punkt> punkte;
    std::vector<int> anzahlen;
};

// An ellipse, a rectangle, or a rectangle whose corners are rounded with ellipses of the given size.
struct WmfFigur {
    WmfFunktion art;
    Rechteck rahmen;
    Punkt rundung;
};

// Part of the ellipse in the frame, counterclockwise from where the ray to `anfang` leaves it to the ray to `ende`.
struct WmfBogen {
    Bogenform form;
    Rechteck rahmen;
    Punkt anfang;
    Punkt ende;
};

struct WmfPixel {
    Punkt ort;
    Farbe farbe;
};

struct WmfRegionsflaeche {
    const WmfRegion* region;
    Pinsel pinsel;
};

// A bitmap stretched over a rectangle, or without a bitmap a raster operation on it.
struct WmfBlock {
    u32 operation = 0;
    Rechteck ziel;
    // In the bitmap's pixels; with `von_unten` its top counts up from the bitmap's bottom row.
    Rechteck quelle;
    bool von_unten = false;
    std::optional<Bytesicht> dib;
};

using WmfForm =
    std::variant<WmfLinie, WmfLinienzug, WmfPolygone, WmfFigur, WmfBogen, WmfPixel, WmfRegionsflaeche, WmfBlock>;

// Nothing for a record that draws no shape (texts have their own), or one too short to draw. A line moves the current
// position on.
std::optional<WmfForm> lies_wmf_form(WmfFunktion funktion, WmfParameter p, WmfZustand& zustand,
                                     const WmfObjekttabelle& objekte);

// A bitmap, or a pattern block.
void zeichne_wmf_block(TDC& dc, const WmfZustand& zustand, const WmfBlock& block);

// The corners of what a shape covers, in the device's units: half the width of the selected pen around its points,
// where the shape has an outline; a pixel covers one unit.
std::vector<PunktF> wmf_formecken(const WmfForm& form, const WmfZustand& zustand);
