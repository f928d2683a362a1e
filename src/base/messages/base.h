// Texts of the base library.
#pragma once

#include "base/messages.h"

namespace Meldung {
// Without a parameter the mark is replaced by nothing, and the sentence loses its number.
inline constexpr t_meldung medium_voll{
    490, "Es fehlen auf dem Medium\n@ Bytes zum Speichern.\nDie Operation wurde abgebrochen."_t};
// The wording refers to "Nein", so the box needs ja_nein instead of the default ok.
inline constexpr t_meldung dateizugriffsfehler{
    640,
    "Es ist ein Dateizugriffsfehler aufgetreten:\n@\nWollen Sie den Zugriff wiederholen?\n\"Nein\" erzwingt einen Programmabbruch."_t};
inline constexpr t_meldung zugriff_nicht_moeglich{830, "Zugriff auf Datei\n\"@\"\nist nicht möglich!"_t};
// Caption of the progress box while zq_warte_und_sperre_datei_temporaer waits for a lock; it
// expects no answer.
inline constexpr t_meldung warten_auf_netzwerk{944, " Warten auf Netzwerk ... "_t};
}  // namespace Meldung
