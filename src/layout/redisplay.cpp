/*
 * Redraws the window around the cursor paragraph, completely or as sparingly as a change allows. A
 * full redraw walks row by row down and then up from `g.absatz_y_zoll`, measuring each row before
 * drawing it, because the heights give the positions. After a change in one paragraph, old and new
 * heights are compared, the text below is moved, and where possible only lines that look different
 * are drawn. This relies on `g_para_info` and the line records describing the cursor paragraph, so
 * they are restored after a walk.
 */
#include "layout/redisplay.h"

#include <algorithm>
#include <vector>

#include "document/cursor.h"
#include "layout/caret.h"
#include "layout/embedded.h"
#include "layout/gdi.h"
#include "layout/table_lines.h"

namespace {

constexpr int c_luft_ueber_zeile_pixel = 30;

// The window is filled in rows: a row is a paragraph, or a whole table line.
class Fensteraufbau {
public:
    // Paragraph numbers, both included. Rows between the cursor and this range are still measured,
    // since their heights are needed, but not drawn.
    Fensteraufbau(i32 von, i32 bis) : von_(von), bis_(bis) {}

    // Draws the cursor's row and, with `weiter`, those below it; gives the bottom of the last.
    i32 nach_unten(bool weiter) const {
        const CursorMerker cursor;
        for (;; Give_next_para()) {
            const t_tabellenzeilenmass mass = miss_reihe();
            zeige_reihe(mass);
            g.absatz_y_zoll += mass.hoehe;
            // Tested after the height is added, so the cursor's row is handled in any case and the
            // result is a lower edge. A row that would begin exactly at the window's bottom is
            // still drawn.
            if (!weiter || g.absatz_y_zoll > g.fenster_unten_zoll || Is_last_para() || g.cur_absatznummer >= bis_)
                return g.absatz_y_zoll;
        }
    }

    // Draws the rows above the cursor's; gives the top of the last.
    i32 nach_oben() const {
        const CursorMerker cursor;
        for (;;) {
            // From the first cell, the step back leaves the table line instead of reaching its
            // neighbouring cell.
            if (para_ist_nebeneinander(g.cur_para))
                Liefere_ersten_dieser_zeile();
            if (g.absatz_y_zoll <= g.fenster_oben_zoll || Is_first_para() || g.cur_absatznummer <= von_)
                return g.absatz_y_zoll;
            Give_prev_para();
            // Upwards the height must be known before the place: above y 1000, a row of height 300
            // is drawn at 700.
            const t_tabellenzeilenmass mass = miss_reihe();
            g.absatz_y_zoll -= mass.hoehe;
            zeige_reihe(mass);
        }
    }

private:
    // Leaves the cursor in the row's last paragraph.
    static t_tabellenzeilenmass miss_reihe() {
        // For a plain paragraph `zeige_reihe` draws from the records left here, so nothing else
        // may be formatted in between.
        if (para_ist_nebeneinander(g.cur_para))
            return formatiere_tabellenzeile(t_show::bildschirm);
        Give_last_char_of_para();
        baue_zeilenbasis_auf(t_show::nur_formatieren);
        return {.hoehe = g_para_info.hoehe};
    }

    void zeige_reihe(t_tabellenzeilenmass mass) const {
        const bool tabelle = para_ist_nebeneinander(g.cur_para);
        // The cursor is in the row's last cell: number 12 in column 3 means the row covers 10 to
        // 12. It is drawn as soon as part of it lies in the range.
        const i32 erste_nummer = g.cur_absatznummer - (tabelle ? g.cur_para->absatzlayout->spalte - 1 : 0);
        if (g.cur_absatznummer < von_ || erste_nummer > bis_)
            return;
        if (tabelle)
            zeige_tabellenzeile(t_show::bildschirm, mass);
        else
            zeige_zeilen(t_show::bildschirm, [](int) { return true; });
    }

    i32 von_;
    i32 bis_;
};

// The same characters at the same place, although `versatz` bytes further on in the text.
bool sieht_gleich_aus(const t_zeileninfo& alt, const t_zeileninfo& neu, int versatz) {
    return neu.erstes_zeichen == alt.erstes_zeichen + versatz && neu.letztes_zeichen == alt.letztes_zeichen + versatz &&
           neu.anzahl == alt.anzahl && neu.y == alt.y && neu.hoehe == alt.hoehe && neu.start_layout == alt.start_layout;
}

}  // namespace

