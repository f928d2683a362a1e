// The device context: what all drawing ends in, whether on a canvas (canvas.h), a printer page (printer.h) or a
// picture for the clipboard (picture_device.h). Coordinates are the device's units: pixels at 96 dpi, twips, or
// hundredths of a millimetre. Pen and brush are arguments; only origin, scale and clipping are state.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string_view>

#include "platform/drawing.h"

class Bild;
class QPainter;
class Schrift;

enum class Geraet { bildschirm, papier, vektorbild };

enum class Fuellregel { abwechselnd, windung };

// How the ends of an arc are joined.
enum class Bogenform { offen, sehne, sektor };

struct Textstil {
    const Schrift* schrift = nullptr;
    double groesse = 0;  // font size in device units
    Farbe farbe = c_schwarz;
    double winkel = 0;  // degrees, counter-clockwise about the text's origin
};

class TDC {
public:
    // Draws with an active painter, also that of a widget's paintEvent. `einheiten_pro_zoll` is 96 on a screen.
    explicit TDC(QPainter& maler, Geraet geraet = Geraet::bildschirm, double einheiten_pro_zoll = 96);
    ~TDC();
    TDC(const TDC&) = delete;
    TDC& operator=(const TDC&) = delete;

    Geraet geraet() const;
    // Real pixels per device unit at the present scale: 2 on a screen with scale factor 2.
    double pixeldichte() const;

    // Brings back origin, scale and clipping when it ends.
    class Zustand {
    public:
        explicit Zustand(TDC& dc) : dc_(dc) { dc_.sichere(); }
        ~Zustand() { dc_.stelle_wieder_her(); }
        Zustand(const Zustand&) = delete;
        Zustand& operator=(const Zustand&) = delete;

    private:
        TDC& dc_;
    };
    void sichere();
    void stelle_wieder_her();

    // What is drawn at (0, 0) afterwards appears where (dx, dy) was.
    void verschiebe(double dx, double dy);
    void skaliere(double faktor_x, double faktor_y);
    // Narrows the area that drawing can reach.
    void beschneide(Rechteck bereich);
    void schliesse_aus(Rechteck bereich);

    void pixel(Punkt punkt, Farbe farbe);
    // A line one pixel wide leaves out its last pixel.
    void linie(Punkt von, Punkt bis, const Stift& stift);
    void linienzug(std::span<const Punkt> punkte, const Stift& stift);
    void linienzug(std::span<const PunktF> punkte, const Stift& stift);
    // Cubic segments: a start point, then two control points and an end point for each.
    void bezier(std::span<const PunktF> punkte, const Stift& stift);
    void polygon(std::span<const Punkt> punkte, const Stift& stift, const Pinsel& pinsel,
                 Fuellregel regel = Fuellregel::abwechselnd);
    void polygon(std::span<const PunktF> punkte, const Stift& stift, const Pinsel& pinsel,
                 Fuellregel regel = Fuellregel::abwechselnd);
    // Several outlines filled as one shape; `anzahlen` says how many of the points belong to each.
    void polygone(std::span<const PunktF> punkte, std::span<const int> anzahlen, const Stift& stift,
                  const Pinsel& pinsel, Fuellregel regel);

    // The corners of a rectangle may come in any order.
    void fuelle(Rechteck bereich, Farbe farbe);
    // Only on a screen; paper cannot be inverted.
    void invertiere(Rechteck bereich);
    void rechteck(Rechteck bereich, const Stift& stift, const Pinsel& pinsel = c_kein_pinsel);
    // The corners are quarters of an ellipse of the given width and height.
    void rundes_rechteck(Rechteck bereich, int eckbreite, int eckhoehe, const Stift& stift,
                         const Pinsel& pinsel = c_kein_pinsel);
    void ellipse(Rechteck bereich, const Stift& stift, const Pinsel& pinsel = c_kein_pinsel);
    // Part of the ellipse in `bereich`. Angles are in degrees from three o'clock and run counter-clockwise as seen;
    // angle a is the point (rx cos a, -ry sin a) from the centre. A negative `spanne` runs clockwise.
    void bogen(Rechteck bereich, double start, double spanne, const Stift& stift, Bogenform form = Bogenform::offen,
               const Pinsel& pinsel = c_kein_pinsel);

    // Text starts at `ursprung` on its baseline, without kerning or ligatures. `abstaende` gives each character's
    // distance from the origin; without it the typeface's own advances are used.
    void text(PunktF ursprung, std::string_view zeichen, const Textstil& stil, std::span<const double> abstaende = {});

    // Stretches the picture, or the part `quelle` of it, over `ziel`.
    void bild(Rechteck ziel, const Bild& bild);
    void bild(Rechteck ziel, const Bild& bild, Rechteck quelle);

    // For the canvas: is told the pixels that each operation may have touched.
    void beobachte(std::function<void(Rechteck)> beobachter);

private:
    struct Daten;
    std::unique_ptr<Daten> daten_;
};
