/*
 * Runs a print from the dialog to the final redraw. The state of the running print lives in
 * `l_druck`: `drucken_init` fills it, `drucke_dokument` and `zeige_druckfortschritt` use it
 * without testing it, and `drucken_endinit` empties it, so these calls are valid only between a
 * successful start and the end. A whole document can pull in its successors through
 * `folgedokument`, which changes the current document on the way. The preview prints through the
 * same functions, but with the chain masked out.
 */
#include "edit/commands/print.h"

#include "base/guards.h"
#include "base/messages/pages.h"
#include "dialogs/page_preview.h"
#include "dialogs/print_dialogs.h"
#include "document/open_documents.h"
#include "document/page_geometry.h"
#include "document/progress_dialog.h"
#include "document/view.h"
#include "edit/close_document.h"
#include "edit/commands/go_to.h"
#include "edit/commands/load.h"
#include "layout/block_marking.h"
#include "layout/fields.h"
#include "layout/pagination.h"
#include "layout/paper.h"
#include "layout/paragraph_format.h"
#include "layout/print_state.h"
#include "layout/redisplay.h"
#include "platform/file_system.h"

namespace {

struct t_druck {
    // The order of the members matters: `serienbrief` is set first because the texts of
    // `fortschritt` are chosen by it, and `lauf` comes last because its callback uses
    // `fortschritt`. The callback captures `this`, so the object has to stay where it was built;
    // `emplace` constructs it in place.
    t_druck(const t_druckoptionen& optionen, bool ist_serienbrief)
        : serienbrief(ist_serienbrief),
          fortschritt(txt(serienbrief ? Meldung::datensatz_wird_gedruckt : Meldung::dokument_wird_gedruckt),
                      serienbrief ? "" : g.dateiname.text()),
          lauf(optionen, {.weiter = [this] { return fortschritt.Weiter(); }, .weitere_datei = waehle_druckdatei}) {}

    bool serienbrief;
    TAbbruchDialog_ZQ fortschritt;
    Drucklauf lauf;
};

std::optional<t_druck> l_druck;

// Finds a change by comparing a copy of `g_printer` with its state after the page size has been
// determined anew. If nothing differs, the pagination of the open documents is kept.
void teste_druckeraenderung() {
    const t_printer vorher = g_printer;
    ermittle_seitengroesse(g_PrinterObjekt().papier());
    if (g_printer == vorher)
        return;
    for (int slot = 1; slot <= c_max_dokumente; ++slot) {
        if (slot_belegt(slot)) {
            // The invalidation takes no document as an argument, so each occupied slot is made
            // current for one pass of the loop.
            const DokumentWechsel zurueck(slot);
            Set_all_changed_paginierung_ungueltig();
        }
    }
    if (g_rahmen)
        g_rahmen->einstellungen_geaendert();
}

// `seite`, unless 0, is proposed as the only page.
bool frage_und_beginne(bool serienbrief, int seite) {
    const std::optional<t_druckoptionen> optionen =
        druckdialog(g.dateiname, Block_definiert() || Graphik_aktiviert(), seite);
    // The dialog can change the paper even if it is then cancelled.
    teste_druckeraenderung();
    return optionen && drucken_init(*optionen, serienbrief);
}

// A document that is open already stays so; otherwise the next one takes the place of the current.
bool wechsle_zum_folgedokument(Zyklusliste& gedruckt) {
    // Resolved against the folder of the current document, so this has to happen before any
    // switch. The list stops endless chains: if A names B and B names A, the list holds A and B
    // when A comes up again, and the chain ends with a message.
    const Pfad datei = finde_gespeicherten_pfad(g.text_layout.folgedokument, g.dateiname.ordner());
    if (!datei_existiert(datei) || gedruckt.is_in_zyklus_list(datei)) {
        gib_fehler_aus(datei_existiert(datei) ? Meldung::verkettung_mit_zyklus : Meldung::folgedokument_fehlt, datei);
        return false;
    }
    gedruckt.add_in_zyklus_list(datei);
    if (const std::optional<int> slot = datei_schon_geladen(datei)) {
        setze_g(*slot);
        deaktiviere_evtl_block(t_show::bildschirm);
        return true;
    }
    format_and_show_para(t_show::nur_formatieren);
    // Each step runs only if the one before succeeded: a refused close keeps the current document
    // and loads nothing. The last test makes sure that the load really left a document in the
    // current slot.
    return ex_datei_schliessen(t_show::bildschirm) &&
           ex_laden(datei, t_block_datei::dokument, t_show::bildschirm, true) && slot_belegt(g_cur_file);
}

void drucke_kette(t_ext& ext) {
    Zyklusliste gedruckt;
    gedruckt.add_in_zyklus_list(g.dateiname);
    // A cancel is tested first, so that no further document is opened after it. The switch changes
    // `g`, so the next pass reads the successor of the document just printed.
    while (!g_druckabbruch && !g.text_layout.folgedokument.empty() && wechsle_zum_folgedokument(gedruckt)) {
        l_druck->fortschritt.trage_neuen_dateinamen_ein(g.dateiname.text(), true);
        {
            const CursorMerker cursor;
            trage_startwerte_fuer_ext_ein(ext, true);
        }
        l_druck->lauf.drucke_text(ext);
    }
    // A close that succeeded followed by a load that failed leaves the current slot empty, while
    // other documents may still be open.
    if (!slot_belegt(g_cur_file) && g_number_of_files > 0)
        pop_file(0);
}

void drucke_aus_seitenansicht(int seite) {
    if (!frage_und_beginne(false, seite))
        return;
    if (!g.text_layout.folgedokument.empty())
        gib_fehler_aus(Meldung::keine_verkettung_aus_seitenansicht);
    // With the successor empty, `drucke_dokument` finds no chain and does not ask about one.
    const Voruebergehend ohne_kette(g.text_layout.folgedokument, {});
    drucke_dokument();
    drucken_endinit();
}

bool paginiere_fuer_seitenansicht() {
    t_ext ext;
    return paginiere_text(ext, t_show::nur_formatieren, false) != t_paginierung::abgebrochen;
}

}  // namespace

