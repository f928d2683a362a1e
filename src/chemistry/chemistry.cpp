/*
 * Registers formulas as a kind of graphic, with one function that draws them and one that edits
 * them.
 */
#include "chemistry/chemistry.h"

#include "chemistry/drawing.h"
#include "chemistry/storage.h"
#include "graphics/graphic_kinds.h"

namespace {

void zeige_im_dokument(const t_graphikkette& kette, TGdi& gdi, i32 /*breite_zoll*/, i32 /*hoehe_zoll*/) {
    // The formula brings its own size for the grid, so the size passed in is ignored.
    const t_chemieformel formel = lade_chemie(kette);
    Zeichenkontext kontext(gdi);
    Chemiezeichner(kontext, Chemieraster(formel.formelgroesse)).interpretiere_chemie(formel.objekte);
}

}  // namespace

void Init_chemie() {
    melde_grafikart_an(t_art_der_graphik::chemie, {zeige_im_dokument, starte_chemie});
}
