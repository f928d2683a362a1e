// Lock files beside documents and databases. A lock is held through the operating system, so the file that a crashed
// program leaves behind blocks nobody. Where no lock file can be made, the protected file is used without one. A lock
// file that exists but that this user may not open counts as held by its owner.
#pragma once

#include "platform/raw_file.h"

enum class t_lock_kind : u8 {
    dauerhaft,  // while a document or database is open
    temporaer,  // around one read or write
};

// Holds one lock or none, and gives it up when destroyed or assigned to.
class Dateisperre {
public:
    Dateisperre() = default;
    Dateisperre(Dateisperre&&) noexcept = default;
    Dateisperre& operator=(Dateisperre&& andere) noexcept;
    ~Dateisperre() { gib_frei(); }

    // False only if somebody holds that lock file, be it this program. The lock held before is kept then.
    bool nimm(const Pfad& sperrdatei);
    void gib_frei();

    bool gehalten() const { return m_datei.offen(); }
    const Pfad& sperrdatei() const { return m_sperrdatei; }

private:
    Pfad m_sperrdatei;
    Rohdatei m_datei;
};

Pfad f_erzeuge_lock_fn(const Pfad& datei, t_lock_kind art);

// Whether somebody, be it this program, holds that very file, which this user can open. Never creates or changes it.
bool ist_file_gelockt(const Pfad& sperrdatei);

bool zq_teste_und_sperre_datei_dauerhaft(Dateisperre& sperre, const Pfad& datei);

// True if nobody holds the permanent lock of the file; false also where it is another user's that we may not open.
bool zq_teste_datei_dauerhaft(const Pfad& datei);

// Waits for as long as another program holds it. A lock that this program holds already is not taken again.
[[nodiscard]] Dateisperre zq_warte_und_sperre_datei_temporaer(const Pfad& datei);

// The same without waiting: false if another program holds it now. True also if this program holds it already, which
// `sperre` then does not.
bool zq_versuche_datei_temporaer_zu_sperren(Dateisperre& sperre, const Pfad& datei);

// Removes the lock files that this program holds, for an end that leaves no time to close what holds them. The locks
// themselves end with the process.
void entferne_eigene_sperrdateien();

inline void zq_gib_datei_frei(Dateisperre& sperre) {
    sperre.gib_frei();
}
