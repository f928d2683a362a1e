// Texts of the formula editor, the calculator and the function plotter.
#pragma once

#include "base/messages.h"

// clang-format off
namespace Meldung {
inline constexpr t_meldung formel_zu_gross{2041, "Die maximal erlaubte Formelausdehnung\n(8*8 Zoll²) wird überschritten.\nDie Operation wird rückgängig gemacht."_t};
inline constexpr t_meldung cursor_nicht_vor_formel{2064, "Eine Formel kann nur bearbeitet\nwerden, wenn der Cursor direkt vor\ndem Baustein \"Formel\" steht."};
inline constexpr t_meldung formel_code_64{2089, "Das Zeichen mit dem Code 64 ist\nim Formeleditor nicht zulässig."_t};

inline constexpr t_meldung blockauswertung_unmoeglich{33, "Eine numerische Blockauswertung\nkann nicht erfolgen:\n@"};
inline constexpr t_meldung division_durch_null{34, "Division durch Null"};
inline constexpr t_meldung bereichsueberschreitung{35, "Bereichsüberschreitung"_t};
inline constexpr t_meldung argument_bei_sqrt{36, "Unerlaubtes Argument bei SQRT"};
inline constexpr t_meldung argument_bei_logarithmus{37, "Unerlaubtes Argument bei LN oder LOG"};
inline constexpr t_meldung argument_bei_tan{38, "Unerlaubtes Argument bei TAN"};
inline constexpr t_meldung argument_bei_rnd{39, "Unerlaubtes Argument bei RND"};
inline constexpr t_meldung argument_bei_potenz{40, "Unerlaubtes Argument bei ^"};
inline constexpr t_meldung rechner_zeit{41, "ZEIT"};
inline constexpr t_meldung rechner_datum{42, "DATUM"};
inline constexpr t_meldung rechner_syntaxfehler{43, "Syntax-Fehler"};
inline constexpr t_meldung keine_zahlen_im_block{44, "Im markierten Bereich wurden\nkeine Zahlen gefunden."};
inline constexpr t_meldung ausdruck_zu_lang{799, "Die Formel enthält mehr als\n@ Zeichen. Eine Berechnung\nist unmöglich."_t};
inline constexpr t_meldung argument_bei_cot{930, "Unerlaubtes Argument bei COT"};
inline constexpr t_meldung argument_bei_arcsin{931, "Unerlaubtes Argument bei ARCSIN"};
inline constexpr t_meldung argument_bei_arccos{932, "Unerlaubtes Argument bei ARCCOS"};
inline constexpr t_meldung argument_bei_arcosh{933, "Unerlaubtes Argument bei ARCOSH"};
inline constexpr t_meldung argument_bei_artanh{934, "Unerlaubtes Argument bei ARTANH"};
inline constexpr t_meldung argument_bei_coth{935, "Unerlaubtes Argument bei COTH"};
inline constexpr t_meldung argument_bei_arcoth{936, "Unerlaubtes Argument bei ARCOTH"};

inline constexpr t_meldung plot_zu_wenige_punkte{99, " Der Funktionsgraph\n enthält weniger als 3\n gültige Stützpunkte."_t};
inline constexpr t_meldung plot_flaeche_zu_klein{101, " Fläche zu\n klein für\n Funktionsplot."_t};
inline constexpr t_meldung plot_wertebereich{104, "Wertebereich nur zwischen @"};
inline constexpr t_meldung ungueltige_zahlnotation{426, "Ungültige Notation für Zahlen."_t};
}  // namespace Meldung
// clang-format on
