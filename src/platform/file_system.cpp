/*
 * Puts questions about paths to the kernel through stat, access and statfs, and reports failure in
 * the return value. The lookups build on one another: finde_gespeicherten_pfad walks a stored path
 * step by step with datei_im_ordner, which searches what liste_ordner delivers. Free space and
 * drive kind are asked of the nearest existing path, so they also work for a file still to be
 * created. No state is kept, so an answer holds only for the moment of the call.
 */
#include "platform/file_system.h"

#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QRegularExpression>
#include <filesystem>
#include <fstream>

#include "platform/qt_text.h"

namespace fs = std::filesystem;

namespace {

// stat follows links, so a link whose target is gone counts as absent, and so does a path that may
// not be searched.
std::optional<struct stat> status_von(const Pfad& pfad) {
    struct stat status {};
    return ::stat(pfad.c_str(), &status) == 0 ? std::optional(status) : std::nullopt;
}

Pfad ordner_von(const Pfad& datei) {
    return datei.absolut().ordner();
}

// The path itself, or the nearest folder above it that exists.
Pfad naechster_vorhandener(const Pfad& pfad) {
    fs::path vorhanden = pfad.absolut().utf8();
    // Ends at "/" at the latest, which has no relative part. If only /a exists, /a/b/c is cut to
    // /a/b and then to /a.
    while (vorhanden.has_relative_path() && !datei_existiert(Pfad(vorhanden.native())))
        vorhanden = vorhanden.parent_path();
    return Pfad(vorhanden.native());
}

// A partition has the flag on the device above it.
bool ist_wechseldatentraeger(dev_t geraet) {
    // The entry is a link into the device tree, and ".." is resolved behind it: from a partition
    // it leads to the whole disk. A file that does not exist yields end-of-file, which is not '1'.
    const std::string ordner = "/sys/dev/block/" + std::to_string(major(geraet)) + ":" + std::to_string(minor(geraet));
    return std::ifstream(ordner + "/removable").get() == '1' || std::ifstream(ordner + "/../removable").get() == '1';
}

}  // namespace

bool datei_existiert(const Pfad& pfad) {
    return status_von(pfad).has_value();
}

bool ist_normale_datei(const Pfad& pfad) {
    const auto status = status_von(pfad);
    return status && S_ISREG(status->st_mode);
}

bool ist_ordner(const Pfad& pfad) {
    const auto status = status_von(pfad);
    return status && S_ISDIR(status->st_mode);
}

bool ist_lesbar(const Pfad& pfad) {
    return ::access(pfad.c_str(), R_OK) == 0;
}

bool ist_beschreibbarer_ordner(const Pfad& ordner) {
    // A new entry in a folder takes the right to search it as well as the right to write.
    return ist_ordner(ordner) && ::access(ordner.c_str(), W_OK | X_OK) == 0;
}

bool is_read_only(const Pfad& datei) {
    if (datei_existiert(datei) && ::access(datei.c_str(), W_OK) != 0)
        return true;
    // Saving needs room for a sibling file.
    const Pfad ordner = ordner_von(folge_links(datei));
    // A folder that does not exist is not reported as read-only. Links were followed first because
    // the sibling is made beside the real file, not beside the link.
    return ist_ordner(ordner) && !ist_beschreibbarer_ordner(ordner);
}

bool ist_dieselbe_datei(const Pfad& a, const Pfad& b) {
    const auto status_a = status_von(a);
    const auto status_b = status_von(b);
    // Device and inode also agree for hard links and for paths through different symbolic links.
    if (status_a && status_b)
        return status_a->st_dev == status_b->st_dev && status_a->st_ino == status_b->st_ino;
    if (status_a || status_b || a.empty() || b.empty())
        return false;
    std::error_code ignoriert;
    // The second test catches one folder reached by two routes. If a folder is missing, equivalent
    // only sets the error code and the answer is false.
    return a.absolut() == b.absolut() ||
           (a.dateiname() == b.dateiname() && fs::equivalent(ordner_von(a).utf8(), ordner_von(b).utf8(), ignoriert));
}

