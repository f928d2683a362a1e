#include "edit/commands/temp_path.h"

#include "base/messages/commands.h"
#include "document/config.h"
#include "platform/file_system.h"
#include "platform/places.h"

void Teste_tempumgebung() {
    constexpr i64 c_mindestplatz = 128 * 1024;
    const auto weiche_aus = [](t_meldung grund) {
        gib_fehler_aus(grund, g_config.pfad_temp);
        g_config.pfad_temp = pfad_private();
    };
    if (!ist_ordner(g_config.pfad_temp))
        weiche_aus(Meldung::temppfad_fehlt);
    if (const i64 frei = zq_diskfree(g_config.pfad_temp); frei >= 0 && frei < c_mindestplatz)
        weiche_aus(Meldung::temppfad_voll);
}
