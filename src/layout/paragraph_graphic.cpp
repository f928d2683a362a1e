/*
 * Places, resizes, activates and deletes the graphic of the cursor paragraph. Creating and
 * resizing both go through `g_eff`: the wanted rectangle is put there, applied to the paragraph,
 * and then the window is redrawn. Deleting clears the entry in the paragraph's layout and in
 * `g_eff` together, and shows only this paragraph again.
 */
#include "layout/paragraph_graphic.h"

#include "base/messages/graphics.h"
#include "document/document.h"
#include "document/graphic_cache.h"
#include "document/graphic_header.h"
#include "document/layout_store.h"
#include "layout/apply_layout.h"
#include "layout/block_marking.h"
#include "layout/graphic_frame.h"
#include "layout/redisplay.h"

namespace {

// Without contents the kind noted in the layout counts; with contents their header decides,
// whatever the layout says.
t_art_der_graphik art_der_graphik(const t_absatz_layout& layout) {
    if (!layout.graphik.kette)
        return layout.graphik_art;
    // What is damaged counts as a drawing without objects.
    const auto kopf = lies_grafikkopf(layout.graphik.kette);
    return kopf && kopf->art < t_art_der_graphik::keine ? kopf->art : t_art_der_graphik::vektorgrafik;
}

// Puts the graphic of `g_eff` into the paragraph, and scrolls if the cursor line would leave the window.
void wende_graphik_an() {
    t_graphik& graphik = g_eff.graphik;
    // A rectangle that begins above 0 is shifted down until its top is 0, and the shift is
    // remembered: top -200 and bottom 300 become 0 and 500, with 200 kept. A top of 0 or more
    // stays as it is.
    g_eff.graphik_freiraum_oben_zoll = std::max(0, -graphik.oben);
    graphik.oben += g_eff.graphik_freiraum_oben_zoll;
    graphik.unten += g_eff.graphik_freiraum_oben_zoll;
    g_eff.gueltig = {};
    g_eff.zeichen.gueltig = {};
    wende_effektives_absatzlayout_an(true, true, t_layout_anwendung::graphik, t_show::nur_formatieren);
    format_and_show_para(t_show::nur_formatieren);
    set_para_changed(g.cur_para);
    Set_file_changed();
    // Only the position changes here; the caller has to redraw the window.
    if (F_abs_pos_von_zeilenunterkante_zoll() > g.fenster_unten_zoll)
        g.absatz_y_zoll = g.fenster_oben_zoll;
}

// True when the layout adds nothing to the one it is based on. The graphic entry is not tested, so
// it must have been removed before.
bool gleicht_seiner_basis(const t_absatz_layout& layout) {
    return !layout.ist_basislayout && layout.gueltig == t_komponenten{} &&
           layout.zeichen.gueltig == t_zeichen_layout{}.gueltig && !layout.beginnt_bereich && !layout.ist_zelle();
}

}  // namespace

t_art_der_graphik ermittle_art_der_graphik() {
    const t_absatz_layout& layout = *g.cur_para->absatzlayout;
    return layout.hat_graphik && !g.block.definiert() ? art_der_graphik(layout) : t_art_der_graphik::keine;
}

bool graphik_gewuenscht() {
    const t_absatz_layout& layout = *g.cur_para->absatzlayout;
    if (!layout.hat_graphik || !layout.graphik.kette)
        return false;
    switch (art_der_graphik(layout)) {
    case t_art_der_graphik::funktionsplot:
        return g.ansicht.funktionsplots;
    case t_art_der_graphik::chemie:
        return g.ansicht.chemieformeln;
    default:
        return g.ansicht.graphiken;
    }
}

bool erzeuge_graphik_mit_g_eff(const t_graphik& graphik) {
    deaktiviere_evtl_block(t_show::bildschirm);
    // The test below reads `g_eff`, so it is computed afresh first. A refusal leaves the block
    // deactivated all the same.
    ermittle_effektives_absatzlayout(true);
    if (g_eff.hat_graphik) {
        gib_fehler_aus(Meldung::nur_eine_grafik);
        return false;
    }
    g_eff.hat_graphik = true;
    g_eff.graphik = graphik;
    aendere_graphikausdehnung_nach_g_eff();
    Buttons_umschalten(true);
    return true;
}

void aendere_graphikausdehnung_nach_g_eff() {
    wende_graphik_an();
    belege_g_maus_in_graphik_xy(F_ermittle_absatzverschiebung_zoll());
    // Comes last because the steps above only format and may have moved the paragraph to the
    // window's top.
    format_and_show_all_visible();
}

void Ex_aktiviere_graphik_im_absatz() {
    block_fundieren(0, t_show::bildschirm);
    belege_g_maus_in_graphik_xy(F_ermittle_absatzverschiebung_zoll());
    deaktiviere_evtl_block(t_show::bildschirm);
    Buttons_umschalten(true);
}

void Graphik_loeschen() {
    Buttons_umschalten(false);
    t_absatz_layout& layout = *g.cur_para->absatzlayout;
    // The bitmap is looked up by the chain, so it is dropped before the chain is freed, and the
    // entry that holds the chain goes after both.
    vergiss_bitmap(layout.graphik.kette);
    free_graphikkette(layout.graphik.kette);
    loesche_graphikeintrag(layout);
    // `g_eff` has an entry of its own, which would otherwise still announce the deleted graphic.
    loesche_graphikeintrag(g_eff);
    // If the graphic was all that set this layout apart, the paragraph returns to the basis. From
    // then on `layout` need not be the paragraph's layout, so the lines below go through
    // `g.cur_para`.
    if (gleicht_seiner_basis(layout))
        setze_layout_des_absatzes(g.cur_para, layout.basiert_auf);
    Format_and_show_para_komplett();
    set_para_changed(g.cur_para);
    Set_file_changed();
}
