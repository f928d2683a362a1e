// The system's file calls. Those that return an int give 0 or the system's error number; base/files.h turns the
// errors into the retry prompt.
#pragma once

#include "platform/integers.h"
#include "platform/path.h"

// What opening gives, beside the system's error numbers, for a pipe, socket or device where a file is expected.
inline constexpr int c_keine_normale_datei = -1;

// Each access but the two for locks opens regular files only, and never waits for a pipe's other end.
enum class Zugriff {
    lesen,
    aendern,   // reads and writes an existing file
    neu,       // creates or empties it
    exklusiv,  // creates it; fails if the name is taken
    sperre,    // opens or creates it without emptying it or following a link
    halten,    // opens an existing file for its lock, without following a link; for writing where allowed, as some
               // file systems lock no other
};

class Rohdatei {
public:
    Rohdatei() = default;
    Rohdatei(Rohdatei&& andere) noexcept;
    Rohdatei& operator=(Rohdatei&& andere) noexcept;
    ~Rohdatei() { schliesse(); }

    int oeffne(const Pfad& datei, Zugriff zugriff);
    int schliesse();
    // Ends the writing and gives what the file system reports then: some report a full disk only when a writer closes
    // the file. The file stays open, and locked, until `schliesse`.
    int schliesse_schreibend();
    bool offen() const { return m_deskriptor >= 0; }

    // Up to `anzahl` bytes; fewer only at the end of the file.
    int lies(i64 position, std::size_t anzahl, Bytes& ziel) const;
    // Goes on after a partial write.
    int schreibe(i64 position, Bytesicht inhalt) const;
    int sichere() const;  // to the disk
    int miss(i64& groesse) const;
    void uebernimm_rechte_von(const Pfad& vorbild) const;

    // Takes the exclusive lock; false only if somebody else has it. It ends when the file is closed.
    bool sperre() const;
    // The same, but true only if the lock is taken: false also where the file system has no locks.
    bool sperre_gewiss() const;
    bool ist_anderswo_gesperrt() const;
    // Grants the group of a folder shared with it what the folder grants it: reading where it may look in, writing
    // where it may make files. Only for the owner's own files; never takes a right away.
    void teile_mit_ordnergruppe(const Pfad& ordner) const;
    // False once the file has been removed or replaced under that name.
    bool heisst(const Pfad& datei) const;

    static int anzahl_offene();

private:
    int m_deskriptor = -1;
};

// Replaces `neu` in one step.
int system_umbenennen(const Pfad& datei, const Pfad& neu);
int system_loeschen(const Pfad& datei);
// Gives the file a second name; not every file system can.
int system_verknuepfen(const Pfad& datei, const Pfad& zweiter_name);
// Makes a renaming within the folder last.
void sichere_ordner(const Pfad& ordner);

// A name in the file's folder that no other running program uses, for a file that is to replace `datei`. The name
// tells whose it is: ".morvek-BRIEF.MVK~03k9x0qa7m2bz", with a hash in place of the end of a very long name.
Pfad temporaerer_nachbar(const Pfad& datei);
// The name that the random number `zufall` gives.
Pfad temporaerer_nachbar(const Pfad& datei, u64 zufall);
// Whoever writes a temporary neighbour locks it from its making until it has its final name. This removes those of
// `datei` that nobody holds: what a program that was killed while saving has left behind. Only names of exactly that
// form count; any other is the user's.
void entferne_verwaiste_nachbarn(const Pfad& datei);
