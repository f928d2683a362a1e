// The texts of table editing.
#pragma once

#include "base/messages.h"

namespace Meldung {
inline constexpr t_meldung abschlusszelle_nicht_loeschbar{
    1133, "Die Abschlußzelle darf nur gelöscht\nwerden, wenn sie die einzige Zelle\nder Zeile ist."_t};
inline constexpr t_meldung ungleiche_zellenzahl_markiert{
    2004,
    "Zum Auschneiden, Kopieren oder Löschen\nmuß in jeder Tabellenzeile die gleiche\nAnzahl von Zellen markiert sein.\n \nBei reinen Tabellenspaltenblöcken dürfen\nkeine Abschlußzellen markiert sein."_t};
inline constexpr t_meldung block_ueber_tabellengrenze{
    2036, "Diese Operation ist nicht möglich.\nDer markierte Block darf keine\nTabellengrenze überschreiten."_t};
inline constexpr t_meldung sortieren_braucht_gleiche_zeilen{
    2037,
    "Tabellen können nur sortiert werden,\nwenn alle betroffenen Zeilen die\ngleiche Anzahl von Spalten haben."_t};
inline constexpr t_meldung sortieren_braucht_eine_spalte{
    2038, "Tabellen können nur sortiert werden,\nwenn genau eine Tabellenspalte\nmarkiert ist."_t};
inline constexpr t_meldung mindestens_zwei_zellen{
    2052,
    "Es müssen mindestens zwei vollständige\nZellen markiert werden.\nDas ist bei dieser Tabelle nicht möglich."_t};
}  // namespace Meldung
