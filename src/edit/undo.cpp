/*
 * Keeps what is needed to take back the last editing step, and takes it back. The merke functions
 * store a position together with a paragraph's text, its layout, a pasted block or a graphic's
 * extent, while the tipplauf functions collect typed characters. The counterparts first return to
 * the stored position and then restore, delete, backspace or paste. There is one slot of each
 * kind, so a newer store replaces the older one, and the position is shared by all of them.
 */
#include "edit/undo.h"

#include "document/cursor.h"
#include "document/effective_layout.h"
#include "document/layout_store.h"
#include "edit/areas.h"
#include "edit/block_editing.h"
#include "edit/clipboard.h"
#include "edit/cursor_movement.h"
#include "edit/typing.h"
#include "layout/block_marking.h"
#include "layout/caret.h"
#include "layout/line.h"
#include "layout/paragraph_format.h"
#include "layout/paragraph_graphic.h"
#include "layout/redisplay.h"
#include "layout/table_lines.h"

namespace {

constexpr std::size_t c_max_tipplauf = 255;

struct t_tipplauf {
    std::string text;
    // The paragraph in which it began, as it was then: backspacing alone would not bring back overwritten text.
    const t_para* absatz = nullptr;
    std::string absatztext;
    int pos = 0;
};

i32 l_y_out_zoll = 0;
std::string l_undo_txt;
t_absatz_layout l_undo_layout;
t_graphik l_undo_gr;
t_tipplauf l_tipplauf;

// Kept in the document, where releasing the paragraph clears it.
t_blockgrenze& undo_pos() {
    return g.undo_block.ende;
}

// A block that takes in its paragraph's end stops at the start of the next one, where the cursor may stand.
bool block_endet_am_absatzanfang() {
    return Block_definiert() && g.block.ende.absatznummer == g.block.anfang.absatznummer + 1 && g.block.letzte_pos == 0;
}

// True when the step concerns one paragraph only, so that a single stored text or layout is enough
// to restore it.
bool ist_absatzlokal() {
    return !Block_definiert() || g.block.in_einem_absatz() || block_endet_am_absatzanfang();
}

bool cursor_steht_hinter_dem_absatz() {
    return block_endet_am_absatzanfang() && g.cur_para == g.block.ende.absatz;
}

// Stores the cursor, or the end of the paragraph before it, as the undo position; returns that paragraph.
const t_para* merke_pos(bool vorher) {
    if (!vorher) {
        Merke_undo_pos();
        return g.cur_para;
    }
    const EffMerker effektiv;
    {
        const CursorMerker cursor;
        // From the first line do_up leaves the paragraph instead of moving up within it. The
        // cursor is put back at the end of this scope, and its paragraph is formatted again
        // afterwards.
        g.cur_zeile = 1;
        do_up(t_cursor_mode::nur_zeile);
        Merke_undo_pos();
    }
    format_and_show_para(t_show::nur_formatieren);
    return undo_pos().absatz;
}

void beginne_evtl_tipplauf_hier() {
    // Only the first input of a run takes the snapshot; later ones must not replace it with text
    // that is already changed.
    if (l_tipplauf.text.empty())
        l_tipplauf = {{}, g.cur_para, std::string(g.cur_para->text()), g.zeichen_pos};
}

void setze_absatztext(std::string_view text, int pos) {
    g.cur_para->setze_text(text);
    g.zeichen_pos = pos;
    set_para_changed(g.cur_para);
    Set_file_changed();
}

bool fuege_ersetzten_block_wieder_ein() {
    return ex_paste(t_kind_of_xcv::undo, t_show::bildschirm);
}

}  // namespace

// Copies the state by value at construction. The graphic's extent and the typing run are not
// included.
UndoSicherung::UndoSicherung()
    : zurueck_([stand = std::tuple(undo_pos(), l_y_out_zoll, l_undo_txt, l_undo_layout)] {
          std::tie(undo_pos(), l_y_out_zoll, l_undo_txt, l_undo_layout) = stand;
      }) {}

void Merke_undo_pos() {
    undo_pos() = blockgrenze_am_cursor();
    l_y_out_zoll = g.absatz_y_zoll;
}

void merke_absatzinhalt_und_pos(bool vorher) {
    l_undo_txt = merke_pos(vorher)->text();
}

bool merke_absatz_wenn_lokal() {
    if (!ist_absatzlokal())
        return false;
    merke_absatzinhalt_und_pos(cursor_steht_hinter_dem_absatz());
    return true;
}

bool merke_layout_wenn_lokal() {
    const t_absatz_layout& layout = *(Block_definiert() ? g.block.anfang.absatz : g.cur_para)->absatzlayout;
    // Restoring assigns the whole layout, graphic and area fields included, so paragraphs that
    // have either are refused and nothing is stored.
    if (!ist_absatzlokal() || layout.hat_graphik || layout.beginnt_bereich)
        return false;
    l_undo_layout = *merke_pos(cursor_steht_hinter_dem_absatz())->absatzlayout;
    return true;
}

void merke_eingefuegten_block() {
    g.undo_block = g.block;
    l_y_out_zoll = g.absatz_y_zoll;
}

void merke_graphikausdehnung() {
    const t_absatz_layout& layout = *g.cur_para->absatzlayout;
    l_undo_gr = layout.graphik;
    // As it was asked for, before a graphic above its paragraph was moved down.
    l_undo_gr.oben -= layout.graphik_freiraum_oben_zoll;
    // Both edges shift by the same amount, which keeps the height: 50 to 90 with a space of 20
    // becomes 30 to 70.
    l_undo_gr.unten -= layout.graphik_freiraum_oben_zoll;
}

void beginne_tipplauf() {
    l_tipplauf.text.clear();
}

