/*
 * Both functions run the caller's drawing on a TDC in hundredths of a millimetre; the SVG keeps
 * that unit, the bitmap scales it to pixels.
 */
#include "platform/picture_device.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

namespace {

constexpr int c_himetric_pro_zoll = 2540;
constexpr double c_bild_dpi = 300;
constexpr double c_groesste_bildseite = 4096;

}  // namespace

std::string zeichne_als_svg(int breite, int hoehe, const Zeichnung& zeichnung) {
    QBuffer puffer;
    QSvgGenerator svg;
    svg.setOutputDevice(&puffer);
    svg.setTitle({});
    svg.setDescription({});
    svg.setResolution(c_himetric_pro_zoll);
    svg.setSize({std::max(1, breite), std::max(1, hoehe)});
    svg.setViewBox(QRect(QPoint(), svg.size()));
    {
        // The generator writes the document out when the painter ends, so this block must close
        // before the buffer is read.
        QPainter maler(&svg);
        TDC dc(maler, Geraet::vektorbild, c_himetric_pro_zoll);
        zeichnung(dc);
    }
    return puffer.data().toStdString();
}

Bild zeichne_als_bild(int breite, int hoehe, const Zeichnung& zeichnung) {
    // A4, 21000 by 29700, gives 2480 by 3508 pixels; beyond about 347 mm the longer side is held
    // to 4096. The 1 prevents division by zero.
    const double massstab =
        std::min(c_bild_dpi / c_himetric_pro_zoll, c_groesste_bildseite / std::max({1, breite, hoehe}));
    QImage bild((QSizeF(breite, hoehe) * massstab).toSize().expandedTo({1, 1}), QImage::Format_RGB32);
    const int pixel_pro_meter = qRound(massstab * 100'000);
    bild.setDotsPerMeterX(pixel_pro_meter);
    bild.setDotsPerMeterY(pixel_pro_meter);
    // A new QImage has undefined pixels.
    bild.fill(Qt::white);
    {
        QPainter maler(&bild);
        maler.scale(massstab, massstab);
        TDC dc(maler, Geraet::vektorbild, c_himetric_pro_zoll);
        zeichnung(dc);
    }
    return Bild(std::move(bild));
}
