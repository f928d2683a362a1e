// Questions to the file system, and changes that may fail without harm. Nothing here shows a box;
// reading and writing are in base/files.h.
#pragma once

#include <optional>

#include "platform/clock.h"
#include "platform/integers.h"
#include "platform/path.h"

bool datei_existiert(const Pfad& pfad);    // a file or a folder
bool ist_normale_datei(const Pfad& pfad);  // a regular file, or a link to one
bool ist_ordner(const Pfad& pfad);
bool ist_lesbar(const Pfad& pfad);
bool ist_beschreibbarer_ordner(const Pfad& ordner);

// True if the file exists and cannot be written, or if its folder exists and takes no new file.
bool is_read_only(const Pfad& datei);

// The same device and inode; for files that do not exist, the same name in the same folder.
bool ist_dieselbe_datei(const Pfad& a, const Pfad& b);

// The file that a chain of symbolic links ends at, whether it exists or not.
Pfad folge_links(const Pfad& pfad);

struct Ordnereintrag {
    Pfad pfad;
    bool ist_ordner = false;  // also for a link to a folder
    bool ist_link = false;
    i64 groesse = 0;
    i64 geaendert = 0;  // seconds since 1970; see ortszeit()
};

std::optional<Ordnereintrag> liefere_eintrag(const Pfad& pfad);

// Sorted by name, without "." and ".."; empty if the folder cannot be read.
std::vector<Ordnereintrag> liste_ordner(const Pfad& ordner);

// "*" and "?" without regard to case; "*.*" matches every name.
bool passt_zur_maske(const Pfad& name, const Pfad& maske);

// The entry of that name without regard to case, the exact one first; `ordner / name` if there is none.
Pfad datei_im_ordner(const Pfad& ordner, std::string_view name);

// Looks up a path that a record holds: as it stands, then without regard to case and with "\" as separator, then by
// its last name in `ordner`. If all that fails, the path as it stands, taken from `ordner`.
Pfad finde_gespeicherten_pfad(std::string_view gespeichert, const Pfad& ordner);

// Creates every missing folder of the path.
bool erzeuge_pfad(const Pfad& ordner);

// Free bytes where the path is or would be; -1 if the system does not tell.
i64 zq_diskfree(const Pfad& pfad);

enum class t_laufwerksart : u8 { unbekannt, diskette, fest, ram_disk, cd_rom, netzwerk };

t_laufwerksart laufwerksart(const Pfad& pfad);
bool ist_netzwerk(const Pfad& pfad);
