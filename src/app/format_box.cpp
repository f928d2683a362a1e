#include "app/format_box.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include "base/characters.h"
#include "platform/qt_text.h"

TComboBox_ZQ::TComboBox_ZQ(const QString& name, int max_zeichen, int breite_in_zeichen, Rolle rolle)
    : rolle_(std::move(rolle)) {
    setAccessibleName(name);
    setEditable(true);
    setInsertPolicy(NoInsert);
    setCompleter(nullptr);
    setFocusPolicy(Qt::ClickFocus);
    setMaxVisibleItems(18);
    setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(breite_in_zeichen);
    lineEdit()->setMaxLength(max_zeichen);
    view()->installEventFilter(this);
    connect(this, &QComboBox::activated, this, &TComboBox_ZQ::wende_an);
}

void TComboBox_ZQ::zeige(std::string_view text) {
    gezeigt_ = zu_qt(text);
    if (currentText() == gezeigt_)
        return;
    setEditText(gezeigt_);
    lineEdit()->setCursorPosition(0);
}

void TComboBox_ZQ::open_box() {
    setFocus();
    showPopup();
    lineEdit()->selectAll();
}

void TComboBox_ZQ::showPopup() {
    fuelle_liste();
    QComboBox::showPopup();
}

void TComboBox_ZQ::fuelle_liste() {
    const QString text = currentText();
    clear();
    for (const std::string& eintrag : rolle_.eintraege())
        addItem(zu_qt(eintrag));
    setCurrentIndex(findText(text));
    setEditText(text);
}

void TComboBox_ZQ::wende_an() {
    const std::string text = von_qt(currentText());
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
    if (ereignis->type() == QEvent::KeyPress && behandle_taste(*static_cast<QKeyEvent*>(ereignis)))
        return true;
    return QComboBox::event(ereignis);
}

// The open list takes all keys. It keeps those that walk through it; any other closes it and goes to the box.
bool TComboBox_ZQ::eventFilter(QObject* liste, QEvent* ereignis) {
    if (liste != view() || !IN_(ereignis->type(), QEvent::KeyPress, QEvent::ShortcutOverride))
        return QComboBox::eventFilter(liste, ereignis);
    auto& taste = *static_cast<QKeyEvent*>(ereignis);
    if (IN_(taste.key(), Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End,
            Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt))
        return false;
    if (ereignis->type() == QEvent::ShortcutOverride)
        return true;

    if (IN_(taste.key(), Qt::Key_Return, Qt::Key_Enter, Qt::Key_Tab, Qt::Key_Backtab) &&
        view()->currentIndex().isValid() && view()->currentIndex().row() != currentIndex())
        setEditText(itemText(view()->currentIndex().row()));
    hidePopup();
    lineEdit()->selectAll();
    if (taste.modifiers() & Qt::AltModifier)
        rolle_.fertig();
    QKeyEvent kopie(QEvent::KeyPress, taste.key(), taste.modifiers(), taste.text());
    QApplication::sendEvent(this, &kopie);
    return true;
}
