/*
 * Keeps a single record, l_verlauf, that vermerke_kommando writes and the queries for undo and
 * repeat read. They reach it through verlauf(), which first clears what is stale, so they need no
 * checks of their own for a change of document or for pagination.
 */
#include "edit/history.h"

#include "document/effective_layout.h"
#include "document/open_documents.h"
#include "edit/command_sets.h"
#include "edit/commands/layout_commands.h"
#include "edit/dispatcher.h"
#include "layout/indent_limits.h"
#include "layout/pagination.h"

namespace {

t_verlauf l_verlauf;

}  // namespace

t_verlauf& verlauf() {
    if (l_verlauf.slot != g_cur_file)
        vergiss_verlauf();
    // Only undo is lost here: after a command recorded at 4 pagination runs, a count of 5 clears
    // undo_command but leaves the command repeatable.
    if (l_verlauf.paginierungslaeufe != g_paginierungslaeufe)
        l_verlauf.undo_command = t_kommando::keines;
    return l_verlauf;
}

t_aenderungsstand liefere_aenderungsstand() {
    return {g.geaendert, g.aenderung_stunde, g.aenderung_minute};
}

void vermerke_kommando(t_kommando kommando, bool umkehrbar) {
    t_verlauf& v = verlauf();
    v.again_command = kommando;
    v.undo_command = umkehrbar && g_array_rueckgaengige_kommandos[kommando] ? kommando : t_kommando::keines;
    // Taken after the command has run, so that pagination during the command does not count
    // against its undo.
    v.paginierungslaeufe = g_paginierungslaeufe;
}

void vergiss_verlauf() {
    l_verlauf = {};
    // The reset leaves slot 0; in any other slot the next verlauf() would clear the record again.
    l_verlauf.slot = g_cur_file;
}

bool undo_moeglich() {
    return verlauf().undo_command != t_kommando::keines;
}

bool wiederholung_moeglich() {
    return g_array_wiederholbare_kommandos[verlauf().again_command];
}

t_kommando wiederholungskommando() {
    using enum t_kommando;
    switch (const t_kommando letztes = verlauf().again_command) {
    case basislayout_auswaehlen:
        return basislayout_wiederholen;
    case ersetzen:
        return ersetzen_wiederholen;
    case absatzlayout_dialog:
        return absatzlayout_anwenden;
    case zeichenlayout_dialog:
        return zeichenlayout_anwenden;
    case tabellenzeichen_einfuegen:
        return tabellenzeichen_wiederholen;
    case neuer_absatz:
    case text_einfuegen:
        return tippen_wiederholen;
    default:
        return letztes;
    }
}

bool wiederholung_passt(t_kommando kommando) {
    // From the dialog, the ruler or a macro alike: each kept the indents within the limits where they were set, and
    // they must fit where they now go.
    switch (kommando) {
    case t_kommando::absatzlayout_anwenden:
        return einzuege_passen_hier(g_ex.absatzlayout);
    case t_kommando::lokales_layout_anwenden: {
        const std::optional<t_absatz_layout> kopie = kopiertes_lokales_layout();
        // With nothing copied there are no indents to check, and this must be asked before the
        // value is read.
        return !kopie || einzuege_passen_hier(*kopie);
    }
    default:
        return true;
    }
}
