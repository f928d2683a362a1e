// The way from the bytes of a file of any kind to its contents.
#pragma once

#include "base/file_kinds.h"
#include "files/stored_document.h"
#include "files/transfer.h"

// Nothing if the bytes are damaged. With `t_block_datei::block` they are meant for the current document.
std::optional<t_gespeichertes_dokument> dekodiere_datei(Bytesicht datei, t_dateiformate format, t_block_datei art);

// Makes a new current document of the contents, in a window if `show` is the screen. A slot must be free.
void oeffne_dokument(t_gespeichertes_dokument inhalt, const Pfad& name, t_dateiformate format, t_show show);

constexpr bool ist_word_oder_write(t_dateiformate format) {
    return format == t_dateiformate::word_dos || format == t_dateiformate::write;
}
