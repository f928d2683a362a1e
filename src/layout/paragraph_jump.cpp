/*
 * Moves the cursor to a paragraph given by number or pointer and keeps `g.absatz_y_zoll` in step.
 * With a window it first walks paragraph by paragraph, summing heights, until it meets the target
 * or an edge of the window; the remaining distance is then jumped. The pointer form only works out
 * the number.
 */
#include "layout/paragraph_jump.h"

#include "document/cursor.h"
#include "layout/paragraph_format.h"

namespace {

// A table line has its height in its closing cell.
i32 hoehe_des_cursorabsatzes() {
    Give_first_char_of_para();
    format_and_show_para(t_show::nur_formatieren, 0, 0, t_formatierattribut::wenn_letzte_zelle);
    return g_para_info.hoehe;
}

// Downwards the height is added before the step, upwards it is subtracted after it, because the
// position is that of a paragraph's top.
void gehe_durchs_fenster_zu(i32 nummer) {
    while (g.cur_absatznummer < nummer && g.absatz_y_zoll < g.fenster_unten_zoll) {
        g.absatz_y_zoll += hoehe_des_cursorabsatzes();
        Give_next_para();
    }
    // The cells left of the cursor stand at its height, even above the window's top.
    while (g.cur_absatznummer > nummer &&
           (g.absatz_y_zoll > g.fenster_oben_zoll || g.cur_para->absatzlayout->spalte > 1)) {
        Give_prev_para();
        g.absatz_y_zoll -= hoehe_des_cursorabsatzes();
    }
    if (g.cur_absatznummer != nummer)
        g.absatz_y_zoll = g.cur_absatznummer < nummer ? g.fenster_mitte_zoll : g.fenster_oben_zoll;
}

}  // namespace

void springe_zu_absatz(i32 nummer) {
    if (g.fenster)
        gehe_durchs_fenster_zu(nummer);
    give_absatz_am_schnellsten(nummer);
    g.cur_zeile = 1;
}

void springe_zu_absatz(const t_para* p) {
    const t_para* oben = g.cur_para;
    const t_para* unten = g.cur_para;
    i32 abstand = 0;
    // Searches both ways at once, so the effort depends on the distance: a target three paragraphs
    // below is met by `unten` at `abstand` 3, and 3 is added to the number.
    for (; oben != p && unten != p && (oben || unten); ++abstand) {
        oben = oben ? oben->vorheriger : nullptr;
        unten = unten ? unten->naechster : nullptr;
    }
    springe_zu_absatz(g.cur_absatznummer + (unten == p ? abstand : -abstand));
}
