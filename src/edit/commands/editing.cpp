// Typing, deleting, cutting and pasting as commands: each notes what undo needs. And undo itself.

#include "base/characters.h"
#include "base/messages/commands.h"
#include "document/config.h"
#include "document/document.h"
#include "edit/clipboard.h"
#include "edit/commands/bodies.h"
#include "edit/commands/load.h"
#include "edit/dispatcher.h"
#include "edit/history.h"
#include "edit/typing.h"
#include "edit/undo.h"
#include "layout/block_marking.h"

namespace {

using enum t_kommando;

// A run goes on while one of its two commands follows the other at the same place.
bool setzt_lauf_fort(t_kommando eines, t_kommando anderes) {
    // Besides the command pair, the cursor must not have been repositioned and no block may be
    // marked. Otherwise a new run begins with undo data of its own.
    return IN_(verlauf().undo_command, eines, anderes) && !g_neu_positioniert && !Block_definiert();
}

// From here on the previous command can no longer be undone, even if this one is refused.
void beginne_lauf() {
    t_verlauf& v = verlauf();
    v.undo_command = keines;
    v.again_flag = false;
    // Taken before the run's first change, so that undoing the whole run can give the document
    // back its earlier change flag and time.
    v.stand_vorher = liefere_aenderungsstand();
    // Has to be read before entferne_markiertes runs; the undo routines get it later to know
    // whether a block must come back as well.
    v.block_entfernt = Block_definiert() || Graphik_aktiviert();
    g_neu_positioniert = false;
}

// Cuts with the kind undo, not ablage as ex_ausschneiden does, so deleting or replacing a block
// leaves the clipboard alone.
bool entferne_markiertes() {
    return ex_cut(t_kind_of_xcv::undo, t_show::bildschirm);
}

// Callers that need to know whether the inserted text is marked must ask before this call, which
// may end the marking.
void gib_eingefuegten_block_frei() {
    if (!g_config.block_nach_einfuegen)
        deaktiviere_evtl_block(t_show::bildschirm);
}

// False if the restore stopped half way.
bool stelle_wieder_her(const t_verlauf& v) {
    switch (v.undo_command) {
    case ausschneiden:
        return rueckgaengig_ausschneiden();
    case einfuegen:
        return rueckgaengig_einfuegen(v.block_entfernt);
    case rueckschritt:
    case entfernen:
        return rueckgaengig_loeschen(v.block_entfernt);
    case neuer_absatz:
    case text_einfuegen:
        return rueckgaengig_tippen(v.block_entfernt);
    case graphikgroesse:
        rueckgaengig_graphikausdehnung();
        return true;
    case bereich_loeschen:
        rueckgaengig_bereich_loeschen();
        return true;
    case grossschreiben:
    case zeichenlayout_dialog:
    case zeichenlayout_anwenden:
    case standardschrift:
        // These commands kept a copy of the paragraph through merke_absatz_wenn_lokal; the
        // paragraph layout commands, which noted only the layout, end in the default case.
        Stelle_absatz_wieder_her();
        return true;
    default:
        Stelle_layout_wieder_her();
        return true;
    }
}

}  // namespace

// Text and paragraph ends share one run: typing "ab", a paragraph end and "c" is undone in one go.
// A marked block is cut first and belongs to the new run.
t_ausgang ex_tippen(t_kommando kommando) {
    const bool ist_text = kommando == text_einfuegen;
    // Refused before beginne_lauf, so the previous command stays undoable. With a block marked
    // this test is left out, because removing the block can change both answers.
    if (ist_text && !Block_definiert() && !(absatz_nimmt_text_auf() && absatz_hat_platz_fuer(g_ex.text.size())))
        return t_ausgang::abgebrochen;

    // A repetition also ends the run, and so does a lack of room in it; a paragraph end takes up
    // one place there.
    const bool fortsetzung = setzt_lauf_fort(neuer_absatz, text_einfuegen) && !verlauf().again_flag &&
                             tipplauf_hat_platz_fuer(ist_text ? g_ex.text.size() : 1);
    if (!fortsetzung) {
        beginne_lauf();
        if (Block_definiert() && !entferne_markiertes())
            return t_ausgang::abgebrochen;
        beginne_tipplauf();
    }

    if (!ist_text) {
        tippe_absatz_im_lauf();
    } else {
        // Where the text is refused after a block has made way for it, undo must still bring that block back.
        const bool block_ist_weg = !fortsetzung && verlauf().block_entfernt;
        if (!(absatz_nimmt_text_auf() && tippe_im_lauf(g_ex.text)) && !block_ist_weg)
            return t_ausgang::abgebrochen;
    }
    Merke_undo_pos();
    return t_ausgang::erledigt;
}

