#include "base/locks.h"

#include <algorithm>
#include <cerrno>
#include <vector>

#include "base/messages/base.h"
#include "base/progress_box.h"
#include "platform/clock.h"
#include "platform/file_system.h"

namespace {

// The lock files that this program holds, so that it never waits for itself. Locks in other static objects are released
// at exit, hence the list is never destroyed.
std::vector<Pfad>& eigene_sperren() {
    static auto* liste = new std::vector<Pfad>;
    return *liste;
}

bool ist_eigene_sperre(const Pfad& sperrdatei) {
    return std::ranges::any_of(eigene_sperren(),
                               [&](const Pfad& eigene) { return ist_dieselbe_datei(eigene, sperrdatei); });
}

// A lock file that exists but that this user may not open at all was made by another user for himself alone, and may
// be held; nobody can tell it from one that is held.
bool ist_fremd_verschlossen(const Pfad& sperrdatei, int fehler) {
    return fehler == EACCES && liefere_eintrag(sperrdatei).has_value();
}

bool ist_gesperrt(const Pfad& sperrdatei) {
    Rohdatei datei;
    const int fehler = datei.oeffne(sperrdatei, Zugriff::lesen);
    return fehler == 0 ? datei.ist_anderswo_gesperrt() : ist_fremd_verschlossen(sperrdatei, fehler);
}

// Drives that nobody can share or write are never locked.
bool f_schreibgeschuetzt(const Pfad& datei) {
    const t_laufwerksart art = laufwerksart(datei);
    return art == t_laufwerksart::unbekannt || art == t_laufwerksart::diskette || art == t_laufwerksart::cd_rom;
}

// Where each character of a UTF-8 text begins.
std::vector<std::size_t> zeichenanfaenge(std::string_view utf8) {
    std::vector<std::size_t> anfaenge;
    for (std::size_t i = 0; i < utf8.size(); ++i)
        if ((utf8[i] & 0xC0) != 0x80)
            anfaenge.push_back(i);
    return anfaenge;
}

std::string sperrendung(const std::string& endung) {
    const std::vector<std::size_t> zeichen = zeichenanfaenge(endung);
    if (zeichen.empty())
        return ".$";
    if (zeichen.size() < 4)
        return endung + "$";
    if (zeichen.size() == 4)
        return endung.substr(0, zeichen[3]) + "$";
    return ".$" + endung.substr(1);
}

std::string sperrname(const std::string& name, char marke) {
    constexpr std::size_t laenge = 8;
    const std::vector<std::size_t> zeichen = zeichenanfaenge(name);
    if (zeichen.size() == laenge)
        return marke + name.substr(zeichen[1]);
    return std::string(zeichen.size() < laenge ? laenge - zeichen.size() : 1, marke) + name;
}

// All names of a file that is reached through a symbolic link share one lock.
Pfad sperrdatei_fuer(const Pfad& datei, t_lock_kind art) {
    return f_erzeuge_lock_fn(folge_links(datei.absolut()), art);
}

}  // namespace

Dateisperre& Dateisperre::operator=(Dateisperre&& andere) noexcept {
    if (this != &andere) {
        gib_frei();
        m_sperrdatei = std::move(andere.m_sperrdatei);
        m_datei = std::move(andere.m_datei);
    }
    return *this;
}

bool Dateisperre::nimm(const Pfad& sperrdatei) {
    // The previous holder removes the file as it lets go; a lock on a removed file is worth nothing.
    constexpr int hoechstens_versuche = 8;
    Rohdatei neu;
    for (int versuch = 0; versuch < hoechstens_versuche; ++versuch) {
        if (const int fehler = neu.oeffne(sperrdatei, Zugriff::sperre)) {
            if (ist_fremd_verschlossen(sperrdatei, fehler))
                return false;
            break;
        }
        if (!neu.sperre())
            return false;
        if (neu.heisst(sperrdatei))
            break;
    }
    gib_frei();
    m_sperrdatei = sperrdatei;
    m_datei = std::move(neu);
    if (gehalten()) {
        // Others who work in a shared folder must be able to test the lock.
        m_datei.teile_mit_ordnergruppe(sperrdatei.absolut().ordner());
        eigene_sperren().push_back(sperrdatei);
    }
    return true;
}

