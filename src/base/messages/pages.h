// Texts of pagination, printing and the page dialogs.
#pragma once

#include "base/messages.h"

namespace Meldung {
inline constexpr t_meldung dokument_wird_gedruckt{7, "Das Dokument\n\"@\"\nwird gedruckt ..."_t};
inline constexpr t_meldung datensatz_wird_gedruckt{48, "Datensatz\n@\nwird gedruckt ..."_t};
inline constexpr t_meldung druckerproblem{
    137, "Mit dem installierten Druckertreiber\n\"@\"\ntreten Probleme auf.\nEin Ausdruck ist nicht möglich."_t};
inline constexpr t_meldung querdruckwechsel{
    178,
    "Es wurde ein Querdruckwechsel im Dokument gefunden.\nDafür wird ein neuer Druckauftrag gestartet.\nGeben Sie nun einen weiteren Dateinamen an."_t};
inline constexpr t_meldung keine_verkettung_aus_seitenansicht{
    378, "Beim Drucken aus der Seitenansicht ist\nkeine Verkettung von Dokumenten möglich."_t};
inline constexpr t_meldung block_quer_und_hoch{
    511,
    "Für den Blockdruck darf der markierte\nText nicht gleichzeitig quer- und\nhochformatierte Seiten enthalten."_t};
inline constexpr t_meldung dokument_wird_paginiert{515, "Das Dokument\n\"@\"\nwird paginiert ..."_t};
inline constexpr t_meldung verkettung_aufgehoben{652, "Die Verkettung zur Datei\n\"@\"\nwurde aufgehoben."_t};
inline constexpr t_meldung keine_verkettung{653, "Es existiert keine Verkettung."_t};
inline constexpr t_meldung verkettete_dateien_drucken{
    756, "Sollen alle nachfolgenden\nverketteten Dateien gedruckt\nwerden?"_t};
inline constexpr t_meldung dokument_wird_analysiert{759, "Das Dokument\n\"@\"\nwird analysiert ..."_t};
inline constexpr t_meldung seite_hoeher_als_papier{
    2022,
    "Beim Paginieren wurde festgestellt,\ndaß der Inhalt von Seite @ insgesamt\nhöher als das Papier ist.\nBeim Drucken können Probleme auftreten.\nFormatieren Sie ggf. die Seite anders."_t};
inline constexpr t_meldung verkettung_mit_zyklus{
    2024,
    "Sie haben bei der Verkettung der Dokumente\neinen Zyklus verursacht. Das Dokument\n\"@\"\nwurde bereits bearbeitet.\nZyklische Verkettungen sind nicht erlaubt."_t};
inline constexpr t_meldung zu_viele_seiten{
    2070,
    "Beim Paginieren wurde die\nhöchstzulässige Seitenzahl\nvon @ Seiten überschritten.\nEine Paginierung ist nicht möglich."_t};
inline constexpr t_meldung folgedokument_fehlt{
    2072, "Die Datei\n\"@\"\nexistiert nicht.\nDie Operation wird mit der\naktuellen Datei abgeschlossen."_t};
}  // namespace Meldung
