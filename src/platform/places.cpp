#include "platform/places.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/file_system.h"

namespace {

Pfad l_programmordner;
Pfad l_arbeitsordner;
int l_ordnersperre = -1;  // held on the lock file in the work folder for as long as the folder is ours

constexpr std::string_view c_arbeitsordner = "morvek-";
constexpr const char* c_sperrdatei = ".lock";

// Exactly what mkdtemp makes of our template.
bool ist_arbeitsordnername(std::string_view name) {
    const auto zufaellig = [](char zeichen) {
        return (zeichen >= '0' && zeichen <= '9') || (zeichen >= 'A' && zeichen <= 'Z') ||
               (zeichen >= 'a' && zeichen <= 'z');
    };
    return name.size() == c_arbeitsordner.size() + 6 && name.starts_with(c_arbeitsordner) &&
           std::ranges::all_of(name.substr(c_arbeitsordner.size()), zufaellig);
}

// Opens the lock file of a work folder and locks it; -1 if that fails or somebody holds it. A folder without one is
// not known to be ours, nor known to be unused: the user's own, or one of a program that takes no lock.
int sperre_arbeitsordner(int ordner) {
    const int sperre = ::openat(ordner, c_sperrdatei, O_RDWR | O_NOFOLLOW | O_CLOEXEC);
    if (sperre >= 0 && ::flock(sperre, LOCK_EX | LOCK_NB) == 0)
        return sperre;
    if (sperre >= 0)
        ::close(sperre);
    return -1;
}

// The files of the folder but its lock file; none if it holds anything else, which this program never puts there.
std::optional<std::vector<std::string>> arbeitsdateien_in(int ordner) {
    DIR* liste = ::fdopendir(::dup(ordner));
    if (!liste)
        return std::nullopt;
    ::rewinddir(liste);  // the copy shares its place with the descriptor, which an earlier listing has moved
    std::vector<std::string> namen;
    bool nur_dateien = true;
    while (const dirent* eintrag = ::readdir(liste)) {
        const std::string name = eintrag->d_name;
        struct stat status {};
        if (name == "." || name == ".." || name == c_sperrdatei)
            continue;
        nur_dateien = nur_dateien && ::fstatat(ordner, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
                      (S_ISREG(status.st_mode) || S_ISLNK(status.st_mode));
        namen.push_back(name);
    }
    ::closedir(liste);
    return nur_dateien ? std::optional(std::move(namen)) : std::nullopt;
}

// A work folder of ours whose lock nobody holds is what a program that was killed has left behind. A folder of
// another user is never touched, nor one on a file system that cannot tell for sure whether it is held.
void entferne_verlassenen_arbeitsordner(int basis, const std::string& name) {
    struct stat status {};
    const int ordner = ::openat(basis, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (ordner < 0)
        return;
    // Made by mkdtemp, and never opened to others: a folder of that name but of another kind is somebody's own.
    if (::fstat(ordner, &status) == 0 && status.st_uid == ::geteuid() && (status.st_mode & 07777) == 0700 &&
        arbeitsdateien_in(ordner)) {
        if (const int sperre = sperre_arbeitsordner(ordner); sperre >= 0) {
            if (const std::optional<std::vector<std::string>> dateien = arbeitsdateien_in(ordner)) {
                // Links are removed, not followed.
                for (const std::string& datei : *dateien)
                    ::unlinkat(ordner, datei.c_str(), 0);
                // A program that makes this folder just now makes a new lock file, which keeps the folder.
                ::unlinkat(ordner, c_sperrdatei, 0);
                ::unlinkat(basis, name.c_str(), AT_REMOVEDIR);
            }
            ::close(sperre);
        }
    }
    ::close(ordner);
}

void entferne_verlassene_arbeitsordner(const Pfad& basis) {
    const int ordner = ::open(basis.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (ordner < 0)
        return;
    std::vector<std::string> namen;
    if (DIR* liste = ::fdopendir(::dup(ordner))) {
        while (const dirent* eintrag = ::readdir(liste))
            if (ist_arbeitsordnername(eintrag->d_name) && l_arbeitsordner != basis / eintrag->d_name)
                namen.emplace_back(eintrag->d_name);
        ::closedir(liste);
    }
    for (const std::string& name : namen)
        entferne_verlassenen_arbeitsordner(ordner, name);
    ::close(ordner);
}

// Makes a work folder below `basis` and takes its lock. The lock file is made in the new folder, which a program
// that cleans up at the same moment may be removing: then it is made anew under another name.
bool mache_arbeitsordner(const Pfad& basis) {
    constexpr int hoechstens_versuche = 8;
    for (int versuch = 0; versuch < hoechstens_versuche; ++versuch) {
        std::string vorlage = (basis / (std::string(c_arbeitsordner) + "XXXXXX")).utf8();
        if (!mkdtemp(vorlage.data()))
            return false;
        const Pfad ordner(vorlage);
        const int sperre = ::open((ordner / c_sperrdatei).c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (sperre < 0)
            continue;
        // Where the file system has no locks the folder is used without one, and nobody removes it.
        const bool frei = ::flock(sperre, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
        struct stat offen {};
        struct stat benannt {};
        if (frei && ::fstat(sperre, &offen) == 0 && ::lstat((ordner / c_sperrdatei).c_str(), &benannt) == 0 &&
            offen.st_ino == benannt.st_ino && offen.st_dev == benannt.st_dev) {
            l_arbeitsordner = ordner;
            l_ordnersperre = sperre;
            return true;
        }
        ::close(sperre);
    }
    return false;
}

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
    if (!mache_arbeitsordner(basis.absolut()))
        return false;
    entferne_verlassene_arbeitsordner(basis.absolut());
    return true;
}

Pfad arbeitsdatei(std::string_view name) {
    // A cleaner of the temporary folder may have removed ours during a long run.
    if (!l_arbeitsordner.empty() && !ist_ordner(l_arbeitsordner)) {
        const Pfad basis = l_arbeitsordner.ordner();
        entferne_arbeitsordner();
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
    if (l_ordnersperre >= 0)
        ::close(std::exchange(l_ordnersperre, -1));
}
