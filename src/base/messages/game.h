// Texts of the game.
#pragma once

#include "base/messages.h"

namespace Meldung {
inline constexpr t_meldung spiel_wer_beginnt{847, "Möchten Sie beginnen?"_t};
inline constexpr t_meldung spiel_verloren{848, "Sie haben leider verloren!"};
inline constexpr t_meldung spiel_gewonnen{849, "Sie haben gewonnen!"};
inline constexpr t_meldung spiel_unentschieden{854, "Das Spiel endet unentschieden!"};
}  // namespace Meldung
