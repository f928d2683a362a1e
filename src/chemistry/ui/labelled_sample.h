// The picture in a variant dialog whose numbered parts can be clicked.
#pragma once

#include <QWidget>

#include "chemistry/ui/samples.h"

class Probenfeld : public QWidget {
public:
    struct Teil {
        QString name;
        t_x_y_datum schild;         // where the name stands
        t_ausdehnung klickflaeche;  // besides the name
        bool gewaehlt = false;
    };

    struct Inhalt {
        t_chemiekette objekte;
        t_ausdehnung bereich;
        std::vector<Teil> teile{};
    };

    // `inhalt` is asked anew at every repaint. `geklickt` gets an index into its parts.
    Probenfeld(QSize groesse, std::function<Inhalt()> inhalt, std::function<void(int)> geklickt);

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;

private:
    Probenbild bild_fuer(const Inhalt& inhalt) const;
    QRect schild_bei(QPoint mitte) const;

    std::function<Inhalt()> m_inhalt;
    std::function<void(int)> m_geklickt;
};
