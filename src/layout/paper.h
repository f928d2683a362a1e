// The program's printer, and the paper size that page geometry takes from it.
#pragma once

#include <cstdint>

#include "platform/printer.h"

Drucker& g_PrinterObjekt();

// Sets g_printer. True when a known paper code or a user size settled it.
bool ermittle_seitengroesse(const Papierformat& papier);

constexpr std::int32_t himetric_to_zoll(std::int32_t himetric) {
    return static_cast<std::int32_t>(std::int64_t{himetric} * 10800 / 2540);
}
