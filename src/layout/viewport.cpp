/*
 * Keeps the window's visible area, its zoom and its scroll position in step with the document.
 * Vertical position is held as g.absatz_y_zoll, the top of the cursor's paragraph, so finding what
 * stands at some height means walking from paragraph to paragraph and adding up heights.
 * gehe_zum_absatz_bei does this walk, and the wheel, the gap check and the redraw of the top row
 * build on it. Sideways, all changes of the base go through ex_change_x_base.
 */
#include "layout/viewport.h"

#include <algorithm>

#include "document/page_geometry.h"
#include "document/view.h"
#include "layout/caret.h"
#include "layout/gdi.h"
#include "layout/redisplay.h"
#include "layout/table_lines.h"
#include "platform/canvas.h"

namespace {

constexpr int c_rand_pixel = 24;
constexpr int c_min_zoom = 10;
constexpr int c_max_zoom = 400;

// A table line counts as one paragraph here. Both return false at the document's end.
bool gehe_zum_absatz_darueber() {
    // Reaching the edge of a table line may already have moved the cursor, so the old place is
    // kept for the case that nothing follows beyond it.
    const t_cursor vorher = liefere_cursor();
    if (para_ist_nebeneinander(g.cur_para))
        Liefere_ersten_dieser_zeile();
    if (Is_first_para()) {
        setze_cursor(vorher);
        return false;
    }
    Give_prev_para();
    Give_last_char_of_para();
    format_and_show_para(t_show::nur_formatieren);
    // Going up, the height to subtract is that of the paragraph just reached, so it is formatted
    // first.
    g.absatz_y_zoll -= g_para_info.hoehe;
    return true;
}

bool gehe_zum_absatz_darunter() {
    const t_cursor vorher = liefere_cursor();
    if (para_ist_nebeneinander(g.cur_para))
        Liefere_letzten_dieser_zeile();
    if (Is_last_para()) {
        setze_cursor(vorher);
        return false;
    }
    // Going down, the height to add is that of the paragraph being left, so this must come before
    // the next one is formatted.
    g.absatz_y_zoll += g_para_info.hoehe;
    Give_next_para();
    Give_first_char_of_para();
    format_and_show_para(t_show::nur_formatieren);
    return true;
}

i32 luecke_ueber_dem_text() {
    const CursorMerker cursor;
    gehe_zum_absatz_bei(g.fenster_oben_zoll);
    // Above 0 only if the walk ran out of paragraphs, that is, if the document's first one begins
    // below the window's top.
    return std::max(g.absatz_y_zoll - g.fenster_oben_zoll, 0);
}

// Shortens a wheel step so that the text starts no lower than the window's top and ends no higher than its middle.
i32 begrenze_rollweg(i32 abstand) {
    const CursorMerker cursor;
    if (abstand > 0) {
        gehe_zum_absatz_bei(g.fenster_oben_zoll - abstand);
        // If the first paragraph starts 300 above the window's top, a step of 1000 is cut to 300.
        abstand = std::clamp(g.fenster_oben_zoll - g.absatz_y_zoll, 0, abstand);
    } else {
        gehe_zum_absatz_bei(g.fenster_mitte_zoll - abstand);
        // With the middle at 5000 and the last paragraph from 5200 to 5400, a step of -1000 is cut
        // to -400.
        abstand = std::clamp(g.fenster_mitte_zoll - g.absatz_y_zoll - g_para_info.hoehe, abstand, 0);
    }
    // Runs while the cursor is still on the paragraph found, so the scroll button shows the place
    // scrolled to.
    set_evtl_scrollbutton(g.cur_absatznummer, g.absatzanzahl);
    return abstand;
}

}  // namespace

void EvSize_setze_raender(bool zentrieren) {
    if (!g.fenster)
        return;
    const Leinwand& leinwand = g.fenster->leinwand();
    g.fenster_breite_zoll = g.gdi->X_zoll(leinwand.breite());
    g.fenster_oben_zoll = 0;
    g.fenster_unten_zoll = g.gdi->Y_zoll(leinwand.hoehe());
    g.fenster_mitte_zoll = g.fenster_unten_zoll / 2;
    if (zentrieren)
        Set_x_base_zoom_depending();
}

i32 Textspiegel_zoll() {
    return papierbreite_zoll() - linker_rand_zoll() - rechter_rand_zoll() - bundsteg_zoll();
}

