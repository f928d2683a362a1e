// The two record layouts that KUNDEN.DAT had in earlier versions.
#pragma once

#include "mailmerge/customers/customer.h"

#include <vector>

struct t_alte_kundendatei {
    std::size_t saetze;  // free ones included
    std::vector<t_kundenstamm> kunden;
};

// The live customers of such a file; nothing if it is empty, in the current layout, or fits neither old one (its size a
// multiple of the layout's records, and each of their texts within its field).
std::optional<t_alte_kundendatei> lies_alte_kundendatei(Bytesicht datei);
