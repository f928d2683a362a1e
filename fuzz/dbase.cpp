#include "mailmerge/dbase/table.h"
#include "support/environment.h"

extern "C" int LLVMFuzzerTestOneInput(const u8* daten, std::size_t laenge) {
    starte_qt_ohne_bildschirm();
    static Testumgebung umgebung;
    const Pfad pfad = testdatei("fuzz.dbf", Bytesicht{daten, laenge});
    if (std::optional<DbfDatei> datei = DbfDatei::oeffne_dbf(pfad)) {
        DbaseTabelle tabelle(std::move(*datei), pfad);
        tabelle.suche("*x?", 1, Suchrichtung::vorwaerts);
        tabelle.werte(tabelle.saetze());
    }
    return 0;
}
