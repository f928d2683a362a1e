// Shows the board, lets a disc fall into it and tells which column is clicked.
#pragma once

#include <QBasicTimer>
#include <QWidget>
#include <functional>

#include "game/board.h"

class Brettansicht final : public QWidget {
public:
    struct Eingabe {
        std::function<bool(int spalte)> spielbar;
        std::function<void(int spalte)> gewaehlt;
    };

    Brettansicht(const Spielbrett& brett, Eingabe eingabe);

    // Lets the top disc of the column, which the board holds already, fall to its place.
    void einwerfen(int spalte, std::function<void()> danach);
    bool stein_faellt() const { return m_takt.isActive(); }

protected:
    void paintEvent(QPaintEvent*) override;
    void timerEvent(QTimerEvent*) override;
    void mouseMoveEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;

private:
    // 0 where a click would do nothing.
    int spielbare_spalte(QPoint punkt) const;
    void waehle_mauszeiger(QPoint punkt);

    const Spielbrett& m_brett;
    Eingabe m_eingabe;
    QBasicTimer m_takt;
    int m_fallende_spalte = 0;
    int m_fall_y = 0;
    std::function<void()> m_nach_dem_fall;
};
