/*
 * Receives key, input-method, mouse and wheel events of the text area and passes them on as editor
 * operations. Whatever acts on the document runs inside bearbeite_, supplied by the owner, while
 * tastatur_ and maus_ keep the state between events. A mouse drag leads from the press through
 * ziehe() to lass_maus_los(); when marking leaves the widget, a timer repeats ziehe() with the
 * position last stored in zug_.
 */
#include "app/document_window.h"

#include <QApplication>
#include <QMouseEvent>
#include <algorithm>

#include "app/operation.h"
#include "base/units.h"
#include "document/page_geometry.h"
#include "document/view.h"
#include "edit/dispatcher.h"
#include "layout/caret.h"
#include "layout/graphic_frame.h"
#include "layout/viewport.h"

namespace {

constexpr int c_zitterpixel = 3;
constexpr int c_rolltakt_ms = 40;
constexpr int c_max_rollweg_pixel = 120;
constexpr int c_radraste = 120;  // Qt's unit for one notch

t_mausereignis als_mausereignis(const QMouseEvent& ereignis) {
    return {von_qt(ereignis.pos()), ereignis.modifiers().testFlag(Qt::ShiftModifier),
            ereignis.modifiers().testFlag(Qt::ControlModifier)};
}

Qt::CursorShape zeiger_ueber_graphik(int teil) {
    constexpr Qt::CursorShape griffe[] = {Qt::SizeFDiagCursor, Qt::SizeVerCursor, Qt::SizeBDiagCursor,
                                          Qt::SizeHorCursor};
    if (teil == c_graphik_innen)
        return Qt::ArrowCursor;
    // Grips count from 1, and those four apart share a pointer: 1 and 5 both give index 0.
    return teil == c_graphik_rand ? Qt::OpenHandCursor : griffe[(teil - 1) % 4];
}

}  // namespace

TMorvek::TMorvek(std::function<void(const Vorgang&)> bearbeite, std::function<void()> groesse_geaendert)
    : bearbeite_(std::move(bearbeite)), groesse_geaendert_(std::move(groesse_geaendert)) {
    setAccessibleName("Text");
    setAttribute(Qt::WA_InputMethodEnabled);
    setFocusPolicy(Qt::StrongFocus);
    setContextMenuPolicy(Qt::PreventContextMenu);
    // Moves are needed without a button too, for the pointer's shape and to notice a release that
    // never arrived.
    setMouseTracking(true);
    setCursor(Qt::IBeamCursor);
    weiterrollen_.setInterval(c_rolltakt_ms);
    connect(&weiterrollen_, &QTimer::timeout, this, &TMorvek::ziehe);
}

void TMorvek::setze_caret(Rechteck caret) {
    // Kept even without focus, for focusInEvent() and for the input method's query.
    caret_ = caret;
    if (hasFocus())
        leinwand().setze_caret(caret_);
}

void TMorvek::focusInEvent(QFocusEvent*) {
    leinwand().setze_caret(caret_);
}

void TMorvek::focusOutEvent(QFocusEvent*) {
    leinwand().setze_caret(std::nullopt);
}

void TMorvek::keyPressEvent(QKeyEvent* ereignis) {
    // A command in the middle of a drag would pull the text from under the mouse.
    if (maus_.gedrueckt() && QApplication::mouseButtons() != Qt::NoButton)
        return;
    // Typed text is tried first, so a key that yields text never counts as a command key.
    if (const std::string text = getippter_text(*ereignis); !text.empty()) {
        tippe(text);
    } else if (ereignis->keyCombination() == (Qt::CTRL | Qt::Key_Tab)) {
        bearbeite_([] { ex_text("\t"); });
    } else if (const t_log_taste taste = logische_taste(*ereignis); taste != t_log_taste::keine) {
        // A key the editor does not use stays unaccepted and travels on to the parent widget. The
        // lambda refers to the event, so it has to run before bearbeite_ returns.
        bearbeite_([&] { ereignis->setAccepted(tastatur_.taste(taste)); });
    } else {
        ereignis->ignore();  // perhaps an accelerator of the main window
    }
}

void TMorvek::inputMethodEvent(QInputMethodEvent* ereignis) {
    tippe(getippter_text(ereignis->commitString()));
}

