// MORVEK.CFG. The program must start, type and paginate with whatever is accepted.
#include "base/files.h"
#include "document/config.h"
#include "platform/places.h"
#include "support/environment.h"
#include "support/program.h"

extern "C" int LLVMFuzzerTestOneInput(const u8* daten, std::size_t laenge) {
    starte_qt_ohne_bildschirm();
    static const Testumgebung umgebung;
    const Pfad datei = pfad_private() / "MORVEK.CFG";
    schreibe_datei(datei, {daten, laenge});
    lies_konfiguration();
    // The paths stay ours, so that nothing outside the test folder is touched.
    g_config.pfad_temp = g_config.pfad_texte = g_config.pfad_datenbank = testordner();
    g_config.offene_dokumente.clear();
    schreibe_konfiguration();

    Programm programm;
    programm.tippe("mfg\tx\n");
    programm.taste("F9");
    testboxen().hole();
    return 0;
}
