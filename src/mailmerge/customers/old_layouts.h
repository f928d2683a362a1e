// The two record layouts that KUNDEN.DAT had in earlier versions.
#pragma once

#include "mailmerge/customers/customer.h"

#include <vector>

// The live customers of such a file; nothing if it is empty, in the current layout, or fits neither old one.
std::optional<std::vector<t_kundenstamm>> lies_alte_kundendatei(Bytesicht datei);
