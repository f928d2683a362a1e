// Texts of cut, copy and paste.
#pragma once

#include "base/messages.h"

namespace Meldung {
inline constexpr t_meldung zwischenablage_leer{946, "Die Zwischenablage ist leer."_t};
// Covers two refusals at once: too few table rows below the cursor, and columns put before an
// ordinary paragraph, which takes whole rows only.
inline constexpr t_meldung spalten_haben_zu_viele_zeilen{
    2021,
    "Die ausgeschnittenen Spalten enthalten\nmehr Zeilen, als in die Tabelle von\nder aktuellen Position an eingefügt\nwerden können.\nVor einen normalen Absatz können nur\nganze Tabellenzeilen eingefügt werden."_t};
// The one number is both the least cell count and the cell to insert before: with 4, a row of
// three cells is too short.
inline constexpr t_meldung tabellenzeile_zu_kurz{
    2029,
    "Das Einfügen ist nicht möglich,\nda eine betroffene Tabellenzeile\nweniger als @ Zellen hat, und vor\ndieser Zelle eingefügt werden soll."_t};
// The mark is the highest count still allowed, not the first one refused.
inline constexpr t_meldung zu_viele_zellen{
    2073, "Das Einfügen ist nicht\nmöglich, da jede Tabellenzeile\nhöchstens @ Zellen enthalten darf."_t};
inline constexpr t_meldung spaltenblock_nicht_in_tabelle{
    2074,
    "Es wurde versucht, Spaltenblockzeilen\nin eine Tabelle einzufügen.\nDiese Operation ist nicht erlaubt und\nwird abgebrochen."_t};
}  // namespace Meldung
