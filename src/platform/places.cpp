#include "platform/places.h"

#include <cstdlib>
#include <filesystem>
#include <utility>

#include "platform/file_system.h"

namespace {

Pfad l_programmordner;
Pfad l_arbeitsordner;

// Relative paths in these variables count as unset.
Pfad aus_umgebung(const char* variable, const Pfad& sonst) {
    const char* wert = std::getenv(variable);
    return wert && *wert == '/' ? Pfad(wert) : sonst;
}

Pfad angelegt(const Pfad& ordner) {
    erzeuge_pfad(ordner);
    return ordner;
}

}  // namespace

Pfad pfad_morvek() {
    if (l_programmordner.empty())
        l_programmordner = folge_links(Pfad("/proc/self/exe")).ordner();
    return l_programmordner;
}

void ersetze_pfad_morvek(const Pfad& ordner) {
    l_programmordner = ordner;
}

Pfad pfad_heimat() {
    return aus_umgebung("HOME", Pfad("/"));
}

Pfad pfad_private() {
    return angelegt(aus_umgebung("XDG_CONFIG_HOME", pfad_heimat() / ".config") / "morvek");
}

Pfad pfad_benutzerdaten() {
    return aus_umgebung("XDG_DATA_HOME", pfad_heimat() / ".local/share");
}

Pfad pfad_system_temporaer() {
    return aus_umgebung("TMPDIR", Pfad("/tmp"));
}

Pfad standardordner(std::string_view name) {
    const Pfad installiert = datei_im_ordner(pfad_morvek(), name);
    return ist_beschreibbarer_ordner(installiert) ? installiert : angelegt(pfad_benutzerdaten() / "morvek" / name);
}

bool lege_arbeitsordner_an(const Pfad& basis) {
    if (!l_arbeitsordner.empty())
        return true;
    std::string vorlage = (basis.absolut() / "morvek-XXXXXX").utf8();
    if (!mkdtemp(vorlage.data()))
        return false;
    l_arbeitsordner = Pfad(vorlage);
    return true;
}

Pfad arbeitsdatei(std::string_view name) {
    // A cleaner of the temporary folder may have removed ours during a long run.
    if (!l_arbeitsordner.empty() && !ist_ordner(l_arbeitsordner)) {
        const Pfad basis = std::exchange(l_arbeitsordner, {}).ordner();
        lege_arbeitsordner_an(basis);
    }
    if (!lege_arbeitsordner_an(pfad_system_temporaer()) && !lege_arbeitsordner_an(pfad_private()))
        return pfad_private() / name;
    return l_arbeitsordner / name;
}

bool ist_arbeitsdatei(const Pfad& datei) {
    return !l_arbeitsordner.empty() && datei.ordner() == l_arbeitsordner / "";
}

void entferne_arbeitsordner() {
    std::error_code ignoriert;
    if (!l_arbeitsordner.empty())
        std::filesystem::remove_all(std::exchange(l_arbeitsordner, {}).utf8(), ignoriert);
}
