/*
 * Keeps the recent list inside g_config and opens documents through the dispatcher's load command.
 */
#include "app/recent_files.h"

#include <algorithm>

#include "base/file_kinds.h"
#include "base/messages/commands.h"
#include "document/config.h"
#include "edit/dispatcher.h"
#include "platform/file_system.h"

void add_pick_liste(const Pfad& name) {
    std::vector<Pfad>& liste = g_config.pick_liste;
    if (ist_interner_name(name) || !passt_in_konfiguration(name) || std::ranges::count(liste, name) > 0)
        return;
    liste.insert(liste.begin(), name);
    // Cutting after the insert drops the entry at the back, the oldest, once the list is full.
    liste.resize(std::min(liste.size(), c_max_pick_liste));
}

void remove_pick_liste(const Pfad& name) {
    std::erase(g_config.pick_liste, name);
}

void lade_aus_pick_liste(const Pfad& name) {
    if (!dokument_vorhanden(name) || lade_dokument(name))
        remove_pick_liste(name);
}

bool dokument_vorhanden(const Pfad& name) {
    if (datei_existiert(name))
        return true;
    gib_fehler_aus(Meldung::dokument_existiert_nicht, name);
    return false;
}

bool lade_dokument(const Pfad& name) {
    // ex() gets no argument, so the name has to be in g_ex before the call; success is read from
    // g_ex afterwards.
    g_ex.dateiname = name;
    ex(t_kommando::laden);
    return !g_ex.abgebrochen;
}
