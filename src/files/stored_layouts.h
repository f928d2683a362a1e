// Reads the base layouts of a native file of any version, for taking them into another document.
#pragma once

#include "platform/integers.h"

#include <optional>
#include <vector>

struct t_absatz_layout;

// Converted and validated; their based-on numbers (offsets 26 and 38) are consistent and free of
// cycles. Empty if the bytes are no native file or a damaged one.
std::optional<std::vector<t_absatz_layout>> lies_basislayouts(Bytesicht datei);
