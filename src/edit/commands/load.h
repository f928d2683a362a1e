// Opening a file as a new document, or inserting it at the cursor of the current one.
#pragma once

#include "base/file_kinds.h"
#include "files/stored_document.h"
#include "files/transfer.h"
#include "platform/path.h"

#include <optional>

// An empty name opens the file dialog. With `sperren` the new document holds the file's permanent
// lock. `format` is for callers that wrote the file themselves and must not depend on the guess.
// False if loading failed and the user has been told; a cancelled dialog is no failure.
bool ex_laden(const Pfad& name, t_block_datei art, t_show show, bool sperren,
              std::optional<t_dateiformate> format = std::nullopt);

// The whole file; nothing, after a message, if it cannot be read.
std::optional<Bytes> lies_datei_mit_meldung(const Pfad& name);

// Checks the bytes of the file `name` and asks for its password. Nothing if it is refused; the user has been told.
std::optional<t_gespeichertes_dokument> nimm_datei_an(Bytesicht bytes, t_dateiformate format, t_block_datei art,
                                                      const Pfad& name);

// Makes the open document of that slot current. On screen its window comes to the top.
void ex_select_file(t_show show, int slot);
