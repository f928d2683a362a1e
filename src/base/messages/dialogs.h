// Texts of the layout, settings and file dialogs.
#pragma once

#include "base/messages.h"
#include "base/messages/base.h"

namespace Meldung {
inline constexpr t_meldung dateiart_absatzlayout{58, "Absatzlayout"_t};
inline constexpr t_meldung eintrag_leer{67, "Der Eintrag darf nicht leer sein."_t};
inline constexpr t_meldung name_schon_vergeben{68, "Dieser Name ist schon vergeben."_t};
inline constexpr t_meldung dateiart_datei{130, "Datei"_t};
// The leading space separates the word from what is put in front of it: after "Datei" it gives
// "Datei laden". The same holds for the next text.
inline constexpr t_meldung titel_laden{195, " laden"_t};
inline constexpr t_meldung titel_speichern{196, " speichern"_t};
inline constexpr t_meldung dateiart_steuerdatei_seriendruck{213, "Auswahl Steuerdatei für Seriendruck"_t};
// The @ is meant literally here but is filled like any other mark. With the default parameter of
// gib_fehler_aus it vanishes and the box ends in ohne "". Passing '@' as the parameter keeps it.
inline constexpr t_meldung dateiname_reserviert{
    217, "Dieser Dateiname ist reserviert.\nBitte wählen Sie einen anderen\nohne \"@\"."_t};
inline constexpr t_meldung gehe_zu_seite{296, "Gehe zu Seite"_t};
inline constexpr t_meldung neuer_layoutname{317, "Neu_"_t};
// The question mark is no placeholder: insert_string_for_a looks for @ only, so a parameter given
// with this text has no effect.
inline constexpr t_meldung zeilenumbruch_nach{337, "Zeilenumbruch nach ? Zeichen:"_t};
inline constexpr t_meldung dateiart_grafik{417, "Grafik"_t};
// The quotation marks belong to the text, so the path is passed without any of its own.
inline constexpr t_meldung pfad_existiert_nicht{423, "Der eingegebene Pfad\n\"@\"\n existiert nicht!"_t};
// For input that cannot be read as a number with a unit; input that can be read but is too large
// has the next text.
inline constexpr t_meldung zahl_oder_einheit_falsch{429,
                                                    "Die Zeichenfolge für die\nZahl oder die Einheit ist\nfalsch."_t};
inline constexpr t_meldung zahl_zu_gross{430, "Die eingegebene Zahl ist zu groß."_t};
inline constexpr t_meldung dateiart_benutzerwoerterbuch{469, "Benutzerwörterbuch "_t};
inline constexpr t_meldung zeichen_nicht_erlaubt{570, "Die Eingabe enthält ein\nnicht erlaubtes Zeichen."_t};
inline constexpr t_meldung dateiart_textbaustein{599, "Textbaustein"_t};
inline constexpr t_meldung dateiart_naechste_datei{650, "Nächste Datei"_t};
inline constexpr t_meldung dateiart_steuerdatei_erzeugen{709, "Steuerdatei erzeugen"_t};
// The plain question before a layout is deleted. Number 2084 is its counterpart for a layout that
// paragraphs still use, and says so.
inline constexpr t_meldung layout_loeschen{714, "Soll dieses Absatzlayout gelöscht werden?"_t};
inline constexpr t_meldung kein_tabulator_an_position{718, "An der Postion \n@\nbefindet sich kein Tabulator"_t};
// Refuses any layout not named "Normal", while the next text asks for consent when it is "Normal".
// Both spell the name out, so they depend on it.
inline constexpr t_meldung nur_normal_als_standard{
    737, "Es kann nur das Layout mit dem\nNamen \"Normal\" als Standard\ndefiniert werden!"_t};
inline constexpr t_meldung normal_als_standard{
    738, "Soll das Layout mit dem\nNamen \"Normal\" als Standard\ndefiniert werden?"_t};
// The text names the medium and the file as possible causes, so it fits a failed write whose exact
// reason is not known.
inline constexpr t_meldung datei_schreibgeschuetzt{
    788,
    "Die Datei\n\"@\"\nkann nicht gespeichert werden.\nDas Medium oder die Datei ist\nmöglicherweise schreibgeschützt.\n"_t};
inline constexpr t_meldung dateiart_datenimport{823, "Daten importieren"_t};
inline constexpr t_meldung dateiart_dbase{920, "dBase Import"_t};
inline constexpr t_meldung spaltenanzahl{980, "Spaltenanzahl"_t};
inline constexpr t_meldung dateiart_chemie{1088, "Chemische Formel"_t};
// There is one mark in front of "Pt", so name and size go in together as one parameter: "Antiqua
// 12" gives "Antiqua 12 Pt".
inline constexpr t_meldung als_standardschrift{1184,
                                               "Soll die Schrift\n@ Pt\nals Standardschrift übernommen werden?"_t};
inline constexpr t_meldung keine_schrift_aktiv{1185, "Es muß eine Schrift aktiv sein!"_t};
// Worded for loading and saving alike, so it can be shown in either direction.
inline constexpr t_meldung datei_in_bearbeitung{
    2078, "Die Datei\n\"@\"\nwird von einem Benutzer bearbeitet\nund kann nicht geladen / gespeichert werden."_t};
inline constexpr t_meldung benutztes_layout_loeschen{
    2084, "Dieses Absatzlayout wird noch\nin Absätzen verwendet.\nSoll es trotzdem gelöscht werden?"_t};
// There are two marks, and txt fills only the first. The upper limit needs a second pass through
// insert_string_for_a: for 1 and 9, the first pass leaves "zwischen 1 und @", the second "zwischen
// 1 und 9".
inline constexpr t_meldung zahl_ausserhalb_des_bereichs{
    32522, "Fehlerhafte Eingabe!\n\nTragen Sie eine Zahl\nzwischen @ und @ ein."_t};
}  // namespace Meldung
