// Expands the packed files of the distribution disks. See docs/formats/disks.md.
#pragma once

#include <optional>

#include "platform/integers.h"

// Nothing for a damaged or cut file.
std::optional<Bytes> entpacke_szdd(Bytesicht gepackt);
