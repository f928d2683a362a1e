// Between the bytes of a native file and its contents (docs/formats/document.md).
#pragma once

#include "files/stored_document.h"

// Reads a document or block file of any version, and is the one validator of such bytes: whatever it accepts can be
// built, laid out and edited, including the headers, footers and footnotes inside. Nothing if the file is damaged.
// The oldest versions measure from the paper's edge; `linker_rand` is the margin of a document that receives the
// contents, to be taken in place of the file's own.
std::optional<t_gespeichertes_dokument> dekodiere_dokument(Bytesicht datei, std::optional<i32> linker_rand = {});

// In the current version. The contents must have a text layout.
Bytes kodiere_dokument(const t_gespeichertes_dokument& dokument);

bool hat_native_magie(Bytesicht datei);