Pfad folge_links(const Pfad& pfad) {
    // The limit ends a circle such as a -> b -> a.
    constexpr int hoechste_tiefe = 40;
    Pfad ziel = pfad;
    for (int tiefe = 0; tiefe < hoechste_tiefe; ++tiefe) {
        std::error_code kein_link;
        const fs::path verweis = fs::read_symlink(ziel.utf8(), kein_link);
        // The normal way out: reading a link fails on an ordinary file and on a missing one.
        if (kein_link)
            break;
        // A relative target counts from the folder that holds the link, not from the working
        // folder.
        ziel = ziel.ordner() / verweis.native();
    }
    return ziel;
}

std::optional<Ordnereintrag> liefere_eintrag(const Pfad& pfad) {
    struct stat status {};
    if (::lstat(pfad.c_str(), &status) != 0)
        return std::nullopt;
    const bool ist_link = S_ISLNK(status.st_mode);
    // The second call overwrites the link's own data, so size, time and kind are those of the
    // target. A dangling link gives no entry and is thus missing from liste_ordner too.
    if (ist_link && ::stat(pfad.c_str(), &status) != 0)
        return std::nullopt;
    return Ordnereintrag{pfad, S_ISDIR(status.st_mode), ist_link, status.st_size, status.st_mtime};
}

std::vector<Ordnereintrag> liste_ordner(const Pfad& ordner) {
    std::vector<Ordnereintrag> eintraege;
    std::error_code fehler;
    // An empty path lists the working folder, but the entries are still built from `ordner`. An
    // error while reading ends the loop and keeps what was found so far.
    for (fs::directory_iterator stelle(ordner.empty() ? "." : ordner.utf8(), fehler), ende; !fehler && stelle != ende;
         stelle.increment(fehler))
        if (auto eintrag = liefere_eintrag(ordner / stelle->path().filename().native()))
            eintraege.push_back(std::move(*eintrag));
    std::ranges::sort(eintraege, {}, &Ordnereintrag::pfad);
    return eintraege;
}

bool passt_zur_maske(const Pfad& name, const Pfad& maske) {
    if (maske.utf8() == "*.*")
        return true;
    const QString text = zu_qt(name).toCaseFolded();
    const QString muster = zu_qt(maske).toCaseFolded();
    // On a mismatch the last "*" takes one character more.
    qsizetype m = 0, t = 0, hinter_stern = -1, stern_ende = 0;
    // "a*b" against "abxb": the star first takes nothing and "b" matches, but "x" is left over.
    // The star then grows to "b" and to "bx", after which the last "b" fits. Going back to the
    // last star is enough; earlier ones need no second try.
    while (t < text.size()) {
        if (m < muster.size() && muster[m] == u'*') {
            hinter_stern = ++m;
            stern_ende = t;
        } else if (m < muster.size() && (muster[m] == u'?' || muster[m] == text[t])) {
            ++m;
            ++t;
        } else if (hinter_stern >= 0) {
            m = hinter_stern;
            t = ++stern_ende;
        } else {
            return false;
        }
    }
    // The text is used up, so what remains of the mask may only be stars, which match nothing as
    // well.
    return std::all_of(muster.begin() + m, muster.end(), [](QChar zeichen) { return zeichen == u'*'; });
}

Pfad datei_im_ordner(const Pfad& ordner, std::string_view name) {
    Pfad genau = ordner / name;
    if (datei_existiert(genau))
        return genau;
    const QString gesucht = zu_qt(Pfad(name));
    for (const Ordnereintrag& eintrag : liste_ordner(ordner))
        if (zu_qt(eintrag.pfad.dateiname()).compare(gesucht, Qt::CaseInsensitive) == 0)
            return eintrag.pfad;
    return genau;
}

