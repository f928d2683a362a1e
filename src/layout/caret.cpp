#include "layout/caret.h"

#include <algorithm>
#include <utility>

#include "base/units.h"
#include "document/cursor.h"
#include "document/effective_layout.h"
#include "document/view.h"
#include "layout/gdi.h"
#include "layout/line.h"
#include "layout/line_layout.h"
#include "layout/redisplay.h"
#include "layout/table_lines.h"
#include "layout/viewport.h"

namespace {

// Over a block `g_eff` may hold a mixed value.
int zeilenabstand_am_cursor() {
    if (g_eff.zeilenabstand_zoll != c_mass_gemischt)
        return g_eff.zeilenabstand_zoll;
    return ermittle_komplettes_absatzlayout(*g.cur_para->absatzlayout).zeilenabstand_zoll;
}

i32 cursorzeilenhoehe() {
    return zgsum(aktuelle_zeileninfo().hoehe, zeilenabstand_am_cursor());
}

// A line taller than the window is shown down to its end, one beside a graphic from its top. The paragraph's own
// layout tells, since over a block `g_eff` is that of the block's first paragraph.
bool endet_am_fensterende(i32 hoehe) {
    return hoehe > g.fenster_unten_zoll - g.fenster_oben_zoll && !g.cur_para->absatzlayout->hat_graphik;
}

// An activated graphic is what the user looks at, wherever the line beside or below it may be.
void rolle_senkrecht_zum_cursor() {
    const i32 oben = Cursorzeile_oben_zoll();
    const i32 hoehe = cursorzeilenhoehe();
    if (Graphik_aktiviert() || (oben >= g.fenster_oben_zoll && oben + hoehe <= g.fenster_unten_zoll))
        return;
    const i32 ziel = endet_am_fensterende(hoehe) ? g.fenster_unten_zoll - hoehe : g.fenster_oben_zoll;
    if (ziel != oben)
        verschiebe_ansicht(ziel - oben);
}

void rolle_waagerecht_zum_cursor() {
    i32 base = g.x_base_zoll;
    while (g_cur_x_zoll < base)
        base -= c_ein_zoll;
    while (g_cur_x_zoll > base + std::max(g.fenster_breite_zoll, c_ein_zoll))
        base += c_ein_zoll;
    ex_change_x_base(base, t_show::bildschirm);
}

void setze_caret() {
    const int abstand = zeilenabstand_am_cursor();
    g.caret_x_zoll = g_cur_x_zoll - g.x_base_zoll;
    g.caret_oben_zoll = Cursorzeile_oben_zoll();
    g.caret_unten_zoll = g.caret_oben_zoll + (abstand < 0 ? -abstand : aktuelle_zeileninfo().hoehe);
    if (g.fenster)
        g.fenster->zeige_caret();
}

// On the break behind the line's text, which stands for the line's end.
bool cursor_hinter_der_zeile() {
    return g.zeichen_pos == letzte_cursorstelle_der_zeile() && g.zeichen_pos != aktuelle_zeileninfo().letztes_zeichen;
}

}  // namespace

int cursoreintrag() {
    const int anzahl = std::max<int>(aktuelle_zeileninfo().anzahl, 1);
    int eintrag = 1;
    while (eintrag < anzahl && g_zeile[eintrag].index < g.zeichen_pos)
        ++eintrag;
    return eintrag;
}

i32 Cursorzeile_oben_zoll() {
    const bool verschoben = para_ist_nebeneinander(g.cur_para) && !para_ist_z_erster(g.cur_para);
    return g.absatz_y_zoll + aktuelle_zeileninfo().y + (verschoben ? g_cursorverschiebung_wegen_tabelle_zoll : 0);
}

void hole_cursorzeile_ins_fenster() {
    const i32 oben = Cursorzeile_oben_zoll();
    const i32 hoehe = cursorzeilenhoehe();
    const i32 ueberstand = oben + hoehe - g.fenster_unten_zoll;
    // Where the caret is placed after every command, so that the window does not move there and back.
    if (endet_am_fensterende(hoehe)) {
        if (ueberstand != 0)
            verschiebe_ansicht(-ueberstand);
    } else if (oben < g.fenster_oben_zoll)
        verschiebe_ansicht(g.fenster_oben_zoll - oben);
    else if (ueberstand > 0 && oben > g.fenster_oben_zoll)
        verschiebe_ansicht(-std::min(ueberstand + g.gdi->pixelhoehe_zoll, oben - g.fenster_oben_zoll));
}

void get_current_state_and_define_cursor(t_show anzeige) {
    if (anzeige == t_show::bildschirm && g.fenster)
        rolle_senkrecht_zum_cursor();

    const int nummer = cursoreintrag();
    const t_zeileneintrag& eintrag = g_zeile[nummer];
    const bool dahinter = cursor_hinter_der_zeile();
    g_aktuelle_zeichenspalte = nummer + (dahinter ? 1 : 0);
    g_cur_x_zoll = dahinter ? eintrag.x + eintrag.breite + eintrag.layout.laufweite_zoll : eintrag.x;
    g_state = eintrag.layout;
    if (std::exchange(g.merk_x_uebernehmen, true))
        g.merk_x_zoll = g_cur_x_zoll;

    // Only where the window is drawn anew as well: a window scrolled aside without that would show the lines that
    // are drawn next at the new offset, and all others still at the old one.
    if (anzeige == t_show::bildschirm && g.fenster && !g_x_base_changed_by_ex && !Graphik_aktiviert())
        rolle_waagerecht_zum_cursor();
    g_x_base_changed_by_ex = false;
    setze_caret();
}

void Give_position_near_x_static() {
    int eintrag = std::max<int>(aktuelle_zeileninfo().anzahl, 1);
    while (eintrag > 1 && g_zeile[eintrag].x > g.merk_x_zoll)
        --eintrag;
    const t_zeileneintrag& letzter = g_zeile[std::max<int>(aktuelle_zeileninfo().anzahl, 1)];
    const bool dahinter = &g_zeile[eintrag] == &letzter && g.merk_x_zoll >= letzter.x + letzter.breite;
    g.zeichen_pos = dahinter ? letzte_cursorstelle_der_zeile() : g_zeile[eintrag].index;
    g.merk_x_uebernehmen = false;
}
