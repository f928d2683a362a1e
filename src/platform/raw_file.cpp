#include "platform/raw_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QString>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <utility>

namespace fs = std::filesystem;

namespace {

int l_offene = 0;

int fehler_von(long ergebnis) {
    return ergebnis < 0 ? errno : 0;
}

int modus_fuer(Zugriff zugriff) {
    switch (zugriff) {
    case Zugriff::lesen:
        return O_RDONLY;
    case Zugriff::aendern:
        return O_RDWR;
    case Zugriff::neu:
        return O_RDWR | O_CREAT | O_TRUNC;
    case Zugriff::exklusiv:
        return O_RDWR | O_CREAT | O_EXCL;
    case Zugriff::sperre:
        return O_RDWR | O_CREAT | O_NOFOLLOW;
    case Zugriff::halten:
        return O_RDWR | O_NOFOLLOW;
    }
    return O_RDONLY;
}

// 64 random bits in base 36, written with leading zeros so that every sibling's name has the same length.
constexpr std::size_t c_zufallslaenge = 13;
constexpr std::string_view c_groesster_zufall = "3w5e11264sgsf";  // 2^64 - 1

// Names are at most 255 bytes. One that leaves no room for the rest is cut short, at the start of a character, and a
// hash of the whole name takes the place of its end. A cut form is longer than any name that stays whole, so no two
// documents share a prefix.
std::string nachbarpraefix(const Pfad& datei) {
    constexpr std::size_t platz = 255 - 8 - 1 - c_zufallslaenge;  // ".morvek-", "~" and the random part
    constexpr std::size_t hashlaenge = 1 + 32;                    // "#" and 128 bits in hex
    constexpr std::size_t ganz = platz - hashlaenge;
    std::string name = datei.dateiname().utf8();
    if (name.size() > ganz) {
        const QByteArray hash =
            QCryptographicHash::hash(QByteArrayView(name.data(), std::ssize(name)), QCryptographicHash::Sha256);
        std::size_t ende = ganz;
        while (ende > ganz - 3 && (static_cast<u8>(name[ende]) & 0xC0) == 0x80)
            --ende;
        name.resize(ende);
        name += '#' + hash.first(16).toHex().toStdString();
    }
    return ".morvek-" + name + "~";
}

// Exactly what `temporaerer_nachbar` makes: a look-alike of another length or beyond the range is somebody's own.
bool ist_zufallsteil(std::string_view rest) {
    const auto in_basis_36 = [](char zeichen) {
        return (zeichen >= '0' && zeichen <= '9') || (zeichen >= 'a' && zeichen <= 'z');
    };
    // With digits before letters, equal lengths compare as their numbers.
    return rest.size() == c_zufallslaenge && std::ranges::all_of(rest, in_basis_36) && rest <= c_groesster_zufall;
}

// 0 for a regular file; what stands there otherwise. A file that is not there yet is for the open to judge.
int art_von(const struct stat& status) {
    if (S_ISREG(status.st_mode))
        return 0;
    return S_ISDIR(status.st_mode) ? EISDIR : c_keine_normale_datei;
}

bool nur_fuer_dateien(Zugriff zugriff) {
    return zugriff != Zugriff::sperre && zugriff != Zugriff::halten;
}

}  // namespace

Rohdatei::Rohdatei(Rohdatei&& andere) noexcept : m_deskriptor(std::exchange(andere.m_deskriptor, -1)) {}

Rohdatei& Rohdatei::operator=(Rohdatei&& andere) noexcept {
    if (this != &andere) {
        schliesse();
        m_deskriptor = std::exchange(andere.m_deskriptor, -1);
    }
    return *this;
}

int Rohdatei::oeffne(const Pfad& datei, Zugriff zugriff) {
    schliesse();
    // A device is not even opened, since opening some does something; a pipe that turns up meanwhile is refused
    // after the opening, which does not wait for it.
    struct stat status {};
    if (nur_fuer_dateien(zugriff) && ::stat(datei.c_str(), &status) == 0)
        if (const int fehler = art_von(status))
            return fehler;
    constexpr int immer = O_CLOEXEC | O_NONBLOCK;  // a named pipe must not stall the program
    m_deskriptor = ::open(datei.c_str(), modus_fuer(zugriff) | immer, 0666);
    if (offen() && nur_fuer_dateien(zugriff) && ::fstat(m_deskriptor, &status) == 0)
        if (const int fehler = art_von(status)) {
            ::close(std::exchange(m_deskriptor, -1));
            return fehler;
        }
    // Another user's lock file is not writable for us, but can still be locked.
    if (!offen() && (zugriff == Zugriff::sperre || zugriff == Zugriff::halten))
        m_deskriptor = ::open(datei.c_str(), O_RDONLY | O_NOFOLLOW | immer);
    l_offene += offen();
    return fehler_von(m_deskriptor);
}

int Rohdatei::schliesse() {
    if (!offen())
        return 0;
    --l_offene;
    return fehler_von(::close(std::exchange(m_deskriptor, -1)));
}

int Rohdatei::schliesse_schreibend() {
    const int halter = ::dup(m_deskriptor);  // shares the open file and so its lock
    if (halter < 0)
        return errno;
    return fehler_von(::close(std::exchange(m_deskriptor, halter)));
}

