/*
 * Renders variants of chemical objects as icons and as pictures within widgets, using the drawing
 * code of the editor itself. Each icon function builds a short chain of objects at the fixed
 * sample place and hands it to `male`, which paints it on a transparent pixmap and then tints it.
 * `Probenbild` supplies the scale: `punkt` and `zeichne` share one divisor and one offset, so
 * marks set by hand land exactly on the drawn objects.
 */
#include "chemistry/ui/samples.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>
#include <cmath>

#include "base/arithmetic.h"
#include "chemistry/editing.h"
#include "document/config.h"
#include "platform/qt_drawing.h"

namespace {

using Zugabe = std::function<void(QPainter&, const Probenbild&)>;

// Calculated as `int` and then narrowed, so negative offsets work: from 30, a `dx` of -2 gives 28.
// The sum must stay within 0 to 255.
t_rasterpunkt neben_probenort(int dx, int dy) {
    return {{static_cast<u8>(c_probenort.x.schritte + dx)}, {static_cast<u8>(c_probenort.y.schritte + dy)}};
}

// A square round the sample place, reaching the given number of grid steps to every side. Icons
// that use the same number are drawn to the same scale.
t_ausdehnung um_probenort(double schritte) {
    const t_x_y_datum mitte = c_probenraster.zoll_pos(c_probenort);
    return t_ausdehnung::zwischen(mitte, mitte).erweitert(runde(schritte * c_probenraster.schritt_zoll()));
}

void lasse_luecke(QPainter& maler, const Probenbild& bild) {
    maler.setCompositionMode(QPainter::CompositionMode_Clear);
    // Clears 5 by 5 pixels centred on the vertex. In this composition mode the white does not
    // matter; the pixels turn transparent, and the later tinting leaves them so.
    maler.fillRect(QRect(bild.punkt(c_probenraster.zoll_pos(c_probenort)) - QPoint(2, 2), QSize(5, 5)), Qt::white);
}

// Without a `bereich` the objects fill the picture.
QIcon male(const t_chemiekette& objekte, int groesse, std::optional<t_ausdehnung> bereich = {},
           const Zugabe& zugabe = {}) {
    constexpr int rand = 2;
    // The pixmap has as many real pixels as the screen needs, while all painting below goes on in
    // the logical size `groesse`.
    const qreal dichte = qApp->devicePixelRatio();
    QPixmap flaeche(QSize(groesse, groesse) * dichte);
    flaeche.setDevicePixelRatio(dichte);
    flaeche.fill(Qt::transparent);
    QPainter maler(&flaeche);
    const Probenbild bild(bereich ? *bereich : ausdehnung_von(objekte, c_probenraster),
                          QRect(rand, rand, groesse - 2 * rand, groesse - 2 * rand));
    bild.zeichne(maler, objekte, Chemiezeichner::Darstellung::miniatur);
    if (zugabe)
        zugabe(maler, bild);
    // In the colour of a button's text, to show under any theme.
    maler.setCompositionMode(QPainter::CompositionMode_SourceIn);
    // Replaces the colour of what was painted but keeps its opacity, so the background and any gap
    // remain transparent.
    maler.fillRect(0, 0, groesse, groesse, QApplication::palette().buttonText());
    // The pixmap is turned into the icon by the return, before the local painter would be
    // destroyed, so painting must be ended by hand.
    maler.end();
    return flaeche;
}

}  // namespace

// The scale is a whole number of units per pixel, one more than the rounded-down quotient, so that
// the area fits. A width of 100 on 44 pixels gives 100 / 44 + 1 = 3. The offset brings both
// centres together: with x from 0 to 100 and a target starting at 2, it is (100 - 48 * 3) / 2 =
// -22, and 50 lands on pixel 72 / 3 = 24, the target's middle. A target without width or height
// counts as one pixel, which avoids a division by zero. The offset needs the scale, which is
// therefore declared first.
Probenbild::Probenbild(const t_ausdehnung& bereich, const QRect& ziel)
    : m_je_pixel_zoll(
          std::max(bereich.breite() / std::max(ziel.width(), 1), bereich.hoehe() / std::max(ziel.height(), 1)) + 1),
      m_offset_zoll{(bereich.x1 + bereich.x2 - (2 * ziel.x() + ziel.width()) * m_je_pixel_zoll) / 2,
                    (bereich.y1 + bereich.y2 - (2 * ziel.y() + ziel.height()) * m_je_pixel_zoll) / 2} {}

QPoint Probenbild::punkt(t_x_y_datum position) const {
    return {(position.x - m_offset_zoll.x) / m_je_pixel_zoll, (position.y - m_offset_zoll.y) / m_je_pixel_zoll};
}

