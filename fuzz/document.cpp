// Native files of all versions, plain text, and Word and Write documents.
#include "support/environment.h"
#include "support/loaded_document.h"

extern "C" int LLVMFuzzerTestOneInput(const u8* daten, std::size_t groesse) {
    starte_qt_ohne_bildschirm();
    static const Testumgebung umgebung;
    benutze_datei({daten, groesse});
    testboxen().hole();
    return 0;
}