bool tipplauf_hat_platz_fuer(std::size_t zeichen) {
    // A run of 250 characters still takes 5 more, but not 6. The typing functions below do not
    // check this themselves.
    return l_tipplauf.text.size() + zeichen <= c_max_tipplauf;
}

bool tippe_im_lauf(std::string_view text) {
    beginne_evtl_tipplauf_hier();
    // Refused text must not be counted, as undoing does one backspace for each character of the
    // run.
    if (!do_normal_string(text))
        return false;
    l_tipplauf.text += text;
    return true;
}

void tippe_absatz_im_lauf() {
    beginne_evtl_tipplauf_hier();
    do_return(t_show::bildschirm);
    // The paragraph end counts as one character, so that undoing also joins the two parts again.
    l_tipplauf.text += c_eo_para;
}

const std::string& Getippter_text() {
    return l_tipplauf.text;
}

void gehe_evtl_zu_undo_pos(bool pos_behalten) {
    deaktiviere_evtl_block(t_show::bildschirm);
    const t_blockgrenze ziel = undo_pos();
    // The paragraph is null once it has been released; then the cursor stays where it is.
    if (!ziel.absatz || (g.cur_para == ziel.absatz && g.zeichen_pos == ziel.pos))
        return;
    gehe_zu_blockgrenze(ziel);
    if (!pos_behalten)
        Give_first_char_of_para();
    g.absatz_y_zoll = l_y_out_zoll;
    format_and_show_all_visible();
    get_current_state_and_define_cursor(t_show::bildschirm);
}

void Stelle_absatz_wieder_her() {
    if (!undo_pos().absatz)
        return;
    // The stored position belongs to the stored text and may not fit the present one. So the
    // cursor goes to the paragraph's start at most, and gets its position together with the text.
    if (g.cur_para == undo_pos().absatz)
        deaktiviere_evtl_block(t_show::bildschirm);
    else
        gehe_evtl_zu_undo_pos(false);
    setze_absatztext(l_undo_txt, undo_pos().pos);
    format_and_show_all_visible();
}

void Stelle_layout_wieder_her() {
    if (!undo_pos().absatz)
        return;
    gehe_evtl_zu_undo_pos(true);
    // A base layout is looked up by name and shared again; any other is written into a layout of
    // the paragraph's own.
    if (l_undo_layout.ist_basislayout) {
        setze_layout_des_absatzes(g.cur_para, lege_evtl_neues_layout_an(l_undo_layout.name));
    } else {
        t_absatz_layout& layout = privates_layout(g.cur_para);
        // The count belongs to the layout object being overwritten, not to its contents, so the
        // present value must survive the assignment.
        l_undo_layout.link_count = layout.link_count;
        layout = l_undo_layout;
    }
    set_para_changed(g.cur_para);
    Set_file_changed();
    format_and_show_all_visible();
}

bool rueckgaengig_ausschneiden() {
    gehe_evtl_zu_undo_pos(true);
    return ex_paste(t_kind_of_xcv::ablagedatei, t_show::bildschirm);
}

bool rueckgaengig_einfuegen(bool block_ueberschrieben) {
    // A copy, because g.undo_block can be cleared when deleting releases its paragraphs.
    const t_block eingefuegt = g.undo_block;
    gehe_evtl_zu_undo_pos(true);
    if (eingefuegt.anfang.absatz && eingefuegt.definiert()) {
        g.block = eingefuegt;
        ermittle_blockgrenzlayouts();
        if (!block_loeschen(t_show::bildschirm)) {
            // The pasted text stays, and is not shown marked: so it must not be marked either.
            deaktiviere_evtl_block(t_show::nur_formatieren);
            return false;
        }
    }
    return !block_ueberschrieben || fuege_ersetzten_block_wieder_ein();
}

bool rueckgaengig_tippen(bool block_ueberschrieben) {
    gehe_evtl_zu_undo_pos(true);
    std::size_t offen = l_tipplauf.text.size();
    // Expects the undo position behind the last typed character. Formats without drawing; the
    // screen is redrawn once at the end.
    while (offen > 0 && do_backspace(t_show::nur_formatieren))
        --offen;
    // Brings back overwritten text: if "xy" was typed over the start of "abcd", two backspaces
    // leave "cd", and the snapshot restores "abcd". After a refused backspace it is not used, and
    // the result is false.
    if (offen == 0 && !l_tipplauf.text.empty() && g.cur_para == l_tipplauf.absatz)
        setze_absatztext(l_tipplauf.absatztext, l_tipplauf.pos);
    format_and_show_all_visible();
    return offen == 0 && (!block_ueberschrieben || fuege_ersetzten_block_wieder_ein());
}

bool rueckgaengig_loeschen(bool block_oder_graphik_entfernt) {
    if (!block_oder_graphik_entfernt) {
        Stelle_absatz_wieder_her();
        return true;
    }
    gehe_evtl_zu_undo_pos(true);
    return fuege_ersetzten_block_wieder_ein();
}

void rueckgaengig_graphikausdehnung() {
    gehe_evtl_zu_undo_pos(true);
    ermittle_effektives_absatzlayout(true);
    // If the paragraph has no graphic now, or one with another kette, the stored extent does not
    // belong to it.
    if (!g_eff.hat_graphik || g_eff.graphik.kette != l_undo_gr.kette)
        return;
    g_eff.graphik = l_undo_gr;
    aendere_graphikausdehnung_nach_g_eff();
    Ex_aktiviere_graphik_im_absatz();
}

void rueckgaengig_bereich_loeschen() {
    gehe_evtl_zu_undo_pos(true);
    undo_bereich_loeschen(t_show::bildschirm);
}