QVariant TMorvek::inputMethodQuery(Qt::InputMethodQuery frage) const {
    if (frage == Qt::ImCursorRectangle)
        return QRect(caret_.links, caret_.oben, caret_.breite(), caret_.hoehe());
    return LeinwandWidget::inputMethodQuery(frage);
}

void TMorvek::tippe(const std::string& text) {
    // Each char is an operation of its own; an empty text causes none.
    for (const char zeichen : text)
        bearbeite_([&] { tastatur_.zeichen(zeichen); });
}

void TMorvek::mousePressEvent(QMouseEvent* ereignis) {
    // A second button during a drag is ignored. If the new button is the only one down, the
    // earlier release was lost and the press counts.
    if (maus_.gedrueckt() && ereignis->buttons() != ereignis->button())
        return;
    druckpunkt_ = ereignis->pos();
    tastatur_.vergiss_kuerzel();
    if (ereignis->button() == Qt::LeftButton)
        bearbeite_([&] { maus_.linke_taste(als_mausereignis(*ereignis)); });
    else if (ereignis->button() == Qt::RightButton)
        bearbeite_([&] { maus_.rechte_taste(als_mausereignis(*ereignis)); });
}

void TMorvek::mouseDoubleClickEvent(QMouseEvent* ereignis) {
    if (ereignis->button() == Qt::LeftButton)
        bearbeite_([&] { maus_.doppelklick(als_mausereignis(*ereignis)); });
    else
        mousePressEvent(ereignis);
}

void TMorvek::mouseMoveEvent(QMouseEvent* ereignis) {
    if (ereignis->buttons() == Qt::NoButton)
        lass_maus_los();  // a box may have swallowed the release
    if (!maus_.gedrueckt()) {
        zeige_mauszeiger(von_qt(ereignis->pos()));
        return;
    }
    // Movement below three pixels, across and down added, is taken for a trembling hand: one right
    // and one down makes 2 and is dropped. After the first real move the point is cleared, so
    // returning to it still counts.
    if (druckpunkt_ && (ereignis->pos() - *druckpunkt_).manhattanLength() < c_zitterpixel)
        return;
    druckpunkt_.reset();
    zug_ = als_mausereignis(*ereignis);
    if (maus_.markiert() && !rect().contains(ereignis->pos())) {
        // Bounds how far outside the point may lie: in a text area 600 high, y stays between -120
        // and 720.
        zug_.punkt.y = std::clamp(zug_.punkt.y, -c_max_rollweg_pixel, height() + c_max_rollweg_pixel);
        // Once the timer runs, it alone calls ziehe(), so shaking the mouse does not speed up the
        // scrolling; a move only updates zug_.
        if (weiterrollen_.isActive())
            return;
        weiterrollen_.start();
    } else {
        weiterrollen_.stop();
    }
    ziehe();
}

void TMorvek::mouseReleaseEvent(QMouseEvent* ereignis) {
    if (ereignis->buttons() == Qt::NoButton)
        lass_maus_los();
}

void TMorvek::ziehe() {
    bearbeite_([this] { maus_.bewegt(zug_); });
}

// May be called without a drag, as each move without a button does; losgelassen() then stays
// uncalled.
void TMorvek::lass_maus_los() {
    weiterrollen_.stop();
    if (maus_.gedrueckt())
        bearbeite_([this] { maus_.losgelassen(); });
}

void TMorvek::zeige_mauszeiger(Punkt punkt) {
    // The graphic test depends on the current document, so it is made only if that document's
    // window is this one and no operation is running.
    const bool ist_aktuell = !beschaeftigt() && g.fenster && &g.fenster->leinwand() == &leinwand();
    const std::optional<int> teil = ist_aktuell ? liefere_maus_ueber_graphik(punkt) : std::nullopt;
    const Qt::CursorShape form = teil ? zeiger_ueber_graphik(*teil) : Qt::IBeamCursor;
    if (form != cursor().shape())
        setCursor(form);
}

void TMorvek::wheelEvent(QWheelEvent* ereignis) {
    // Multiplied before dividing, so that fine steps count: with three lines to a notch, an angle
    // of 40 gives 40 * 3 / 120, exactly one line.
    const QPoint weg = ereignis->angleDelta() * QApplication::wheelScrollLines() * c_eine_zeile / c_radraste;
    bearbeite_([weg] {
        if (weg.y() != 0)
            rolle_ansicht(weg.y());
        if (weg.x() != 0)
            rolle_seitwaerts_nach(g.x_base_zoll - weg.x());
    });
}
