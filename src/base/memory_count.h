// The count of bytes taken as raw blocks from the base library and not yet given back, for the system information and
// the leak report at exit. Everything in the program is owned by values, containers and smart pointers, which give
// their memory back themselves, so the count stays 0; the documents' own counts are kept in each document.
#pragma once

#include "platform/integers.h"

inline i64 g_malloc_speicher = 0;
