// The program's printer, and the paper size that page geometry takes from it.
#pragma once

#include "base/units.h"
#include "platform/integers.h"
#include "platform/printer.h"

Drucker& g_PrinterObjekt();

// Sets g_printer. False, and A4, for a paper without a known code or a size.
bool ermittle_seitengroesse(const Papierformat& papier);

constexpr i32 himetric_to_zoll(i32 himetric) {
    return static_cast<i32>(i64{himetric} * c_ein_zoll / c_himetric_pro_zoll);
}
