/*
 * Carries the rectangle of the cursor paragraph's graphic through a mouse drag.
 * belege_g_maus_in_graphik_xy first places it in g.graphik_maus, move_box or stretch_box then
 * change it there step by step, and uebernimm_graphik_maus_in_g_eff finally turns it back into
 * offsets from the paragraph. The rectangle is kept in internal units: x includes the sideways
 * scroll position g.x_base_zoll, which is subtracted only for pixels, while y is already a height
 * in the window.
 */
#include "layout/graphic_frame.h"

#include "base/arithmetic.h"
#include "document/document.h"
#include "document/effective_layout.h"
#include "document/page_geometry.h"
#include "document/view.h"
#include "layout/gdi.h"
#include "layout/handles.h"
#include "layout/paragraph_format.h"
#include "platform/canvas.h"

namespace {

// Separate levels let handles and drag frame be shown and removed independently.
constexpr int c_ebene_griffe = 10;
constexpr int c_ebene_rahmen = 11;

// Six inches, the furthest that move_box lets the top edge go above or below the start of the
// text.
constexpr i32 c_weitester_hub_zoll = 64800;
constexpr int c_randbreite = 6;

// Where y = 0 of the cursor paragraph's graphic lies in the window, outside tables.
i32 graphik_ursprung_y() {
    return g.absatz_y_zoll + ermittle_komplettes_absatzlayout(*g.cur_para->absatzlayout).abstand_vor_zoll;
}

// Where its text starts, which a graphic that reaches above it has pushed down.
i32 textanfang_y() {
    return graphik_ursprung_y() + F_ermittle_absatzverschiebung_zoll() +
           g.cur_para->absatzlayout->graphik_freiraum_oben_zoll;
}

Rechteck rahmen_in_pixeln(int versatz = 0) {
    const t_maus_in_graphik& rahmen = g.graphik_maus;
    const Rechteck pixel =
        g.gdi->geraet(rahmen.links - g.x_base_zoll, rahmen.oben, rahmen.rechts - g.x_base_zoll, rahmen.unten);
    return {pixel.links + versatz, pixel.oben + versatz, pixel.rechts + versatz, pixel.unten + versatz};
}

// One pixel right of and below the frame. Drawing and hit testing both use it, so the mouse meets
// the handles where they are seen.
Rechteck griffrahmen() {
    return rahmen_in_pixeln(1);
}

// Needs a window; both callers check g.fenster first.
void zeige_overlay(int ebene, bool an, Leinwand::Overlay overlay) {
    if (an)
        g.fenster->leinwand().setze_overlay(ebene, std::move(overlay));
    else
        g.fenster->leinwand().entferne_overlay(ebene);
}

// The frame only ever grows to get its proportions back.
void halte_seitenverhaeltnis(t_maus_in_graphik& rahmen, t_griff ecke, double verhaeltnis) {
    // With a ratio of 2, a frame of 3000 by 2000 is widened by 1000, and one of 5000 by 2000 is
    // made 500 higher. The growth goes to the sides that the handle moves, so the opposite corner
    // stays put. At the size limit the ratio may not be reached.
    const double breite = rahmen.rechts - rahmen.links;
    const double hoehe = rahmen.unten - rahmen.oben;
    if (const i32 mehr = runde(std::min<double>(verhaeltnis * hoehe, c_groesste_graphikseite_zoll) - breite); mehr > 0)
        bewegt_links(ecke) ? rahmen.links -= mehr : rahmen.rechts += mehr;
    else if (const i32 hoeher = runde(std::min<double>(breite / verhaeltnis, c_groesste_graphikseite_zoll) - hoehe);
             hoeher > 0)
        bewegt_oben(ecke) ? rahmen.oben -= hoeher : rahmen.unten += hoeher;
}

}  // namespace

// The stored offsets count from the graphic's origin, not from the start of the text as in
// uebernimm_graphik_maus_in_g_eff.
void belege_g_maus_in_graphik_xy(i32 y) {
    const t_graphik& graphik = g.cur_para->absatzlayout->graphik;
    const i32 x = linker_rand_zoll();
    y += graphik_ursprung_y();
    g.graphik_maus = {
        .links = x + graphik.links, .rechts = x + graphik.rechts, .oben = y + graphik.oben, .unten = y + graphik.unten};
}

// The flag is set even without a window. The overlay holds a handle list made from the present
// frame, so a later change of the frame needs another call to move the handles.
void Buttons_umschalten(bool an) {
    g.graphik_aktiviert = an;
    if (g.fenster)
        zeige_overlay(c_ebene_griffe, an,
                      [knoepfe = erzeuge_knopfliste(griffrahmen())](TDC& dc) { zeichne_knoepfe(knoepfe, dc); });
}

