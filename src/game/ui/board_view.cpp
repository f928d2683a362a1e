/*
 * Draws the board and animates a disc that the board already holds. einwerfen starts a timer;
 * timerEvent moves the disc down until it reaches its cell and then calls the function given for
 * that moment. The running timer is what marks a disc as falling, and painting, pointer shape and
 * clicks all depend on it.
 */
#include "game/ui/board_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <utility>

namespace {

constexpr int c_feld = 50;  // pixels
constexpr int c_radius = c_feld / 3;
constexpr QRect c_brett{0, 28, Spielbrett::spalten* c_feld, Spielbrett::reihen* c_feld};
constexpr int c_fallschritt = 3;
constexpr int c_falltakt_ms = 10;

// Row 1 is drawn lowest: column 1, row 1 has its centre at x = 25, y = 28 + 5 * 50 + 25 = 303.
QPoint feldmitte(int spalte, int reihe) {
    return c_brett.topLeft() +
           QPoint((spalte - 1) * c_feld + c_feld / 2, (Spielbrett::reihen - reihe) * c_feld + c_feld / 2);
}

void drawpad(QPainter& maler, QPoint mitte, t_stein stein) {
    const QColor farbe = stein == t_stein::rechner ? Qt::red : Qt::yellow;
    maler.setPen(farbe.darker(160));
    maler.setBrush(farbe);
    maler.drawEllipse(QPointF(mitte) + QPointF(0.5, 0.5), c_radius, c_radius);
}

}  // namespace

Brettansicht::Brettansicht(const Spielbrett& brett, Eingabe eingabe) : m_brett(brett), m_eingabe(std::move(eingabe)) {
    // right() and bottom() name the last pixel inside the board; the grid's closing lines lie one
    // pixel further out, so 351 by 329 pixels are needed.
    setFixedSize(c_brett.right() + 2, c_brett.bottom() + 2);
    setMouseTracking(true);
}

void Brettansicht::einwerfen(int spalte, std::function<void()> danach) {
    m_fallende_spalte = spalte;
    m_fall_y = c_brett.top();
    m_nach_dem_fall = std::move(danach);
    m_takt.start(c_falltakt_ms, Qt::PreciseTimer, this);
    setCursor(Qt::BlankCursor);
}

void Brettansicht::timerEvent(QTimerEvent*) {
    update();
    m_fall_y += c_fallschritt;
    if (m_fall_y < feldmitte(m_fallende_spalte, m_brett.hoehe(m_fallende_spalte)).y())
        return;
    // Stopped first, because waehle_mauszeiger leaves the blank pointer alone while the timer
    // runs.
    m_takt.stop();
    waehle_mauszeiger(mapFromGlobal(QCursor::pos()));
    // The callback may start the next fall and set m_nach_dem_fall anew, so the member is emptied
    // before the call.
    std::exchange(m_nach_dem_fall, {})();
}

void Brettansicht::paintEvent(QPaintEvent*) {
    QPainter maler(this);
    maler.fillRect(c_brett, Qt::lightGray);
    for (int spalte = 1; spalte <= Spielbrett::spalten; ++spalte) {
        const int links = c_brett.left() + (spalte - 1) * c_feld;
        maler.setPen(palette().color(QPalette::WindowText));
        maler.drawText(QRect(links, 0, c_feld, c_brett.top()), Qt::AlignCenter, QString::number(spalte));
        maler.setPen(Qt::darkGray);
        for (int oben = c_brett.top(); oben < c_brett.bottom(); oben += c_feld)
            maler.drawRect(links, oben, c_feld, c_feld);
    }
    maler.setRenderHint(QPainter::Antialiasing);
    for (int spalte = 1; spalte <= Spielbrett::spalten; ++spalte)
        for (int reihe = 1; reihe <= m_brett.hoehe(spalte); ++reihe) {
            QPoint mitte = feldmitte(spalte, reihe);
            if (stein_faellt() && spalte == m_fallende_spalte && reihe == m_brett.hoehe(spalte))
                mitte.setY(m_fall_y);
            drawpad(maler, mitte, m_brett.feld(spalte, reihe));
        }
}

int Brettansicht::spielbare_spalte(QPoint punkt) const {
    // The division rounds towards zero, so x = -10 left of the board also gives column 1;
    // c_brett.contains rejects it.
    const int spalte = (punkt.x() - c_brett.left()) / c_feld + 1;
    return !stein_faellt() && c_brett.contains(punkt) && m_eingabe.spielbar(spalte) ? spalte : 0;
}

void Brettansicht::waehle_mauszeiger(QPoint punkt) {
    if (!stein_faellt())
        setCursor(spielbare_spalte(punkt) ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void Brettansicht::mouseMoveEvent(QMouseEvent* ereignis) {
    waehle_mauszeiger(ereignis->pos());
}

void Brettansicht::mouseReleaseEvent(QMouseEvent* ereignis) {
    if (const int spalte = spielbare_spalte(ereignis->pos()); spalte && ereignis->button() == Qt::LeftButton)
        m_eingabe.gewaehlt(spalte);
}
