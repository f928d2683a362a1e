// Reading and writing files. A failure that may pass leads to the retry prompt, whose "Nein" ends the program; one that
// repeating cannot mend has been told to the user when a result says so (false, nothing), and the caller then leaves
// everything as it was. Callers ask platform/file_system.h first where a failure is to be expected.
#pragma once

#include <optional>
#include <string>

#include "platform/file_system.h"
#include "platform/raw_file.h"

// The whole file, or its first `hoechstens` bytes.
[[nodiscard]] std::optional<Bytes> lies_datei(const Pfad& datei, std::size_t hoechstens = SIZE_MAX);

// The same without a prompt: nothing unless it is a regular file that can be read.
std::optional<Bytes> lies_datei_falls_moeglich(const Pfad& datei, std::size_t hoechstens = SIZE_MAX);

// For work files: writes in place, without flushing.
[[nodiscard]] bool schreibe_datei(const Pfad& datei, Bytesicht inhalt);

enum class Sicherung : bool { ohne, mit_backup };

// For everything that holds the user's work: writes a sibling file, flushes and checks it, makes the backup, and only
// then renames it over the target (through a symbolic link, keeping the mode). At every moment the target is whole.
[[nodiscard]] bool schreibe_datei_sicher(const Pfad& datei, Bytesicht inhalt, Sicherung sicherung = Sicherung::ohne);

// The same without a prompt, for callers with a message of their own; false leaves the target as it was.
bool versuche_datei_zu_schreiben(const Pfad& datei, Bytesicht inhalt);

// Removes what a save that was killed left beside the file and beside its backup, as far as nobody holds it; so a
// document that is only ever read does not keep it. The caller holds the file's temporary lock.
void entferne_reste_abgebrochener_sicherungen(const Pfad& datei);

// Lines end in CR LF or LF; the last one needs no end.
std::vector<std::string> teile_in_zeilen(std::string_view text);

[[nodiscard]] std::optional<i64> dateigroesse(const Pfad& datei);
bool loesche_datei(const Pfad& datei);                                    // nothing if it does not exist
[[nodiscard]] bool benenne_um(const Pfad& datei, const Pfad& neu);        // replaces `neu`
[[nodiscard]] bool datei_kopieren(const Pfad& quelle, const Pfad& ziel);  // with a message if there is no room

// "5.3.1997"; today if the file does not exist.
std::string datei_datum(const Pfad& datei);

// How many more files can be opened, counting from 100 and by our own handles.
int Files_to_open();

// An open file of records, for the few that are read or changed in place. Counts and positions are in records.
// Opening is where a lasting failure shows; false means the file stays closed.
class file {
public:
    [[nodiscard]] bool reset(const Pfad& datei, std::size_t satzgroesse = 1);          // to read
    [[nodiscard]] bool rewrite(const Pfad& datei, std::size_t satzgroesse = 1);        // creates or empties it
    [[nodiscard]] bool reset_rewrite(const Pfad& datei, std::size_t satzgroesse = 1);  // to read and write
    void close();
    bool offen() const { return m_datei.offen(); }

    // Up to `anzahl` whole records; fewer at the end of the file, and none after a refusal.
    Bytes blockread(std::size_t anzahl);
    [[nodiscard]] bool blockwrite(Bytesicht saetze);
    [[nodiscard]] bool flush();  // to the disk

    void seek(i64 satz);
    i64 filepos() const;
    i64 filesize() const;
    bool eof() const { return filepos() >= filesize(); }

private:
    bool oeffne(const Pfad& datei, std::size_t satzgroesse, Zugriff zugriff);
    const Rohdatei& offene() const;

    Pfad m_pfad;
    Rohdatei m_datei;
    std::size_t m_satzgroesse = 1;
    i64 m_position = 0;  // in bytes
};
