// The texts of the document store: paragraphs, layouts, blocks, and opening and closing documents.
#pragma once

#include "base/messages.h"

namespace Meldung {
inline constexpr t_meldung absatzlayout_wird_geloescht{45, "Das Absatzlayout\n\"@\"\nwird gelöscht ..."_t};

inline constexpr t_meldung kette_vollstaendig_geloescht{2919, "Fatal Error, Kette vollständig gelöscht"_t};
inline constexpr t_meldung absatzende_entfernt{2920, "entferne_zeichen_aus_para (c_eo_para) aufgerufen"};
inline constexpr t_meldung zombies_trotz_block{2924, "Zombies entfernt, obwohl ein Block markiert ist"};
inline constexpr t_meldung lokales_layout_einsortiert{
    2928, "Fatal Error: Es wird versucht ein lokales Layout einzusortieren"};
inline constexpr t_meldung dokumentspeicher_nicht_frei{2942, "g.b1_total_in_ram <> 0 : @"};
inline constexpr t_meldung block_changed_ohne_block{3056, "set_block_changed aufgerufen, ohne daß block markiert"_t};
inline constexpr t_meldung code_rueckwaerts_unlesbar{3121, "Semantikfehler in Give_prev_char_of_para() = @"};
}  // namespace Meldung
