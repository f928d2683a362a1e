// The words in which a layout is described.
#pragma once

#include "base/messages.h"

namespace Meldung {
inline constexpr t_meldung layout_basiert_auf{57, "Basiert auf:"_t};
inline constexpr t_meldung layout_fett{94, "Fett"_t};
inline constexpr t_meldung layout_kursiv{95, "Kursiv"_t};
inline constexpr t_meldung layout_unterstrichen{96, "Unterstrichen"_t};
inline constexpr t_meldung layout_kasten{107, "Kasten"_t};
inline constexpr t_meldung layout_linie_oben{108, "Linie oben"_t};
inline constexpr t_meldung layout_linie_unten{109, "Linie unten"_t};
inline constexpr t_meldung layout_seitenumbruch_vorher{117, "Seitenumbruch vorher"_t};
inline constexpr t_meldung layout_nicht_trennen{118, "Absatz nicht trennen"_t};
inline constexpr t_meldung layout_mit_naechstem{119, "Mit Nächstem zusammen"_t};
inline constexpr t_meldung layout_versteckter_text{120, "Versteckter Text"_t};
inline constexpr t_meldung layout_korrekturlesen{121, "Absatz korrekturlesen"_t};
inline constexpr t_meldung layout_linie_rechts{135, "Linie rechts"_t};
inline constexpr t_meldung layout_aufzaehlungspunkt{136, "Aufzählungspunkt"_t};
inline constexpr t_meldung layout_linker_einzug{299, "Linker Einzug:"_t};
inline constexpr t_meldung layout_linker_einzug_rest{300, "Linker Einzug Rest:"_t};
inline constexpr t_meldung layout_rechter_einzug{301, "Rechter Einzug:"_t};
inline constexpr t_meldung layout_abstand_oberhalb{302, "Absatzabstand oberhalb:"_t};
inline constexpr t_meldung layout_abstand_unterhalb{303, "Absatzabstand unterhalb:"_t};
inline constexpr t_meldung layout_linksbuendig{305, "Linksbündig"_t};
inline constexpr t_meldung layout_rechtsbuendig{306, "Rechtsbündig"_t};
inline constexpr t_meldung layout_zentriert{307, "Zentriert"_t};
inline constexpr t_meldung layout_blocksatz{308, "Blocksatz"_t};
inline constexpr t_meldung layout_dezimal{309, "Dezimal"_t};
inline constexpr t_meldung layout_strich{310, "Strich"_t};
inline constexpr t_meldung layout_fuellzeichen{311, " Füllzeichen \""_t};
inline constexpr t_meldung layout_kein{312, "Kein "_t};
inline constexpr t_meldung layout_schrifthoehe{313, "Schrifthöhe"_t};
inline constexpr t_meldung layout_zeichenabstand{314, "Zeichenabstand:"_t};
inline constexpr t_meldung layout_zeichenstellung{315, "Zeichenstellung:"_t};
inline constexpr t_meldung layout_keine_einfassung{319, "Keine Einfassung"_t};
inline constexpr t_meldung layout_abtrennen_moeglich{320, "Folgenden Absatz abtrennen möglich"_t};
inline constexpr t_meldung layout_trennen_moeglich{321, "Absatz trennen möglich"_t};
inline constexpr t_meldung layout_tabulator_entfernt{339, "Tabulator entfernt"_t};
inline constexpr t_meldung layout_stichwort{341, "Stichwort"_t};
inline constexpr t_meldung layout_austreibend{525, "Austreibend"_t};
inline constexpr t_meldung layout_innengitter{537, "Innengitter"_t};
inline constexpr t_meldung layout_rahmen{546, "Rahmen"_t};
inline constexpr t_meldung layout_invers{569, "Invers"_t};
inline constexpr t_meldung layout_trennkasten{633, "Trennkasten"_t};
inline constexpr t_meldung layout_tabellengitter{634, "Tabellengitter"_t};
inline constexpr t_meldung layout_inhaltsverzeichnis{635, "Inhaltsverzeichnis"_t};
inline constexpr t_meldung layout_wort_unterstrichen{636, "Wort unterstrichen"_t};
inline constexpr t_meldung layout_durchgestrichen{637, "Durchgestrichen"_t};
inline constexpr t_meldung layout_doppelt_unterstrichen{638, "Doppelt unterstrichen"_t};
inline constexpr t_meldung layout_ueberstrichen{639, "überstrichen"_t};
inline constexpr t_meldung layout_kein_raster{910, "Kein Raster"_t};
inline constexpr t_meldung layout_helles_raster{911, "Helles Raster"_t};
inline constexpr t_meldung layout_mittleres_raster{912, "Mittleres Raster"_t};
inline constexpr t_meldung layout_dunkles_raster{913, "Dunkles Raster"_t};
inline constexpr t_meldung layout_einzeilig{1148, "Einfach (6 LPI)"_t};
inline constexpr t_meldung layout_anderthalbzeilig{1149, "1,5 Zg (4 LPI)"_t};
inline constexpr t_meldung layout_zweizeilig{1150, "Doppelt (3 LPI)"_t};
inline constexpr t_meldung layout_abstand_auto{1151, "Auto"_t};
inline constexpr t_meldung layout_zwischenraum{1152, "Zwischenraum"_t};
inline constexpr t_meldung layout_abstand{1153, "Abstand"_t};
inline constexpr t_meldung layout_linie_links{3059, "Linie links"_t};
}  // namespace Meldung
