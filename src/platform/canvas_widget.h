// The base of every drawing window: the document window, the editors and the page preview.
// It shows a Leinwand of its own size, with the caret and the overlays.
#pragma once

#include <QBasicTimer>
#include <QWidget>

#include "platform/canvas.h"
#include "platform/qt_drawing.h"

class LeinwandWidget : public QWidget {
public:
    explicit LeinwandWidget(QWidget* parent = nullptr);

    Leinwand& leinwand() { return leinwand_; }
    const Leinwand& leinwand() const { return leinwand_; }
    TDC& dc() { return leinwand_.dc(); }

protected:
    // The canvas got a new size or pixel density and wants drawing. Never called from within paintEvent.
    virtual void leinwand_angepasst() {}

    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    bool event(QEvent* event) override;

private:
    void passe_leinwand_an();
    void merke_aenderung(Rechteck bereich);
    void zeige_caret_neu();

    Leinwand leinwand_;
    QRect geaendert_;  // already handed to update()
    QRect caret_;
    QBasicTimer blinken_;
    int blinkphase_ = 0;  // the caret shows in even phases
};
