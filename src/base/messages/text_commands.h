// The texts of searching, replacing, sorting, numbering and editing hidden text.
#pragma once

#include "base/messages.h"

namespace Meldung {
inline constexpr t_meldung text_nicht_gefunden{186, "Gesuchter Text ist nicht vorhanden."};
inline constexpr t_meldung am_anfang_weitersuchen{480, "Am Anfang der Datei weitermachen?"};
inline constexpr t_meldung ersetzungen_durchgefuehrt{488, "Es wurden @ Ersetzungen durchgeführt."_t};
inline constexpr t_meldung am_ende_weitersuchen{678, "Am Ende der Datei weitermachen?"};
inline constexpr t_meldung sortieren_braucht_zwei_absaetze{711,
                                                           "Es können nur mindestens 2 Absätze\nsortiert werden."_t};
inline constexpr t_meldung text_beschriftung{735, "&Text:"};
inline constexpr t_meldung numerierung_am_maximum{
    2044,
    "Es wurde der Maximalwert von @\nfür die Numerierung erreicht.\nDer Block wurde dadurch nicht\nvollständig bearbeitet."_t};
inline constexpr t_meldung kein_versteckter_text{2047, "Ein versteckter Text kann nur bearbeitet\nwerden, wenn der "
                                                       "Cursor direkt vor\ndem Baustein \"Versteckter Text\" steht."};
}  // namespace Meldung
