/*
 * Draws a formula as an icon by laying it out and painting it on a transparent pixmap three times
 * the icon's size. The part to show is chosen first, then a scale that fits it into the square,
 * then the offset that centres it. The coloured slots come last, after the strokes.
 */
#include "formula/ui/construct_icons.h"

#include <QPainter>

#include "base/characters.h"
#include "base/units.h"
#include "formula/formula_drawing.h"
#include "formula/formula_layout.h"
#include "formula/measures.h"
#include "layout/gdi.h"

namespace {

// Small, since the lines of a formula are equally thick at every size.
constexpr int c_groesse = 9;
constexpr i32 c_zoll_pro_pixel = 72;
constexpr int c_pixeldichte = 3;  // scaling down smooths the edges
constexpr Farbe c_strichfarbe{0x37, 0x47, 0x4f};
constexpr Farbe c_akzentfarbe{0x19, 0x76, 0xd2};

// What the button shows: of a big operator only its sign, which would be tiny between the limits.
Rechteck ausschnitt(const t_stack_entry& wurzel) {
    if (!wurzel.ist(t_tokenart::grenzsymbol))
        return {0, 0, wurzel.width, wurzel.height};
    const t_multisign zeichen = liefere_symbolmenge(wurzel.s, wurzel.size);
    const i32 hoehe = ist_integral(wurzel.s) ? zeichen.height * 5 / 6 : zeichen.height;
    return {wurzel.deco_x, wurzel.deco_y, wurzel.deco_x + zeichen.width, wurzel.deco_y + hoehe};
}

void zeichne_symbol(TDC& dc, const t_stack& formel, int pixel) {
    TGdi gdi;
    gdi.scale_to_himetric();
    gdi.mache_dc_fuer_zq_gdi_bekannt(dc);

    const bool nur_zeichen = IN_(formel.wurzel().form.art, t_tokenart::zeichen, t_tokenart::grenzsymbol);
    const Rechteck bereich = ausschnitt(formel.wurzel());
    // A construct gets at least 72 * 32 = 2304 units, so a small one is not enlarged to fill the
    // button; a lone sign has no such minimum. The factor 21 / 20 leaves a margin: a height of
    // 4000 asks for 4200.
    const i32 platz = std::max(nur_zeichen ? 0 : c_zoll_pro_pixel * c_formelsymbolgroesse.width(),
                               std::max(bereich.breite(), bereich.hoehe()) * 21 / 20);
    const double massstab = static_cast<double>(pixel) / gdi.geraet_x(platz);
    dc.skaliere(massstab, massstab);
    // With platz 2304 and a part from 100 to 1100, x is 552, which leaves 652 units on either
    // side.
    const i32 x = (platz - bereich.links - bereich.rechts) / 2;
    const i32 y = (platz - bereich.oben - bereich.unten) / 2;

    gdi.setze_farbe(c_strichfarbe);
    draw_formel(gdi, formel, x, y, Leerstellen::verbergen);
    if (nur_zeichen)
        return;
    gdi.setze_farbe(c_akzentfarbe);
    for (int index = 1; index <= formel.count(); ++index)
        if (const t_stack_entry& stelle = formel[index]; stelle.ist(t_tokenart::leerstelle)) {
            const i32 rand = stelle.width / 4;
            gdi.fill_zoll(x + stelle.left + rand, y + stelle.top + rand, x + stelle.right() - rand,
                          y + stelle.bottom() - rand);
        }
}

}  // namespace

QIcon formelsymbol(t_stack formel) {
    formel_layout(formel, c_groesse);
    QPixmap bild(c_formelsymbolgroesse * c_pixeldichte);
    bild.fill(Qt::transparent);
    {
        // The painter has to end with this block, before the pixmap is turned into the icon.
        QPainter maler(&bild);
        TDC dc(maler, Geraet::vektorbild, c_himetric_pro_zoll);
        zeichne_symbol(dc, formel, bild.width());
    }
    return bild;
}
