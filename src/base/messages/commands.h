// Texts of the dispatcher, the document window and start-up.
#pragma once

#include "base/messages.h"

// clang-format off
namespace Meldung {
inline constexpr t_meldung operation_abbrechen{3, "Wollen Sie die Operation\nwirklich abbrechen?"};
// Refuses to undo an undo; number 29 is for any other last operation that cannot be taken back.
inline constexpr t_meldung undo_nicht_umkehrbar{4, "Die Operation \"Rückgängig machen\"\nkann nicht anulliert werden."_t};
inline constexpr t_meldung bilder_nicht_bearbeitbar{18, "Eingefügte Bilder können\nnicht bearbeitet werden."_t};
// The texts in this header that lack the _t suffix hold plain ASCII; those with umlauts or ß carry
// it.
inline constexpr t_meldung nicht_in_tabellen{26, "Diese Operation ist innerhalb\nvon Tabellen nicht erlaubt."};
inline constexpr t_meldung kein_undo{29, "Die letzte Operation kann nicht\nrückgängig gemacht werden."_t};
inline constexpr t_meldung nicht_auf_graphiken{30, "Diese Operation ist nicht\nauf aktivierte Grafiken\nanwendbar."};
// Accepts a block only. Where a selected graphic will do as well, number 527 is the one to show.
inline constexpr t_meldung block_erforderlich{31, "Für diese Operation ist\neine explizite Blockmarkierung\nerforderlich."_t};
// Refuses blocks of any kind. Numbers 1084 and 1085 refuse just column blocks or just table
// blocks, so the user learns that another kind of block would work.
inline constexpr t_meldung nicht_auf_bloecke{49, "Diese Operation ist nicht\nauf Blöcke anwendbar."_t};
// This text and the next promise that the Windows directory is used instead, so whoever shows them
// has to switch to it.
inline constexpr t_meldung temppfad_fehlt{52, "Der für die Temporärdateien konfigurierte Pfad\n\"@\"\nexistiert nicht.\nEs wird das Windows-Verzeichnis verwendet."_t};
// The 128 kB are written into the text and are not a parameter, so the text has to change together
// with the limit that is tested.
inline constexpr t_meldung temppfad_voll{53, "Für die Temporärdateien im Verzeichnis\n\"@\"\nstehen weniger als 128 kB zur Verfügung.\nEs wird das Windows-Verzeichnis verwendet."_t};
// The newline at the end is part of the text and reaches the box as it stands.
inline constexpr t_meldung zu_viele_tabulatoren{177, "Es können keine Tabulatoren\nmehr gesetzt werden.\n"_t};
inline constexpr t_meldung spaltenblock_ersetzt_nicht{501, "Ein Spaltenblock darf keinen\nanderen Block ersetzen."};
inline constexpr t_meldung nicht_wiederholbar{510, "Das letzte Kommando kann\nnicht wiederholt werden."};
inline constexpr t_meldung block_oder_graphik_erforderlich{527, "Für diese Operation ist\neine explizite Block- oder\nGrafikmarkierung erforderlich."_t};
inline constexpr t_meldung dokument_existiert_nicht{767, "Die Datei\n\"@\"\nexistiert nicht und kann\ndaher nicht geladen werden."};
// For copying from a paragraph format without local changes; the next text is for the case that
// nothing has been copied before.
inline constexpr t_meldung keine_lokale_aenderung{774, "Dieses Absatzformat hat\nkeine lokale Veränderung, die\nkopiert werden könnte."_t};
inline constexpr t_meldung keine_aenderung_kopiert{775, "Es wurde noch keine\nlokale Veränderung eines\nAbsatzformates kopiert."_t};
inline constexpr t_meldung nicht_auf_spaltenbloecke{1084, "Diese Operation ist nicht\nauf Spaltenblöcke anwendbar."_t};
inline constexpr t_meldung nicht_auf_tabellenbloecke{1085, "Diese Operation ist nicht\nauf Tabellenblöcke anwendbar."_t};
inline constexpr t_meldung nur_im_hauptdokument{2026, "Dieses Kommando ist nur im\nHauptdokument verfügbar.\nZur Ausführung des Kommandos\nmüssen Sie zunächst das aktuelle\nFenster schließen."_t};
// From here on the texts report states inside the program, not mistakes of the user, and the mark
// carries the detail needed to find the cause.
inline constexpr t_meldung unbehandelter_fall{2948, "Unbehandelter Fall an Stelle @"};
inline constexpr t_meldung kommandos_zu_tief{3069, "Kommandos sind zu tief verschachtelt : @"};
inline constexpr t_meldung dateien_noch_offen{3097, "Es sind noch Dateien offen : Files_to_open = @"};
// The text quotes a variable name, which a rename in the code does not reach. With the number 3 it
// reads "g_bitmap_count = 3".
inline constexpr t_meldung bitmaps_nicht_freigegeben{3128, "g_bitmap_count = @"};
}  // namespace Meldung
// clang-format on
