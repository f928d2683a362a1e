// The prompt behind every failing file operation of the base library.
#pragma once

#include <functional>

#include "platform/path.h"

// Runs `versuch`, which gives 0 or the system's error number, until it succeeds or the user gives up, which ends the
// program.
void pruefe_dateizugriff(const Pfad& datei, const std::function<int()>& versuch);