void Probenbild::zeichne(QPainter& maler, const t_chemiekette& objekte, Chemiezeichner::Darstellung darstellung) const {
    constexpr int pfeillaenge_pixel = 6;
    // The drawing may change pen and brush, which the caller goes on using. The inner block ends
    // the drawing objects before the painter's state is restored.
    maler.save();
    {
        TDC dc(maler);
        TGdi gdi;
        gdi.zoom = 1;
        gdi.x_divisor = gdi.y_divisor = m_je_pixel_zoll;
        gdi.mache_dc_fuer_zq_gdi_bekannt(dc);
        Zeichenkontext kontext(gdi, m_offset_zoll);
        // Converted from pixels to units, so arrowheads are six pixels long at every scale.
        kontext.pfeillaenge_zoll = pfeillaenge_pixel * m_je_pixel_zoll;
        Chemiezeichner(kontext, c_probenraster, darstellung).interpretiere_chemie(objekte);
    }
    maler.restore();
}

// Returns the electrons and their symbol as two objects, as the editor inserts them too.
t_chemiekette elektronenprobe(const t_chemie_varianten& varianten) {
    t_chemie_text symbol{c_probenort};
    for (const char code : varianten.elektronen_symbol)
        symbol.zeichen.push_back({code, Chemieattribut::times | Chemieattribut::transparent});
    return {{make_elektronen(c_probenort, varianten)}, {symbol}};
}

QIcon steigungsbild(const t_chemie_varianten& varianten, int groesse) {
    t_chemiekette kreuz;
    // Four keys, looked up as the keyboard does, give the four slanting bonds from one point, so
    // the picture shows the directions that this choice really yields.
    for (const t_log_taste taste :
         {t_log_taste::shift_home, t_log_taste::shift_end, t_log_taste::shift_page_up, t_log_taste::shift_page_down})
        kreuz.push_back({t_bindung{c_probenort, *ermittle_winkel_durch_taste(taste, varianten.steigungsart)}});
    constexpr int diagonal = 1;
    // The 45 degree cross is shown with a smaller area, and so larger, than the other two.
    return male(kreuz, groesse, um_probenort(varianten.steigungsart == diagonal ? 1.2 : 2), lasse_luecke);
}

QIcon ringbild(const t_chemie_varianten& varianten, int groesse) {
    return male({{make_ring(c_probenort, varianten)}}, groesse, {}, lasse_luecke);
}

QIcon bindungsbild(const t_chemie_varianten& varianten, int groesse) {
    return male({{make_bindung(c_probenort, c_nach_unten, varianten)}}, groesse);
}

QIcon kreisbild(const t_chemie_varianten& varianten, int groesse) {
    t_kreis kreis = make_kreis(c_probenort, varianten);
    // The same circle for every choice; the number painted in its middle tells the sizes apart.
    kreis.groesse = 2;
    return male({{kreis}}, groesse, {}, [&](QPainter& maler, const Probenbild&) {
        QFont schrift = maler.font();
        schrift.setPixelSize(groesse * 2 / 5);
        maler.setFont(schrift);
        maler.drawText(QRect(0, 0, groesse, groesse), Qt::AlignCenter, QString::number(varianten.kreisgroesse));
    });
}

QIcon radienbild(const t_chemie_varianten& varianten, int groesse) {
    // Size 0 gets a closer view of its own; all others share one area, so that their radii can be
    // compared.
    return male({{make_kreis(c_probenort, varianten)}}, groesse, um_probenort(varianten.kreisgroesse == 0 ? 1.5 : 4.5));
}

QIcon kleine_boegen_bild(const t_chemie_varianten& varianten, int groesse) {
    return male({{make_kleine_boegen(c_probenort, varianten)}}, groesse, um_probenort(1.15));
}

QIcon bogenbild(const t_chemie_varianten&, int groesse) {
    return male({{t_bogen_datum{c_probenort, {{3}, {3}}}}}, groesse);
}

QIcon elektronenbild(const t_chemie_varianten& varianten, int groesse) {
    const t_chemiekette probe = elektronenprobe(varianten);
    // Starts from the empty extent and grows by each electron pair. The symbol is left out, so
    // only the pairs determine the scale.
    t_ausdehnung bereich = c_keine_ausdehnung;
    for (const t_strecke& paar : kanten_von(make_elektronen(c_probenort, varianten), c_probenraster))
        bereich = bereich.vereinigt(t_ausdehnung::zwischen(paar.von, paar.bis).geordnet());
    return male(probe, groesse, bereich);
}

QIcon reaktionspfeilbild(const t_chemie_varianten& varianten, int groesse) {
    return male({{make_uebergang(c_probenort, neben_probenort(2, 0).x, varianten)}}, groesse);
}

QIcon ring_3d_bild(const t_chemie_varianten& varianten, int groesse) {
    return male({{make_chem_3d(c_probenort, varianten)}}, groesse);
}

QIcon freie_linie_bild(const t_chemie_varianten& varianten, int groesse) {
    return male({{make_freie_linie(neben_probenort(-2, 2), neben_probenort(2, -2), varianten)}}, groesse,
                um_probenort(2.3));
}
