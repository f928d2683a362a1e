/*
 * Carries out each move on the shared state g: cursor paragraph, character position, current line
 * and absatz_y_zoll, the window offset of the cursor's row. The paragraph and row steps change
 * paragraph and offset together and lay out without drawing; gehe_zu_zeile then chooses a line,
 * and Do_home or Do_end a character in it. Page and window moves walk by rows to a target height
 * and look for the line there. Heights and line data describe the paragraph laid out last, so a
 * change of paragraph needs a layout before they are read.
 */
#include "edit/cursor_movement.h"

#include <utility>

#include "base/character_classes.h"
#include "base/messages.h"
#include "document/cursor.h"
#include "document/effective_layout.h"
#include "layout/caret.h"
#include "layout/gdi.h"
#include "layout/line.h"
#include "layout/line_display.h"
#include "layout/line_layout.h"
#include "layout/paragraph_format.h"
#include "layout/redisplay.h"
#include "layout/screen.h"
#include "layout/table_lines.h"
#include "layout/viewport.h"

// A row is a paragraph or a whole table line: what has one window offset and one height.

namespace {

void formatiere() {
    format_and_show_para(t_show::nur_formatieren);
}

void formatiere_ab_anfang() {
    g.zeichen_pos = cursorstelle_ab(g.cur_para, erste_zeichenposition(g.cur_para));
    formatiere();
}

void formatiere_ab_ende() {
    Give_last_char_of_para();
    formatiere();
}

bool in_tabelle() {
    return para_ist_nebeneinander(g.cur_para);
}

// A paragraph outside a table is a row by itself; in a table only the closing cell ends one. The
// paragraph steps change the offset only when they cross such an end.
bool beendet_reihe(const t_para* absatz) {
    return !absatz->absatzlayout->ist_zelle() || absatz->absatzlayout->ist_abschlusszelle();
}

bool in_erster_reihe() {
    // Starts before the cursor paragraph, since that one may itself end its row. In the closing
    // cell of a table line that opens the document, no row end lies before it, so the result is
    // true.
    const t_para* davor = g.cur_para->vorheriger;
    while (davor && !beendet_reihe(davor))
        davor = davor->vorheriger;
    return davor == nullptr;
}

bool in_letzter_reihe() {
    const t_para* absatz = g.cur_para;
    while (absatz->naechster && !beendet_reihe(absatz))
        absatz = absatz->naechster;
    return absatz->naechster == nullptr;
}

// The break lines that open a paragraph are no lines for the cursor; the paragraph begins for it behind them.
bool am_absatzanfang() {
    return vorherige_cursorstelle(g.cur_para, g.zeichen_pos) == 0;
}

// The nearest line above or below that the cursor can stand in, or 0 when the paragraph has none there.
int cursorzeile_ab(int zeile, int schritt) {
    while (zeile >= 1 && zeile <= g_para_info.zeilen && !ist_cursorzeile(zeile))
        zeile += schritt;
    return zeile >= 1 && zeile <= g_para_info.zeilen ? zeile : 0;
}

bool in_erster_dokumentzeile() {
    return Is_first_para() && in_erster_cursorzeile();
}

bool in_letzter_dokumentzeile() {
    return Is_last_para() && Is_last_line_of_para();
}

// Whether the cursor may go on from where it is; beeps if not.
bool geht_weiter(bool am_rand) {
    if (am_rand)
        beep();
    return !am_rand;
}

void zur_ersten_zelle() {
    if (in_tabelle())
        Liefere_ersten_dieser_zeile();
}

// The paragraph steps keep the window offset true and lay out what they reach.

void zum_naechsten_absatz() {
    if (Para_ist_z_letzter())
        formatiere();
    // Cells of one row share the offset. With the offset at 1000 and a height of 300, the step out
    // of the row leads to 1300, while a step from cell to cell stays at 1000.
    if (beendet_reihe(g.cur_para))
        g.absatz_y_zoll += g_para_info.hoehe;
    Give_next_para();
    formatiere_ab_anfang();
}

void zum_vorherigen_absatz() {
    Give_prev_para();
    // The height to take off is that of the paragraph reached, so it has to be laid out first. If
    // it ends a row, the step has gone into the row above.
    formatiere_ab_ende();
    if (beendet_reihe(g.cur_para))
        g.absatz_y_zoll -= g_para_info.hoehe;
}

void zur_naechsten_reihe() {
    if (in_tabelle()) {
        Liefere_letzten_dieser_zeile();
        Give_first_char_of_para();
    }
    zum_naechsten_absatz();
}

// Needs a row above. The step back from the first cell reaches the last paragraph of that row, and
// the second zur_ersten_zelle goes on to its first cell. Exactly one row is crossed, so its height
// comes off without a test.
void zur_vorherigen_reihe() {
    zur_ersten_zelle();
    Give_prev_para();
    zur_ersten_zelle();
    formatiere_ab_anfang();
    g.absatz_y_zoll -= g_para_info.hoehe;
}

i32 zeilenoberkante(int zeile) {
    return g.absatz_y_zoll + zeileninfo(zeile).y;
}

i32 zeilenunterkante(int zeile) {
    return zeilenoberkante(zeile) + zeileninfo(zeile).hoehe;
}

// The first line of the paragraph that passes the test, or the line count + 1.
int erste_zeile_mit(auto passt) {
    int zeile = 1;
    while (zeile <= g_para_info.zeilen && !passt(zeile))
        ++zeile;
    return zeile;
}

bool ist_tabellenblock_markiert() {
    return Block_definiert() && g.block.blockart == t_blockart::tabellenblock;
}

// The strip of the window that the cursor line covers, with the space before and after its paragraph.
struct t_streifen {
    i32 oben;
    i32 unten;
};

t_streifen cursorstreifen() {
    ermittle_effektives_absatzlayout(true);
    const t_zeilenhoehe hoehe = liefere_zeilenhoehe_zoll(aktuelle_zeileninfo());
    i32 oben = zeilenoberkante(g.cur_zeile) - hoehe.davor;
    if (in_tabelle() && !para_ist_z_erster(g.cur_para))
        oben += g_cursorverschiebung_wegen_tabelle_zoll;
    return {oben, oben + hoehe.gesamt};
}

// Moves the text down, or up for a negative `weg`, so that the cursor line comes into the window.
void ziehe_nach(i32 weg, t_streifen zeile) {
    g.absatz_y_zoll += weg;
    if (Graphik_aktiviert()) {
        g.graphik_maus.oben += weg;
        g.graphik_maus.unten += weg;
    }
    // Scrolling and drawing one line is enough only if the gap is no taller than that line: with a
    // strip of 240, a move of 200 scrolls and one of 300 redraws everything. Tables and an active
    // graphic are redrawn whatever the distance.
    const bool nur_die_zeile_fehlt = std::abs(weg) <= zeile.unten - zeile.oben && !in_tabelle() && !Graphik_aktiviert();
    if (!nur_die_zeile_fehlt) {
        format_and_show_all_visible();
        return;
    }
    if (weg > 0) {
        zq_scrolldown_text_zoll(g.fenster_oben_zoll, weg);
        show_line(t_show::bildschirm);  // also the part that was cut by the window's top
    } else {
        zq_scrollup_text_zoll(g.fenster_oben_zoll, -weg);
        show_line(t_show::bildschirm);
        zeichne_angeschnittene_reihe_neu();
    }
}

char zeichen_vor_cursor() {
    return zeichen_vor_cursorstelle(g.cur_para, g.zeichen_pos);
}

// The runs that word movement passes over. Tabs are stops of their own.
enum class t_zeichenklasse { blank, tab, wort, sonstiges };

t_zeichenklasse klasse_von(char zeichen) {
    if (zeichen == ' ')
        return t_zeichenklasse::blank;
    if (zeichen == Steuerzeichen::tab)
        return t_zeichenklasse::tab;
    return g_array_wortzeichen[zeichen] ? t_zeichenklasse::wort : t_zeichenklasse::sonstiges;
}

void links_ueber(t_zeichenklasse klasse) {
    while (!am_absatzanfang() && klasse_von(zeichen_vor_cursor()) == klasse)
        Do_left();
}

void rechts_ueber(t_zeichenklasse klasse) {
    while (!Is_last_char_of_para() && klasse_von(Current_char()) == klasse)
        Do_right();
}

// Ends a page movement: the new cursor line takes the place in the window that the old one had.
void zeige_zeile_bei(i32 y) {
    g.absatz_y_zoll = y - aktuelle_zeileninfo().y;
    Give_position_near_x_static();
    format_and_show_all_visible();
}

}  // namespace

