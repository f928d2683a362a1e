/*
 * Decides from the marking, the cursor paragraph and tables indexed by command whether a command
 * may run. `kommando_erlaubt` answers yes or no after all tests; `ktest` adds the frame lock.
 * `verweigerungsgrund` supplies the message for a refusal and covers less: it does not ask whether
 * the command suits the paragraph or finds its object.
 */
#include "edit/permission.h"

#include "base/messages/commands.h"
#include "document/cursor.h"
#include "document/fields.h"
#include "document/modal_work.h"
#include "document/open_documents.h"
#include "edit/clipboard.h"
#include "edit/command_sets.h"
#include "edit/dispatcher.h"
#include "edit/history.h"
#include "layout/paragraph_graphic.h"

namespace {

using enum t_kommando;

bool im_hauptdokument_oder_erlaubt(t_kommando kommando) {
    return g.dokumentenart == t_dokumentenart::hauptdokument || !g_array_verbotene_kopftextkommandos[kommando];
}

std::optional<t_meldung> verbot_im_block(t_kommando kommando) {
    // These tables list what is allowed, so a command entered in none of them is refused on all
    // three kinds of block.
    switch (g.block.blockart) {
    case t_blockart::tabellenblock:
        if (!g_array_erlaubte_tabellenblock_kommandos[kommando])
            return Meldung::nicht_auf_tabellenbloecke;
        break;
    case t_blockart::spaltenblock:
        if (!g_array_erlaubte_spaltenblock_kommandos[kommando])
            return Meldung::nicht_auf_spaltenbloecke;
        break;
    case t_blockart::normalblock:
        if (!g_array_erlaubte_block_kommandos[kommando])
            return Meldung::nicht_auf_bloecke;
        break;
    }
    return std::nullopt;
}

// A graphic and a block are tested one after the other, and the first refusal counts. Once a block
// is marked, the tables of commands that need one no longer matter.
std::optional<t_meldung> verbot_wegen_markierung(t_kommando kommando) {
    if (Graphik_aktiviert() && !g_array_erlaubte_graphik_kommandos[kommando])
        return Meldung::nicht_auf_graphiken;
    if (Block_definiert())
        return verbot_im_block(kommando);
    if (g_array_kommandos_nur_auf_bloecke[kommando])
        return Meldung::block_erforderlich;
    if (!Graphik_aktiviert() && g_array_kommandos_nur_auf_bloecke_oder_graphiken[kommando])
        return Meldung::block_oder_graphik_erforderlich;
    return std::nullopt;
}

bool passt_zum_absatz(t_kommando kommando) {
    const t_absatz_layout& layout = *g.cur_para->absatzlayout;
    if (Graphik_aktiviert() && g_array_verbotene_aktive_graphikkommandos[kommando])
        return false;
    // The paragraph picks the table: with a graphic, the commands forbidden there; without, those
    // that need one.
    if (layout.hat_graphik ? g_array_verbotene_graphikkommandos[kommando]
                           : g_array_kommandos_nur_auf_graphiken[kommando])
        return false;
    return layout.ist_zelle() || !g_array_kommandos_nur_auf_tabellen[kommando];
}

bool cursor_steht_auf(t_system_tbs feldart) {
    return ermittle_art_des_aktuellen_systembausteins(false) == feldart;
}

bool hat_seinen_gegenstand(t_kommando kommando) {
    switch (kommando) {
    case einfuegen:
        return clipboard_enthaelt_gueltige_daten();
    case graphik_bearbeiten:
        // Leans on the order of the enum: `chemie` and the kinds before it can be edited, those
        // behind it cannot.
        return ermittle_art_der_graphik() <= t_art_der_graphik::chemie;
    case formel_bearbeiten:
        return cursor_steht_auf(t_system_tbs::formel);
    case versteckten_text_bearbeiten:
        return cursor_steht_auf(t_system_tbs::versteckter_text);
    case fussnote_bearbeiten:
        return cursor_steht_auf(t_system_tbs::fussnote);
    case kopftext_ungerade:
    case fusstext_ungerade:
        return aktueller_bereich().zweiseitig;
    // Judged by the command to be repeated. `verweigerungsgrund` does not come back to this
    // switch, so the question cannot call itself endlessly.
    case wiederholen:
        // What the dispatcher would refuse, with a message or a beep.
        return wiederholung_moeglich() && wiederholung_passt(wiederholungskommando()) &&
               !verweigerungsgrund(wiederholungskommando());
    case rueckgaengig:
        return undo_moeglich();
    case lokales_layout_anwenden:
        // Where its indents fit, as for its repeat.
        return wiederholung_passt(lokales_layout_anwenden);
    default:
        return true;
    }
}

}  // namespace

bool kommando_erlaubt(t_kommando kommando) {
    // Must come first, as the tests below dereference the cursor paragraph.
    if (!g.cur_para)
        return g_array_kommandos_ohne_dokument[kommando];
    return im_hauptdokument_oder_erlaubt(kommando) && !verbot_wegen_markierung(kommando) &&
           passt_zum_absatz(kommando) && hat_seinen_gegenstand(kommando);
}

bool ktest(t_kommando kommando) {
    return !RahmenSperre::aktiv() && kommando_erlaubt(kommando);
}

std::optional<t_meldung> verweigerungsgrund(t_kommando kommando) {
    // No reason is given without a document, even where `kommando_erlaubt` says no.
    if (!g.cur_para)
        return std::nullopt;
    if (kommando == datei_einfuegen && g.cur_para->absatzlayout->ist_zelle())
        return Meldung::nicht_in_tabellen;
    if (!im_hauptdokument_oder_erlaubt(kommando))
        return Meldung::nur_im_hauptdokument;
    // Moving the cursor and extending the block pass whatever is marked. The test for the main
    // document stands before this and still binds them.
    if (g_array_bewegungskommandos_2[kommando] || g_array_blockerweiterungskommandos_2[kommando])
        return std::nullopt;
    return verbot_wegen_markierung(kommando);
}