void format_and_show_all_visible(t_richtung richtung, i32 von, i32 bis) {
    const bool aufwaerts = richtung != t_richtung::nach_unten && richtung != t_richtung::keine;
    const bool abwaerts = richtung != t_richtung::nach_oben && richtung != t_richtung::keine;
    // Only a full redraw may clear what lies beyond the rows; otherwise it would wipe paragraphs
    // that are not drawn again.
    const bool alles = von <= 1 && bis == c_bis_zum_ende;
    g.absatz_y_zoll = g.gdi->screenquant_y(g.absatz_y_zoll);

    if (g.fenster) {
        const Fensteraufbau aufbau(von, bis);
        const i32 unten = aufbau.nach_unten(abwaerts);
        if (abwaerts && alles)
            loesche_fensterbereich_zoll(unten, g.fenster_unten_zoll + g.gdi->pixelhoehe_zoll);
        // Without a way up, `oben` is the window's top, and the clearing below gets an empty strip
        // and does nothing.
        const i32 oben = aufwaerts ? aufbau.nach_oben() : g.fenster_oben_zoll;
        if (alles)
            loesche_fensterbereich_zoll(g.fenster_oben_zoll, oben);
    }
    // The walk has left the records of another row; callers expect those of the cursor paragraph.
    format_and_show_para(t_show::nur_formatieren);
    if (alles && aufwaerts && abwaerts && g.graphik_aktiviert && g_grafikanzeige)
        g_grafikanzeige->zeige_griffe();
}

void format_and_show_all_visible_line_y_zoll(i32 y) {
    // Apart from rounding: if the window begins at 0 and the margin comes to 300, y 2000 puts the
    // paragraph's top at -1700 and the wanted line at 300.
    g.absatz_y_zoll = g.fenster_oben_zoll + g.gdi->Y_zoll(c_luft_ueber_zeile_pixel) - g.gdi->screenquant_y(y);
    format_and_show_all_visible();
    get_current_state_and_define_cursor(t_show::bildschirm);
}

void Format_and_show_para_komplett() {
    // Formatting overwrites the height, so the old one is saved first. The first pass finds the
    // new height, the second draws with both.
    const i32 alte_hoehe = g_para_info.hoehe;
    format_and_show_para(t_show::nur_formatieren);
    format_and_show_para(t_show::bildschirm, alte_hoehe, g_para_info.hoehe);
}

void show_local_if_possible(int n) {
    if (para_ist_nebeneinander(g.cur_para) || g_para_info_zeilenbasis.empty()) {
        Format_and_show_para_komplett();
        return;
    }
    // A copy, because formatting replaces the records.
    const std::vector<t_zeileninfo> vorher = g_para_info_zeilenbasis;
    const i32 alte_hoehe = g_para_info.hoehe;
    const int alte_cursorzeile = g.cur_zeile;
    baue_zeilenbasis_auf(t_show::nur_formatieren);

    // If the cursor line sticks out below, the text moves up by that much and everything is
    // redrawn. A line taller than the window would not fit anyway and is left where it is.
    const i32 ueberstand = F_abs_pos_von_zeilenunterkante_zoll() - g.fenster_unten_zoll;
    if (g.fenster && ueberstand > 0 && Zeile_niedriger_als_bildschirm()) {
        g.absatz_y_zoll -= g.gdi->screenquant_y(ueberstand);
        format_and_show_all_visible();
        return;
    }
    // A graphic's room below the text belongs to whichever line is the last.
    const bool zeilenzahl_gleich = g_para_info.zeilen == std::ssize(vorher);
    // The way below can only move text down and draw lines, not remove any, so a shrunken
    // paragraph is drawn as a whole.
    if (g_para_info.hoehe < alte_hoehe || (g_formatiertes_layout.hat_graphik && !zeilenzahl_gleich)) {
        baue_zeilenbasis_auf(t_show::bildschirm, alte_hoehe, g_para_info.hoehe);
        return;
    }

    zq_scrolldown_text_zoll(g.absatz_y_zoll + alte_hoehe, g_para_info.hoehe - alte_hoehe);
    // With the cursor at 12 after 2 inserted characters, the change begins at 10; a negative n
    // counts as 0.
    const int erste_aenderung = g.zeichen_pos - std::max(n, 0);
    // How far the text behind the change has moved: an old end of 40 and a new length of 42 give
    // 2, so a line from 21 to 40 is expected at 23 to 42.
    const int versatz = g.cur_para->textlaenge() - vorher.back().letztes_zeichen;
    zeige_zeilen(t_show::bildschirm, [&](int nummer) {
        const t_zeileninfo& zeile = zeileninfo(nummer);
        const bool davor = zeile.letztes_zeichen < erste_aenderung;
        const bool dahinter = zeile.erstes_zeichen > g.zeichen_pos;
        // The test for additional lines must stand before the comparison, which would otherwise
        // read past the end of `vorher`.
        return nummer == alte_cursorzeile || nummer > std::ssize(vorher) || !(davor || dahinter) ||
               !sieht_gleich_aus(vorher[nummer - 1], zeile, dahinter ? versatz : 0);
    });
}
