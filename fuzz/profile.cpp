// WIN.INI and SYSTEM.INI as SETUP finds them on the user's machine: what it writes must read back.
#include <cstdlib>

#include "base/files.h"
#include "seeds.h"
#include "setup/profile.h"
#include "support/environment.h"

// The second seed has blanks before and inside the brackets of a section and around an equals
// sign.
std::vector<std::string> saat() {
    return {
        "[windows]\r\nload=\r\n\r\n[Fonts]\r\nArial (TrueType)=ARIAL.FOT\r\n[Extensions]\r\ntxt=notepad.exe ^.txt\r\n",
        "[386Enh]\r\ndevice=*vpicd\r\n [ boot ]\r\nshell = progman.exe\r\n"};
}

extern "C" int LLVMFuzzerTestOneInput(const u8* daten, std::size_t laenge) {
    static const Testumgebung umgebung;
    const Pfad datei = testdatei("WIN.INI", Bytesicht{daten, laenge});
    lies_profil(datei, "Fonts", "Arial (TrueType)");
    schreibe_profil(datei, "Extensions", "MVK", "morvek ^.MVK");
    // The section is asked for in lower case and the key with a leading blank and in lower case,
    // so the entry just written must be found regardless of both.
    if (lies_profil(datei, "extensions", " mvk") != "morvek ^.MVK")
        std::abort();
    testdatei("SYSTEM.INI", Bytesicht{daten, laenge});
    erzeuge_eintrag_in_system_ini(testordner(), testordner());
    // The second call meets a file that already went through the first.
    erzeuge_eintrag_in_system_ini(testordner(), testordner());
    return 0;
}
