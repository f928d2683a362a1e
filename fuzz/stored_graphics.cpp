// Any bytes as the data block of a graphic in a document; the first byte chooses kind, version and packing.
#include "chemistry/storage.h"
#include "formula/plot/plot_record.h"
#include "graphics/display.h"
#include "graphics/graphics.h"
#include "graphics/pictures/picture_record.h"
#include "graphics/pictures/storage.h"
#include "graphics/vector/storage.h"
#include "layout/gdi.h"
#include "platform/canvas.h"
#include "seeds.h"
#include "support/environment.h"

// The data block of each kind, packed as the program stores it, behind the byte that chooses that kind.
std::vector<std::string> saat() {
    starte_qt_ohne_bildschirm();
    // Only element 1 of the chain, the data block, goes into the seed; the target rebuilds the
    // header in element 0 from the leading byte. That byte is the bare kind, so for kinds below 8
    // the target reads version 5, packed.
    const auto mit_art = [](t_art_der_graphik art, const t_graphikkette& kette) {
        return static_cast<char>(art) + std::string(als_text(kette.at(1)));
    };
    const t_grafikobjekte zeichnung{{t_linien_datum{{0, 0, 500, 300}, t_strichenden::beide}},
                                    {t_ellipse_datum{.bogen = {{100, 100}, 50, 30, 0, 360}}}};
    const t_rasterpunkt ort{{6, 128}, {8}};
    const std::string bmp = ausgabe_von("echo 'P3 2 2 255  255 0 0  0 255 0  0 0 255  9 9 9' | ppmtobmp 2>/dev/null");
    using enum t_art_der_graphik;
    // The metafile seed uses element 1 of wmf_saat(), the one with the placeable header.
    return {mit_art(vektorgrafik, speichere_grafik(zeichnung)), mit_art(funktionsplot, speichere_plot({})),
            mit_art(chemie, speichere_chemie({{t_ring{ort, 0x2A, 0x7E, 5}}}, 12, {1, 2})),
            mit_art(bild, speichere_bmp_grafik({bild, lies_bmp_datei(als_bytes(bmp))})),
            mit_art(metafile, speichere_bmp_grafik({metafile, conv_meta_to_bmp(als_bytes(wmf_saat()[1]), false)}))};
}

extern "C" int LLVMFuzzerTestOneInput(const u8* daten, std::size_t laenge) {
    starte_qt_ohne_bildschirm();
    static const Testumgebung umgebung;
    Init_graphik();
    // The header needs the first byte, so an empty input has nothing to build.
    if (laenge == 0)
        return 0;

    // Bits 0 to 2 give the kind, bit 3 selects version 4 instead of 5, bit 4 means unpacked, and
    // the upper three are ignored. A first byte of 26 gives kind 2, version 4, unpacked. The kind
    // may be any number from 0 to 7, whether or not it has a name.
    const t_systemgrafik_header kopf{.art = static_cast<t_art_der_graphik>(daten[0] & 7),
                                     .version = static_cast<u8>(daten[0] & 8 ? 4 : 5),
                                     .ungepackt = (daten[0] & 16) != 0};
    Leinwand leinwand(200, 100);
    TGdi gdi;
    gdi.mache_dc_fuer_zq_gdi_bekannt(leinwand.dc());
    // The header and the remaining bytes form the same two-part chain that the storing functions
    // return.
    baue_grafik_auf({kodiere(kopf), Bytes(daten + 1, daten + laenge)}, gdi, 22600, 11300);
    return 0;
}
