// Selection handles and dotted frames, for the overlays of the document window
// and the drawing editors. All in pixels.
#pragma once

#include <array>
#include <optional>
#include <span>

#include "platform/drawing.h"

class TDC;

// The eight handles of a frame, clockwise.
enum class t_griff : int { oben_links = 1, oben, oben_rechts, rechts, unten_rechts, unten, unten_links, links };

constexpr bool bewegt_links(t_griff griff) {
    return griff == t_griff::oben_links || griff >= t_griff::unten_links;
}
constexpr bool bewegt_oben(t_griff griff) {
    return griff <= t_griff::oben_rechts;
}
constexpr bool bewegt_rechts(t_griff griff) {
    return griff >= t_griff::oben_rechts && griff <= t_griff::unten_rechts;
}
constexpr bool bewegt_unten(t_griff griff) {
    return griff >= t_griff::unten_rechts && griff <= t_griff::unten_links;
}

// How far a handle reaches from its centre.
inline constexpr int c_knopfradius = 3;

// Their centres, in the order of `t_griff`.
std::array<Punkt, 8> erzeuge_knopfliste(Rechteck rahmen);

// The index of the first handle that holds the point.
std::optional<int> maus_in_knopfpunkt(std::span<const Punkt> knoepfe, Punkt punkt);
std::optional<t_griff> griff_unter(Rechteck rahmen, Punkt punkt);

// The point lies in the rectangle or within a handle's reach of it.
bool linie_press(Rechteck rahmen, Punkt punkt);

// These show on any background.
void zeichne_knoepfe(std::span<const Punkt> knoepfe, TDC& dc);
void zeichne_selektionsrahmen(Rechteck rahmen, TDC& dc);
void zeichne_gummilinie(Punkt von, Punkt bis, TDC& dc);
