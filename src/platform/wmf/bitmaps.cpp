#include "platform/wmf/state.h"

namespace {

// Raster operations. Those that combine source and target are drawn as a plain copy: paper cannot do them.
constexpr u32 c_alles_schwarz = 0x00000042;
constexpr u32 c_alles_weiss = 0x00FF0062;
constexpr u32 c_muster_kopieren = 0x00F00021;

Rechteck ab_ecke(Punkt ecke, Punkt groesse) {
    return {ecke.x, ecke.y, ecke.x + groesse.x, ecke.y + groesse.y};
}

Rechteck lies_groesse_und_ecke(WmfParameter& p) {
    const Punkt groesse = p.punkt_yx();
    return ab_ecke(p.punkt_yx(), groesse);
}

void fuelle_block(TDC& dc, const WmfZustand& zustand, u32 operation, Rechteck ziel) {
    if (operation == c_alles_schwarz || operation == c_alles_weiss)
        dc.fuelle(ziel, operation == c_alles_weiss ? c_weiss : c_schwarz);
    else if (operation == c_muster_kopieren)
        dc.rechteck(ziel, c_kein_stift, zustand.pinsel);
}

void zeichne_bild(TDC& dc, Rechteck ziel, const Bild& bild, Rechteck quelle) {
    const TDC::Zustand gesichert(dc);
    dc.verschiebe(ziel.links, ziel.oben);
    dc.skaliere(ziel.breite() < 0 ? -1 : 1, ziel.hoehe() < 0 ? -1 : 1);
    dc.bild({0, 0, std::abs(ziel.breite()), std::abs(ziel.hoehe())}, bild, quelle);
}

}  // namespace

void zeichne_wmf_block(TDC& dc, const WmfZustand& zustand, WmfFunktion funktion, WmfParameter p) {
    // The high byte of a function code is its number of parameter words without a bitmap.
    const bool ohne_bitmap = p.woerter() <= static_cast<u16>(funktion) >> 8u;
    const bool mit_quellgroesse = funktion == WmfFunktion::dib_dehnen || funktion == WmfFunktion::dib_bits_dehnen;
    const u32 operation = p.doppelwort();
    if (ohne_bitmap) {
        p.ueberspringe(std::max<std::size_t>(p.woerter(), 4) - 4);
        fuelle_block(dc, zustand, operation, zustand.abgebildet(lies_groesse_und_ecke(p)));
        return;
    }

    const bool zaehlt_von_unten = funktion == WmfFunktion::dib_bits_dehnen || funktion == WmfFunktion::dib_auf_geraet;
    p.ueberspringe(zaehlt_von_unten ? 1 : 0);
    const Punkt quellgroesse = mit_quellgroesse ? p.punkt_yx() : Punkt{};
    Punkt quellecke = p.punkt_yx();
    const Rechteck ziel = lies_groesse_und_ecke(p);
    const Punkt groesse = mit_quellgroesse ? quellgroesse : Punkt{ziel.breite(), ziel.hoehe()};
    const Bild bild = lies_wmf_dib(p.rest());
    if (zaehlt_von_unten && groesse.y > 0)
        quellecke.y = bild.hoehe() - quellecke.y - groesse.y;
    zeichne_bild(dc, zustand.abgebildet(ziel), bild, ab_ecke(quellecke, groesse));
}
