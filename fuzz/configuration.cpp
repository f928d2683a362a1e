// MORVEK.CFG. The program must start, type and paginate with whatever is accepted.
#include "base/files.h"
#include "document/config.h"
#include "platform/places.h"
#include "seeds.h"
#include "support/environment.h"
#include "support/program.h"

// The configuration that the program writes, with its defaults and with documents open.
std::vector<std::string> saat() {
    starte_qt_ohne_bildschirm();
    const Testumgebung umgebung;
    schreibe_konfiguration();
    std::vector<std::string> dateien{dateiinhalt(pfad_private() / "MORVEK.CFG")};
    g_config.offene_dokumente = {testordner() / "BRIEF.MVK", testordner() / "NEU_1.MVK"};
    schreibe_konfiguration();
    dateien.push_back(dateiinhalt(pfad_private() / "MORVEK.CFG"));
    return dateien;
}

extern "C" int LLVMFuzzerTestOneInput(const u8* daten, std::size_t laenge) {
    starte_qt_ohne_bildschirm();
    static const Testumgebung umgebung;
    const Pfad datei = pfad_private() / "MORVEK.CFG";
    std::ignore = schreibe_datei(datei, {daten, laenge});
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
