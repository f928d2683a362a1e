// The container in which both drawing editors keep a graphic chain in a file
// (.GRA, .CHM) or on the clipboard.
#pragma once

#include "document/graphic_header.h"

enum class t_zeichnungsart : u8 { grafik, chemie };

// Nothing for a chain that the container cannot hold whole (`ist_speicherbar`).
std::optional<Bytes> packe_container(const t_graphikkette& kette, t_zeichnungsart art);

// The bytes begin with one of the magics of that kind, old ones included.
bool ist_container(Bytesicht bytes, t_zeichnungsart art);

// Nothing unless the bytes are a whole container of that kind.
std::optional<t_graphikkette> entpacke_container(Bytesicht bytes, t_zeichnungsart art);