void gehe_zu_zeile(int zeile) {
    // Callers rely on the clamp: Do_bottom_of_screen passes 0 when no line fits, and a search
    // without a hit passes the line count + 1. The paragraph must have at least one line, or the
    // bounds would cross.
    g.cur_zeile = std::clamp(zeile, 1, g_para_info.zeilen);
    ermittle_effektives_absatzlayout(true);
    format_line();
}

void gehe_auf_cursorstelle() {
    const int stelle = cursorstelle_ab(g.cur_para, g.zeichen_pos);
    if (std::exchange(g.zeichen_pos, stelle) != stelle)
        formatiere();
    // Laying out puts the cursor into the break line even where the break ends the text's line before.
    if (!ist_cursorzeile(g.cur_zeile) && g.cur_zeile > 1)
        gehe_zu_zeile(g.cur_zeile - 1);
}

void Do_left() {
    if (!geht_weiter(Is_first_para() && am_absatzanfang()))
        return;
    if (Is_first_char_of_line()) {
        do_up(t_cursor_mode::interaktiv);
        Do_end();
    } else {
        g.zeichen_pos = vorherige_cursorstelle(g.cur_para, g.zeichen_pos);
    }
}

void Do_right() {
    if (!geht_weiter(Is_last_para() && Is_last_char_of_para()))
        return;
    if (Is_last_char_of_line()) {
        do_down(t_cursor_mode::interaktiv);
        Do_home();
    } else {
        Give_next_char_of_para();
    }
}

