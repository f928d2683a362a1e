/*
 * Draws a metafile's block records: a plain fill where the record has no bitmap, otherwise the
 * bitmap stretched over the mapped target, whatever its raster operation.
 */
#include "platform/wmf/shapes.h"

namespace {

// Raster operations. Those that combine source and target are drawn as a plain copy: paper cannot do them.
constexpr u32 c_alles_schwarz = 0x00000042;
constexpr u32 c_alles_weiss = 0x00FF0062;
constexpr u32 c_muster_kopieren = 0x00F00021;

void fuelle_block(TDC& dc, const WmfZustand& zustand, u32 operation, Rechteck ziel) {
    if (operation == c_alles_schwarz || operation == c_alles_weiss)
        dc.fuelle(ziel, operation == c_alles_weiss ? c_weiss : c_schwarz);
    else if (operation == c_muster_kopieren)
        dc.rechteck(ziel, c_kein_stift, zustand.pinsel);
}

void zeichne_bild(TDC& dc, Rechteck ziel, const Bild& bild, Rechteck quelle) {
    const TDC::Zustand gesichert(dc);
    dc.verschiebe(ziel.links, ziel.oben);
    // A mirrored target has a negative width or height. With links 100 and rechts 40, the origin
    // moves to 100 and the flipped axis draws 60 units leftwards, so the size passed on stays
    // positive.
    dc.skaliere(ziel.breite() < 0 ? -1 : 1, ziel.hoehe() < 0 ? -1 : 1);
    dc.bild({0, 0, std::abs(ziel.breite()), std::abs(ziel.hoehe())}, bild, quelle);
}

}  // namespace

void zeichne_wmf_block(TDC& dc, const WmfZustand& zustand, const WmfBlock& block) {
    if (!block.dib) {
        fuelle_block(dc, zustand, block.operation, zustand.abgebildet(block.ziel));
        return;
    }
    const Bild bild = lies_wmf_dib(*block.dib);
    Rechteck quelle = block.quelle;
    if (block.von_unten && quelle.hoehe() > 0) {
        // Rows 0 to 10 counted from the bottom of a picture 100 high are rows 90 to 100 from the
        // top.
        const int oben = bild.hoehe() - quelle.unten;
        quelle = {quelle.links, oben, quelle.rechts, oben + block.quelle.hoehe()};
    }
    zeichne_bild(dc, zustand.abgebildet(block.ziel), bild, quelle);
}
