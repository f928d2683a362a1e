// Texts of graphics in the document and of the drawing editors.
#pragma once

#include "base/messages.h"

namespace Meldung {
inline constexpr t_meldung nur_eine_grafik{11, "In einem Absatz darf maximal\neine Grafik enthalten sein."_t};
inline constexpr t_meldung zu_viele_farben{
    134, "Die Grafik enthält mehr als 256 Farben.\nEin Einfügen ist nicht möglich!"_t};
inline constexpr t_meldung hpgl_zeichensatz_fehlt{424, "Der HPGL-Zeichensatz\n\"@\"\n existiert nicht!"_t};
inline constexpr t_meldung keine_grafik_zum_speichern{477, "Es ist keine Grafik\nzum Speichern vorhanden."_t};
inline constexpr t_meldung keine_grafikdatei{478, "Die Datei\n\"@\"\nkann nicht als Grafikdatei\ngeladen werden."_t};
inline constexpr t_meldung grafik_erhalten{479,
                                           "Soll die aktuelle Grafik nach dem\nLaden einer Neuen erhalten bleiben?"_t};
inline constexpr t_meldung verknuepfte_grafik_fehlt{571,
                                                    "Die Datei\n\"@\"\nist nicht vorhanden, oder keine\nPCX-Datei."_t};
inline constexpr t_meldung grafik_zu_breit{829, "Die Grafik ist zu breit!\nLaden unmöglich."_t};
inline constexpr t_meldung grafik_ueberschreiben{
    857, "Soll die aktuelle Grafik durch den Inhalt\nder Zwischenablage überschreiben werden?"_t};
inline constexpr t_meldung hpgl_objekte_importiert{1186, "Es wurden @ HPGL-Objekte importiert!"_t};
inline constexpr t_meldung grafik_zu_gross{
    2131, "Die Grafik ist zu groß, um sie\nvollständig zu speichern.\nLöschen Sie einen Teil der Objekte."_t};
inline constexpr t_meldung ausserhalb_der_zeichenflaeche{
    2086, "Das neue Objekt liegt außerhalb\nder Zeichenfläche.\nEin Einfügen ist deshalb nicht möglich."_t};
}  // namespace Meldung
