// Any bytes as the data block of a graphic in a document; the first byte chooses kind, version and packing.
#include "graphics/display.h"
#include "graphics/graphics.h"
#include "layout/gdi.h"
#include "platform/canvas.h"
#include "support/environment.h"

extern "C" int LLVMFuzzerTestOneInput(const u8* daten, std::size_t laenge) {
    starte_qt_ohne_bildschirm();
    static const Testumgebung umgebung;
    Init_graphik();
    if (laenge == 0)
        return 0;

    const t_systemgrafik_header kopf{.art = static_cast<t_art_der_graphik>(daten[0] & 7),
                                     .version = static_cast<u8>(daten[0] & 8 ? 4 : 5),
                                     .ungepackt = (daten[0] & 16) != 0};
    Leinwand leinwand(200, 100);
    TGdi gdi;
    gdi.mache_dc_fuer_zq_gdi_bekannt(leinwand.dc());
    baue_grafik_auf({kodiere(kopf), Bytes(daten + 1, daten + laenge)}, gdi, 22600, 11300);
    return 0;
}
