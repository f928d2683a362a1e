// Texts of the document manager.
#pragma once

#include "base/messages.h"

namespace Meldung {
inline constexpr t_meldung kein_dateiname_ausgewaehlt{203, "Kein gültiger Dateiname ausgewählt"_t};
// The path stands on its own line, so that a long one does not tear the sentence apart.
inline constexpr t_meldung keine_morvek_datei{289, "Die Datei\n\"@\"\nist keine Morvek-Datei!"_t};
// Has no mark, so a file name passed along would be dropped.
inline constexpr t_meldung datei_in_benutzung{398, "Die Datei ist in Benutzung.\nDie Operation ist daher unmöglich."_t};
// Refused because a user is working on the file; number 2096 is for a file that is itself
// write-protected.
inline constexpr t_meldung veraendern_nicht_moeglich{
    2065, "Die Datei\n\"@\"\nwird von einem Benutzer bearbeitet.\nEin Verändern ist nicht möglich."_t};
inline constexpr t_meldung dokumentinfo_schreibgeschuetzt{
    2096,
    "Die Datei\n\"@\"\nist schreibgeschützt.\nDie geänderte Dokumenteninformation\nkann nicht übernommen werden."_t};
}  // namespace Meldung
