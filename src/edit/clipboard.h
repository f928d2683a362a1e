// Cut, copy and paste. A copied block goes into a work file in the native format; the desktop's
// clipboard gets a marker for that file and the block as text or as a picture.
// Every function that returns false has told the user why.
#pragma once

#include "base/file_kinds.h"
#include "files/transfer.h"
#include "platform/path.h"

#include <optional>
#include <span>
#include <string>

enum class t_kind_of_xcv {
    ablage,      // $CLIP.MVK and the desktop's clipboard
    undo,        // $UNDO.MVK
    ablagedatei  // $CLIP.MVK, whatever the desktop's clipboard holds by now
};

// The last paste or typing replaced a marked block, which is now in the undo file.
inline bool g_block_ueberschrieben = false;

Pfad liefere_arbeitsdateiname(t_kind_of_xcv art);

// Copy the block, the activated graphic or else the character at the cursor.
bool ex_copy(t_kind_of_xcv art);
bool ex_cut(t_kind_of_xcv art, t_show show);

// Insert at the cursor, in place of a marked block. `format` overrides the guess of the file's kind.
bool ex_paste(t_kind_of_xcv art, t_show show);
bool ex_paste(const Pfad& datei, t_show show, std::optional<t_dateiformate> format = std::nullopt);

bool clipboard_enthaelt_gueltige_daten();
bool ablage_enthaelt_spaltenblock();

// Puts lines of code page 850 text on the desktop's clipboard, with a line end behind each or
// joined directly.
void schreibe_in_die_zwischenablage(std::span<const std::string> zeilen, bool mit_umbruch);
