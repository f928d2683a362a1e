/*
 * Carries out strokes given in internal units, either on the device or, when the constructor got a
 * click rectangle, as hit tests in pixels. In a test, lines, curves and arcs are broken down into
 * calls of Line(), which hands each segment to clicktest_line(). Hits gather in angeklickt_, which
 * trifft() clears before it runs the strokes and reads afterwards. Arrow heads are drawn through
 * mache_evtl_pfeile(), which does nothing in a test. Arcs draw their heads from a tangent, lines
 * from their own two ends.
 */
#include "graphics/drawing_context.h"

#include <cmath>
#include <vector>

#include "graphics/arrow_heads.h"

namespace {

constexpr int c_klickweite = 2;

Strichart geraeteart(t_strichart art) {
    switch (art) {
    case t_strichart::gepunktet:
        return Strichart::gepunktet;
    case t_strichart::strichpunkt:
        return Strichart::strichpunkt;
    case t_strichart::gestrichelt:
        return Strichart::gestrichelt;
    default:
        return Strichart::voll;
    }
}

// Whether a pixel of the segment lies in the rectangle: the boxes meet, and the
// line passes between the corners.
bool schneidet(Punkt von, Punkt bis, const t_klickrechteck& klick) {
    if (!klickrechteck(von, bis).beruehrt(klick))
        return false;
    // The cross product of the segment with the way to the rectangle's centre is the centre's
    // distance from the line times the segment length; the right side is scaled alike, so nothing
    // is divided and a segment of length 0 passes. Half a pixel counts as line width. For
    // (0,0)-(10,0) and a rectangle from y 0 to 4, 2 * 20 <= 40 + 10 is a hit; from y 2 to 6, 2 *
    // 40 is too much.
    const double dx = bis.x - von.x;
    const double dy = bis.y - von.y;
    const double abstand = dx * ((klick.y1 + klick.y2) / 2.0 - von.y) - dy * ((klick.x1 + klick.x2) / 2.0 - von.x);
    const double halber_pixel = std::max(std::abs(dx), std::abs(dy));
    return 2 * std::abs(abstand) <= std::abs(dx) * klick.hoehe() + std::abs(dy) * klick.breite() + halber_pixel;
}

}  // namespace

Rechteck t_bildausschnitt::bildpos(const t_ausdehnung& ecken) const {
    const Punkt a = bildpos(ecken.anfang());
    const Punkt b = bildpos(ecken.ende());
    return {a.x, a.y, b.x, b.y};
}

// A click at (10,10) covers the pixels 8 to 12 both ways, so thin lines need not be met exactly.
t_klickrechteck klickrechteck(Punkt klick) {
    return klickrechteck(klick, klick).erweitert(c_klickweite);
}

t_klickrechteck klickrechteck(Punkt ecke, Punkt gegenecke) {
    return t_klickrechteck{ecke.x, ecke.y, gegenecke.x, gegenecke.y}.geordnet();
}

Stift Zeichenkontext::stift(Farbe farbe, t_strichart art) const {
    const Strichart muster = geraeteart(art);
    return {farbe, muster == Strichart::voll ? gdi_.dicker_stift().breite : 0, muster};
}

// The extents may have their corners out of order, as those of a line do; klickrechteck() sorts
// them before the comparison. testet() has to come first, since klick_ is empty while drawing.
bool Zeichenkontext::nicht_betroffen(const t_ausdehnung& ausdehnung) const {
    return testet() && !klickrechteck(bildpos(ausdehnung.anfang()), bildpos(ausdehnung.ende())).beruehrt(*klick_);
}

// Sets the flag but never clears it, so one hit among many strokes is enough.
void Zeichenkontext::clicktest_line(Punkt von, Punkt bis) {
    if (testet() && schneidet(von, bis, *klick_))
        angeklickt_ = true;
}

void Zeichenkontext::Line(t_x_y_datum von, t_x_y_datum bis, Farbe farbe, t_strichart art) {
    if (testet())
        clicktest_line(bildpos(von), bildpos(bis));
    else
        dc().linie(bildpos(von), bildpos(bis), stift(farbe, art));
}

void Zeichenkontext::zeichne_linie(t_x_y_datum von, t_x_y_datum bis, t_strichenden enden, t_strichart art,
                                   Farbe farbe) {
    Line(von, bis, farbe, art);
    mache_evtl_pfeile(von, bis, enden, farbe);
}

