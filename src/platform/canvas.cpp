/*
 * Keeps a drawing as an image with a painter permanently open on it, so that code can draw through
 * dc() whenever it likes. Drawing through the TDC, clearing, scrolling and resizing all end in the
 * same observer callback with the changed area, which tells a widget what to copy. Overlays and
 * the caret are only stored here and stay out of the image.
 */
#include "platform/canvas.h"

#include <QImage>
#include <QPainter>
#include <cmath>
#include <cstring>
#include <utility>

#include "platform/qt_drawing.h"

namespace {

constexpr int c_bytes_pro_pixel = 4;

// The 0.01 forgives rounding noise in the screen's factor: 1.25 becomes 2, but 2.005 stays 2.
int ganze_dichte(double pixeldichte) {
    return std::max(1, static_cast<int>(std::ceil(pixeldichte - 0.01)));
}

// Never null, so that there is always something to paint on.
QImage weisses_bild(int breite, int hoehe, int dichte) {
    QImage bild(std::max(1, breite) * dichte, std::max(1, hoehe) * dichte, QImage::Format_RGB32);
    if (bild.isNull())
        bild = QImage(dichte, dichte, QImage::Format_RGB32);
    bild.setDevicePixelRatio(dichte);
    bild.fill(Qt::white);
    return bild;
}

}  // namespace

// The order of the members matters: the image is built from the sizes above it, the painter opens
// on the image and the TDC refers to the painter. Destruction runs backwards, so the painter ends
// before its image goes.
struct Leinwand::Daten {
    int breite;
    int hoehe;
    int dichte;
    QImage bild = weisses_bild(breite, hoehe, dichte);
    QPainter maler{&bild};
    TDC dc{maler};
};

Leinwand::Leinwand(int breite, int hoehe, double pixeldichte)
    : daten_(new Daten{std::max(0, breite), std::max(0, hoehe), ganze_dichte(pixeldichte)}) {}

Leinwand::~Leinwand() = default;

int Leinwand::breite() const {
    return daten_->breite;
}

int Leinwand::hoehe() const {
    return daten_->hoehe;
}

int Leinwand::pixeldichte() const {
    return daten_->dichte;
}

void Leinwand::setze_groesse(int breite, int hoehe, double pixeldichte) {
    Daten& daten = *daten_;
    if (breite == daten.breite && hoehe == daten.hoehe && ganze_dichte(pixeldichte) == daten.dichte)
        return;
    daten.breite = std::max(0, breite);
    daten.hoehe = std::max(0, hoehe);
    daten.dichte = ganze_dichte(pixeldichte);

    // The image must not be replaced while a painter is open on it. The painter object itself
    // stays, so the TDC's reference to it holds.
    daten.maler.end();
    const QImage altes_bild = std::exchange(daten.bild, weisses_bild(breite, hoehe, daten.dichte));
    daten.maler.begin(&daten.bild);
    daten.maler.drawImage(0, 0, altes_bild);
    melde(flaeche());
}

TDC& Leinwand::dc() {
    return daten_->dc;
}

void Leinwand::loesche(Farbe farbe) {
    daten_->bild.fill(zu_qt(farbe));
    melde(flaeche());
}

void Leinwand::rolle(Rechteck bereich, int dx, int dy) {
    QImage& bild = daten_->bild;
    const int dichte = daten_->dichte;
    const QRect fenster = zu_qt(bereich.geordnet()).intersected(QRect(QPoint(), bild.size() / dichte));
    // For a window 100 rows high and dy = -20, the target is rows 0 to 79, filled from rows 20 to
    // 99; rows 80 to 99 keep what they had.
    const QRect ziel = fenster.translated(dx, dy).intersected(fenster);
    if (ziel.isEmpty())
        return;

    uchar* const pixel = bild.bits();
    const auto adresse = [&](int x, int zeile) {
        return pixel + zeile * bild.bytesPerLine() + qsizetype{x} * dichte * c_bytes_pro_pixel;
    };
    const int zeilen = ziel.height() * dichte;
    const auto laenge = static_cast<std::size_t>(ziel.width()) * dichte * c_bytes_pro_pixel;
    // Moving down starts with the last row, as the first ones would overwrite rows still to be
    // read. Within a row memmove copes with the overlap of a sideways move.
    for (int i = 0; i < zeilen; ++i) {
        const int zeile = ziel.top() * dichte + (dy > 0 ? zeilen - 1 - i : i);
        std::memmove(adresse(ziel.left(), zeile), adresse(ziel.left() - dx, zeile - dy * dichte), laenge);
    }
    melde(von_qt(ziel));
}

Bild Leinwand::bild() const {
    return Bild(daten_->bild.copy());
}

void Leinwand::setze_caret(std::optional<Rechteck> caret) {
    caret_ = caret;
    if (beobachter_.caret_geaendert)
        beobachter_.caret_geaendert();
}

void Leinwand::setze_overlay(int ebene, Overlay overlay) {
    overlays_[ebene] = std::move(overlay);
    overlays_geaendert();
}

void Leinwand::entferne_overlay(int ebene) {
    if (overlays_.erase(ebene) > 0)
        overlays_geaendert();
}

void Leinwand::overlays_geaendert() {
    melde(flaeche());
}

void Leinwand::beobachte(Beobachter beobachter) {
    beobachter_ = std::move(beobachter);
    daten_->dc.beobachte(beobachter_.bereich_geaendert);
}

const QImage& Leinwand::qt() const {
    return daten_->bild;
}

void Leinwand::zeichne_overlays(TDC& dc) const {
    for (const auto& [ebene, overlay] : overlays_) {
        const TDC::Zustand zustand(dc);
        overlay(dc);
    }
}

void Leinwand::melde(Rechteck bereich) const {
    if (beobachter_.bereich_geaendert)
        beobachter_.bereich_geaendert(bereich);
}
