// The count of bytes that documents and drawings hold, at their nominal sizes. The memory itself is owned by values
// and containers; the count serves the system information and the leak report at exit.
#pragma once

#include "platform/integers.h"

inline i64 g_malloc_speicher = 0;
