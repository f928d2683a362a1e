/*
 * Draws a page to scale in the middle of the widget, with a shadow, the gutter, the text body and,
 * if given, the header and footer zones. Width and height are copied into the widget, but margins
 * and zones are read through a reference and a pointer at each painting, so those records must
 * outlive it.
 */
#include "dialogs/controls/page_sketch.h"

#include <QPainter>
#include <algorithm>

// The body gives way to the header: a margin of 1000 with a header starting at 500 and 700 high
// puts the text at 1200.
i32 t_seitenskizze::textanfang() const {
    return std::max(raender.oberer_rand, zonen ? zonen->kopftext_anfang + zonen->kopftext_hoehe : 0);
}

i32 t_seitenskizze::textende() const {
    return std::max(raender.unterer_rand, zonen ? zonen->fusstext_ende + zonen->fusstext_hoehe : 0);
}

void t_vorschau::paintEvent(QPaintEvent*) {
    constexpr int schatten = 4;
    const auto& [breite, hoehe, raender, zonen] = m_seite;
    // The largest rectangle of the page's proportions that leaves room for the shadow. A page of
    // 1000 by 2000 in a widget of 200 by 240 becomes 118 by 236, at a scale of 0.118.
    QRect blatt({}, QSize(breite, hoehe).scaled(size() - QSize(schatten, schatten), Qt::KeepAspectRatio));
    blatt.moveTopLeft({(width() - schatten - blatt.width()) / 2, (height() - schatten - blatt.height()) / 2});
    const double massstab = static_cast<double>(blatt.width()) / breite;

    QPainter maler(this);
    maler.fillRect(blatt.translated(schatten, schatten), Qt::black);
    // Takes page units and skips empty areas, such as a gutter of 0 or a body whose margins meet.
    // The result is clipped to the sheet; one pixel comes off because `drawRect` draws its outline
    // that much further right and down.
    const auto zeichne = [&](i64 links, i64 oben, i64 rechts, i64 unten, const QBrush& pinsel) {
        if (links >= rechts || oben >= unten)
            return;
        const QRect flaeche = QRectF(QPointF(links, oben) * massstab, QPointF(rechts, unten) * massstab).toRect();
        maler.setBrush(pinsel);
        maler.drawRect((flaeche.translated(blatt.topLeft()) & blatt).adjusted(0, 0, -1, -1));
    };
    maler.setPen(Qt::black);
    zeichne(0, 0, breite, hoehe, Qt::white);
    zeichne(0, 0, raender.bundsteg, hoehe, QBrush(Qt::black, Qt::DiagCrossPattern));

    const i64 links = i64{raender.linker_rand} + raender.bundsteg;
    const i64 rechts = breite - raender.rechter_rand;
    zeichne(links, m_seite.textanfang(), rechts, hoehe - m_seite.textende(), QColor(240, 240, 240));
    if (zonen) {
        const i64 fuss = hoehe - zonen->fusstext_ende;
        zeichne(links, zonen->kopftext_anfang, rechts, zonen->kopftext_anfang + zonen->kopftext_hoehe,
                QColor(245, 245, 245));
        zeichne(links, fuss - zonen->fusstext_hoehe, rechts, fuss, QColor(250, 250, 250));
    }
}
