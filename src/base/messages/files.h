// Texts of loading and saving.
#pragma once

#include "base/messages.h"

namespace Meldung {
// Refuses the excess, while number 25 announces that a break is inserted instead. Both show the
// same limit, so they have to be given the same number.
inline constexpr t_meldung absatz_zu_lang{1, "Ein Absatz darf maximal\n@ Zeichen enthalten."_t};
// This text and the three others that end in dots tell what is going on and expect no answer.
// Building blocks and files have separate pairs for loading and saving.
inline constexpr t_meldung textbaustein_wird_geladen{6, "Der Textbaustein\n\"@\"\nwird geladen ..."_t};
inline constexpr t_meldung textbaustein_wird_gesichert{8, "Der Textbaustein\n\"@\"\nwird gesichert ..."_t};
// Asked when there is nothing new to save; number 17 is the reminder that comes when it is time to
// save.
inline constexpr t_meldung unveraendert_trotzdem_speichern{
    14, "In der Datei\n\"@\"\nwurden keine Änderungen vorgenommen.\nWollen Sie trotzdem speichern?"_t};
inline constexpr t_meldung datei_wird_gesichert{16, "Die Datei\n\"@\"\nwird gesichert ..."_t};
inline constexpr t_meldung zeit_zum_speichern{17,
                                              "Es ist an der Zeit, die Datei\n\"@\"\nabzuspeichern. Wollen Sie das?"_t};
inline constexpr t_meldung datei_wird_geladen{19, "Die Datei\n\"@\"\nwird geladen ..."_t};
inline constexpr t_meldung umbruch_wird_eingefuegt{
    25, "Ein Absatz darf maximal\n@ Zeichen enthalten.\nEs wird ein Umbruch eingefügt."_t};
// Saving as text would lose the graphics, hence a refusal and not a question.
inline constexpr t_meldung grafik_nicht_als_text{502,
                                                 "Grafiken können nicht im\nText-Dateiformat gespeichert werden."_t};
inline constexpr t_meldung als_standard_textlayout{
    765, "Soll die Einstellung als\nStandard-Textlayout übernommen\nwerden?"_t};
inline constexpr t_meldung als_standard_bereichslayout{
    766, "Soll die Einstellung als\nStandard-Bereichslayout übernommen\nwerden?"_t};
// The file exists but is empty, which number 208 for a missing file would report wrongly.
inline constexpr t_meldung datei_hat_groesse_null{
    773, "Die Datei\n\"@\"\nhat die Größe 0 und kann\nnicht geladen werden."_t};
// Tells the user that the document becomes one in the program's own format; the next text does the
// same for Word.
inline constexpr t_meldung write_wird_umgewandelt{840,
                                                  "Die Write Datei\n\"@\"\nwird in das Morvek-Format umgewandelt."_t};
inline constexpr t_meldung word_wird_umgewandelt{841,
                                                 "Die Word Datei\n\"@\"\nwird in das Morvek-Format umgewandelt."_t};
// The conversion announced by numbers 840 and 841 is for whole documents; as a building block such
// a file is refused.
inline constexpr t_meldung word_nicht_als_textbaustein{
    842, "Word/Write Dokumente können\nnicht als Textbaustein\nimportiert werden."_t};
inline constexpr t_meldung abschlusszelle_bleibt_leer{1043,
                                                      "Die Abschlußzelle darf weder\nText noch Grafiken enthalten."_t};
inline constexpr t_meldung kennwort_falsch{1122, "Das Kennwort ist falsch.\nDie Datei kann nicht geladen werden."_t};
// In a Windows control the & is not shown but makes the K the access key; a doubled && would show
// the character itself.
inline constexpr t_meldung kennwort_feld{1123, "&Kennwort:"_t};
// The first of three steps: this text asks for the password of the named file, the next one for
// its repetition, and number 1126 reports that the two differ and sends the user back to the
// entry.
inline constexpr t_meldung kennwort_angeben{1124, "Geben Sie das Kennwort für \"@\" an!"_t};
inline constexpr t_meldung kennwort_wiederholen{1125, "Wiederholen Sie das Kennwort!"_t};
inline constexpr t_meldung kennwort_nicht_bestaetigt{
    1126, "Die Kennwortbestätigung ist negativ.\nWiederholen Sie die Kennworteingabe."_t};
// Shared by five operations, which all need a block that lies either in table cells or in text.
inline constexpr t_meldung block_ueber_zellen_und_text{
    2028,
    "Zum Auschneiden, Kopieren, Löschen,\nVerschieben oder Sortieren darf die\nBlockmarkierung nicht gleichzeitig\nTabellenzellen und Text überdecken."_t};
// The paragraph end within the block is the reason: it may go before a table row, but not into a
// cell.
inline constexpr t_meldung absatzende_nur_vor_tabellenzeile{
    2040,
    "Dieser Block darf nur vor dem ersten Zeichen\neiner Tabellenzeile eingefügt werden, da er\nein Absatzendezeichen enthält."_t};
// The user has the file open already. Number 2085 is for a file that is loaded by a user and must
// not be overwritten, and number 2088 for saving under the name of another file of one's own.
inline constexpr t_meldung datei_bereits_geladen{2077, "Die Datei\n\"@\"\nhaben Sie bereits geladen."_t};
// This text and the next differ only in the kind of text file. Both quote the menu command for
// another format, so a change to one usually belongs in the other.
inline constexpr t_meldung bleibt_windows_text{
    2080,
    "Die Datei\n\"@\"\nwird als Windows-Textdatei behandelt und\nverbleibt beim Speichern in diesem Format!\n\nDas Format kann mit \"Datei/Speichern unter\"\ngeändert werden."_t};
inline constexpr t_meldung bleibt_dos_text{
    2081,
    "Die Datei\n\"@\"\nwird als MS-DOS-Textdatei behandelt und\nverbleibt beim Speichern in diesem Format!\n\nDas Format kann mit \"Datei/Speichern unter\"\ngeändert werden."_t};
// No leaves the old backup as it is, still under the earlier password or without one, so the new
// password does not protect that copy.
inline constexpr t_meldung neue_sicherungskopie_anlegen{
    2082,
    "Das Kennwort wurde geändert.\n \nDie Sicherungskopie\n\"@\"\nenthält ein anderes oder kein Kennwort.\nSoll eine neue Kopie angelegt werden?"_t};
inline constexpr t_meldung von_benutzer_geladen{
    2085, "Die Datei\n\"@\"\nist von einem Benutzer geladen.\nEin Überschreiben ist unmöglich."_t};
inline constexpr t_meldung name_bereits_geladen{
    2088, "Sie haben bereits eine Datei mit dem Namen\n\"@\"\ngeladen.\nEin Überschreiben ist unmöglich."_t};
// The path fills the mark, and the reason is the version of the document, not damage or access
// rights.
inline constexpr t_meldung dokument_nicht_kompatibel{
    2097,
    "Die Datei\n\"@\"\nkann nicht eingeladen werden.\nDas Dokument ist nicht kompatibel\nzu dieser Version von Morvek."_t};
}  // namespace Meldung