void Do_word_left() {
    if (am_absatzanfang() || zeichen_vor_cursor() == Steuerzeichen::tab) {
        Do_left();
        return;
    }
    // At the end of "one two  " the first call passes both blanks and the second passes "two",
    // which leaves the cursor before its t. A tab belongs to neither class, so it stops the second
    // run.
    links_ueber(t_zeichenklasse::blank);
    links_ueber(g_array_wortzeichen[zeichen_vor_cursor()] ? t_zeichenklasse::wort : t_zeichenklasse::sonstiges);
}

void Do_word_right() {
    if (Is_last_char_of_para() || Current_char() == Steuerzeichen::tab) {
        Do_right();
        return;
    }
    // From the start of "one two" this passes "one" and then the blank. On a blank the first call
    // already takes all blanks and the second finds none.
    rechts_ueber(klasse_von(Current_char()));
    rechts_ueber(t_zeichenklasse::blank);
}

void Do_home() {
    g.zeichen_pos = g_zeile[1].index;
    g.merk_x_uebernehmen = true;
}

void Do_end() {
    g.zeichen_pos = letzte_cursorstelle_der_zeile();
    g.merk_x_uebernehmen = true;
}

void do_up(t_cursor_mode modus) {
    if (in_erster_dokumentzeile()) {
        // No line lies above, but the paragraph can still be off the window's top; it is then
        // moved there, and the beep comes only when it is there already.
        if (geht_weiter(g.absatz_y_zoll == g.fenster_oben_zoll)) {
            g.absatz_y_zoll = g.fenster_oben_zoll;
            format_and_show_all_visible();
        }
        return;
    }
    if (const int zeile = cursorzeile_ab(g.cur_zeile - 1, -1))
        gehe_zu_zeile(zeile);
    else
        zum_vorherigen_absatz();
    if (modus == t_cursor_mode::interaktiv) {
        Give_position_near_x_static();
        Evtl_von_oben_nachziehen();
    }
}

void do_down(t_cursor_mode modus) {
    if (!geht_weiter(in_letzter_dokumentzeile()))
        return;
    // Asked before the move, since it concerns the line being left.
    const bool zeile_passte = Zeile_niedriger_als_bildschirm();
    if (const int zeile = cursorzeile_ab(g.cur_zeile + 1, 1))
        gehe_zu_zeile(zeile);
    else
        zum_naechsten_absatz();
    if (modus == t_cursor_mode::interaktiv) {
        Give_position_near_x_static();
        if (zeile_passte)
            Evtl_von_unten_nachziehen();
    }
}

