/*
 * Turns a click or drag into a cursor position and then into a block, a command or a change to a
 * graphic. do_position_klicken narrows the point down step by step, from paragraph to table cell,
 * line and character, and the later steps rely on the global layout state that the earlier ones
 * have set. A button press chooses zustand_, movement acts on it, and releasing the button returns
 * it to frei and completes a graphic that was dragged.
 */
#include "edit/mouse.h"

#include <algorithm>
#include <utility>

#include "base/character_classes.h"
#include "base/messages/commands.h"
#include "document/cursor.h"
#include "document/effective_layout.h"
#include "edit/dispatcher.h"
#include "edit/history.h"
#include "edit/undo.h"
#include "layout/block_marking.h"
#include "layout/caret.h"
#include "layout/fields.h"
#include "layout/gdi.h"
#include "layout/graphic_frame.h"
#include "layout/line_layout.h"
#include "layout/redisplay.h"
#include "layout/table_lines.h"
#include "layout/viewport.h"

namespace {

constexpr int c_toleranz_pixel = 4;
constexpr int c_randabstand_pixel = 6;

// A click in internal units: x from the paper's edge, y from the window's top.
struct Klick {
    i32 x;
    i32 y;
    i32 toleranz;
};

bool in_spaeterer_zelle() {
    return para_ist_nebeneinander(g.cur_para) && !para_ist_z_erster(g.cur_para);
}

void formatiere_zelle() {
    Give_first_char_of_para();
    format_and_show_para(t_show::nur_formatieren, 0, 0, t_formatierattribut::nur_zelle);
}

// Starts at the first cell of the row and formats cell by cell, because the right edge compared in
// the loop belongs to the cell formatted last. With edges at 2000 and 4000, x = 3000 ends in the
// second cell; a click beyond the last edge stays in the last cell.
void gehe_zur_zelle_bei(i32 x) {
    Liefere_ersten_dieser_zeile();
    formatiere_zelle();
    while (!Is_last_para() && !Para_ist_z_letzter() && x > g_rechter_einzug_absolut_zoll) {
        Give_next_para();
        formatiere_zelle();
    }
}

bool trifft_graphik(const Klick& klick) {
    if (!g_eff.hat_graphik)
        return false;
    belege_g_maus_in_graphik_xy(F_ermittle_absatzverschiebung_zoll());
    const t_maus_in_graphik& rahmen = g.graphik_maus;
    return klick.x >= rahmen.links - klick.toleranz && klick.x <= rahmen.rechts + klick.toleranz &&
           klick.y >= rahmen.oben - klick.toleranz && klick.y <= rahmen.unten + klick.toleranz;
}

// A miss switches off an active graphic in both modes, but a hit switches one on just if
// aktivieren is set.
void waehle_graphik(const Klick& klick, bool aktivieren) {
    if (!trifft_graphik(klick)) {
        if (Graphik_aktiviert())
            Buttons_umschalten(false);
    } else if (aktivieren) {
        deaktiviere_evtl_block(t_show::bildschirm);
        Buttons_umschalten(true);
    }
}

void gehe_zur_zeile_bei(const Klick& klick) {
    // Starts from the line the cursor is in and moves away from it when the click lies beyond its
    // edge by more than the tolerance.
    while (!Is_first_line_of_para() && klick.y + klick.toleranz < Cursorzeile_oben_zoll())
        --g.cur_zeile;
    const auto unterkante = [] {
        return Cursorzeile_oben_zoll() + zgsum(aktuelle_zeileninfo().hoehe, g_eff.zeilenabstand_zoll);
    };
    while (!Is_last_line_of_para() && unterkante() < klick.y - klick.toleranz)
        ++g.cur_zeile;
    format_line();
}

t_klickort gehe_zum_zeichen_bei(i32 x, bool ganzes_zeichen) {
    // An empty line counts as one entry, so that index 1 is used and the loop does not run.
    const int anzahl = std::max<int>(aktuelle_zeileninfo().anzahl, 1);
    int eintrag = 1;
    // A click in the left half of a character stops before it, one in the right half goes on: at x
    // = 100 and width 40, 119 stays and 120 moves to the next entry. With ganzes_zeichen the limit
    // is 140, so a double click stays on the character hit.
    while (eintrag < anzahl && g_zeile[eintrag].x + g_zeile[eintrag].breite / (ganzes_zeichen ? 1 : 2) <= x)
        ++eintrag;
    g.zeichen_pos = g_zeile[eintrag].index;
    g.merk_x_uebernehmen = true;
    // A later cell has its neighbour to the left, not the margin, so it gives no im_rand.
    const bool links_davon = x + g.gdi->X_zoll(c_randabstand_pixel) < g_zeile[1].x;
    return {eintrag == anzahl ? x : g_zeile[eintrag].x, links_davon && !Graphik_aktiviert() && !in_spaeterer_zelle()};
}

void zeige_cursorzeile() {
    const bool am_textanfang = Is_first_para() && Is_first_line_of_para();
    if (Graphik_aktiviert())
        return;
    // At the start of the text the view is shifted until the first paragraph begins at the
    // window's top edge.
    if (am_textanfang && g.absatz_y_zoll != g.fenster_oben_zoll)
        verschiebe_ansicht(g.fenster_oben_zoll - g.absatz_y_zoll);
    else
        hole_cursorzeile_ins_fenster();
}

bool Formel_angeklickt() {
    const t_zeileneintrag& eintrag = g_zeile[cursoreintrag()];
    return eintrag.feldtext && eintrag.zeichen == Steuerzeichen::formel;
}

// Without an anchor, the block starts where the cursor stood before the click.
void verankere_notfalls() {
    if (!Block_definiert())
        block_fundieren(g_cur_x_zoll, t_show::nur_formatieren);
}

}  // namespace

