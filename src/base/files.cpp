/*
 * Reads, replaces and backs up whole files, and gives record access to open ones. The prompting
 * functions wrap the system call in a lambda for pruefe_dateizugriff, so that an attempt can be
 * run again from its start; the inner helpers only return an error code, 0 for success. A careful
 * save goes through ersetze, which writes a locked sibling, then makes the backup, then renames
 * the sibling over the target. The file class keeps path, record size and a byte position, and
 * checks through offene() that it is open before it uses the handle.
 */
#include "base/files.h"

#include <cerrno>

#include "base/date_time.h"
#include "base/fatal.h"
#include "base/file_kinds.h"
#include "base/guards.h"
#include "base/locks.h"
#include "base/messages/base.h"
#include "base/retry.h"

namespace {

int lies_ganz(const Pfad& datei, std::size_t hoechstens, Bytes& inhalt) {
    Rohdatei quelle;
    const int fehler = quelle.oeffne(datei, Zugriff::lesen);
    return fehler ? fehler : quelle.lies(0, hoechstens, inhalt);
}

// A new file with the rights of `vorbild`, whose contents are on the disk when this returns 0. It stays open and locked
// in `ziel` until it has its final name, which marks it as being written.
int schreibe_neu(Rohdatei& ziel, const Pfad& datei, Bytesicht inhalt, const Pfad& vorbild) {
    if (const int fehler = ziel.oeffne(datei, Zugriff::exklusiv))
        return fehler;
    // Locked before the first byte is written, because the clean-up of orphaned siblings spares
    // only what is held.
    ziel.sperre();
    ziel.uebernimm_rechte_von(vorbild);
    if (const int fehler = ziel.schreibe(0, inhalt))
        return fehler;
    if (const int fehler = ziel.sichere())
        return fehler;
    i64 groesse = 0;
    if (const int fehler = ziel.miss(groesse))
        return fehler;
    // A size that differs from the input counts as a write error even when each step reported
    // success, so a cut-off file does not get its final name.
    if (groesse != std::ssize(inhalt))
        return EIO;
    return ziel.schliesse_schreibend();
}

// The file keeps its name meanwhile, so that a crash never leaves the backup alone.
int sichere_als_backup(const Pfad& datei) {
    // With nothing to keep, or a file that would be its own backup, this is a success, so that the
    // save goes on.
    if (!datei_existiert(datei) || ist_backup(datei))
        return 0;
    const Pfad backup = backup_name(datei);
    const Dateisperre sperre = zq_warte_und_sperre_datei_temporaer(backup);
    entferne_verwaiste_nachbarn(backup);
    const Pfad kopie = temporaerer_nachbar(backup);
    // Runs on every return from here on. `gehalten` is declared later and is therefore destroyed
    // before this deletes the copy. After a successful rename the temporary name is normally gone
    // already.
    const AmEnde aufraeumen([&] { system_loeschen(kopie); });
    Rohdatei gehalten;
    // A second hard link needs no copying and leaves the file under its own name; where linking
    // fails, the contents are copied instead.
    if (system_verknuepfen(datei, kopie) == 0) {
        if (gehalten.oeffne(kopie, Zugriff::halten) == 0)
            gehalten.sperre();
    } else {
        Bytes inhalt;
        if (const int fehler = lies_ganz(datei, SIZE_MAX, inhalt))
            return fehler;
        if (const int fehler = schreibe_neu(gehalten, kopie, inhalt, datei))
            return fehler;
    }
    return system_umbenennen(kopie, backup);
}

// `betroffen` names the file that a failure is about: the target, or its backup.
int ersetze(const Pfad& datei, Bytesicht inhalt, Sicherung sicherung, Pfad& betroffen) {
    betroffen = datei;
    // The rename must reach the file behind a symbolic link; renaming over the link would replace
    // the link itself.
    const Pfad ziel = folge_links(datei);
    if (datei_existiert(ziel) && !ist_normale_datei(ziel))
        return ist_ordner(ziel) ? EISDIR : c_keine_normale_datei;
    entferne_verwaiste_nachbarn(ziel);
    const Pfad neu = temporaerer_nachbar(ziel);
    Rohdatei neue;  // held, and so locked, until it has its name
    int fehler = schreibe_neu(neue, neu, inhalt, ziel);
    // The backup is made only once the new file is complete. The assignment inside the condition
    // carries its error into the checks below, so a failed backup stops the rename and the target
    // stays as it was.
    if (!fehler && sicherung == Sicherung::mit_backup && (fehler = sichere_als_backup(datei)) != 0)
        betroffen = backup_name(datei);
    if (!fehler)
        fehler = system_umbenennen(neu, ziel);
    if (fehler)
        system_loeschen(neu);
    else
        sichere_ordner(ziel.ordner());
    return fehler;
}

}  // namespace

