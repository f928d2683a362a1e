/*
 * Any bytes are examined as a metafile and then played onto a small canvas, whatever the
 * examination found.
 */
#include "platform/wmf.h"

#include "platform/canvas.h"
#include "seeds.h"
#include "support/environment.h"

std::vector<std::string> saat() {
    return wmf_saat();
}

extern "C" int LLVMFuzzerTestOneInput(const u8* daten, std::size_t laenge) {
    starte_qt_ohne_bildschirm();
    static Testumgebung umgebung;
    Leinwand leinwand(64, 48);
    untersuche_wmf({daten, laenge});
    spiele_wmf(leinwand.dc(), {daten, laenge}, leinwand.flaeche());
    return 0;
}
