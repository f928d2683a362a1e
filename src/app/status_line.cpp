/*
 * Shows the current document's state, a calculation result and the clock in fixed-size fields. The
 * constructor builds the fields; later calls pass their texts through zeige(), which leaves an
 * unchanged field alone. Zeige_statuszeile() reads the globals of the current document, while the
 * other methods are handed their text or fetch the time.
 */
#include "app/status_line.h"

#include <QLabel>

#include "base/date_time.h"
#include "document/document.h"
#include "edit/typing.h"
#include "layout/caret.h"
#include "platform/qt_text.h"

namespace {

constexpr int c_feldrand = 12;

// A field has a fixed size, so that a new text does not lay the window out again; it grows only when it must.
void zeige(QLabel* feld, const QString& text) {
    if (text == feld->text())
        return;
    feld->setText(text);
    feld->setFixedWidth(std::max(feld->width(), feld->fontMetrics().horizontalAdvance(text) + c_feldrand));
}

}  // namespace

// neues_feld() appends to the bar, so the order in which the class declares its members is the
// order on screen.
Statuszeile::Statuszeile()
    : m_calculate(neues_feld("Rechenergebnis", "12345678")),
      m_prozent(neues_feld("Zoom", "100%")),
      m_meldungstext_unten(neues_feld("Seite (Seitennummer) und Bereich", "S100 (100) B1")),
      m_pos(neues_feld("Absatz und Spalte", "00000:00")),
      m_insert(neues_feld("Überschreiben", "Ü")),
      m_modified(neues_feld("Geändert", "×")),
      m_uhrzeit(neues_feld("Uhrzeit", "00:00")) {
    setSizeGripEnabled(false);
}

QLabel* Statuszeile::neues_feld(const char* name, const char* muster) {
    // A line one pixel wide that divides this field from what stands before it.
    auto* strich = new QWidget;
    QPalette farben = palette();
    farben.setColor(QPalette::Window, farben.color(QPalette::Mid));
    strich->setPalette(farben);
    // Without this, a plain QWidget would not paint the colour set above.
    strich->setAutoFillBackground(true);
    strich->setFixedSize(1, fontMetrics().height());
    // The status bar becomes the parent and deletes the widget.
    addPermanentWidget(strich);

    auto* feld = new QLabel;
    feld->setAccessibleName(name);
    feld->setToolTip(name);
    feld->setTextFormat(Qt::PlainText);
    feld->setAlignment(Qt::AlignCenter);
    // The sample text sets just the starting width; the field itself begins empty.
    feld->setFixedSize(fontMetrics().horizontalAdvance(muster) + c_feldrand, fontMetrics().height() + 2);
    addPermanentWidget(feld);
    return feld;
}

void Statuszeile::Zeige_statuszeile() {
    // Without a document its fields go blank but keep their widths, and the calculation result and
    // clock stay.
    if (!g.cur_para) {
        for (QLabel* feld : {m_prozent, m_meldungstext_unten, m_pos, m_insert, m_modified})
            feld->clear();
        return;
    }
    zeige(m_pos, QString("%1:%2").arg(g.cur_absatznummer).arg(g_aktuelle_zeichenspalte));
    zeige(m_prozent, QString("%1%").arg(g.ansicht.zoom));
    zeige(m_insert, g_insert ? "" : "Ü");
    zeige(m_modified, g.geaendert ? "×" : "");
}

void Statuszeile::zeige_seite(std::string_view text) {
    zeige(m_meldungstext_unten, zu_qt(text));
}

void Statuszeile::zeige_rechenergebnis(std::string_view text) {
    zeige(m_calculate, zu_qt(text));
}

void Statuszeile::zeige_uhrzeit() {
    zeige(m_uhrzeit, zu_qt(Liefere_zeitstring()));
}
