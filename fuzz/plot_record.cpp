// A stored function plot, drawn.
#include "formula/plot/plot_drawing.h"
#include "layout/gdi.h"
#include "platform/canvas.h"
#include "support/environment.h"

extern "C" int LLVMFuzzerTestOneInput(const u8* daten, std::size_t laenge) {
    starte_qt_ohne_bildschirm();
    static const Testumgebung umgebung;

    // The input overwrites a valid record from its end, where the numbers are.
    t_graphikkette kette = speichere_plot({});
    constexpr std::size_t ende_der_felder = 888;
    laenge = std::min(laenge, ende_der_felder);
    std::copy_n(daten, laenge, kette[1].begin() + (ende_der_felder - laenge));

    Leinwand leinwand(200, 150);
    TGdi gdi;
    gdi.mache_dc_fuer_zq_gdi_bekannt(leinwand.dc());
    zeichne_gespeicherten_plot(kette, gdi, gdi.X_zoll(leinwand.breite()), gdi.Y_zoll(leinwand.hoehe()));
    return 0;
}
