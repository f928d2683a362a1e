// Renders the intro drawing into the two palette bitmaps of the program
// directory. Usage: make_intro DRAWING.svg FOLDER

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

namespace {

// The drawing is white on one blue, so the shades between the two make a
// palette without loss.
QList<QRgb> farbverlauf(QColor dunkel, int stufen) {
    QList<QRgb> farben;
    for (int stufe = 0; stufe < stufen; ++stufe) {
        const auto aufgehellt = [&](int anteil) { return anteil + (255 - anteil) * stufe / (stufen - 1); };
        farben.append(qRgb(aufgehellt(dunkel.red()), aufgehellt(dunkel.green()), aufgehellt(dunkel.blue())));
    }
    return farben;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication anwendung(argc, argv);
    const QStringList argumente = QGuiApplication::arguments();
    QSvgRenderer zeichnung(argumente.value(1));
    if (argumente.size() != 3 || !zeichnung.isValid())
        return 1;

    QImage bild(zeichnung.defaultSize(), QImage::Format_RGB32);
    QPainter maler(&bild);
    zeichnung.render(&maler);
    maler.end();

    for (const int stufen : {16, 256}) {
        const QImage mit_palette =
            bild.convertToFormat(QImage::Format_Indexed8, farbverlauf(bild.pixelColor(0, 0), stufen));
        if (!mit_palette.save(QString("%1/INTRO%2.BMP").arg(argumente[2]).arg(stufen), "BMP"))
            return 1;
    }
    return 0;
}
