/*
 * Asks for settings in a dialog and hands them to the functions that work through the text. The
 * settings for searching, sorting and numbering stay in the `l_` variables, so the next dialog
 * starts with them. Find and replace are split in two: the dialog half stores the request, and the
 * repeating half reads it back, so that it also works alone.
 */
#include "edit/commands/text_commands.h"

#include "base/messages/layout_description.h"
#include "base/messages/text_commands.h"
#include "dialogs/file_dialog.h"
#include "dialogs/input_dialogs.h"
#include "dialogs/text_command_dialogs.h"
#include "document/config.h"
#include "document/document.h"
#include "document/fields.h"
#include "edit/table_editing.h"
#include "edit/typing.h"
#include "files/load_layouts.h"
#include "layout/redisplay.h"

namespace {

constexpr int c_max_versteckter_text = 32;
constexpr int c_hilfe_versteckter_text = 1087;

t_suchauftrag l_suche;
t_sortieren l_sortieren;
t_num_in l_nummerieren;

// The texts and the direction last as long as the program; the options are part of the configuration.
t_suchauftrag letzter_suchauftrag() {
    t_suchauftrag auftrag = l_suche;
    auftrag.ignoriere_gross_klein = g_config.suchen_ignoriere_gross_klein;
    auftrag.ganze_woerter = g_config.suchen_ganze_woerter;
    auftrag.alle = g_config.ersetzen_alle;
    auftrag.nachfragen = g_config.ersetzen_nachfragen;
    return auftrag;
}

void merke_suchauftrag(const t_suchauftrag& auftrag) {
    // The options are stored here too, but `letzter_suchauftrag` overwrites them from `g_config`,
    // so the configuration decides.
    l_suche = auftrag;
    g_config.suchen_ignoriere_gross_klein = auftrag.ignoriere_gross_klein;
    g_config.suchen_ganze_woerter = auftrag.ganze_woerter;
    g_config.ersetzen_alle = auftrag.alle;
    g_config.ersetzen_nachfragen = auftrag.nachfragen;
}

}  // namespace

bool suchen() {
    t_suchauftrag auftrag = letzter_suchauftrag();
    if (!suchen_dialog(auftrag)) {
        // After a cancelled search the repeat command does nothing until a new text is entered.
        // The direction is kept, and cancelling the replace dialog clears nothing.
        l_suche.suchtext.clear();
        return false;
    }
    merke_suchauftrag(auftrag);
    Wiederhole_suchen();
    return true;
}

void Wiederhole_suchen() {
    if (!l_suche.suchtext.empty())
        intern_suchen(letzter_suchauftrag());
}

bool suchen_und_ersetzen() {
    t_suchauftrag auftrag = letzter_suchauftrag();
    if (!ersetzen_dialog(auftrag))
        return false;
    merke_suchauftrag(auftrag);
    Wiederhole_ersetzen();
    return true;
}

void Wiederhole_ersetzen() {
    // Set in the remembered request itself, so a search repeated after a replace runs forwards as
    // well.
    l_suche.vorwaerts = true;
    intern_ersetzen(letzter_suchauftrag());
}

bool sortieren() {
    // The permission is tested first, so the dialog does not open for a sort that would be
    // refused.
    if (!sortieren_erlaubt() || !sortier_dialog(l_sortieren))
        return false;
    sortiere_block(l_sortieren);
    return true;
}

bool nummerieren() {
    if (!numerier_dialog(l_nummerieren))
        return false;
    intern_nummerieren(l_nummerieren);
    return true;
}

bool Ex_lege_neue_zeile_an() {
    u16 spalten = 0;
    if (!eingabe_spaltenanzahl(spalten))
        return false;
    lege_neue_zeile_an(spalten);
    return true;
}

bool ex_lade_absatzlayout() {
    t_dateidaten datei;
    return show_ls_pic(datei, t_laden_speichern::laden, t_ls_modus::absatzlayout, t_dateipfad_typ::dokument) &&
           lade_absatzlayouts(datei.name);
}

void Editiere_versteckten_text() {
    std::optional<t_feld> feld = feld_an(g.cur_para, g.zeichen_pos);
    if (!feld || feld->art != t_system_tbs::versteckter_text) {
        gib_fehler_aus(Meldung::kein_versteckter_text);
        return;
    }
    // The dialog edits a copy, so the field is untouched if the user cancels or the paragraph has
    // no room.
    std::string text(feld->inhalt);
    if (!xlies_text_ein(text, c_max_versteckter_text + 1, txt(Meldung::layout_versteckter_text),
                        Meldung::text_beschriftung, c_hilfe_versteckter_text))
        return;
    // Keeps a field from being left without content. It comes before the size check so that the
    // substitute's length is counted.
    if (text.empty())
        text = c_leerer_versteckter_text;
    // Only growth needs room, and the first test also keeps the unsigned subtraction from
    // wrapping. Going from 5 to 12 characters asks for 7 more; going from 12 to 5 skips the check.
    if (text.size() > feld->inhalt.size() && !absatz_hat_platz_fuer(text.size() - feld->inhalt.size()))
        return;
    ersetze_feldinhalt(g.cur_para, *feld, text);
    format_and_show_all_visible();
}