std::optional<Bytes> lies_datei(const Pfad& datei, std::size_t hoechstens) {
    Bytes inhalt;
    if (!pruefe_dateizugriff(datei, [&] { return lies_ganz(datei, hoechstens, inhalt); }))
        return std::nullopt;
    return inhalt;
}

std::optional<Bytes> lies_datei_falls_moeglich(const Pfad& datei, std::size_t hoechstens) {
    Bytes inhalt;
    if (!ist_normale_datei(datei) || lies_ganz(datei, hoechstens, inhalt) != 0)
        return std::nullopt;
    return inhalt;
}

bool schreibe_datei(const Pfad& datei, Bytesicht inhalt) {
    file ziel;
    if (!ziel.rewrite(datei))
        return false;
    const bool geschrieben = ziel.blockwrite(inhalt);
    ziel.close();
    return geschrieben;
}

bool schreibe_datei_sicher(const Pfad& datei, Bytesicht inhalt, Sicherung sicherung) {
    Pfad betroffen = datei;
    // `ersetze` sets `betroffen` anew in each attempt, so after a failed backup the next try
    // starts with the target's name again.
    return pruefe_dateizugriff(betroffen, [&] { return ersetze(datei, inhalt, sicherung, betroffen); });
}

bool versuche_datei_zu_schreiben(const Pfad& datei, Bytesicht inhalt) {
    Pfad betroffen;
    return ersetze(datei, inhalt, Sicherung::ohne, betroffen) == 0;
}

void entferne_reste_abgebrochener_sicherungen(const Pfad& datei) {
    entferne_verwaiste_nachbarn(folge_links(datei));
    // Another document may have the same backup, and another program may be making it: its new sibling is unlocked
    // for a moment, so it is only safe under the backup's lock. If that is held, its leftovers wait for another time.
    const Pfad backup = backup_name(datei);
    Dateisperre sperre;
    // Tries once without waiting, unlike the save itself; the lock is held until the function
    // returns.
    if (zq_versuche_datei_temporaer_zu_sperren(sperre, backup))
        entferne_verwaiste_nachbarn(backup);
}

std::vector<std::string> teile_in_zeilen(std::string_view text) {
    std::vector<std::string> zeilen;
    while (!text.empty()) {
        std::string_view zeile = text.substr(0, text.find('\n'));
        // A last line without LF would make size + 1 run past the end, which min prevents.
        // "a\r\nb\n" gives "a" and "b", and an empty text gives no lines.
        text.remove_prefix(std::min(zeile.size() + 1, text.size()));
        if (zeile.ends_with('\r'))
            zeile.remove_suffix(1);
        zeilen.emplace_back(zeile);
    }
    return zeilen;
}

std::optional<i64> dateigroesse(const Pfad& datei) {
    file quelle;
    if (!quelle.reset(datei))
        return std::nullopt;
    return quelle.filesize();
}

bool loesche_datei(const Pfad& datei) {
    return pruefe_dateizugriff(datei, [&] { return system_loeschen(datei); });
}

