// Save, save-as and autosave.
#pragma once

#include "files/transfer.h"
#include "platform/path.h"

enum class t_sicherung { gesichert, abgebrochen, gescheitert };

// Asks for a name if the document is new or was imported.
t_sicherung ex_sichern();

// Saves the document under a new name, or the marked block as a text block.
t_sicherung ex_sichern_unter(t_block_datei art);

// The timer's check: saves every main document whose first change is older than the interval.
void ex_autosave();

// The name under which a new or locked document was last saved by save-as.
inline Pfad g_neue_datei_unter_diesem_namen_gespeichert;
