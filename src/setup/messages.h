// The numbered texts of SETUP, which counts them apart from those of the word processor.
#pragma once

#include "base/messages.h"

namespace Meldung {
inline constexpr t_meldung zu_wenig_platz_fuer_installation{
    5, "Auf dem Ziellaufwerk stehen weniger\nals 6 MByte Speicherkapazität zur\nVerfügung.\nDie Installation wird "
       "abgebrochen."_t};
}  // namespace Meldung
