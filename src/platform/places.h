// Where the program's files live.
#pragma once

#include "platform/path.h"

// The program directory, beside the executable: dictionaries, fonts, help, intro pictures.
Pfad pfad_morvek();
void ersetze_pfad_morvek(const Pfad& ordner);

// $XDG_CONFIG_HOME/morvek, for MORVEK.CFG, MAKRO.TXT and field choices. It is created when asked for.
Pfad pfad_private();

Pfad pfad_heimat();            // $HOME
Pfad pfad_benutzerdaten();     // $XDG_DATA_HOME itself
Pfad pfad_system_temporaer();  // $TMPDIR

// The default for "TEXTE" or "DB": in the program directory where it is writable there, else below
// $XDG_DATA_HOME/morvek, where it is created.
Pfad standardordner(std::string_view name);

// Work files keep their fixed names in a folder that is private to this process, which holds a lock in it for as long
// as it runs. Makes that folder below `basis`, unless there is one already; false if it cannot be made. Then removes
// the work folders below `basis` that programs of this user which were killed have left behind.
bool lege_arbeitsordner_an(const Pfad& basis);
// The path of a work file. Without a work folder, one is made below the system's temporary folder.
Pfad arbeitsdatei(std::string_view name);
bool ist_arbeitsdatei(const Pfad& datei);
void entferne_arbeitsordner();