Pfad finde_gespeicherten_pfad(std::string_view gespeichert, const Pfad& ordner) {
    if (gespeichert.empty())
        return {};
    // DOS paths are in code page 1252, ours in UTF-8.
    const bool ist_utf8 = QByteArrayView(gespeichert.data(), std::ssize(gespeichert)).isValidUtf8();
    const Pfad pfad = ist_utf8 ? Pfad(gespeichert) : Pfad::aus_text(gespeichert);
    Pfad woertlich = ordner / pfad;
    if (datei_existiert(woertlich))
        return woertlich;

    // "C:\DATEN\Brief.txt" becomes "/DATEN/Brief.txt" and is sought from the root; without a
    // leading separator the search starts in `ordner`. A step that finds no entry keeps the name
    // as given, so the check after the loop fails.
    const QString ohne_laufwerk = zu_qt(pfad).replace(u'\\', u'/').remove(QRegularExpression("^[A-Za-z]:"));
    Pfad gefunden = ohne_laufwerk.startsWith(u'/') ? Pfad("/") : ordner;
    for (const QString& name : ohne_laufwerk.split(u'/', Qt::SkipEmptyParts))
        gefunden = datei_im_ordner(gefunden, name.toStdString());
    if (datei_existiert(gefunden))
        return gefunden;

    const Pfad daneben = datei_im_ordner(ordner, gefunden.dateiname().utf8());
    return ist_normale_datei(daneben) ? daneben : woertlich;
}

bool erzeuge_pfad(const Pfad& ordner) {
    std::error_code ignoriert;
    fs::create_directories(ordner.utf8(), ignoriert);
    // The state afterwards decides, so a folder that was already there counts as success.
    return ist_ordner(ordner);
}

i64 zq_diskfree(const Pfad& pfad) {
    constexpr i64 frei_im_netzwerk = 100 * 1024 * 1024;  // servers often report nonsense
    if (ist_netzwerk(pfad))
        return frei_im_netzwerk;
    struct statfs dateisystem {};
    if (::statfs(naechster_vorhandener(pfad).c_str(), &dateisystem) != 0)
        return -1;
    // Counts the blocks open to ordinary users, and widens before multiplying so that large disks
    // do not overflow.
    return static_cast<i64>(dateisystem.f_bavail) * dateisystem.f_bsize;
}

t_laufwerksart laufwerksart(const Pfad& pfad) {
    const Pfad vorhanden = naechster_vorhandener(pfad);
    struct statfs dateisystem {};
    const auto status = status_von(vorhanden);
    if (!status || ::statfs(vorhanden.c_str(), &dateisystem) != 0)
        return t_laufwerksart::unbekannt;
    // The field is signed and its width depends on the platform. As 32 unsigned bits it compares
    // correctly with magic numbers whose top bit is set, such as that of CIFS.
    switch (static_cast<u32>(dateisystem.f_type)) {
    case NFS_SUPER_MAGIC:
    case SMB_SUPER_MAGIC:
    case SMB2_SUPER_MAGIC:
    case CIFS_SUPER_MAGIC:
    case AFS_SUPER_MAGIC:
    case CEPH_SUPER_MAGIC:
    case CODA_SUPER_MAGIC:
    case NCP_SUPER_MAGIC:
        return t_laufwerksart::netzwerk;
    case ISOFS_SUPER_MAGIC:
    case UDF_SUPER_MAGIC:
        return t_laufwerksart::cd_rom;
    case TMPFS_MAGIC:
    case RAMFS_MAGIC:
        return t_laufwerksart::ram_disk;
    default:
        return ist_wechseldatentraeger(status->st_dev) ? t_laufwerksart::diskette : t_laufwerksart::fest;
    }
}

bool ist_netzwerk(const Pfad& pfad) {
    return laufwerksart(pfad) == t_laufwerksart::netzwerk;
}
