// The run-length code in which pictures are stored (docs/formats/graphics.md).
#pragma once

#include "platform/integers.h"

// A 12-byte header and the runs.
Bytes packe_lauflaengen(Bytesicht daten);

// Throws Formatfehler when the runs end before the length that the header names; what they give beyond it is
// dropped.
Bytes entpacke_lauflaengen(Bytesicht block);