int Rohdatei::lies(i64 position, std::size_t anzahl, Bytes& ziel) const {
    i64 groesse = 0;
    if (const int fehler = miss(groesse))
        return fehler;
    ziel.resize(std::min<u64>(anzahl, std::max<i64>(groesse - position, 0)));
    for (std::size_t gelesen = 0; gelesen < ziel.size();) {
        const ssize_t teil = ::pread(m_deskriptor, &ziel[gelesen], ziel.size() - gelesen, position + gelesen);
        if (teil > 0)
            gelesen += teil;
        else if (teil == 0)
            ziel.resize(gelesen);
        else if (errno != EINTR)
            return errno;
    }
    return 0;
}

int Rohdatei::schreibe(i64 position, Bytesicht inhalt) const {
    for (std::size_t geschrieben = 0; geschrieben < inhalt.size();) {
        const ssize_t teil =
            ::pwrite(m_deskriptor, &inhalt[geschrieben], inhalt.size() - geschrieben, position + geschrieben);
        if (teil > 0)
            geschrieben += teil;
        else if (teil == 0)
            return ENOSPC;
        else if (errno != EINTR)
            return errno;
    }
    return 0;
}

int Rohdatei::sichere() const {
    const int fehler = fehler_von(::fsync(m_deskriptor));
    return fehler == EINVAL || fehler == ENOTSUP ? 0 : fehler;  // the file system has nothing to flush
}

int Rohdatei::miss(i64& groesse) const {
    struct stat status {};
    if (::fstat(m_deskriptor, &status) != 0)
        return errno;
    groesse = status.st_size;
    return S_ISDIR(status.st_mode) ? EISDIR : 0;
}

void Rohdatei::uebernimm_rechte_von(const Pfad& vorbild) const {
    struct stat status {};
    if (::stat(vorbild.c_str(), &status) != 0)
        return;
    // Only root may keep the owner, but a member may keep the group.
    if (::fchown(m_deskriptor, status.st_uid, status.st_gid) != 0)
        std::ignore = ::fchown(m_deskriptor, static_cast<uid_t>(-1), status.st_gid);
    ::fchmod(m_deskriptor, status.st_mode & 07777);
}

bool Rohdatei::sperre() const {
    return fehler_von(::flock(m_deskriptor, LOCK_EX | LOCK_NB)) != EWOULDBLOCK;
}

bool Rohdatei::sperre_gewiss() const {
    return ::flock(m_deskriptor, LOCK_EX | LOCK_NB) == 0;
}

bool Rohdatei::ist_anderswo_gesperrt() const {
    if (fehler_von(::flock(m_deskriptor, LOCK_SH | LOCK_NB)) == EWOULDBLOCK)
        return true;
    ::flock(m_deskriptor, LOCK_UN);
    return false;
}

void Rohdatei::teile_mit_ordnergruppe(const Pfad& ordner) const {
    struct stat datei {};
    struct stat geteilt {};
    if (::fstat(m_deskriptor, &datei) != 0 || ::stat(ordner.c_str(), &geteilt) != 0 || datei.st_uid != ::geteuid() ||
        datei.st_gid != geteilt.st_gid || (geteilt.st_mode & S_IXGRP) == 0)
        return;
    const mode_t gruppe = geteilt.st_mode & (S_IRGRP | S_IWGRP);
    if ((datei.st_mode & gruppe) != gruppe)
        ::fchmod(m_deskriptor, (datei.st_mode & 07777) | gruppe);
}

bool Rohdatei::heisst(const Pfad& datei) const {
    struct stat offene {};
    struct stat benannte {};
    return ::fstat(m_deskriptor, &offene) == 0 && ::lstat(datei.c_str(), &benannte) == 0 &&
           offene.st_dev == benannte.st_dev && offene.st_ino == benannte.st_ino;
}

int Rohdatei::anzahl_offene() {
    return l_offene;
}

int system_umbenennen(const Pfad& datei, const Pfad& neu) {
    return fehler_von(std::rename(datei.c_str(), neu.c_str()));
}

int system_loeschen(const Pfad& datei) {
    const int fehler = fehler_von(::unlink(datei.c_str()));
    return fehler == ENOENT ? 0 : fehler;
}

int system_verknuepfen(const Pfad& datei, const Pfad& zweiter_name) {
    return fehler_von(::linkat(AT_FDCWD, datei.c_str(), AT_FDCWD, zweiter_name.c_str(), AT_SYMLINK_FOLLOW));
}

void sichere_ordner(const Pfad& ordner) {
    const int deskriptor = ::open(ordner.absolut().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (deskriptor >= 0) {
        ::fsync(deskriptor);
        ::close(deskriptor);
    }
}

Pfad temporaerer_nachbar(const Pfad& datei) {
    return temporaerer_nachbar(datei, QRandomGenerator::system()->generate64());
}

Pfad temporaerer_nachbar(const Pfad& datei, u64 zufall) {
    const QString ziffern = QString::number(zufall, 36);
    return datei.ordner() / (nachbarpraefix(datei) + ziffern.rightJustified(c_zufallslaenge, '0').toStdString());
}

void entferne_verwaiste_nachbarn(const Pfad& datei) {
    const std::string praefix = nachbarpraefix(datei);
    std::error_code fehler;
    const Pfad ordner = datei.ordner();
    for (fs::directory_iterator stelle(ordner.empty() ? "." : ordner.utf8(), fehler), ende; !fehler && stelle != ende;
         stelle.increment(fehler)) {
        const std::string name = stelle->path().filename().native();
        if (!name.starts_with(praefix) || !ist_zufallsteil(std::string_view(name).substr(praefix.size())))
            continue;
        const Pfad nachbar = ordner / name;
        Rohdatei offen;
        if (offen.oeffne(nachbar, Zugriff::halten) == 0 && offen.sperre_gewiss() && offen.heisst(nachbar))
            system_loeschen(nachbar);
    }
}
