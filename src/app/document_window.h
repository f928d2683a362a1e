// The text area of a document window. It hands keys and mouse to the editing commands and shows the caret.
#pragma once

#include <QTimer>
#include <functional>

#include "edit/keyboard.h"
#include "edit/mouse.h"
#include "platform/canvas_widget.h"

class TMorvek : public LeinwandWidget {
public:
    using Vorgang = std::function<void()>;

    // `bearbeite` runs an operation with this window's document current.
    TMorvek(std::function<void(const Vorgang&)> bearbeite, std::function<void()> groesse_geaendert);

    void setze_caret(Rechteck caret);

protected:
    void leinwand_angepasst() override { groesse_geaendert_(); }
    bool focusNextPrevChild(bool) override { return false; }  // Tab is text here
    void focusInEvent(QFocusEvent*) override;
    void focusOutEvent(QFocusEvent*) override;
    void keyPressEvent(QKeyEvent* ereignis) override;
    void inputMethodEvent(QInputMethodEvent* ereignis) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery frage) const override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseDoubleClickEvent(QMouseEvent* ereignis) override;
    void mouseMoveEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;
    void wheelEvent(QWheelEvent* ereignis) override;

private:
    void tippe(const std::string& text);
    void ziehe();
    void lass_maus_los();
    void zeige_mauszeiger(Punkt punkt);

    std::function<void(const Vorgang&)> bearbeite_;
    std::function<void()> groesse_geaendert_;
    Tastatur tastatur_;
    Maus maus_;
    Rechteck caret_;
    std::optional<QPoint> druckpunkt_;  // until the mouse has really moved away from it
    t_mausereignis zug_;
    QTimer weiterrollen_;  // while a drag rests outside the window
};
