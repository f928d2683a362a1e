/*
 * Draws a grid of character cells and keeps one code selected. Two helpers convert between codes
 * and cell positions; clicks, drags, arrow keys and typed characters all end in one method that
 * checks the range, stores the code, repaints and notifies the owner. The typeface is held by
 * pointer only, so it must outlive its use here; until one is set, just the grid and the selection
 * are drawn.
 */
#include "dialogs/controls/character_grid.h"

#include "dialogs/controls/font_sample.h"
#include "platform/code_page.h"

#include <QKeyEvent>
#include <QPainter>

namespace {

constexpr int c_spalten = 32;
constexpr int c_zeilen = 7;
constexpr int c_erster_code = 32;
constexpr int c_letzter_code = 255;
constexpr QSize c_zelle(22, 26);
constexpr double c_schriftgroesse = 16;  // pixels

// With its left and top grid line.
QRect zelle_von(int code) {
    // Code 65 has index 33, so it lies in column 1 of row 1, at the point (22, 26).
    const int index = code - c_erster_code;
    return {QPoint(index % c_spalten * c_zelle.width(), index / c_spalten * c_zelle.height()), c_zelle};
}

int code_bei(QPoint punkt) {
    // A drag can leave the widget, so a point outside counts for the nearest cell.
    const int spalte = std::clamp(punkt.x() / c_zelle.width(), 0, c_spalten - 1);
    const int zeile = std::clamp(punkt.y() / c_zelle.height(), 0, c_zeilen - 1);
    return c_erster_code + zeile * c_spalten + spalte;
}

}  // namespace

Zeichenraster::Zeichenraster() {
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAttribute(Qt::WA_InputMethodEnabled);  // for dead keys
}

QSize Zeichenraster::sizeHint() const {
    // drawRect paints one pixel beyond the cell, so neighbours share a line and the last column
    // and row need the extra pixel.
    return {c_spalten * c_zelle.width() + 1, c_zeilen * c_zelle.height() + 1};
}

void Zeichenraster::setze_schrift(const Schrift& schrift) {
    m_schrift = &schrift;
    update();
}

char Zeichenraster::zeichen_fuer(int code) const {
    // The substitution leaves m_code alone, so code() still gives "@".
    return klammeraffe_als_blank && code == '@' ? ' ' : static_cast<char>(code);
}

void Zeichenraster::markiere_aktives_zeichen(int code) {
    // Arrow keys pass codes beyond the ends: Down from 230 asks for 262, which changes nothing and
    // calls nobody.
    if (code < c_erster_code || code > c_letzter_code)
        return;
    m_code = code;
    update();
    if (bei_auswahl)
        bei_auswahl();
}

void Zeichenraster::paintEvent(QPaintEvent*) {
    QPainter maler(this);
    maler.fillRect(rect(), Qt::white);
    maler.setPen(QColor(0xD0, 0xD4, 0xD8));
    for (int code = c_erster_code; code <= c_letzter_code; ++code)
        maler.drawRect(zelle_von(code));

    QColor markierung = palette().color(QPalette::Active, QPalette::Highlight);
    maler.setPen(hasFocus() ? markierung : palette().color(QPalette::Mid));
    maler.drawRect(rect().adjusted(0, 0, -1, -1));
    maler.setPen(markierung);
    maler.drawRect(zelle_von(m_code));
    markierung.setAlphaF(0.3F);
    maler.fillRect(zelle_von(m_code), markierung);

    TDC dc(maler);
    for (int code = c_erster_code; m_schrift && code <= c_letzter_code; ++code) {
        const char zeichen = zeichen_fuer(code);
        const QRect zelle = zelle_von(code);
        const TDC::Zustand zustand(dc);
        // Keeps a wide or tall glyph from running into the neighbouring cells.
        dc.beschneide({zelle.x(), zelle.y(), zelle.x() + zelle.width(), zelle.y() + zelle.height()});
        zeichne_mittig(dc, zelle, {&zeichen, 1}, {m_schrift, c_schriftgroesse});
    }
}

void Zeichenraster::mousePressEvent(QMouseEvent* ereignis) {
    if (ereignis->button() == Qt::LeftButton)
        markiere_aktives_zeichen(code_bei(ereignis->pos()));
}

void Zeichenraster::mouseMoveEvent(QMouseEvent* ereignis) {
    if (ereignis->buttons() & Qt::LeftButton)
        markiere_aktives_zeichen(code_bei(ereignis->pos()));
}

void Zeichenraster::mouseDoubleClickEvent(QMouseEvent* ereignis) {
    // The first press has already selected the cell.
    if (ereignis->button() == Qt::LeftButton && bei_doppelklick)
        bei_doppelklick();
}

bool Zeichenraster::markiere_getipptes(const QString& text) {
    const std::optional<char> zeichen = text.isEmpty() ? std::nullopt : von_unicode(text.front().unicode());
    // Refusing the blank and control codes lets keyPressEvent hand keys such as Enter and Escape
    // on to the dialog.
    if (!zeichen || *zeichen <= ' ')
        return false;
    markiere_aktives_zeichen(*zeichen);
    return true;
}

void Zeichenraster::keyPressEvent(QKeyEvent* ereignis) {
    switch (ereignis->key()) {
    case Qt::Key_Left:
        return markiere_aktives_zeichen(m_code - 1);
    case Qt::Key_Right:
        return markiere_aktives_zeichen(m_code + 1);
    case Qt::Key_Up:
        return markiere_aktives_zeichen(m_code - c_spalten);
    case Qt::Key_Down:
        return markiere_aktives_zeichen(m_code + c_spalten);
    default:
        // Delete can carry the code 0x7F as its text, which would pass the test for control codes.
        if (ereignis->key() == Qt::Key_Delete || !markiere_getipptes(ereignis->text()))
            QWidget::keyPressEvent(ereignis);
    }
}

void Zeichenraster::inputMethodEvent(QInputMethodEvent* ereignis) {
    // A composed character arrives as a commit string; while it is still being composed the string
    // is empty and is refused.
    markiere_getipptes(ereignis->commitString());
}