t_klickort do_position_klicken(Punkt punkt, t_klickart art) {
    const Klick klick{g.gdi->X_zoll(punkt.x) + g.x_base_zoll, g.gdi->Y_zoll(punkt.y), g.gdi->X_zoll(c_toleranz_pixel)};
    g_neu_positioniert = true;

    const t_para* vorher = g.cur_para;
    gehe_zum_absatz_bei(klick.y, klick.toleranz);
    if (para_ist_nebeneinander(g.cur_para))
        gehe_zur_zelle_bei(klick.x);
    // A graphic that was active in the paragraph just left must not stay so.
    if (g.cur_para != vorher && Graphik_aktiviert())
        Buttons_umschalten(false);
    waehle_graphik(klick, art != t_klickart::nur_cursor);

    gehe_zur_zeile_bei(klick);
    const t_klickort ort = gehe_zum_zeichen_bei(klick.x, art == t_klickart::doppelt);
    g.aktuelle_seite = ermittle_aktuelle_seitennummer();
    zeige_cursorzeile();
    return ort;
}

void Maus::linke_taste(const t_mausereignis& ereignis) {
    zustand_ = Zustand::gedrueckt;
    // Has to run before the click is positioned, while the cursor and g_cur_x_zoll still describe
    // the old place.
    if (ereignis.shift)
        verankere_notfalls();
    const bool mit_taste = ereignis.ctrl || ereignis.shift;
    const t_klickort ort =
        do_position_klicken(ereignis.punkt, mit_taste ? t_klickart::nur_cursor : t_klickart::einfach);

    if (Graphik_aktiviert()) {
        greife_graphik(ereignis.punkt);
    } else if (ereignis.ctrl && !ereignis.shift) {
        get_current_state_and_define_cursor(t_show::bildschirm);
        ex(ort.im_rand ? t_kommando::text_markieren : t_kommando::satz_markieren);
    } else {
        zustand_ = Zustand::markieren_links;
        if (ereignis.shift) {
            block_definieren(t_show::bildschirm);
        } else if (ort.im_rand) {
            deaktiviere_evtl_block(t_show::bildschirm);
            get_current_state_and_define_cursor(t_show::bildschirm);
            ex(t_kommando::zeile_markieren);
        } else {
            block_fundieren(ort.x_zoll, t_show::bildschirm);
        }
    }
    letzter_punkt_ = ereignis.punkt;
    get_current_state_and_define_cursor(t_show::bildschirm);
}

