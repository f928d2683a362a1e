/*
 * Jumps to a page, a percentage of the document or a marker, and sets markers. A jump picks the
 * target paragraph, formats it without drawing so that its line positions are known, fixes its
 * height in the window and then redraws. The page jump has to paginate first, because it reads the
 * page table. Markers sit in one table for the open documents, so jumping to one selects its
 * document before anything else.
 */
#include "edit/commands/go_to.h"

#include <algorithm>

#include "base/messages/editing.h"
#include "dialogs/input_dialogs.h"
#include "document/cursor.h"
#include "document/markers.h"
#include "document/open_documents.h"
#include "edit/commands/load.h"
#include "edit/cursor_movement.h"
#include "layout/block_marking.h"
#include "layout/caret.h"
#include "layout/line.h"
#include "layout/pagination.h"
#include "layout/paragraph_format.h"
#include "layout/redisplay.h"

namespace {

// The paragraph starts above the wanted height by the cursor line's offset: for height 2000 and a
// line at 300 it starts at 1700.
void zeige_cursorzeile_bei(i32 y_zoll) {
    g.absatz_y_zoll = y_zoll - aktuelle_zeileninfo().y;
    format_and_show_all_visible();
}

}  // namespace

void ex_goto_seite(int seite) {
    if (seite == 0) {
        u16 eingabe = 1;
        if (!gehe_zu_seite_dialog(eingabe))
            return;
        seite = eingabe;
    }
    deaktiviere_evtl_block(t_show::nur_formatieren, t_blockgrenzen::nur_ende);
    t_ext ext;
    // After an aborted pagination the page table cannot be relied on, so the view is redrawn and
    // no jump takes place.
    if (paginiere_text(ext, t_show::nur_formatieren, false) == t_paginierung::abgebrochen) {
        format_and_show_all_visible();
        return;
    }
    if (seite > g.seitenanzahl) {
        Do_end_of_file();
        return;
    }
    // Pages count from 1 and the table from 0, so page 3 is entry 2. A page beyond the last one
    // has already gone to the end of the document.
    liefere_absatz_und_exakte_nummer(g.seitentabelle[seite - 1].absatz);
    g.zeichen_pos = position_des_seitenumbruchs(seite);
    format_and_show_para(t_show::nur_formatieren);
    Do_home();
    // The window shows the page from its break line, and the cursor goes behind the break: what is typed there lands
    // on the page shown, not at the end of the one before.
    const i32 absatz_y_zoll = g.fenster_oben_zoll - aktuelle_zeileninfo().y;
    do_down(t_cursor_mode::nur_zeile);
    Do_home();
    g.absatz_y_zoll = absatz_y_zoll;
    format_and_show_all_visible();
}

void ex_goto_prozent(int prozent) {
    const i32 nummer = give_current_absatznummer(prozent);
    if (nummer == 1) {
        Do_top_of_file();
    } else if (nummer == g.absatzanzahl) {
        Do_end_of_file();
    } else {
        give_absatz_am_schnellsten(nummer);
        format_and_show_para(t_show::nur_formatieren);
        g.absatz_y_zoll = g.fenster_mitte_zoll;
        Give_position_near_x_static();
        format_and_show_all_visible();
    }
}

void Ex_set_marker() {
    if (std::ranges::find(g_marker_table, g.cur_para, &t_marker::absatz) != g_marker_table.end()) {
        gib_fehler_aus(Meldung::marker_schon_gesetzt);
        return;
    }
    // When the table is full the oldest marker goes, and the number of each remaining one drops by
    // one.
    if (g_marker_table.size() == c_max_marker)
        g_marker_table.erase(g_marker_table.begin());
    g_marker_table.push_back({g.cur_para, g_cur_file, g.zeichen_pos});
}

void Ex_goto_marker() {
    u16 nummer = 0;
    if (!marker_dialog(nummer))
        return;
    t_marker& marker = g_marker_table.at(nummer - 1);
    ex_select_file(t_show::bildschirm, marker.slot);
    deaktiviere_evtl_block(t_show::nur_formatieren, t_blockgrenzen::nur_ende);
    liefere_absatz_und_exakte_nummer(marker.absatz);
    // The text may have changed since the marker was set; the corrected position is also written
    // back into the table.
    marker.pos = liefere_pos_ohne_steuerzeichen(marker.pos);
    g.zeichen_pos = marker.pos;
    format_and_show_para(t_show::nur_formatieren);
    zeige_cursorzeile_bei(g.fenster_mitte_zoll);
}
