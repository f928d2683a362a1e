// A .CHM file is read, measured, drawn and hit-tested.

#include "chemistry/drawing.h"
#include "chemistry/storage.h"
#include "graphics/model/container.h"
#include "platform/canvas.h"
#include "seeds.h"
#include "support/environment.h"

// The seed holds a ring, a group made of a wavy bond and an ellipse, an arc, an electron label, a
// 3D object and a text, all at the same point. They are stored with formula size 12 and packed in
// the same container that the target unpacks.
std::vector<std::string> saat() {
    const t_rasterpunkt ort{{6, 128}, {8}};
    const t_chemiekette objekte{{t_ring{ort, 0x2A, 0x7E, 5}},
                                als_gruppe(t_chemiekette{{t_bindung{ort, 3, t_bindungsart::welle}},
                                                         {t_kreis{ort, 3, t_kreis_ellipse_art::ellipse}}}),
                                {t_bogen_datum{ort, {{2}, {1}}}},
                                {t_elektronen{ort, {'C', 'l'}, 30, 45}},
                                {t_chemie_3d{ort, 60, 126, 1}},
                                {t_chemie_text{ort, {{'H', 0x80}, {'2', 0x81}}}}};
    return {
        std::string(als_text(packe_container(speichere_chemie(objekte, 12, {1, 2}), t_zeichnungsart::chemie).value()))};
}

extern "C" int LLVMFuzzerTestOneInput(const u8* daten, std::size_t groesse) {
    starte_qt_ohne_bildschirm();
    static const Testumgebung umgebung;
    const auto kette = entpacke_container({daten, groesse}, t_zeichnungsart::chemie);
    // Bytes that do not unpack as a chemistry container end the run here.
    if (!kette)
        return 0;
    const t_chemieformel formel = lade_chemie(*kette);
    const Chemieraster raster(formel.formelgroesse);
    Leinwand leinwand(200, 200);
    TGdi gdi;
    gdi.mache_dc_fuer_zq_gdi_bekannt(leinwand.dc());
    // Both passes interpret the same objects. The second context also carries a click rectangle
    // made from (50, 50), which turns the drawing run into a hit test.
    for (Zeichenkontext kontext : {Zeichenkontext(gdi), Zeichenkontext(gdi, {}, klickrechteck({50, 50}))})
        Chemiezeichner(kontext, raster).interpretiere_chemie(formel.objekte);
    // Storing again takes the extent from the loaded objects, not from the file.
    speichere_chemie(formel.objekte, formel.formelgroesse, ausdehnung_von(formel.objekte, raster).ende());
    return 0;
}
