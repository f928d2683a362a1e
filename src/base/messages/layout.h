// Texts of fonts, line layout and display.
#pragma once

#include "base/messages.h"

namespace Meldung {
inline constexpr t_meldung formel_wird_konvertiert{75, "Formel wird konvertiert ..."};
inline constexpr t_meldung formeln_falsch_vermessen{
    486,
    "Für die in diesem Dokument enthaltenen mathematischen\nFormeln werden falsche Ausdehnungen berechnet.\n\nSchliessen Sie das Dokument nach dem Laden ohne zu Speichern.\n\nInstallieren Sie einen geeigneten Drucker bzw. die fehlenden Schriften."_t};
inline constexpr t_meldung schriften_fehlen{487, "Folgende Schriften sind nicht installiert:\n\n@\nIm Formeleditor "
                                                 "werden Zeichen aus diesen\nSchriftarten nicht richtig dargestellt."};
inline constexpr t_meldung umbruch_in_tabelle{
    2057, "Umbruchzeichen innerhalb von Tabellen\nsind nur vor dem ersten Zeichen\neiner Tabellenzeile erlaubt."};
inline constexpr t_meldung tabellenzelle_zu_hoch{
    2075,
    "Durch Ihren Formatierversuch wurde\neine Tabellenzelle höher als 11 Zoll.\n \nAls Korrektur wurde in diesem Absatz\nder Zeilenabstand auf @ Pt gesetzt!"_t};
inline constexpr t_meldung absatz_hat_zu_viele_zeilen{
    2927, "Durch Ihren Formatierungsversuch enthält ein Absatz mehr als @ Zeilen"_t};
inline constexpr t_meldung font_index_undefiniert{3124, "g_font[] undefiniert, pos = @"};
inline constexpr t_meldung keine_schrift_verfuegbar{5024, "Kein TrueType- oder Device-Font verfügbar."_t};
}  // namespace Meldung
