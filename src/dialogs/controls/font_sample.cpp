/*
 * Centres byte text by adding up the font's own advance widths, scaled to the drawing size. The
 * widget stores text and style and draws through the same helper.
 */
#include "dialogs/controls/font_sample.h"

#include "platform/fonts.h"

#include <QPainter>

void zeichne_mittig(TDC& dc, const QRectF& flaeche, std::string_view text, const Textstil& stil) {
    const Schriftmasse& masse = stil.schrift->masse();
    double breite = 0;
    for (const char zeichen : text)
        breite += masse.zeichen[zeichen].vorschub * stil.groesse;
    // Text wider than the area starts at its left edge.
    const double x = flaeche.left() + std::max(0.0, (flaeche.width() - breite) / 2);
    // With an ascent of 0.8, a descent of 0.2 and size 20, the baseline lies 6 below the centre,
    // so the line reaches 10 up and 10 down.
    const double y = flaeche.center().y() + (masse.oberlaenge - masse.unterlaenge) / 2 * stil.groesse;
    dc.text({std::round(x), std::round(y)}, text, stil);
}

Schriftprobe::Schriftprobe(QSize groesse, bool fuellt_hoehe) : m_fuellt_hoehe(fuellt_hoehe) {
    setFrameStyle(StyledPanel | Sunken);
    setMinimumSize(groesse);
}

void Schriftprobe::zeige(std::string_view text, const Textstil& stil) {
    m_text = text;
    m_stil = stil;
    update();
}

void Schriftprobe::paintEvent(QPaintEvent* ereignis) {
    {
        // The block ends this painter before QFrame opens its own on the same widget.
        QPainter maler(this);
        maler.setClipRect(contentsRect());
        maler.fillRect(contentsRect(), Qt::white);
        TDC dc(maler);
        if (m_stil.schrift) {
            Textstil stil = m_stil;
            if (m_fuellt_hoehe) {
                const Schriftmasse& masse = stil.schrift->masse();
                stil.groesse = contentsRect().height() / std::max(0.01, masse.oberlaenge + masse.unterlaenge);
            }
            zeichne_mittig(dc, contentsRect(), m_text, stil);
        }
    }
    QFrame::paintEvent(ereignis);
}
