/*
 * Reads the base layouts out of another document's image and merges them into the current one,
 * either replacing definitions of the same name or only adding new ones.
 */
#include "files/load_layouts.h"

#include "base/files.h"
#include "base/locks.h"
#include "base/messages/document.h"
#include "document/document.h"
#include "files/stored_layouts.h"
#include "layout/redisplay.h"

bool lade_absatzlayouts(const Pfad& name) {
    const Dateisperre sperre = zq_warte_und_sperre_datei_temporaer(name);
    // An unreadable file counts as empty, which fails to decode and gives the same message.
    const Bytes datei = lies_datei_falls_moeglich(name).value_or(Bytes());
    const auto layouts = lies_basislayouts(datei);
    if (!layouts) {
        gib_fehler_aus(Meldung::keine_absatzlayouts, name);
        return false;
    }
    uebernimm_basislayouts(*layouts, true);
    Set_file_changed();
    Set_all_changed_paginierung_ungueltig();
    format_and_show_all_visible();
    return true;
}

void ergaenze_basislayouts_aus(Bytesicht blockdatei) {
    if (const auto layouts = lies_basislayouts(blockdatei))
        uebernimm_basislayouts(*layouts, false);
}
