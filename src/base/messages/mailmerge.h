// Texts of serial letters, the address manager and the dBase browser.
#pragma once

#include "base/messages.h"

namespace Meldung {
inline constexpr t_meldung kundenfeld_nummer{297, "Nummer"_t};
inline constexpr t_meldung kundenfeld_vorname{427, "Vorname"_t};
inline constexpr t_meldung kundenfeld_name{680, "Name"_t};
inline constexpr t_meldung kundenfeld_zusatz{682, "Zusatz"_t};
inline constexpr t_meldung kundenfeld_strasse{403, "Strasse"_t};
inline constexpr t_meldung kundenfeld_ort{404, "Ort"_t};
inline constexpr t_meldung kundenfeld_telefon{405, "Telefon"_t};
inline constexpr t_meldung kundenfeld_fax{685, "Fax"_t};
inline constexpr t_meldung kundenfeld_anrede1{681, "Anrede1"_t};
inline constexpr t_meldung kundenfeld_anrede2{686, "Anrede2"_t};
inline constexpr t_meldung kundenfeld_sonstiges1{406, "Sonstiges1"_t};
inline constexpr t_meldung kundenfeld_sonstiges2{407, "Sonstiges2"_t};
inline constexpr t_meldung kundenfeld_sonstiges3{350, "Sonstiges3"_t};
inline constexpr t_meldung kundenfeld_gruppe{687, "Gruppe"_t};
inline constexpr t_meldung kundenfortschritt{0, "@"_t};
inline constexpr t_meldung serienbrief_ohne_verkettung{
    377, "Beim Drucken von Serienbriefen ist keine\nVerkettung von Dokumenten möglich."_t};
inline constexpr t_meldung eintrag_loeschen{418, "Soll der Eintrag wirklich\ngelöscht werden?"_t};
inline constexpr t_meldung steuerdatei_wird_analysiert{536,
                                                       "Die Steuerdatei\n\"@\"\nwird auf Korrektheit analysiert ..."_t};
inline constexpr t_meldung serienbrief_nicht_druckbar{547, "Der Serienbrief kann\nnicht gedruckt werden."_t};
inline constexpr t_meldung steuerdatei_wird_konvertiert{548, "Die Steuerdatei\n\"@\"\nwird konvertiert ..."_t};
inline constexpr t_meldung speichermedium_voll{
    575, "Das Speichermedium ist voll.\nDie Operation ist deswegen nicht\nmöglich."_t};
inline constexpr t_meldung kein_weiterer_eintrag{695, "Kein weiterer Eintrag gefunden."_t};
inline constexpr t_meldung datensaetze_geschrieben{713, "Es wurden\n@\nDatensätze geschrieben."_t};
inline constexpr t_meldung datensatz_gesichert{717, "Ein Datensatz wurde gesichert!"_t};
inline constexpr t_meldung steuerdatei_ohne_eintraege{751,
                                                      "Die Steuerdatei\n\"@\"\nenthält keine\ngültigen Einträge."_t};
inline constexpr t_meldung steuerdatei_fehlt{752, "Die Steuerdatei\n\"@\"\nexistiert nicht."_t};
inline constexpr t_meldung steuerdatei_wird_angelegt{763, "Es wird eine interne\nSteuerdatei angelegt ..."_t};
inline constexpr t_meldung doppelter_feldname{
    780, "Der Eintrag \"@\" im\nersten Absatz ist doppelt vorhanden.\nDies ist nicht zulässig."_t};
inline constexpr t_meldung leerer_feldname{
    781, "Der erste Absatz enthält einen\nleeren Eintrag.\nDies ist nicht zulässig."_t};
inline constexpr t_meldung indexdatei_fehlerhaft{843,
                                                 "Fehler in einer Indexdatei 1062:@\nSoll neu indiziert werden?"_t};
inline constexpr t_meldung keine_dbase_datei{923, "Die Datei\n\"@\"\nist keine dBase-Datei!"_t};
inline constexpr t_meldung ueberschreiben_oder_anfuegen{
    924, "Die Datei existiert bereits,\nsoll sie überschrieben werden?\nWenn nein, wird angefügt."_t};
inline constexpr t_meldung datei_nicht_anlegbar{
    2006,
    "Die Operation wird nicht\nausgeführt, weil die Datei\n\"@\"\nnicht angelegt werden kann.\nDas Speichermedium ist voll."_t};
inline constexpr t_meldung ungueltiger_feldbezeichner{
    2046,
    "Der Eintrag \"@\" im\nersten Absatz ist kein gültiger\nFeldbezeichner für die Datensätze.\nDatenimport ist unmöglich."_t};
inline constexpr t_meldung zu_viele_selektoren{
    2049,
    "In der gewählten Steuerdatei\nwurden mehr als @ Selektoren\ngefunden.\nEin Serienbriefdruck ist somit\nunmöglich."_t};
inline constexpr t_meldung datenbasis_konvertieren{
    2056,
    "Die Datenbasis im Verzeichnis\n\"@\"\nist nicht kompatibel zu dieser Version von Morvek.\nSoll sie konvertiert werden?"_t};
inline constexpr t_meldung datei_unvollstaendig{
    2061, "Das Speichermedium ist voll.\nDie Datei\n\"@\"\nkonnte daher nicht vollständig\ngespeichert werden."_t};
inline constexpr t_meldung steuerdatei_ungespeichert{
    2063, "Die Steuerdatei\n\"@\"\nist noch geöffnet und\nverändert worden.\nSpeichern Sie diese zuerst ab."_t};
inline constexpr t_meldung dbase_ohne_eintraege{
    2093, "Die dBase-Datei\n\"@\"\nenthält keine gültigen Einträge.\nBearbeitung nicht möglich!"_t};
}  // namespace Meldung
