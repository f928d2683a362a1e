/*
 * Computes the eight handles of a selection frame, finds the one under the mouse and draws
 * handles, frames and rubber lines. Hit test and drawing both take a handle's square from
 * zuweisung_knopf, so what is seen and what can be grabbed share one size. griff_unter relies on
 * the list keeping the order of t_griff.
 */
#include "layout/handles.h"

#include "platform/device_context.h"

namespace {

// Both pens go along the same path, the plain white one first and the black dots over it, so that
// one of the two stands out from whatever lies below.
constexpr Stift c_unterlage{c_weiss};
constexpr Stift c_punkte{c_schwarz, 0, Strichart::gepunktet};

Rechteck um(Rechteck bereich, int rand) {
    return {bereich.links - rand, bereich.oben - rand, bereich.rechts + rand, bereich.unten + rand};
}

Rechteck zuweisung_knopf(Punkt mitte) {
    return um({mitte.x, mitte.y, mitte.x, mitte.y}, c_knopfradius);
}

}  // namespace

std::array<Punkt, 8> erzeuge_knopfliste(Rechteck rahmen) {
    const auto [links, oben, rechts, unten] = rahmen.geordnet();
    const int x = links + (rechts - links) / 2;
    const int y = oben + (unten - oben) / 2;
    return {{{links, oben},
             {x, oben},
             {rechts, oben},
             {rechts, y},
             {rechts, unten},
             {x, unten},
             {links, unten},
             {links, y}}};
}

std::optional<int> maus_in_knopfpunkt(std::span<const Punkt> knoepfe, Punkt punkt) {
    for (std::size_t i = 0; i < knoepfe.size(); ++i)
        if (zuweisung_knopf(knoepfe[i]).enthaelt(punkt))
            return static_cast<int>(i);
    return std::nullopt;
}

std::optional<t_griff> griff_unter(Rechteck rahmen, Punkt punkt) {
    const auto index = maus_in_knopfpunkt(erzeuge_knopfliste(rahmen), punkt);
    // The list counts from 0 and t_griff from 1: index 3, the middle of the right side, becomes
    // rechts = 4.
    return index ? std::optional(static_cast<t_griff>(*index + 1)) : std::nullopt;
}

bool linie_press(Rechteck rahmen, Punkt punkt) {
    // Ordered first, since widening a reversed rectangle would shrink it. The edges count as hit:
    // a level line at y = 10 takes points from 7 to 13.
    const Rechteck weit = um(rahmen.geordnet(), c_knopfradius);
    return punkt.x >= weit.links && punkt.x <= weit.rechts && punkt.y >= weit.oben && punkt.y <= weit.unten;
}

void zeichne_knoepfe(std::span<const Punkt> knoepfe, TDC& dc) {
    for (const Punkt mitte : knoepfe) {
        dc.fuelle(um(zuweisung_knopf(mitte), 1), c_weiss);
        dc.fuelle(zuweisung_knopf(mitte), c_schwarz);
    }
}

void zeichne_selektionsrahmen(Rechteck rahmen, TDC& dc) {
    dc.rechteck(rahmen, c_unterlage);
    dc.rechteck(rahmen, c_punkte);
}

void zeichne_gummilinie(Punkt von, Punkt bis, TDC& dc) {
    dc.linie(von, bis, c_unterlage);
    dc.linie(von, bis, c_punkte);
}
