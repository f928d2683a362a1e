// The sheet in the page preview: one page of the current document, fitted into the widget or at its real size.
#pragma once

#include <functional>

#include "platform/canvas_widget.h"

class Seitenblatt : public LeinwandWidget {
public:
    explicit Seitenblatt(int seite);

    int seite() const { return m_seite; }
    bool gezoomt() const { return m_gezoomt; }
    // At real size: the pixel of the page in the top left corner, and how far that can go.
    QPoint ursprung() const { return m_ursprung; }
    QSize rollweg() const;

    void zeige_seite(int seite);
    void rolle_zu(QPoint ursprung);
    // Zooming in starts at the middle of the page's top.
    void schalte_zoom();
    // Leaves the document alone, while it is printed, until the next `zeige_seite`.
    void halte_an() { m_angehalten = true; }

    // Called after every drawing.
    void bei_aenderung(std::function<void()> aktion) { m_bei_aenderung = std::move(aktion); }

protected:
    void leinwand_angepasst() override { zeichne(); }
    void mouseMoveEvent(QMouseEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;

private:
    QSize originalgroesse() const;
    QRect platz_des_blatts() const;
    void zeichne();
    void zeichne_papier();
    void stelle_rahmen_bereit();
    void maus_ueber_seite(QPoint punkt);

    int m_seite;
    bool m_gezoomt = false;
    bool m_angehalten = false;
    QPoint m_ursprung;
    QRect m_blatt;  // as drawn last
    std::function<void()> m_bei_aenderung = [] {};
};