bool drucken_init(bool serienbrief) {
    return frage_und_beginne(serienbrief, 0);
}

// A block with both portrait and landscape pages is refused before `l_druck` is filled, so after
// false `drucken_endinit` must not be called. An active graphic skips this test.
bool drucken_init(const t_druckoptionen& optionen, bool serienbrief) {
    if (optionen.block && !Graphik_aktiviert() && block_hat_quer_und_hochformat()) {
        gib_fehler_aus(Meldung::block_quer_und_hoch);
        return false;
    }
    l_druck.emplace(optionen, serienbrief);
    return true;
}

void drucke_dokument() {
    const t_druckoptionen& optionen = l_druck->lauf.optionen();
    // The question comes last, so it is asked only for a whole document that has a successor; a
    // block or a choice of pages prints without its chain.
    const bool mit_kette = !optionen.block && optionen.seiten.empty() && !g.text_layout.folgedokument.empty() &&
                           frage_ja_nein(Meldung::verkettete_dateien_drucken);
    if (l_druck->serienbrief)
        Set_all_changed_paginierung_ungueltig();
    t_ext ext;
    l_druck->lauf.drucke_text(ext);
    if (mit_kette)
        drucke_kette(ext);
}

void drucken_endinit() {
    if (l_druck->serienbrief)
        Set_all_changed_paginierung_ungueltig();
    // `serienbrief` has to be read before this. The reset destroys `lauf` before `fortschritt`,
    // which its callback uses.
    l_druck.reset();
    // A chain can end with no document open, and then there is nothing to format.
    if (g_number_of_files == 0)
        return;
    format_and_show_para(t_show::nur_formatieren);
    g.aktuelle_seite = ermittle_aktuelle_seitennummer();
}

void zeige_druckfortschritt(std::string_view text) {
    l_druck->fortschritt.trage_neuen_dateinamen_ein(text, false);
}

void Ex_drucken() {
    // Slot and chain flag are taken beforehand, since a chain can leave another document current.
    const int slot = g_cur_file;
    const bool verkettet = !g.text_layout.folgedokument.empty();
    if (drucken_init(false)) {
        drucke_dokument();
        drucken_endinit();
    }
    if (g_number_of_files == 0)
        return;
    // A chain may have closed the document that it began with.
    ex_select_file(t_show::bildschirm, slot_belegt(slot) ? slot : g_cur_file);
    format_and_show_all_visible();
    if (verkettet && g_rahmen)
        g_rahmen->einstellungen_geaendert();
}

void Ex_druckerkontrolle() {
    if (druckereinrichtung())
        teste_druckeraenderung();
}

void Ex_page_preview() {
    if (!paginiere_fuer_seitenansicht())
        return;
    deaktiviere_evtl_block(t_show::bildschirm);
    const int seite = zeige_seitenansicht(ermittle_aktuelle_seitennummer(), [](int gezeigte) {
        drucke_aus_seitenansicht(gezeigte);
        return paginiere_fuer_seitenansicht();
    });
    // The repagination after a print from the preview can be cancelled. The page number then has
    // no valid pagination to refer to, and the text is only redrawn.
    if (g.paginierung_gueltig)
        ex_goto_seite(seite);
    else
        format_and_show_all_visible();
}
