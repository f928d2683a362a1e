/*
 * Marks a word, sentence, line, paragraph or the whole text as a normal block. Each command moves
 * the cursor to the start and calls verankere(), then moves it to the character behind the end and
 * calls markiere_bis_zum_cursor(). Both go through x_des_cursors(), since moving by characters
 * leaves the cursor's line and x out of date. The cursor therefore ends behind the block.
 */
#include "edit/block_selection.h"

#include "base/character_classes.h"
#include "base/characters.h"
#include "base/messages.h"
#include "document/cursor.h"
#include "edit/cursor_movement.h"
#include "layout/block_marking.h"
#include "layout/caret.h"
#include "layout/paragraph_format.h"
#include "layout/redisplay.h"

namespace {

constexpr zeichenmenge c_zwischenraum{' ', Steuerzeichen::hartes_blank};
constexpr zeichenmenge c_blank{' '};
constexpr zeichenmenge c_alle_zeichen = zeichenmenge::bereich(0, 255);

// Not back onto a page or column break: what is marked starts behind it.
void gehe_links_ueber(const zeichenmenge& menge) {
    // Stops on the first character outside the set, or on the last one inside it at the
    // paragraph's start or behind a break. Callers have to tell the two cases apart.
    for (int davor = vorherige_cursorstelle(g.cur_para, g.zeichen_pos);
         menge[Current_char()] && davor != 0 && !g_array_seiten_umbrueche[g.cur_para->zeichen(davor)];
         davor = vorherige_cursorstelle(g.cur_para, g.zeichen_pos))
        g.zeichen_pos = davor;
}

void gehe_rechts_ueber(const zeichenmenge& menge) {
    while (menge[Current_char()] && !Is_last_char_of_para())
        Give_next_char_of_para();
}

// Finds the line and the x of the cursor after it was moved by characters.
i32 x_des_cursors() {
    format_and_show_para(t_show::nur_formatieren);
    get_current_state_and_define_cursor(t_show::nur_formatieren);
    return g.caret_x_zoll + g.x_base_zoll;
}

void verankere(t_show anzeige) {
    block_fundieren(x_des_cursors(), anzeige);
}

void markiere_bis_zum_cursor(t_show anzeige) {
    block_definieren(anzeige, t_blockart::normalblock, x_des_cursors());
}

bool abgelehnt(bool grund) {
    if (grund)
        beep();
    return grund;
}

}  // namespace

void Def_cur_word_as_block() {
    if (abgelehnt(Is_last_char_of_para()))
        return;
    gehe_links_ueber(c_blank);
    if (g_array_wortzeichen[Current_char()]) {
        gehe_links_ueber(g_array_wortzeichen);
        // In "ab cd" the way left from d ends on the blank, so one step forward is due; from b it
        // ends on a, which already is the start.
        if (!g_array_wortzeichen[Current_char()])
            Give_next_char_of_para();
    }
    verankere(t_show::bildschirm);
    if (g_array_wortzeichen[Current_char()]) {
        gehe_rechts_ueber(g_array_wortzeichen);
        gehe_rechts_ueber(c_zwischenraum);
    } else {
        Give_next_char_of_para();
    }
    markiere_bis_zum_cursor(t_show::bildschirm);
}

void Def_cur_sentence_as_block() {
    // At the paragraph's end the sentence before it is meant; breaks are none.
    const int davor = vorherige_cursorstelle(g.cur_para, g.zeichen_pos);
    if (abgelehnt(Is_last_char_of_para() && (davor == 0 || g_array_seiten_umbrueche[g.cur_para->zeichen(davor)])))
        return;
    constexpr zeichenmenge satzinneres = c_alle_zeichen - g_array_satzendezeichen;
    if (Is_last_char_of_para())
        g.zeichen_pos = davor;
    gehe_links_ueber(g_array_satzendezeichen);
    gehe_links_ueber(satzinneres);
    // In "Ab. Cd ef. Gh" the cursor on e has gone left to the first full stop; this step leads it
    // to C, and the block becomes "Cd ef." with its trailing blank.
    gehe_rechts_ueber(g_array_satzendezeichen + c_zwischenraum + g_array_seiten_umbrueche);
    verankere(t_show::bildschirm);
    gehe_rechts_ueber(satzinneres);
    if (!Is_last_char_of_para())
        Give_next_char_of_para();
    gehe_rechts_ueber(c_blank);
    markiere_bis_zum_cursor(t_show::bildschirm);
}

void Def_cur_line_as_block() {
    if (abgelehnt(Is_last_para()))
        return;
    Do_home();
    verankere(t_show::bildschirm);
    do_down(t_cursor_mode::interaktiv);
    Do_home();
    markiere_bis_zum_cursor(t_show::bildschirm);
}

void def_cur_para_as_block(t_show anzeige) {
    if (abgelehnt(Is_last_para()))
        return;
    Give_first_char_of_para();
    verankere(anzeige);
    // A cell's block stops before the paragraph's end; elsewhere that end is marked too, as the
    // block reaches to the next paragraph.
    if (g.cur_para->absatzlayout->ist_zelle()) {
        Give_last_char_of_para();
    } else {
        format_and_show_para(t_show::nur_formatieren);
        // The vertical position is carried along by hand; the formatting above supplies the
        // height.
        g.absatz_y_zoll += g_para_info.hoehe;
        Give_next_para();
        Give_first_char_of_para();
    }
    markiere_bis_zum_cursor(anzeige);
}

void Def_cur_text_as_block() {
    if (abgelehnt(g.absatzanzahl == 1))
        return;
    deaktiviere_evtl_block(t_show::nur_formatieren);
    {
        // Only the anchor is set from the first paragraph; the scope's end brings the cursor back
        // before the walk to the end.
        const CursorMerker cursor;
        give_absatz_am_schnellsten(1);
        verankere(t_show::nur_formatieren);
    }
    format_and_show_para(t_show::nur_formatieren);
    Do_end_of_file();
    markiere_bis_zum_cursor(t_show::bildschirm);
}
