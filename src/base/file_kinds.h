// What a file is, judged by its contents or its name.
#pragma once

#include "platform/integers.h"
#include "platform/path.h"

// The formats "with line breaks" and those from `grafik` on are chosen in the file dialog, never detected.
enum class t_dateiformate : u8 {
    dos_text,
    dos_text_mit_umbruch,
    win_text,
    win_text_mit_umbruch,
    morvek,
    word_dos,
    write,
    grafik,
};

// Plain text is told apart by its umlauts; on a tie it is DOS text.
t_dateiformate dateiformat(Bytesicht inhalt);

// How often the German umlauts occur in their DOS codes.
int dos_punkte(Bytesicht inhalt);

// "NEU_...": the names of new documents, which no save may take. A loaded file may still have one.
bool ist_interner_name(const Pfad& datei);

// The name with ".BAK" in place of the extension. On a network drive the name, not the folder, loses its umlauts.
Pfad backup_name(const Pfad& datei);
Pfad backup_name(const Pfad& datei, bool im_netzwerk);

// A file that is its own backup name, such as "notiz.bak", gets no backup.
bool ist_backup(const Pfad& datei);
