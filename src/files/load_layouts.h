// Taking over the base layouts of another document.
#pragma once

#include "platform/integers.h"
#include "platform/path.h"

// Layouts of the same name are replaced, and the window is redrawn. False, after a message, for a file without any.
bool lade_absatzlayouts(const Pfad& name);

// Adds those base layouts of a block file's image that the current document
// lacks.
void ergaenze_basislayouts_aus(Bytesicht blockdatei);
