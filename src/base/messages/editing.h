// Texts of typing, macros, markers, areas and the small menu commands.
#pragma once

#include "base/messages.h"

namespace Meldung {
// One marker per paragraph is the limit, and it is written out in words, so a higher limit would
// need a new text.
inline constexpr t_meldung marker_schon_gesetzt{2, "Sie haben im aktuellen Absatz\nbereits einen Marker gesetzt."_t};
// Quotes the menu path to the setting and has to follow if that menu is renamed.
inline constexpr t_meldung adresspfad_fehlt{
    51,
    "Der für die Adressenverwaltung konfigurierte Pfad\n\"@\"\nexistiert nicht.\nStellen Sie den Pfad über das Menü\n\"Extra/Konfigurieren/Pfade\" ein."_t};
// States a rule of the macro language: ZEICHENTABELLE has to be the last command of its macro.
inline constexpr t_meldung makro_nach_zeichentabelle{
    76, "Hinter dem Makro \"ZEICHENTABELLE\"\ndürfen keine weiteren Makrobefehle stehen."_t};
// Says only that the file is missing. Number 767 adds that it cannot be loaded, which would be
// wrong for other uses.
inline constexpr t_meldung datei_existiert_nicht{208, "Die Datei\n\"@\"\nexistiert nicht."_t};
// For a second separator in the same paragraph; the next text is for a paragraph that has none.
inline constexpr t_meldung nur_ein_bereichstrenner{
    518, "In einem Absatz darf maximal\nein Bereichstrenner enthalten sein."_t};
inline constexpr t_meldung keine_bereichsdefinition{520, "Es existiert keine Bereichsdefinition\nin diesem Absatz."_t};
inline constexpr t_meldung statistik_wird_erstellt{545, "Die Statistik für das Dokument\n\"@\"\nwird erstellt ..."_t};
inline constexpr t_meldung zellenende_nicht_loeschbar{888,
                                                      "Das letzte Zeichen einer Zelle\ndarf nicht gelöscht werden."_t};
inline constexpr t_meldung kein_bereich_in_zelle{1064,
                                                 "In einer Tabellenzelle darf kein\nneuer Bereich angelegt werden."_t};
// The mark takes the name of the entry that was looked up, not the path of the macro file.
inline constexpr t_meldung makro_nicht_gefunden{1097, "In der Makrodatei befindet sich\nkein Eintrag unter \"@\"."_t};
// One text for two causes, a missing file and a file that is not text, so it need not be known
// which one applies.
inline constexpr t_meldung keine_makrodatei{
    1120, "Die Datei\n\"@\"\nexistiert nicht oder ist keine Text-Datei.\nDas Makro kann nicht ausgeführt werden."_t};
// The mark takes the faulty piece of the macro. It stands on a line of its own without quotation
// marks, so quotes within it stay unambiguous.
inline constexpr t_meldung makro_fehlerhaft{
    2035,
    "Fehler in der Makrodatei:\n@\nist syntaktisch fehlerhaft oder\nenthält einen unerlaubten Parameter.\nDie Ausführung wird abgebrochen."_t};
// The cursor has to be directly before the footnote character; a place behind it or elsewhere in
// the line does not count.
inline constexpr t_meldung cursor_nicht_vor_fussnote{
    2060, "Eine Fußnote kann nur\neditiert werden, wenn\nder Cursor direkt vor dem\nFußnotenzeichen steht."_t};
// The mark takes the directory and not a single file, since the address data in it are reported as
// one unit.
inline constexpr t_meldung adressdaten_in_bearbeitung{
    2079, "Die Adressdaten im Verzeichnis\n\"@\"\nwerden gerade von einem\nanderen Benutzer bearbeitet."_t};
}  // namespace Meldung
