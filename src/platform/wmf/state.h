// What the records of a metafile set and its shapes are drawn with, and the mapping to the picture's frame.
#pragma once

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/device_context.h"
#include "platform/wmf/objects.h"

// The frame is divided finer than the device's units, so that small shapes keep their proportions on a screen.
inline constexpr double c_wmf_feinheit = 8;

// One axis of the mapping: the window, in logical units, is stretched over the viewport, and the viewport is placed
// in the frame. The picture's records set window and viewport; only the start of playing sets the frame's part.
struct WmfAchse {
    double fenster_anfang = 0;
    double fenster_laenge = 1;
    double ausschnitt_anfang = 0;
    double ausschnitt_laenge = 1;
    double rahmen_anfang = 0;
    double rahmen_massstab = 1;
    // Far outside the frame, but within what devices can compute with. Measuring a picture counts in the units of a
    // device of unknown size, and reaches further, so that it sees what playing into any frame sees.
    double grenze = 4e6;

    double massstab() const { return ausschnitt_laenge * rahmen_massstab / fenster_laenge; }
    double abgebildet(double wert) const {
        return begrenzt((wert - fenster_anfang) * massstab() + ausschnitt_anfang * rahmen_massstab + rahmen_anfang);
    }
    double laenge(double wert) const { return begrenzt(std::abs(wert * massstab())); }

    double begrenzt(double wert) const { return std::isnan(wert) ? 0 : std::clamp(wert, -grenze, grenze); }
};

// The mapping before the first record, for a frame of a given size. The first viewport extent tells the size of the
// device that the whole viewport stood for.
struct WmfAnfang {
    WmfAchse x;
    WmfAchse y;
};

WmfAnfang wmf_anfang(const WmfFenster& fenster, PunktF rahmen);

struct WmfClipschritt {
    Rechteck bereich;  // already mapped
    bool ausschliessen = false;
};

struct WmfZustand {
    WmfAchse x;
    WmfAchse y;
    std::vector<WmfClipschritt> clip;
    Punkt position;

    Stift stift;
    Pinsel pinsel{c_weiss};
    WmfPalette palette;
    Fuellregel fuellregel = Fuellregel::abwechselnd;
    int mischmodus = 0;
    Farbe hintergrund = c_weiss;
    bool hintergrund_deckend = true;

    WmfSchrift schrift;
    Farbe textfarbe = c_schwarz;
    u16 textausrichtung = 0;
    int zeichenabstand = 0;

    PunktF abgebildet(Punkt p) const { return {x.abgebildet(p.x), y.abgebildet(p.y)}; }
    Punkt gerundet(Punkt p) const {
        const PunktF genau = abgebildet(p);
        return {static_cast<int>(std::lround(genau.x)), static_cast<int>(std::lround(genau.y))};
    }
    // The corners keep their roles, so a mirrored rectangle is not in order.
    Rechteck abgebildet(Rechteck r) const {
        const Punkt a = gerundet({r.links, r.oben});
        const Punkt b = gerundet({r.rechts, r.unten});
        return {a.x, a.y, b.x, b.y};
    }

    // As the raster mix leaves them; the pen's width in the device's units.
    bool zeichnet_nichts() const;
    Farbe gemischt(Farbe farbe) const;
    Stift wirksamer_stift() const;
};

// Follows the records that map the picture, clip it, create, select and delete objects, set what shapes and texts are
// drawn with, and save and restore all of it as a device context would. Playing a picture and measuring its extent
// both go through it, so the two see the same mapping and the same font at every shape and text.
class WmfEinstellungen {
public:
    explicit WmfEinstellungen(const WmfAnfang& anfang);

    // True when the clipping changed: a region was selected, a rectangle clipped or excluded, or a saved state
    // restored.
    bool stelle_ein(WmfFunktion funktion, WmfParameter p);

    WmfZustand& zustand() { return zustand_; }
    const WmfObjekttabelle& objekte() const { return objekte_; }

private:
    bool waehle(std::size_t platz);
    bool waehle_clipregion(std::size_t platz);
    bool beschneide(WmfFunktion funktion, WmfParameter p);
    bool stelle_wieder_her(int stufe);
    void aendere_abbildung(WmfFunktion funktion, WmfParameter p);

    WmfZustand zustand_;
    std::optional<PunktF> geraeteeinheit_;
    PunktF ganzer_ausschnitt_;
    std::vector<WmfZustand> gesichert_;
    WmfObjekttabelle objekte_;
};

// Draws either text record. `familien` are the installed ones.
void zeichne_wmf_text(TDC& dc, WmfZustand& zustand, WmfFunktion funktion, WmfParameter p,
                      std::span<const std::string> familien);

// The corners of what a text record covers, for the picture's extent; it moves the current position on as drawing
// would.
std::vector<PunktF> wmf_textumriss(WmfZustand& zustand, WmfFunktion funktion, WmfParameter p,
                                   std::span<const std::string> familien);
