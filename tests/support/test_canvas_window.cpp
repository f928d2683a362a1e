/*
 * Connects a bare canvas to the current document in `g`, whose `gdi` must already exist.
 */
#include "document/document.h"
#include "layout/gdi.h"
#include "support/test_canvas.h"

Testleinwand::Testleinwand(int breite, int hoehe, int zoom, double pixeldichte)
    : leinwand_(breite, hoehe, pixeldichte) {
    g.fenster = this;
    g.ansicht.zoom = static_cast<u16>(zoom);
    g.gdi->set_screen_zoom(zoom);
    g.fenster_breite_zoll = g.gdi->X_zoll(breite);
    g.fenster_unten_zoll = g.gdi->Y_zoll(hoehe);
    g.fenster_mitte_zoll = g.fenster_unten_zoll / 2;
}

Testleinwand::~Testleinwand() {
    // Another window may have taken over meanwhile; that one stays.
    if (g.fenster == this)
        g.fenster = nullptr;
}
