/*
 * Draws a sample with named parts and turns a mouse release into the index of the part that was
 * hit. Painting and hit testing each fetch the content anew and derive the same `Probenbild` from
 * it, so a click finds what is on the screen. The widget holds no selection: the click callback
 * changes its owner's data, and the repaint after it shows the new `gewaehlt` flags.
 */
#include "chemistry/ui/labelled_sample.h"

#include <QMouseEvent>
#include <QPainter>

Probenfeld::Probenfeld(QSize groesse, std::function<Inhalt()> inhalt, std::function<void(int)> geklickt)
    : m_inhalt(std::move(inhalt)), m_geklickt(std::move(geklickt)) {
    setMinimumSize(groesse);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void Probenfeld::paintEvent(QPaintEvent*) {
    QPainter maler(this);
    maler.setPen(palette().mid().color());
    maler.setBrush(Qt::white);
    // A one-pixel outline is drawn one pixel beyond the width and height of its rectangle, so
    // without the adjustment the right and lower sides would be cut off.
    maler.drawRect(rect().adjusted(0, 0, -1, -1));
    const Inhalt inhalt = m_inhalt();
    const Probenbild bild = bild_fuer(inhalt);
    bild.zeichne(maler, inhalt.objekte);
    maler.setRenderHint(QPainter::Antialiasing);
    for (const Teil& teil : inhalt.teile) {
        const QRect schild = schild_bei(bild.punkt(teil.schild));
        maler.setPen(Qt::NoPen);
        maler.setBrush(teil.gewaehlt ? palette().highlight() : palette().window());
        maler.drawEllipse(schild);
        maler.setPen((teil.gewaehlt ? palette().highlightedText() : palette().windowText()).color());
        maler.drawText(schild, Qt::AlignCenter, teil.name);
    }
}

// Where the areas of two parts overlap, the one with the nearer name wins.
void Probenfeld::mouseReleaseEvent(QMouseEvent* ereignis) {
    const Inhalt inhalt = m_inhalt();
    const Probenbild bild = bild_fuer(inhalt);
    std::optional<std::pair<int, int>> bester;  // distance and index
    for (int index = 0; index < std::ssize(inhalt.teile); ++index) {
        const Teil& teil = inhalt.teile[index];
        const QRect flaeche(bild.punkt(teil.klickflaeche.anfang()), bild.punkt(teil.klickflaeche.ende()));
        // Pairs compare by distance first and then by index, so of two equally near names the
        // earlier part wins.
        const std::pair kandidat((bild.punkt(teil.schild) - ereignis->pos()).manhattanLength(), index);
        if (flaeche.united(schild_bei(bild.punkt(teil.schild))).contains(ereignis->pos()) &&
            (!bester || kandidat < *bester))
            bester = kandidat;
    }
    if (bester) {
        m_geklickt(bester->second);
        update();
    }
}

Probenbild Probenfeld::bild_fuer(const Inhalt& inhalt) const {
    // A margin of one text height, because names may stand at the edge of the sample or a little
    // outside it.
    const int rand = fontMetrics().height();
    return {inhalt.bereich, rect().adjusted(rand, rand, -rand, -rand)};
}

QRect Probenfeld::schild_bei(QPoint mitte) const {
    // For a font height of 16 the radius is 9, which gives a disc 18 pixels across.
    const int radius = fontMetrics().height() / 2 + 1;
    return {mitte - QPoint(radius, radius), QSize(2 * radius, 2 * radius)};
}
