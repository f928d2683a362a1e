// A .CHM file is read, measured, drawn and hit-tested.

#include "chemistry/drawing.h"
#include "chemistry/storage.h"
#include "graphics/model/container.h"
#include "platform/canvas.h"
#include "support/environment.h"

extern "C" int LLVMFuzzerTestOneInput(const u8* daten, std::size_t groesse) {
    starte_qt_ohne_bildschirm();
    static const Testumgebung umgebung;
    const auto kette = entpacke_container({daten, groesse}, t_zeichnungsart::chemie);
    if (!kette)
        return 0;
    const t_chemieformel formel = lade_chemie(*kette);
    const Chemieraster raster(formel.formelgroesse);
    Leinwand leinwand(200, 200);
    TGdi gdi;
    gdi.mache_dc_fuer_zq_gdi_bekannt(leinwand.dc());
    for (Zeichenkontext kontext : {Zeichenkontext(gdi), Zeichenkontext(gdi, {}, klickrechteck({50, 50}))})
        Chemiezeichner(kontext, raster).interpretiere_chemie(formel.objekte);
    speichere_chemie(formel.objekte, formel.formelgroesse, ausdehnung_von(formel.objekte, raster).ende());
    return 0;
}
