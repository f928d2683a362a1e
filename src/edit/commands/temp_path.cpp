#include "edit/commands/temp_path.h"

#include "base/messages/commands.h"
#include "document/config.h"
#include "platform/file_system.h"
#include "platform/places.h"

namespace {

// Where the settings folder itself cannot be written (a home folder that may only be read), the work files go to the
// system's temporary folder, and the message names that one.
void weiche_aus(t_meldung grund) {
    const Pfad ersatz = pfad_private();
    if (ist_beschreibbarer_ordner(ersatz)) {
        gib_fehler_aus(grund, g_config.pfad_temp);
        g_config.pfad_temp = ersatz;
        return;
    }
    const std::string text = txt(grund, g_config.pfad_temp);
    const std::string_view windows_verzeichnis = "Es wird das Windows-Verzeichnis verwendet."_t;
    gib_fehler_aus(text.substr(0, text.rfind(windows_verzeichnis)) + "Es wird das Verzeichnis\n\"" +
                   pfad_system_temporaer().text() + "\"\nverwendet.");
    g_config.pfad_temp = pfad_system_temporaer();
}

}  // namespace

void Teste_tempumgebung() {
    constexpr i64 c_mindestplatz = 128 * 1024;
    if (!ist_ordner(g_config.pfad_temp))
        weiche_aus(Meldung::temppfad_fehlt);
    if (const i64 frei = zq_diskfree(g_config.pfad_temp); frei >= 0 && frei < c_mindestplatz)
        weiche_aus(Meldung::temppfad_voll);
}
