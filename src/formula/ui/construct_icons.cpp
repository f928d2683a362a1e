#include "formula/ui/construct_icons.h"

#include <QPainter>

#include "formula/formula_drawing.h"
#include "formula/formula_layout.h"
#include "layout/gdi.h"

namespace {

// Small, since the lines of a formula are equally thick at every size.
constexpr int c_groesse = 7;
constexpr double c_zoll_pro_pixel = 60;
constexpr int c_pixeldichte = 3;  // scaling down smooths the edges
constexpr Farbe c_strichfarbe{0x37, 0x47, 0x4f};
constexpr Farbe c_akzentfarbe{0x19, 0x76, 0xd2};

void zeichne_symbol(TDC& dc, const t_stack& formel, int pixel) {
    TGdi gdi;
    gdi.scale_to_himetric();
    gdi.mache_dc_fuer_zq_gdi_bekannt(dc);

    const t_stack_entry& wurzel = formel.wurzel();
    const double platz =
        std::max(c_zoll_pro_pixel * c_formelsymbolgroesse.width(), 1.04 * std::max(wurzel.width, wurzel.height));
    const double massstab = pixel / (platz * gdi.zoom / gdi.x_divisor);
    dc.skaliere(massstab, massstab);
    const i32 x = static_cast<i32>(platz - wurzel.width) / 2;
    const i32 y = static_cast<i32>(platz - wurzel.height) / 2;

    gdi.setze_farbe(c_strichfarbe);
    draw_formel(gdi, formel, x, y, Leerstellen::verbergen);
    gdi.setze_farbe(c_akzentfarbe);
    for (int index = 1; index <= formel.count(); ++index)
        if (const t_stack_entry& stelle = formel[index]; stelle.ist(t_tokenart::leerstelle)) {
            const i32 rand = stelle.width / 5;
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
        QPainter maler(&bild);
        TDC dc(maler, Geraet::vektorbild, 2540);
        zeichne_symbol(dc, formel, bild.width());
    }
    return bild;
}
