/*
 * Draws SVG icons from the program's resources at whatever size is asked for, keeping each
 * finished picture by size and by whether it is greyed out.
 */
#include "platform/icons.h"

#include <QIconEngine>
#include <QPainter>
#include <QSvgRenderer>

#include "platform/qt_text.h"

namespace {

// Reads its file only when it is first drawn, so that the icons of closed menus cost nothing at start-up.
class Vektorsymbol final : public QIconEngine {
public:
    explicit Vektorsymbol(QString datei) : m_datei(std::move(datei)) {}

    void paint(QPainter* maler, const QRect& flaeche, QIcon::Mode modus, QIcon::State zustand) override {
        // Asks for device pixels: an area of 16 by 16 at a ratio of 2 gets a picture of 32 by 32.
        maler->drawPixmap(flaeche, pixmap(flaeche.size() * maler->device()->devicePixelRatio(), modus, zustand));
    }

    QPixmap pixmap(const QSize& groesse, QIcon::Mode modus, QIcon::State) override {
        const bool gesperrt = modus == QIcon::Disabled;
        QPixmap& bild = m_bilder[{groesse.width(), groesse.height(), gesperrt}];
        // Once made, even a picture that stayed blank is not null, so the file is not read again
        // for that size.
        if (bild.isNull() && !groesse.isEmpty()) {
            bild = QPixmap(groesse);
            bild.fill(Qt::transparent);
            QSvgRenderer zeichnung(m_datei);
            zeichnung.setAspectRatioMode(Qt::KeepAspectRatio);
            QPainter maler(&bild);
            zeichnung.render(&maler);
            if (gesperrt) {
                // Keeps the colours and scales the opacity by 90/255, to about a third.
                maler.setCompositionMode(QPainter::CompositionMode_DestinationIn);
                maler.fillRect(bild.rect(), QColor(0, 0, 0, 90));
            }
        }
        return bild;
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {{16, 16}, {32, 32}, {64, 64}}; }
    // The copy starts with no pictures of its own.
    QIconEngine* clone() const override { return new Vektorsymbol(m_datei); }

private:
    QString m_datei;
    std::map<std::tuple<int, int, bool>, QPixmap> m_bilder;
};

}  // namespace

QIcon symbol(std::string_view name) {
    // QIcon takes ownership of the engine.
    return QIcon(new Vektorsymbol(":/icons/" + zu_qt(name) + ".svg"));
}
