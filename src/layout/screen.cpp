/*
 * Clears, clips and scrolls parts of the document's window, converting document heights to device
 * coordinates. Strips and scrolling first check that a window exists, that the TGdi is set up for
 * the screen and that painting is allowed. A strip changes the window's canvas for its lifetime
 * and restores it at the end.
 */
#include "layout/screen.h"

#include <algorithm>
#include <utility>

#include "base/fatal.h"
#include "document/document.h"
#include "document/view.h"
#include "layout/gdi.h"
#include "platform/canvas.h"

namespace {

// While the document's TGdi is set up for paper, its window is left alone.
bool darf_ins_fenster_zeichnen() {
    return g.fenster && g.gdi->auf_bildschirm() && g_allow_paint;
}

// Moves everything from y to the window's bottom, down for a positive distance and up for a
// negative one.
void rolle(i32 y, i32 abstand) {
    if (!darf_ins_fenster_zeichnen() || y < g.fenster_oben_zoll || y > g.fenster_unten_zoll)
        return;
    Leinwand& leinwand = g.fenster->leinwand();
    leinwand.rolle({0, g.gdi->geraet_y(y), leinwand.breite(), leinwand.hoehe()}, 0, g.gdi->geraet_y(abstand));
}

}  // namespace

Fensterstreifen::Fensterstreifen(i32 oben, i32 unten) {
    if (!ist_im_fenster(oben, unten))
        return;
    Leinwand& leinwand = g.fenster->leinwand();
    const Rechteck streifen{0, g.gdi->geraet_y(oben), leinwand.breite(), g.gdi->geraet_y(unten)};
    dc_ = &leinwand.dc();
    // Saved before clipping and shifting, so that the destructor undoes both. The strip is cleared
    // before the shift because its rectangle is in window coordinates.
    dc_->sichere();
    dc_->beschneide(streifen);
    dc_loeschen_trect(*dc_, streifen);
    dc_->verschiebe(-g.gdi->geraet_x(g.x_base_zoll), streifen.oben);
    g.gdi->mache_dc_fuer_zq_gdi_bekannt(*dc_);
}

Fensterstreifen::~Fensterstreifen() {
    if (dc_)
        dc_->stelle_wieder_her();
}

bool ist_im_fenster(i32 oben, i32 unten) {
    // A strip that ends exactly at the window's top does not count, one that begins exactly at its
    // bottom does. Empty or reversed strips fail.
    return darf_ins_fenster_zeichnen() && oben < unten && unten > g.fenster_oben_zoll && oben <= g.fenster_unten_zoll;
}

i32 rechter_fensterrand_zoll() {
    return g.x_base_zoll + g.fenster_breite_zoll + g.gdi->pixelbreite_zoll;
}

void loesche_fensterbereich_zoll(i32 oben, i32 unten) {
    // Constructing the strip clears it, and its destruction right afterwards restores the canvas.
    const Fensterstreifen geloescht(oben, unten);
}

void zq_scrolldown_text_zoll(i32 y, i32 abstand) {
    if (abstand > 0)
        rolle(y, abstand);
}

void zq_scrollup_text_zoll(i32 y, i32 abstand) {
    if (abstand > 0)
        rolle(y, -abstand);
}

int give_current_prozent(i32 n, i32 anzahl) {
    // The first paragraph gives 0 and the last 100: 3 of 5 is 2 * 100 / 4 = 50. An n beyond the
    // end counts as the last, a single paragraph gives 0 without dividing, and `i64` keeps the
    // product from overflowing.
    return n > 1 && anzahl > 1 ? static_cast<int>((std::min(n, anzahl) - i64{1}) * 100 / (anzahl - 1)) : 0;
}

void set_evtl_scrollbutton(i32 n, i32 anzahl) {
    const int prozent = give_current_prozent(n, anzahl);
    // Stores the new value and bothers the window only if it differs; a negative count changes
    // nothing.
    if (g.fenster && anzahl >= 0 && std::exchange(g.rollpunkt_prozent, prozent) != prozent)
        g.fenster->setze_vertikalen_rollpunkt(prozent);
}