void Zeichenkontext::linienzug(std::span<const t_reellpunkt> punkte, Farbe farbe) {
    if (testet()) {
        // Starting at 1 lets an empty or one-point curve pass without a segment.
        for (std::size_t i = 1; i < punkte.size(); ++i)
            Line(punkte[i - 1].gerundet(), punkte[i].gerundet());
        return;
    }
    // Curves are not snapped to pixels, which would make them ragged.
    const double massstab_x = static_cast<double>(gdi_.zoom) / gdi_.x_divisor;
    const double massstab_y = static_cast<double>(gdi_.zoom) / gdi_.y_divisor;
    std::vector<PunktF> pixel;
    for (const t_reellpunkt punkt : punkte) {
        // Rounded to whole internal units and limited to the coordinate range before the integer
        // subtraction; the fraction of a pixel arises only in the scaling below.
        const t_x_y_datum relativ = punkt.gerundet() - offset_zoll_;
        pixel.push_back({relativ.x * massstab_x, relativ.y * massstab_y});
    }
    dc().linienzug(pixel, stift(farbe));
}

bool Zeichenkontext::hat_pixelradien(const t_bogen& bogen) const {
    return gdi_.geraet_x(bogen.radius_x) > 0 && gdi_.geraet_y(bogen.radius_y) > 0;
}

void Zeichenkontext::bogen(const t_bogen& bogen, t_strichenden enden, t_strichart art, Farbe farbe) {
    if (!hat_pixelradien(bogen))
        return;
    const double anfang = bogen.anfangswinkel;
    const double ende = anfang + bogen.spanne();
    if (testet()) {
        // The arc is tested as chords of one degree, the last one cut at the end: from 10 with a
        // span of 2.5 they run 10-11, 11-12 and 12-12.5. The first hit ends the loop.
        for (double winkel = anfang; winkel < ende && !angeklickt_; ++winkel)
            Line(bogen.punkt_bei(winkel), bogen.punkt_bei(std::min(winkel + 1, ende)));
        return;
    }
    // The device counts its angles the other way round.
    dc().bogen(ausschnitt().bildpos(bogen.ausdehnung()), -anfang, anfang - ende, stift(farbe, art));
    // The head at the start points against the sweep, hence -1, and sits on the next whole degree:
    // 11 for a start at 10.3.
    if (pfeil_am_anfang(enden))
        bogenpfeil(bogen, std::ceil(anfang), -1, farbe);
    if (pfeil_am_ende(enden))
        bogenpfeil(bogen, ende, 1, farbe);
}

// The head lies along the tangent and reaches half its length beyond the arc.
void Zeichenkontext::bogenpfeil(const t_bogen& bogen, double winkel, int richtung, Farbe farbe) {
    // The derivative of the ellipse point by its angle, so it points in the direction of growing
    // angles. schritt scales it to one arrow length and turns it round for richtung -1. With both
    // radii 5000, angle 0 and length 1000 it is (0, 5000) * 0.2 = (0, 1000). The radii must not be
    // 0, which bogen() has checked.
    const double dx = -bogen.radius_x * std::sin(winkel * c_grad);
    const double dy = bogen.radius_y * std::cos(winkel * c_grad);
    const double schritt = richtung * pfeillaenge_zoll / std::hypot(dx, dy);
    const auto auf_tangente = [&](double pfeillaengen) {
        return bogen.punkt_bei(winkel) +
               t_reellpunkt{dx * schritt * pfeillaengen, dy * schritt * pfeillaengen}.gerundet();
    };
    // The shaft, two lengths back, only gives the direction; no line is drawn along it.
    mache_evtl_pfeile(auf_tangente(-2), auf_tangente(0.5), t_strichenden::am_ende, farbe);
}

void Zeichenkontext::bogen_durch_drei_punkte(t_x_y_datum p1, t_x_y_datum p2, t_x_y_datum p3) {
    // This must come before the circle is computed, which would otherwise divide by zero.
    // Coinciding points end here too.
    if (drei_punkte_auf_einer_geraden(p1, p2, p3)) {
        Line(p1, p3);
        return;
    }
    const t_umkreis kreis = kreis_durch_drei_punkte(p1, p2, p3);
    const i32 radius = als_koordinate(kreis.radius);
    bogen({kreis.mitte.gerundet(), radius, radius, winkel_um(kreis.mitte, p3), winkel_um(kreis.mitte, p1)});
}

void Zeichenkontext::mache_evtl_pfeile(t_x_y_datum von, t_x_y_datum bis, t_strichenden enden, Farbe farbe) {
    if (testet())
        return;
    // The tip is the second argument, so the head at the start gets the ends swapped. If
    // pfeilspitze() yields no triangle, that head is left out.
    const auto zeichne = [&](t_x_y_datum schaft, t_x_y_datum spitze) {
        if (const auto dreieck = T_pfeile{ausschnitt(), pfeillaenge_zoll}.pfeilspitze(schaft, spitze))
            dc().polygon(*dreieck, c_kein_stift, {farbe});
    };
    if (pfeil_am_ende(enden))
        zeichne(von, bis);
    if (pfeil_am_anfang(enden))
        zeichne(bis, von);
}