void Do_next_para() {
    // From the last line a step down has to leave the paragraph. In the last paragraph it beeps
    // instead, and Do_home puts the cursor at the start of that line.
    gehe_zu_zeile(g_para_info.zeilen);
    do_down(t_cursor_mode::nur_zeile);
    Do_home();
}

void Do_prev_para() {
    if (am_absatzanfang())
        do_up(t_cursor_mode::nur_zeile);
    gehe_zu_zeile(erste_cursorzeile());
    Do_home();
}

void Do_top_of_screen() {
    if (!geht_weiter(in_erster_dokumentzeile()))
        return;
    zur_ersten_zelle();
    formatiere_ab_anfang();
    while (g.absatz_y_zoll > g.fenster_oben_zoll && !in_erster_reihe())
        zur_vorherigen_reihe();
    if (in_tabelle()) {
        g.absatz_y_zoll = g.fenster_oben_zoll;
        format_and_show_all_visible();
        return;
    }
    const int zeile =
        erste_zeile_mit([](int z) { return ist_cursorzeile(z) && zeilenoberkante(z) >= g.fenster_oben_zoll; });
    const bool keine_sichtbar = zeile > g_para_info.zeilen;
    gehe_zu_zeile(zeile);
    // No line of the paragraph starts inside the window; the clamp has led to its last line, and
    // one step down gives the next.
    if (keine_sichtbar)
        do_down(t_cursor_mode::nur_zeile);
    Do_home();
}

void Do_bottom_of_screen() {
    if (!geht_weiter(in_letzter_dokumentzeile()))
        return;
    zur_ersten_zelle();
    formatiere_ab_anfang();
    while (g.absatz_y_zoll + g_para_info.hoehe < g.fenster_unten_zoll && !in_letzter_reihe())
        zur_naechsten_reihe();
    if (in_tabelle()) {
        g.absatz_y_zoll = g.fenster_unten_zoll - g_para_info.hoehe;
        Give_last_char_of_para();
        format_and_show_all_visible();
        return;
    }
    const int zeile =
        cursorzeile_ab(erste_zeile_mit([](int z) { return zeilenunterkante(z) > g.fenster_unten_zoll; }) - 1, -1);
    gehe_zu_zeile(zeile);
    if (zeile == 0)
        do_up(t_cursor_mode::nur_zeile);
    Do_home();
}

void Do_page_down() {
    if (!geht_weiter(in_letzter_dokumentzeile()))
        return;
    const t_cursor vorher = liefere_cursor();
    const i32 y = zeilenoberkante(g.cur_zeile);
    const i32 ziel = y + g.fenster_unten_zoll - g.fenster_oben_zoll;
    formatiere();
    while (!in_letzter_reihe() && g.absatz_y_zoll + g_para_info.hoehe < ziel)
        zur_naechsten_reihe();
    gehe_zu_zeile(erste_zeile_mit([=](int z) { return zeilenunterkante(z) >= ziel; }));
    // A line at least as tall as the window reaches the target itself, and the search returns the
    // starting line; the step down keeps the move from standing still.
    if (g.cur_para == vorher.absatz && g.cur_zeile == vorher.zeile)
        do_down(t_cursor_mode::nur_zeile);
    zeige_zeile_bei(y);
}

void Do_page_up() {
    if (!geht_weiter(in_erster_dokumentzeile()))
        return;
    const t_cursor vorher = liefere_cursor();
    const i32 y = zeilenoberkante(g.cur_zeile);
    const i32 ziel = y + g.fenster_oben_zoll - g.fenster_unten_zoll;
    while (!in_erster_reihe() && ziel < g.absatz_y_zoll)
        zur_vorherigen_reihe();
    const int zeile = erste_zeile_mit([=](int z) { return zeilenoberkante(z) >= ziel; });
    // When all lines of this row start above the target, the nearest line below it is the first of
    // the next row.
    if (zeile > g_para_info.zeilen && !in_letzter_reihe())
        zur_naechsten_reihe();
    else
        gehe_zu_zeile(zeile);
    if (g.cur_para == vorher.absatz && g.cur_zeile == vorher.zeile)
        do_up(t_cursor_mode::nur_zeile);
    // Holding the document's first line at y could leave empty space above it. Adding the line's
    // own y cancels the subtraction in zeige_zeile_bei, so the paragraph's offset becomes the
    // window's top.
    zeige_zeile_bei(in_erster_dokumentzeile() ? g.fenster_oben_zoll + aktuelle_zeileninfo().y : y);
}