void Maus::greife_graphik(Punkt punkt) {
    // The rectangle remembered for undoing the last sizing is about to be replaced.
    if (verlauf().undo_command == t_kommando::graphikgroesse)
        verlauf().undo_command = t_kommando::keines;
    merke_graphikausdehnung();

    // A point on no grip counts as inside, and then zustand_ stays at gedrueckt, so dragging
    // neither moves nor resizes.
    griff_ = liefere_maus_ueber_graphik(punkt).value_or(c_graphik_innen);
    graphik_gezogen_ = false;
    if (griff_ != c_graphik_innen)
        zustand_ = griff_ == c_graphik_rand ? Zustand::graphik_schieben : Zustand::graphik_strecken;
}

void Maus::rechte_taste(const t_mausereignis& ereignis) {
    zustand_ = Zustand::markieren_rechts;
    if (Graphik_aktiviert())
        Buttons_umschalten(false);
    // Marks from the old cursor position if there is no block, otherwise from the block's fixed
    // end.
    verankere_notfalls();
    markiere_bis(ereignis);
}

void Maus::doppelklick(const t_mausereignis& ereignis) {
    if (ereignis.ctrl)
        return;
    const t_klickort ort = do_position_klicken(ereignis.punkt, t_klickart::doppelt);
    get_current_state_and_define_cursor(t_show::bildschirm);
    if (Graphik_aktiviert()) {
        if (ktest(t_kommando::graphik_bearbeiten))
            ex(t_kommando::graphik_bearbeiten);
        else
            gib_fehler_aus(Meldung::bilder_nicht_bearbeitbar);
    } else if (Formel_angeklickt()) {
        deaktiviere_evtl_block(t_show::bildschirm);
        ex(t_kommando::formel_bearbeiten);
    } else if (ort.im_rand) {
        deaktiviere_evtl_block(t_show::bildschirm);
        ex(para_ist_nebeneinander(g.cur_para) ? t_kommando::tabelle_markieren : t_kommando::absatz_markieren);
    } else {
        ex(t_kommando::wort_markieren);
    }
}

void Maus::bewegt(const t_mausereignis& ereignis) {
    const Punkt punkt = ereignis.punkt;
    if (markiert()) {
        markiere_bis(ereignis);
    } else if (zustand_ == Zustand::graphik_strecken) {
        stretch_box(punkt, griff_);
        graphik_gezogen_ = true;
    } else if (zustand_ == Zustand::graphik_schieben) {
        // Moving needs the distance since the last event, from 100 to 107 a step of 7; stretching
        // takes the point itself.
        move_box(punkt.x - letzter_punkt_.x, punkt.y - letzter_punkt_.y);
        graphik_gezogen_ = true;
    }
    letzter_punkt_ = punkt;
}

void Maus::markiere_bis(const t_mausereignis& ereignis) {
    const t_klickort ort = do_position_klicken(ereignis.punkt, t_klickart::nur_cursor);
    get_current_state_and_define_cursor(t_show::bildschirm);
    // The anchor is the end of the block that does not move: when the end is being dragged it is
    // the start, and the reverse.
    const t_blockgrenze& anker = g.block.bewegtes_ende == t_bewegtes_ende::ende ? g.block.anfang : g.block.ende;
    if (!anker.absatz)
        block_fundieren(ort.x_zoll, t_show::bildschirm);
    else if (anker.absatz == g.cur_para && anker.pos == g.zeichen_pos)
        block_fundieren(anker.x_zoll, t_show::bildschirm);  // back at the start: nothing is marked any more
    else if (zustand_ == Zustand::markieren_rechts && ereignis.shift)
        block_definieren(t_show::bildschirm, t_blockart::spaltenblock, ort.x_zoll);
    else
        block_definieren(t_show::bildschirm, t_blockart::normalblock, ort.x_zoll);
    set_evtl_scrollbutton(g.cur_absatznummer, g.absatzanzahl);
}

void Maus::losgelassen() {
    zustand_ = Zustand::frei;
    // Reads and clears the flag in one step, so the next plain click is not taken for a resize.
    if (!std::exchange(graphik_gezogen_, false)) {
        Aktionen_nach_kommando();
        return;
    }
    XOR_rahmen(false);
    // The dragged rectangle has to be in g_eff before the command runs.
    uebernimm_graphik_maus_in_g_eff();
    ex(t_kommando::graphikgroesse);
}
