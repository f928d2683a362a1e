// Converts a document of Word for DOS or of Write (docs/formats/word-import.md).
#pragma once

#include "files/stored_document.h"

// Nothing if the file is damaged. What we have no counterpart for is left out; a picture becomes an empty frame.
std::optional<t_gespeichertes_dokument> import_word(Bytesicht datei);