void Dateisperre::gib_frei() {
    if (!gehalten())
        return;
    // Lock files are empty: one with contents is somebody's own file that happens to have this name.
    i64 groesse = 0;
    if (m_datei.miss(groesse) == 0 && groesse == 0 && m_datei.heisst(m_sperrdatei))
        system_loeschen(m_sperrdatei);
    m_datei.schliesse();
    std::erase(eigene_sperren(), m_sperrdatei);
}

Pfad f_erzeuge_lock_fn(const Pfad& datei, t_lock_kind art) {
    const char marke = art == t_lock_kind::dauerhaft ? '#' : '!';
    return datei.ordner() / (sperrname(datei.stamm().utf8(), marke) + sperrendung(datei.endung()));
}

bool ist_file_gelockt(const Pfad& sperrdatei) {
    Rohdatei datei;
    return datei.oeffne(sperrdatei, Zugriff::lesen) == 0 && datei.ist_anderswo_gesperrt();
}

bool zq_teste_und_sperre_datei_dauerhaft(Dateisperre& sperre, const Pfad& datei) {
    if (!f_schreibgeschuetzt(datei))
        return sperre.nimm(sperrdatei_fuer(datei, t_lock_kind::dauerhaft));
    sperre.gib_frei();
    return true;
}

bool zq_teste_datei_dauerhaft(const Pfad& datei) {
    return f_schreibgeschuetzt(datei) || !ist_gesperrt(sperrdatei_fuer(datei, t_lock_kind::dauerhaft));
}

bool zq_versuche_datei_temporaer_zu_sperren(Dateisperre& sperre, const Pfad& datei) {
    const Pfad sperrdatei = sperrdatei_fuer(datei, t_lock_kind::temporaer);
    return f_schreibgeschuetzt(datei) || ist_eigene_sperre(sperrdatei) || sperre.nimm(sperrdatei);
}

void entferne_eigene_sperrdateien() {
    for (const Pfad& sperrdatei : eigene_sperren())
        if (const std::optional<Ordnereintrag> eintrag = liefere_eintrag(sperrdatei);
            eintrag && !eintrag->ist_link && !eintrag->ist_ordner && eintrag->groesse == 0)
            system_loeschen(sperrdatei);
}

// A temporary lock is held only while a file is read or written. One that this user may not even open, and that
// stays far longer than that, was left by another user's program that was killed: it is not waited for, and the file
// is used without a lock, as where no lock file can be made.
namespace {

constexpr i64 c_laengste_fremde_sperre_ms = 10000;

bool darf_nicht_geoeffnet_werden(const Pfad& sperrdatei) {
    Rohdatei datei;
    return datei.oeffne(sperrdatei, Zugriff::lesen) == EACCES;
}

}  // namespace

Dateisperre zq_warte_und_sperre_datei_temporaer(const Pfad& datei) {
    constexpr int pause_ms = 100;
    const Pfad sperrdatei = sperrdatei_fuer(datei, t_lock_kind::temporaer);
    Dateisperre sperre;
    if (f_schreibgeschuetzt(datei) || sperre.nimm(sperrdatei) || ist_eigene_sperre(sperrdatei))
        return sperre;
    Fortschrittsbox box(Meldung::warten_auf_netzwerk);
    const i64 beginn = millisekunden();
    while (!sperre.nimm(sperrdatei)) {
        if (millisekunden() - beginn >= c_laengste_fremde_sperre_ms && darf_nicht_geoeffnet_werden(sperrdatei))
            break;
        asm_delay(pause_ms);
        box.weiter();
    }
    return sperre;
}
