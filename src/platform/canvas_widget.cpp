/*
 * Shows a canvas on the screen by copying its image and painting overlays and caret on top.
 * Changes to the canvas arrive through the observer and only mark an area for repainting;
 * paintEvent later copies that area and starts collecting afresh. A resize or a new pixel density
 * goes to the canvas first and then to the derived window.
 */
#include "platform/canvas_widget.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>

namespace {

// Then the caret stands still, so that an idle program does not wake the processor.
constexpr int c_blinkphasen = 20;

}  // namespace

LeinwandWidget::LeinwandWidget(QWidget* parent) : QWidget(parent) {
    // Qt need not clear the window first, because the canvas image covers it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    leinwand_.beobachte({[this](Rechteck bereich) { merke_aenderung(bereich); }, [this] { zeige_caret_neu(); }});
}

void LeinwandWidget::resizeEvent(QResizeEvent*) {
    passe_leinwand_an();
}

bool LeinwandWidget::event(QEvent* event) {
    const bool behandelt = QWidget::event(event);
    const bool anderer_bildschirm = event->type() == QEvent::ScreenChangeInternal || event->type() == QEvent::Show;
    if (anderer_bildschirm && leinwand_.pixeldichte() != std::ceil(devicePixelRatioF()))
        passe_leinwand_an();
    return behandelt;
}

void LeinwandWidget::paintEvent(QPaintEvent* event) {
    // What was waiting is painted now. If the old area stayed, merke_aenderung would take later
    // changes inside it for already announced and not call update.
    geaendert_ = {};
    QPainter maler(this);
    const int dichte = leinwand_.pixeldichte();
    if (dichte == devicePixelRatioF()) {
        maler.setCompositionMode(QPainter::CompositionMode_Source);
        // At density 2 an area at (10, 5) of 30 by 20 comes from image pixels (20, 10), 60 by 40.
        for (const QRect& bereich : event->region())
            maler.drawImage(bereich, leinwand_.qt(), QRect(bereich.topLeft() * dichte, bereich.size() * dichte));
        maler.setCompositionMode(QPainter::CompositionMode_SourceOver);
    } else {
        maler.setRenderHint(QPainter::SmoothPixmapTransform);
        maler.drawImage(0, 0, leinwand_.qt());
    }

    TDC dc(maler);
    leinwand_.zeichne_overlays(dc);
    if (leinwand_.caret() && blinkphase_ % 2 == 0)
        dc.invertiere(*leinwand_.caret());
}

void LeinwandWidget::timerEvent(QTimerEvent* event) {
    if (event->timerId() != blinken_.timerId()) {
        QWidget::timerEvent(event);
        return;
    }
    // Phase 20 is even, so the caret is left visible when the blinking stops.
    if (++blinkphase_ >= c_blinkphasen)
        blinken_.stop();
    update(caret_);
}

void LeinwandWidget::passe_leinwand_an() {
    leinwand_.setze_groesse(width(), height(), devicePixelRatioF());
    leinwand_angepasst();
}

void LeinwandWidget::merke_aenderung(Rechteck bereich) {
    // A drawing reports every one of its shapes; most of them lie in what is already waiting.
    const QRect neu = zu_qt(bereich);
    if (geaendert_.contains(neu))
        return;
    geaendert_ |= neu;
    update(geaendert_);
}

void LeinwandWidget::zeige_caret_neu() {
    update(caret_);
    caret_ = leinwand_.caret() ? zu_qt(*leinwand_.caret()) : QRect();
    update(caret_);
    blinkphase_ = 0;
    // The flash time is a full cycle of on and off, so 1000 ms gives a phase of 500.
    if (leinwand_.caret() && QApplication::cursorFlashTime() > 0)
        blinken_.start(QApplication::cursorFlashTime() / 2, this);
    else
        blinken_.stop();
}