bool benenne_um(const Pfad& datei, const Pfad& neu) {
    return pruefe_dateizugriff(datei, [&] { return system_umbenennen(datei, neu); });
}

bool datei_kopieren(const Pfad& quelle, const Pfad& ziel) {
    constexpr i64 reserve = 65536;
    if (ist_dieselbe_datei(quelle, ziel) || ist_ordner(ziel))
        return true;
    const std::optional<Bytes> inhalt = lies_datei(quelle);
    if (!inhalt)
        return false;
    const i64 frei = zq_diskfree(ziel);
    // With 100000 bytes free, 34464 count as usable, so a file of 50000 is refused as 15536 short.
    // A negative figure skips the check.
    if (frei >= 0 && frei - reserve < std::ssize(*inhalt)) {
        gib_fehler_aus(Meldung::medium_voll, std::ssize(*inhalt) - (frei - reserve));
        return false;
    }
    return schreibe_datei_sicher(ziel, *inhalt);
}

std::string datei_datum(const Pfad& datei) {
    const auto eintrag = liefere_eintrag(datei);
    return liefere_datumstring(false, eintrag ? ortszeit(eintrag->geaendert) : jetzt());
}

int Files_to_open() {
    return std::max(100 - Rohdatei::anzahl_offene(), 0);
}

bool file::reset(const Pfad& datei, std::size_t satzgroesse) {
    return oeffne(datei, satzgroesse, Zugriff::lesen);
}

bool file::rewrite(const Pfad& datei, std::size_t satzgroesse) {
    return oeffne(datei, satzgroesse, Zugriff::neu);
}

bool file::reset_rewrite(const Pfad& datei, std::size_t satzgroesse) {
    return oeffne(datei, satzgroesse, Zugriff::aendern);
}

void file::close() {
    // Called only for its check: closing a file that is not open ends the program.
    offene();
    // Closing gives back the handle whatever the system says; what it could not write shows in the next use.
    std::ignore = pruefe_dateizugriff(m_pfad, [&] { return m_datei.schliesse(); });
}

Bytes file::blockread(std::size_t anzahl) {
    Bytes saetze;
    if (!pruefe_dateizugriff(m_pfad, [&] { return offene().lies(m_position, anzahl * m_satzgroesse, saetze); }))
        return {};
    // Cuts off a partial record: with records of 10 bytes, 25 bytes read become 20, and the
    // position moves by 20.
    saetze.resize(saetze.size() / m_satzgroesse * m_satzgroesse);
    m_position += std::ssize(saetze);
    return saetze;
}

bool file::blockwrite(Bytesicht saetze) {
    if (!pruefe_dateizugriff(m_pfad, [&] { return offene().schreibe(m_position, saetze); }))
        return false;
    m_position += std::ssize(saetze);
    return true;
}

bool file::flush() {
    return pruefe_dateizugriff(m_pfad, [&] { return offene().sichere(); });
}

void file::seek(i64 satz) {
    // Only sets the position; neither its range nor the open state is checked here.
    m_position = satz * static_cast<i64>(m_satzgroesse);
}

i64 file::filepos() const {
    return m_position / static_cast<i64>(m_satzgroesse);
}

i64 file::filesize() const {
    i64 groesse = 0;
    std::ignore = pruefe_dateizugriff(m_pfad, [&] { return offene().miss(groesse); });  // an open file has a size
    return groesse / static_cast<i64>(m_satzgroesse);
}

bool file::oeffne(const Pfad& datei, std::size_t satzgroesse, Zugriff zugriff) {
    m_pfad = datei;
    m_satzgroesse = satzgroesse;
    m_position = 0;
    return pruefe_dateizugriff(m_pfad, [&] { return m_datei.oeffne(m_pfad, zugriff); });
}

const Rohdatei& file::offene() const {
    if (!offen())
        runerror(Laufzeitfehler::datei_nicht_offen);
    return m_datei;
}
