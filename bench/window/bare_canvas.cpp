// The least that Qt must do to show a typed letter: the yardstick for the time from key to pixels.

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QWidget>

namespace {

class Flaeche : public QWidget {
    void keyPressEvent(QKeyEvent* ereignis) override {
        m_zeile = (m_zeile + ereignis->text()).right(75);
        update(0, 20, 700, 20);
    }

    void paintEvent(QPaintEvent* ereignis) override {
        QPainter maler(this);
        maler.fillRect(ereignis->rect(), Qt::white);
        maler.drawText(10, 35, m_zeile);
    }

    QString m_zeile;
};

}  // namespace

int main(int argc, char** argv) {
    const QApplication anwendung(argc, argv);
    Flaeche flaeche;
    flaeche.setWindowTitle("bare");
    flaeche.showMaximized();
    return QApplication::exec();
}
