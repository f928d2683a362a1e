#include "mailmerge/data_file.h"

#include "support/environment.h"

extern "C" int LLVMFuzzerTestOneInput(const u8* daten, std::size_t laenge) {
    starte_qt_ohne_bildschirm();
    static Testumgebung umgebung;
    analysiere_steuerdatei(steuertext_aus_bytes({daten, laenge}));
    testboxen().hole();
    return 0;
}