void XOR_rahmen(bool an) {
    if (g.fenster)
        zeige_overlay(c_ebene_rahmen, an,
                      [rahmen = rahmen_in_pixeln()](TDC& dc) { zeichne_selektionsrahmen(rahmen, dc); });
}

// Handles are tested before border and inside, because they overlap both. The border's value is 0,
// so callers must ask whether there is a result, not whether it is nonzero.
std::optional<int> liefere_maus_ueber_graphik(Punkt punkt) {
    const Rechteck rahmen = griffrahmen();
    if (!g.graphik_aktiviert || !linie_press(rahmen, punkt))
        return std::nullopt;
    if (const auto griff = griff_unter(rahmen, punkt))
        return static_cast<int>(*griff);
    constexpr int band = c_randbreite - c_knopfradius;
    const Rechteck innen{rahmen.links + band, rahmen.oben + band, rahmen.rechts - band, rahmen.unten - band};
    return innen.enthaelt(punkt) ? c_graphik_innen : c_graphik_rand;
}

// `dx` and `dy` are steps from the present frame, in pixels. Only the left and top edges are
// limited; right and bottom follow, so the size is kept.
void move_box(int dx, int dy) {
    t_maus_in_graphik& rahmen = g.graphik_maus;
    const i32 bezug = textanfang_y();
    const i32 links =
        std::clamp(rahmen.links + g.gdi->X_zoll(dx), 0, linker_rand_zoll() + c_groesste_graphikseite_zoll);
    const i32 oben =
        std::clamp(rahmen.oben + g.gdi->Y_zoll(dy), bezug - c_weitester_hub_zoll, bezug + c_weitester_hub_zoll);
    rahmen = {.links = links,
              .rechts = links + rahmen.rechts - rahmen.links,
              .oben = oben,
              .unten = oben + rahmen.unten - rahmen.oben};
    XOR_rahmen(true);
}

// Takes the mouse position itself and not a step, unlike move_box.
void stretch_box(Punkt punkt, int griffnummer) {
    t_maus_in_graphik& rahmen = g.graphik_maus;
    const auto griff = static_cast<t_griff>(griffnummer);
    const i32 x = g.gdi->X_zoll(punkt.x) + g.x_base_zoll;
    const i32 y = g.gdi->Y_zoll(punkt.y);
    // Taken from the graphic and not from the frame, so that rounding cannot add up during the drag.
    const t_graphik& graphik = g.cur_para->absatzlayout->graphik;
    // Width over height; the lower limits of 1 prevent a division by zero and a ratio of 0 for an
    // empty graphic.
    const double verhaeltnis =
        std::max(graphik.rechts - graphik.links, 1) / std::max<double>(graphik.unten - graphik.oben, 1);

    // A side dragged past the opposite one stops at the smallest size, so the frame never turns
    // inside out.
    if (bewegt_links(griff))
        rahmen.links = std::min(x, rahmen.rechts - c_kleinste_graphikseite_zoll);
    if (bewegt_rechts(griff))
        rahmen.rechts = std::max(x, rahmen.links + c_kleinste_graphikseite_zoll);
    if (bewegt_oben(griff))
        rahmen.oben = std::min(y, rahmen.unten - c_kleinste_graphikseite_zoll);
    if (bewegt_unten(griff))
        rahmen.unten = std::max(y, rahmen.oben + c_kleinste_graphikseite_zoll);
    // Only corner handles move a side in both directions and keep the proportions; the others
    // stretch freely.
    if ((bewegt_links(griff) || bewegt_rechts(griff)) && (bewegt_oben(griff) || bewegt_unten(griff)))
        halte_seitenverhaeltnis(rahmen, griff, verhaeltnis);
    // Needed after the ratio step too, which limits only its own growth and not the side that was
    // dragged.
    rahmen.rechts = std::min(rahmen.rechts, rahmen.links + c_groesste_graphikseite_zoll);
    rahmen.unten = std::min(rahmen.unten, rahmen.oben + c_groesste_graphikseite_zoll);
    XOR_rahmen(true);
}

void uebernimm_graphik_maus_in_g_eff() {
    const t_maus_in_graphik& rahmen = g.graphik_maus;
    const i32 x = linker_rand_zoll();
    const i32 y = textanfang_y();
    // The whole structure is replaced, so `kette` has to be carried over from the paragraph's
    // graphic.
    g_eff.graphik = {.oben = rahmen.oben - y,
                     .unten = rahmen.unten - y,
                     .links = rahmen.links - x,
                     .rechts = rahmen.rechts - x,
                     .kette = g.cur_para->absatzlayout->graphik.kette};
}
