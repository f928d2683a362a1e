// Texts of proofreading, hyphenation, contents and index.
#pragma once

#include "base/messages.h"

namespace Meldung {
inline constexpr t_meldung korrektur_ohne_woerterbuch{
    81, "Die Wörterbuchdatei\n\"@\"\nist nicht vorhanden.\nKorrekturlesen ist unmöglich."_t};
inline constexpr t_meldung kein_benutzerwoerterbuch{133, "Die Datei\n\"@\"\nist kein Benutzerwörterbuch!"_t};
inline constexpr t_meldung kein_austauschwort{455, "Es wurde kein\nAustauschwort gefunden."_t};
inline constexpr t_meldung inhalt_wird_erstellt{531, "Das Inhaltsverzeichnis für\n\"@\"\nwird erstellt ..."_t};
inline constexpr t_meldung keine_eintraege_gefunden{532, "Es wurden keine\nEinträge gefunden."_t};
inline constexpr t_meldung inhalt_ueberschreiben{533,
                                                 "Soll das bestehende\nInhaltsverzeichnis\nüberschrieben werden?"_t};
inline constexpr t_meldung stichworte_werden_erstellt{534, "Das Stichwortverzeichnis für\n\"@\"\nwird erstellt ..."_t};
inline constexpr t_meldung stichwoerter_werden_sortiert{542, "Es werden @ Stichwörter\nsortiert ..."_t};
inline constexpr t_meldung stichworte_ueberschreiben{
    535, "Soll das bestehende\nStichwortverzeichnis\nüberschrieben werden?"_t};
inline constexpr t_meldung benutzerwoerterbuch_belegt{
    585, "Das Benutzerwörterbuch\n@\nwird schon benutzt und kann\ndeswegen nicht verwendet werden!"_t};
inline constexpr t_meldung woerterbuch_wird_geladen{608, "Das Wörterbuch wird geladen ..."_t};
inline constexpr t_meldung getrenntes_wort_weicht_ab{649, "Das getrennte Wort muß identisch sein zu\n\"@\""_t};
inline constexpr t_meldung trennen_ohne_woerterbuch{
    698, "Die Wörterbuchdatei\n\"@\"\nist nicht vorhanden.\nTrennen unmöglich."_t};
inline constexpr t_meldung inhalt_fuer_kette{
    757, "Soll das Inhaltsverzeichnis für\nalle verketteten Dateien erstellt\nwerden?"_t};
inline constexpr t_meldung stichworte_fuer_kette{
    758, "Soll das Stichwortverzeichnis für\nalle verketteten Dateien erstellt\nwerden?"_t};
inline constexpr t_meldung ist_schreibgeschuetzt{789, "Die Datei\n\"@\"\nist schreibgeschützt!"_t};
inline constexpr t_meldung korrektur_mit_beschaedigtem_woerterbuch{
    2141, "Die Datei\n\"@\"\nist kein Wörterbuch!\nKorrekturlesen ist unmöglich."_t};
inline constexpr t_meldung trennen_mit_beschaedigtem_woerterbuch{
    2142, "Die Datei\n\"@\"\nist kein Wörterbuch!\nTrennen unmöglich."_t};
}  // namespace Meldung
