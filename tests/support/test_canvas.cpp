/*
 * Finds and prints what a picture contains by visiting its pixels row by row; `tinte` and
 * `unterschied` hand `umriss` their own test for a pixel.
 */
#include "support/test_canvas.h"

namespace {

Rechteck umriss(Rechteck bereich, auto trifft) {
    // Starts inside out, so that the first hit sets all four sides: a single hit at (3, 5) gives
    // {3, 5, 4, 6}, with right and bottom just outside. Without a hit it stays inverted and the
    // zero rectangle is returned.
    Rechteck umriss{bereich.rechts, bereich.unten, bereich.links, bereich.oben};
    for (int y = bereich.oben; y < bereich.unten; ++y)
        for (int x = bereich.links; x < bereich.rechts; ++x)
            if (trifft(x, y))
                umriss = {std::min(umriss.links, x), std::min(umriss.oben, y), std::max(umriss.rechts, x + 1), y + 1};
    return umriss.leer() ? Rechteck{} : umriss;
}

}  // namespace

std::ostream& operator<<(std::ostream& aus, Rechteck r) {
    return aus << '{' << r.links << ", " << r.oben << ", " << r.rechts << ", " << r.unten << '}';
}

std::ostream& operator<<(std::ostream& aus, Farbe farbe) {
    // The plus makes numbers of the byte-sized parts, which would otherwise print as characters.
    return aus << "rgb(" << +farbe.rot << ", " << +farbe.gruen << ", " << +farbe.blau << ')';
}

Rechteck tinte(const Bild& bild, Rechteck bereich) {
    return umriss(bereich, [&](int x, int y) { return bild.pixel(x, y) != c_weiss; });
}

Rechteck tinte(const Bild& bild) {
    return tinte(bild, {0, 0, bild.breite(), bild.hoehe()});
}

std::string skizze(const Bild& bild, Rechteck bereich) {
    std::string zeilen;
    for (int y = bereich.oben; y < bereich.unten; ++y) {
        for (int x = bereich.links; x < bereich.rechts; ++x)
            zeilen += bild.pixel(x, y) == c_weiss ? '.' : bild.pixel(x, y) == c_schwarz ? '#' : '+';
        zeilen += '\n';
    }
    return zeilen;
}

Rechteck unterschied(const Bild& a, const Bild& b) {
    return umriss({0, 0, a.breite(), a.hoehe()}, [&](int x, int y) { return a.pixel(x, y) != b.pixel(x, y); });
}
