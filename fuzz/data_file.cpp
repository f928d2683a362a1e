/*
 * Any bytes are converted to text and parsed as a data file; the seed mixes comments, semicolons,
 * commas, tabs, quoted fields and an empty one.
 */
#include "mailmerge/data_file.h"

#include "seeds.h"
#include "support/environment.h"

std::vector<std::string> saat() {
    return {"! Kommentar\n\nName;Vorname,Ort\r\n\"M\x81ller, Hans\"\tHans\tK\x94ln\r\nMeier\tErna\t\"\"\n!x"};
}

extern "C" int LLVMFuzzerTestOneInput(const u8* daten, std::size_t laenge) {
    starte_qt_ohne_bildschirm();
    static Testumgebung umgebung;
    analysiere_steuerdatei(steuertext_aus_bytes({daten, laenge}));
    testboxen().hole();
    return 0;
}
