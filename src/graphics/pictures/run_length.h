// The run-length code in which pictures are stored (docs/formats/graphics.md).
#pragma once

#include "platform/integers.h"

// A 12-byte header and the runs.
Bytes packe_lauflaengen(Bytesicht daten);

// Throws Formatfehler unless the runs give the length that the header names.
Bytes entpacke_lauflaengen(Bytesicht block);