void ex_tippen_wiederholen() {
    const std::string lauf = Getippter_text();
    // Makes the first replayed command begin a new run, so undo takes back the repetition and
    // leaves the original typing.
    g_neu_positioniert = true;
    g_ex.abgebrochen = false;
    for (std::size_t i = 0; i < lauf.size() && !g_ex.abgebrochen; ++i) {
        if (lauf[i] == c_eo_para)
            ex(neuer_absatz);
        else
            ex_text(lauf.substr(i, 1));
    }
    // Set after the loop, since beginne_lauf clears it during the replay. It keeps the next typed
    // character out of the repeated run.
    verlauf().again_flag = true;
}

t_ausgang ex_loeschen(t_kommando kommando) {
    // A marked block already fails setzt_lauf_fort, but that function does not look at an
    // activated graphic, hence the second test.
    if (!setzt_lauf_fort(rueckschritt, entfernen) || Graphik_aktiviert()) {
        beginne_lauf();
        merke_absatzinhalt_und_pos(false);
    }
    if (Block_definiert() || Graphik_aktiviert()) {
        // The next deletion must start a run of its own, because this one is undone as a removed
        // block.
        g_neu_positioniert = true;
        if (!entferne_markiertes())
            return t_ausgang::abgebrochen;
        Merke_undo_pos();
        return t_ausgang::erledigt;
    }
    const i32 absaetze = g.absatzanzahl;
    if (!(kommando == rueckschritt ? do_backspace(t_show::bildschirm) : Do_del()))
        return t_ausgang::abgebrochen;
    // Fewer paragraphs than before, say 11 instead of 12, means two were joined. The content noted
    // at the start of the run does not cover that, so the command counts as not reversible.
    return g.absatzanzahl < absaetze ? t_ausgang::nicht_umkehrbar : t_ausgang::erledigt;
}

bool ex_ausschneiden() {
    if (!ex_cut(t_kind_of_xcv::ablage, t_show::bildschirm))
        return false;
    Merke_undo_pos();
    return true;
}

t_ausgang ex_einfuegen() {
    const bool spaltenblock = ablage_enthaelt_spaltenblock();
    if (spaltenblock && Block_definiert()) {
        gib_fehler_aus(Meldung::spaltenblock_ersetzt_nicht);
        return t_ausgang::abgebrochen;
    }
    const bool ersetzt_block = Block_definiert();
    if (!ex_paste(t_kind_of_xcv::ablage, t_show::bildschirm)) {
        // The undo file may already hold the block that was to be replaced.
        if (ersetzt_block)
            verlauf().undo_command = keines;
        return t_ausgang::abgebrochen;
    }
    verlauf().block_entfernt = g_block_ueberschrieben;
    merke_eingefuegten_block();
    // Undo needs the inserted text marked as a block, so this is asked before
    // gib_eingefuegten_block_frei may drop the marking. Column blocks and graphics cannot be
    // undone.
    const bool umkehrbar = !spaltenblock && !Graphik_aktiviert() && Block_definiert();
    gib_eingefuegten_block_frei();
    return umkehrbar ? t_ausgang::erledigt : t_ausgang::nicht_umkehrbar;
}

// An empty g_ex.dateiname brings up the file dialog, and cancelling it still gives true.
bool ex_datei_einfuegen() {
    const bool geladen = ex_laden(g_ex.dateiname, t_block_datei::block, t_show::bildschirm, false);
    gib_eingefuegten_block_frei();
    return geladen;
}

void ex_rueckgaengig() {
    const t_verlauf vorher = verlauf();
    if (vorher.undo_command == keines) {
        gib_fehler_aus(vorher.again_command == rueckgaengig ? Meldung::undo_nicht_umkehrbar : Meldung::kein_undo);
        return;
    }
    // Only a complete restore brings back the old flag and time, so a document that was unchanged
    // before counts as unchanged again. After a partial restore, or without a noted state, it is
    // marked as changed.
    if (stelle_wieder_her(vorher) && vorher.stand_vorher) {
        g.geaendert = vorher.stand_vorher->geaendert;
        g.aenderung_stunde = vorher.stand_vorher->stunde;
        g.aenderung_minute = vorher.stand_vorher->minute;
    } else {
        Set_file_changed();
    }
}