void Do_top_of_file() {
    Give_first_para();
    g.zeichen_pos = cursorstelle_ab(g.cur_para, erste_zeichenposition(g.cur_para));
    g.absatz_y_zoll = g.fenster_oben_zoll;
    format_and_show_all_visible(t_richtung::nach_unten);
}

void Do_end_of_file() {
    Give_last_para();
    formatiere_ab_ende();
    g.absatz_y_zoll = g.fenster_unten_zoll - g_para_info.hoehe;
    format_and_show_all_visible();
}

void Evtl_von_oben_nachziehen() {
    const t_streifen zeile = cursorstreifen();
    if (zeile.oben < g.fenster_oben_zoll)
        ziehe_nach(g.gdi->screenquant_y(g.fenster_oben_zoll - zeile.oben), zeile);
}

void Evtl_von_unten_nachziehen() {
    const t_streifen zeile = cursorstreifen();
    if (zeile.unten > g.fenster_unten_zoll)
        ziehe_nach(-g.gdi->screenquant_y(zeile.unten - g.fenster_unten_zoll), zeile);
}

void do_up_in_tabelle(bool erzwingen) {
    if (!in_erster_cursorzeile() && !(erzwingen && ist_tabellenblock_markiert())) {
        do_up(t_cursor_mode::interaktiv);
        return;
    }
    zur_ersten_zelle();
    if (!geht_weiter(Is_first_para())) {
        formatiere_ab_anfang();
        return;
    }
    zum_vorherigen_absatz();
    // Walks left through the row above until a cell begins at or before the kept column. With left
    // edges at 0, 2000 and 4000 and a kept column of 2500, the cell at 4000 is passed and the one
    // at 2000 taken.
    while (in_tabelle() && !para_ist_z_erster(g.cur_para) && !Is_first_para() &&
           g.merk_x_zoll < g_linker_einzug_min_absolut_zoll)
        zum_vorherigen_absatz();
    Give_position_near_x_static();
    Evtl_von_oben_nachziehen();
}

void do_down_in_tabelle(bool erzwingen) {
    if (!Is_last_line_of_para() && !(erzwingen && ist_tabellenblock_markiert())) {
        do_down(t_cursor_mode::interaktiv);
        return;
    }
    if (!geht_weiter(in_letzter_reihe()))
        return;
    zur_naechsten_reihe();
    // Walks right from the first cell: with right edges at 2000 and 4000 and a kept column of
    // 2500, the second is taken. The row's end stops the walk wherever the column lies.
    while (!beendet_reihe(g.cur_para) && !Is_last_para() && g.merk_x_zoll > g_rechter_einzug_absolut_zoll)
        zum_naechsten_absatz();
    Give_position_near_x_static();
    Evtl_von_unten_nachziehen();
}

void Do_home_in_tabelle() {
    Liefere_ersten_dieser_zeile();
    formatiere_ab_anfang();
}

void Do_end_in_tabelle() {
    Liefere_letzten_dieser_zeile();
    Give_prev_para();
    formatiere_ab_anfang();
}

void Ex_do_next_para_in_tabelle() {
    if (!geht_weiter(Is_last_para() || !in_tabelle()))
        return;
    // Steps at least once, and again from a paragraph that closes a row, so that the cursor does
    // not stop there unless the document ends with it.
    do
        zum_naechsten_absatz();
    while (Para_ist_z_letzter() && !Is_last_para());
}

void Ex_do_prev_para_in_tabelle() {
    if (!geht_weiter(Is_first_para() || !in_tabelle()))
        return;
    do
        zum_vorherigen_absatz();
    while (Para_ist_z_letzter() && !Is_first_para());
    gehe_zu_zeile(erste_cursorzeile());
    Do_home();
}