int Berechne_zoomwert_fuer_seitenbreite(bool speichern) {
    // The divisor of the unzoomed screen, so that the result does not depend on the zoom before.
    const i64 divisor = TGdi().x_divisor;
    const i64 pixel = g.gdi->geraet_x(g.fenster_breite_zoll) - 2 * c_rand_pixel;
    // Margins can use up the whole paper, and the width is a divisor below.
    const i64 textbreite = std::max(Textspiegel_zoll(), 1);
    const auto zoom =
        static_cast<u16>(std::clamp<i64>((pixel * divisor + textbreite / 2) / textbreite, c_min_zoom, c_max_zoom));
    if (speichern)
        g.ansicht.zoom = zoom;
    return zoom;
}

void passe_zoom_und_raender_an() {
    if (g.ansicht.zoom_seitenbreite && g.fenster) {
        // The window must be measured at the old zoom first, because the page-width zoom is
        // computed from that width. After the new zoom is set, the same pixels are a different
        // length, hence the second measuring.
        EvSize_setze_raender(false);
        Berechne_zoomwert_fuer_seitenbreite(true);
    }
    g.gdi->set_screen_zoom(g.ansicht.zoom);
    EvSize_setze_raender(true);
    // Lines are whole pixels high, so those above the cursor may no longer reach the window's top.
    g.absatz_y_zoll -= luecke_ueber_dem_text();
    format_and_show_para(t_show::nur_formatieren);
}

void Set_x_base_zoom_depending() {
    // Negative when the text is wider than the window; the fixed pixel margin then takes its
    // place.
    const i32 freier_rand = (g.fenster_breite_zoll - Textspiegel_zoll()) / 2;
    ex_change_x_base(linker_rand_zoll() - std::max(freier_rand, g.gdi->X_zoll(c_rand_pixel)), t_show::nur_formatieren);
}

void ex_change_x_base(i32 base_zoll, t_show anzeige) {
    base_zoll = std::max(base_zoll, 0);
    // Set even if the base stays the same, since the wish to keep it counts as well.
    g_x_base_changed_by_ex = true;
    if (base_zoll == g.x_base_zoll)
        return;
    g.x_base_zoll = base_zoll;
    if (!g.fenster)
        return;
    g.fenster->x_base_geaendert();
    if (anzeige == t_show::bildschirm)
        format_and_show_all_visible();
}

void verschiebe_ansicht(i32 abstand_zoll) {
    g.absatz_y_zoll += abstand_zoll;
    g.graphik_maus.oben += abstand_zoll;
    g.graphik_maus.unten += abstand_zoll;
    format_and_show_all_visible();
}

void rolle_ansicht(i32 abstand_zoll) {
    // In whole pixels, or the redraw would round the position again at every step.
    const i32 abstand = begrenze_rollweg(abstand_zoll);
    // The remainder is cut towards zero, so the step never exceeds its limit: with pixels of 15,
    // 100 becomes 90 and -100 becomes -90.
    verschiebe_ansicht(abstand - abstand % g.gdi->pixelhoehe_zoll);
    g_x_base_changed_by_ex = true;
    get_current_state_and_define_cursor(t_show::nur_formatieren);
}

void gehe_zum_absatz_bei(i32 y, i32 toleranz) {
    // The loops compare with g_para_info.hoehe, which must belong to the cursor's paragraph from
    // the start.
    format_and_show_para(t_show::nur_formatieren);
    while (y + toleranz < g.absatz_y_zoll && gehe_zum_absatz_darueber()) {
    }
    while (y - toleranz >= g.absatz_y_zoll + g_para_info.hoehe && gehe_zum_absatz_darunter()) {
    }
}

void zeichne_angeschnittene_reihe_neu() {
    if (!g.fenster)
        return;
    {
        const CursorMerker cursor;
        gehe_zum_absatz_bei(g.fenster_oben_zoll);
        // A row that begins exactly at the top is not cut and needs no drawing.
        if (g.absatz_y_zoll < g.fenster_oben_zoll)
            format_and_show_all_visible(t_richtung::keine);
    }
    format_and_show_para(t_show::nur_formatieren);
}

void rolle_seitwaerts_nach(i32 base_zoll) {
    ex_change_x_base(std::min(base_zoll, papierbreite_zoll()), t_show::bildschirm);
    get_current_state_and_define_cursor(t_show::nur_formatieren);
}
