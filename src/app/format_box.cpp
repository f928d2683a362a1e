/*
 * A box holds two texts: the one in the field, which the user may change, and gezeigt_, what the
 * document has. Keys reach the closed box through event() and behandle_taste; while the list is
 * open they go to the list, where eventFilter catches them, closes the list if need be and sends a
 * copy to the box. Both ways end in wende_an, which hands the text to the role, or in Escape,
 * which puts gezeigt_ back. The list is filled anew each time it opens.
 */
#include "app/format_box.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include "base/characters.h"
#include "platform/qt_text.h"

namespace {

// The list swallows the press that closes it. It is given again to what lies under the mouse.
void klicke_nach(Qt::MouseButtons tasten) {
    const QPoint wo = QCursor::pos();
    QWidget* const ziel = QApplication::widgetAt(wo);
    // Outside the windows of this program there is nothing to click.
    if (!ziel)
        return;
    const QPoint hier = ziel->mapFromGlobal(wo);
    const Qt::MouseButton taste = tasten & Qt::LeftButton ? Qt::LeftButton : Qt::RightButton;
    const Qt::KeyboardModifiers umschalter = QApplication::keyboardModifiers();
    // Posted, not sent, so the click arrives only after the list has finished closing. Press and
    // release go together, and the target gets a whole click.
    QApplication::postEvent(ziel, new QMouseEvent(QEvent::MouseButtonPress, hier, wo, taste, taste, umschalter));
    QApplication::postEvent(ziel,
                            new QMouseEvent(QEvent::MouseButtonRelease, hier, wo, taste, Qt::NoButton, umschalter));
}

}  // namespace

TComboBox_ZQ::TComboBox_ZQ(const QString& name, int max_zeichen, int breite_in_zeichen, Rolle rolle)
    : rolle_(std::move(rolle)) {
    setAccessibleName(name);
    setEditable(true);
    // Otherwise Enter would add the typed text to the list.
    setInsertPolicy(NoInsert);
    // Qt's own completion would change the text while it is typed; here it is completed only when
    // applied.
    setCompleter(nullptr);
    setFocusPolicy(Qt::ClickFocus);
    setMaxVisibleItems(18);
    setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(breite_in_zeichen);
    lineEdit()->setMaxLength(max_zeichen);
    // The boxes show layout, font and size in bold, in the field and in the list.
    QFont fett = font();
    fett.setBold(true);
    setFont(fett);
    view()->installEventFilter(this);
    // This signal comes only from a choice of the user, so filling the list or showing a new state
    // applies nothing.
    connect(this, &QComboBox::activated, this, &TComboBox_ZQ::wende_an);
}

void TComboBox_ZQ::zeige(std::string_view text) {
    // Kept even if the field already has this text, since Escape and wende_an go back to it.
    gezeigt_ = zu_qt(text);
    if (currentText() == gezeigt_)
        return;
    setEditText(gezeigt_);
    // A name longer than the field shows its beginning.
    lineEdit()->setCursorPosition(0);
}

void TComboBox_ZQ::open_box() {
    setFocus();
    showPopup();
    // Last, because filling the list sets the text anew and drops the selection. What is typed now
    // replaces the old text.
    lineEdit()->selectAll();
}

void TComboBox_ZQ::showPopup() {
    fuelle_liste();
    QComboBox::showPopup();
    // Its Hide event tells that the list has closed. Installing the same filter again does not
    // double it.
    view()->window()->installEventFilter(this);
}

void TComboBox_ZQ::fuelle_liste() {
    // Clearing the list and setting the index both change the field, so the text is saved here and
    // put back at the end. If it is not in the list, the index is -1 and no entry is marked.
    const QString text = currentText();
    clear();
    for (const std::string& eintrag : rolle_.eintraege())
        addItem(zu_qt(eintrag));
    setCurrentIndex(findText(text));
    setEditText(text);
}

void TComboBox_ZQ::wende_an() {
    const std::string text = von_qt(currentText());
    // The field falls back to the document's value, so a text that is refused does not stay there.
    // If it is accepted, the next call of zeige brings the new value.
    setEditText(gezeigt_);
    rolle_.fertig();
    rolle_.anwenden(text);
}

bool TComboBox_ZQ::behandle_taste(const QKeyEvent& taste) {
    if (IN_(taste.key(), Qt::Key_Return, Qt::Key_Enter)) {
        wende_an();
    } else if (taste.key() == Qt::Key_Escape) {
        setEditText(gezeigt_);
        rolle_.fertig();
    } else if (IN_(taste.key(), Qt::Key_Tab, Qt::Key_Backtab)) {
        // Tabbing through the boxes without a change must not format anything.
        if (currentText() != gezeigt_)
            wende_an();
        rolle_.weitergehen(taste.key() == Qt::Key_Tab ? 1 : -1);
    } else if (IN_(taste.key(), Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown)) {
        open_box();
    } else {
        return false;
    }
    return true;
}

bool TComboBox_ZQ::event(QEvent* ereignis) {
    // Must come before the base class, which would use Tab to move the focus.
    if (ereignis->type() == QEvent::KeyPress && behandle_taste(*static_cast<QKeyEvent*>(ereignis)))
        return true;
    return QComboBox::event(ereignis);
}

// The open list takes all keys. It keeps those that walk through it; any other closes it and goes to the box.
bool TComboBox_ZQ::eventFilter(QObject* liste, QEvent* ereignis) {
    // A press elsewhere closes the list; the press goes on to where it was aimed, and so does the focus.
    if (liste == view()->window() && ereignis->type() == QEvent::Hide && QApplication::mouseButtons() != Qt::NoButton &&
        !rect().contains(mapFromGlobal(QCursor::pos()))) {
        rolle_.fertig();
        klicke_nach(QApplication::mouseButtons());
    }
    if (liste != view() || !IN_(ereignis->type(), QEvent::KeyPress, QEvent::ShortcutOverride))
        return QComboBox::eventFilter(liste, ereignis);
    auto& taste = *static_cast<QKeyEvent*>(ereignis);
    // Bare modifiers leave the list open, or the Alt of Alt+Y would close it before the letter
    // comes.
    if (IN_(taste.key(), Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End,
            Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt))
        return false;
    // A key can come here twice, first as ShortcutOverride; only the KeyPress may close the list
    // and be passed on.
    if (ereignis->type() == QEvent::ShortcutOverride)
        return true;

    // The marked entry goes into the field only if the user has moved: from row 2 to row 5, Enter
    // takes entry 5. Without a move, the text in the field stands.
    if (IN_(taste.key(), Qt::Key_Return, Qt::Key_Enter, Qt::Key_Tab, Qt::Key_Backtab) &&
        view()->currentIndex().isValid() && view()->currentIndex().row() != currentIndex())
        setEditText(itemText(view()->currentIndex().row()));
    hidePopup();
    lineEdit()->selectAll();
    if (taste.modifiers() & Qt::AltModifier)
        rolle_.fertig();
    // The copy runs through event(), so Enter and Tab act as they do in the closed box, and a
    // letter replaces the selected text.
    QKeyEvent kopie(QEvent::KeyPress, taste.key(), taste.modifiers(), taste.text());
    QApplication::sendEvent(this, &kopie);
    return true;
}
