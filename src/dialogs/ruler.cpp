/*
 * Paints a scale with ticks and numbers along a drawing window, horizontally or vertically.
 * `zeichne_lineal` stores the origin and requests a repaint; `zeichne_skala` then converts tick
 * numbers through the measure unit into internal units and through `TGdi` into pixels. Zoom and
 * measure unit are read afresh at each painting.
 */
#include "dialogs/ruler.h"

#include <QPainter>
#include <cmath>

#include "base/arithmetic.h"
#include "base/units.h"
#include "document/config.h"
#include "layout/gdi.h"

namespace {

constexpr int c_schrift_pixel = 10;

// The ticks of one unit: quarters of a centimetre, halves of anything else.
int striche_je_einheit(t_masseinheit einheit) {
    return einheit == t_masseinheit::cm ? 4 : 2;
}

// With four ticks to the unit, tick 4 is 16 pixels long, tick 2 is 7 and tick 1 is 4. With two to
// the unit, the odd ticks are the halves and get 7.
int strichlaenge(int strich, int je_einheit) {
    if (strich % je_einheit == 0)
        return TRuler::skalenbreite - 6;
    return 2 * strich % je_einheit == 0 ? 7 : 4;
}

}  // namespace

TRuler::TRuler(Qt::Orientation richtung, const TGdi& gdi, QWidget* vater)
    : QWidget(vater), richtung_(richtung), gdi_(gdi) {
    if (richtung == Qt::Horizontal) {
        setAccessibleName("Horizontaler Ruler");
        setFixedHeight(skalenbreite);
    } else {
        setAccessibleName("Vertikaler Ruler");
        setFixedWidth(skalenbreite);
    }
}

void TRuler::zeichne_lineal(std::int32_t ursprung_zoll) {
    ursprung_zoll_ = ursprung_zoll;
    update();
}

int TRuler::pixel(std::int32_t wert_zoll) const {
    // Subtracts in 64 bits, as the difference of two 32-bit values may not fit into 32.
    const i64 abstand = i64{wert_zoll} - ursprung_zoll_;
    return richtung_ == Qt::Horizontal ? gdi_.geraet_x(abstand) : gdi_.geraet_y(abstand);
}

std::int32_t TRuler::wert_zoll(int pixel) const {
    return ursprung_zoll_ + (richtung_ == Qt::Horizontal ? gdi_.X_zoll(pixel) : gdi_.Y_zoll(pixel));
}

void TRuler::paintEvent(QPaintEvent*) {
    QPainter maler(this);
    maler.fillRect(rect(), palette().window());
    zeichne_skala(maler);
}

void TRuler::zeichne_skala(QPainter& maler) const {
    const bool waagerecht = richtung_ == Qt::Horizontal;
    const int laenge = waagerecht ? width() : height();
    // Takes lengths along and across the ruler, so that the code below serves both directions.
    const auto fuelle = [&](int laengs, int quer, int breite, int tiefe, const QColor& farbe) {
        maler.fillRect(waagerecht ? QRect(laengs, quer, breite, tiefe) : QRect(quer, laengs, tiefe, breite), farbe);
    };
    QColor strichfarbe = palette().windowText().color();
    strichfarbe.setAlpha(120);
    fuelle(0, skalenbreite - 1, laenge, 1, palette().mid().color());

    const t_masseinheit einheit = g_config.desktop.masseinheit;
    const int je_einheit = striche_je_einheit(einheit);
    const auto ort = [&](int strich) { return pixel(einheit_nach_intern(double(strich) / je_einheit, einheit)); };
    // Starts on a full unit before the origin, so that a number whose tick is already scrolled out
    // can still show partly. For an origin of 2.6 cm this is 1 cm, tick 4.
    const int erster = (trunc32(intern_nach_einheit(ursprung_zoll_, einheit)) - 1) * je_einheit;
    // Ticks this close would merge into a grey bar, and if their places did not advance at all,
    // the loop below would not end.
    if (ort(erster + 2) - ort(erster) <= 2)
        return;

    QFont schrift = font();
    schrift.setPixelSize(c_schrift_pixel);
    maler.setFont(schrift);
    maler.setPen(palette().windowText().color());
    // Where the numbers would touch, only every second or fifth one is written.
    const int einheitsbreite = ort(erster + je_einheit) - ort(erster);
    // For centimetres 12 pixels wide this is 4 * 2 = 8 ticks, so every second centimetre gets a
    // number.
    const int zahlenabstand = je_einheit * (einheitsbreite >= 18 ? 1 : einheitsbreite >= 9 ? 2 : 5);

    for (int strich = erster; ort(strich) < laenge; ++strich) {
        // Counted from zero and not from the first tick, so the same units keep their numbers
        // while scrolling.
        const bool mit_zahl = strich % zahlenabstand == 0;
        // A full unit without a number is cut to 7 pixels, the length of a half.
        const int tiefe = std::min(strichlaenge(strich, je_einheit), mit_zahl ? skalenbreite : 7);
        fuelle(ort(strich), skalenbreite - 1 - tiefe, 1, tiefe, strichfarbe);
        if (!mit_zahl)
            continue;
        // The point is the left end of the text's baseline, hence the font height is added.
        const QPoint fuss =
            waagerecht ? QPoint(ort(strich) + 3, c_schrift_pixel + 3) : QPoint(2, ort(strich) + c_schrift_pixel + 2);
        maler.drawText(fuss, QString::number(strich / je_einheit));
    }
}
