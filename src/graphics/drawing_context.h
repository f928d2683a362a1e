// Coordinates and the strokes that both kinds of drawing are made of. The same
// calls draw an object or test it against a click, so that what is hit is
// exactly what is drawn.
#pragma once

#include <optional>

#include "graphics/model/strokes.h"
#include "layout/gdi.h"

inline constexpr i32 c_pfeillaenge_zoll = 1000;

// The part of the drawing area that a device shows.
struct t_bildausschnitt {
    // Gives the scale.
    const TGdi& gdi;
    // The position at the device's origin.
    t_x_y_datum offset_zoll{};

    Punkt bildpos(t_x_y_datum position) const {
        return gdi.geraet(position.x - offset_zoll.x, position.y - offset_zoll.y);
    }
    Rechteck bildpos(const t_ausdehnung& ecken) const;
    t_x_y_datum absolute_pos_zoll(Punkt pixel) const {
        return t_x_y_datum{gdi.X_zoll(pixel.x), gdi.Y_zoll(pixel.y)} + offset_zoll;
    }
};

// Pixels that a hit test looks at, edges included.
using t_klickrechteck = t_ausdehnung;

t_klickrechteck klickrechteck(Punkt klick);
t_klickrechteck klickrechteck(Punkt ecke, Punkt gegenecke);

class Zeichenkontext {
public:
    // Draws on the device that `gdi` is bound to.
    explicit Zeichenkontext(TGdi& gdi, t_x_y_datum offset_zoll = {}) : gdi_(gdi), offset_zoll_(offset_zoll) {}
    // Draws nothing and needs no device: every stroke is tested against `klick`.
    Zeichenkontext(TGdi& gdi, t_x_y_datum offset_zoll, const t_klickrechteck& klick)
        : gdi_(gdi), offset_zoll_(offset_zoll), klick_(klick) {}

    i32 pfeillaenge_zoll = c_pfeillaenge_zoll;

    TGdi& gdi() const { return gdi_; }
    TDC& dc() const { return gdi_.dc(); }
    t_bildausschnitt ausschnitt() const { return {gdi_, offset_zoll_}; }
    Punkt bildpos(t_x_y_datum position) const { return ausschnitt().bildpos(position); }
    // Half a point wide when solid, else a hairline.
    Stift stift(Farbe farbe = c_schwarz, t_strichart art = t_strichart::durchgezogen) const;

    bool testet() const { return klick_.has_value(); }
    // Only while testing.
    const t_klickrechteck& klick() const { return *klick_; }
    // Whether the strokes of `zeichne()` touch the click rectangle.
    bool trifft(auto&& zeichne) {
        angeklickt_ = false;
        zeichne();
        return angeklickt_;
    }
    // For shapes with a hit rule of their own.
    void melde_treffer() { angeklickt_ = true; }
    // A test can skip an object of these extents. Never true while drawing.
    bool nicht_betroffen(const t_ausdehnung& ausdehnung) const;
    // In pixels; nothing while drawing.
    void clicktest_line(Punkt von, Punkt bis);

    void Line(t_x_y_datum von, t_x_y_datum bis, Farbe farbe = c_schwarz, t_strichart art = t_strichart::durchgezogen);
    // With arrow heads, which do not count in a test.
    void zeichne_linie(t_x_y_datum von, t_x_y_datum bis, t_strichenden enden, t_strichart art, Farbe farbe = c_schwarz);
    void linienzug(std::span<const t_reellpunkt> punkte, Farbe farbe = c_schwarz);
    // Never filled. Nothing when a radius is less than a pixel.
    void bogen(const t_bogen& bogen, t_strichenden enden = t_strichenden::keine,
               t_strichart art = t_strichart::durchgezogen, Farbe farbe = c_schwarz);
    // Clockwise from p3 to p1; a straight line if the three lie on one.
    void bogen_durch_drei_punkte(t_x_y_datum p1, t_x_y_datum p2, t_x_y_datum p3);
    // Only the heads of the line from `von` to `bis`; nothing while testing.
    void mache_evtl_pfeile(t_x_y_datum von, t_x_y_datum bis, t_strichenden enden, Farbe farbe = c_schwarz);

    bool hat_pixelradien(const t_bogen& bogen) const;

private:
    void bogenpfeil(const t_bogen& bogen, double winkel, int richtung, Farbe farbe);

    TGdi& gdi_;
    t_x_y_datum offset_zoll_;
    std::optional<t_klickrechteck> klick_;
    bool angeklickt_ = false;
};
