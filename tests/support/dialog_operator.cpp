/*
 * Finds controls in a modal dialog by their visible names and works them through Qt events. A
 * Dialogbediener polls with a timer of interval zero, which also fires inside the event loop of
 * the dialog's exec(), so the test can wait in that call while the steps run. Waiting operators
 * queue in l_wartende, and the window property "bedient" marks a dialog as taken. Lookups throw
 * std::runtime_error, which the operator turns into a test failure before it closes the dialog.
 */
#include "support/dialog_operator.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>

#include <gtest/gtest.h>

#include <deque>
#include <stdexcept>

namespace {

// Operators that wait, in the order in which they are to get their windows.
std::deque<const Dialogbediener*> l_wartende;

QString ohne_kuerzel(QString text) {
    return text.remove(u'&');
}

// A name may lead to a compound control, such as a spin box around its line edit. The element
// itself is preferred, then its first descendant of the wanted type; the result is null if there
// is neither.
template <class Widget>
Widget* teil(QWidget* element) {
    auto* selbst = qobject_cast<Widget*>(element);
    return selbst ? selbst : element->findChild<Widget*>();
}

template <class Widget>
Widget* verlange(QWidget* element, const QString& name) {
    if (Widget* const gefunden = teil<Widget>(element))
        return gefunden;
    throw std::runtime_error("wrong kind of control: " + name.toStdString());
}

void sende_taste(QWidget* ziel, int taste, Qt::KeyboardModifiers umschalter, const QString& text) {
    // The key press may close and delete the control, as Escape can do; the release is then left
    // out.
    const QPointer<QWidget> noch_da(ziel);
    for (const QEvent::Type art : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent ereignis(art, taste, umschalter, text);
        if (noch_da)
            QApplication::sendEvent(ziel, &ereignis);
    }
}

// Looks through the widgets first and the group boxes only afterwards, so a control wins over a
// group with the same title. Among equals the first one found counts.
QWidget* suche_in(const QWidget* bereich, const QString& name) {
    for (QWidget* const widget : bereich->findChildren<QWidget*>()) {
        // Skips controls on hidden pages, and those of other windows that are merely children of
        // this one.
        if (!widget->isVisibleTo(bereich) || widget->window() != bereich->window())
            continue;
        if (widget->accessibleName() == name || widget->objectName() == name)
            return widget;
        if (const auto* knopf = qobject_cast<QAbstractButton*>(widget); knopf && ohne_kuerzel(knopf->text()) == name)
            return widget;
        if (const auto* text = qobject_cast<QLabel*>(widget); text && ohne_kuerzel(text->text()) == name)
            return text->buddy() ? text->buddy() : widget;
    }
    for (QGroupBox* const gruppe : bereich->findChildren<QGroupBox*>()) {
        const QString titel = ohne_kuerzel(gruppe->title());
        if (name == titel)
            return gruppe;
        // For a group "Rand" and the name "Rand/Links:", the search goes on inside the group for
        // "Links:". The first group that fits decides; a later one with the same title is not
        // tried.
        if (name.startsWith(titel + u'/'))
            return suche_in(gruppe, name.mid(titel.size() + 1));
    }
    return nullptr;
}

void fotografiere(QWidget* fenster) {
    const QString ordner = qEnvironmentVariable("MORVEK_SCREENSHOTS");
    // A slash in the title would be taken for a folder. Dialogs with the same title overwrite each
    // other's picture.
    if (!ordner.isEmpty())
        fenster->grab().save(QDir(ordner).filePath(fenster->windowTitle().replace(u'/', u'_') + ".png"));
}

}  // namespace

QWidget* Dialog::suche(const QString& name) const {
    return m_fenster ? suche_in(m_fenster, name) : nullptr;
}

QWidget* Dialog::element(const QString& name) const {
    if (QWidget* const gefunden = suche(name))
        return gefunden;
    throw std::runtime_error("no such control: " + name.toStdString());
}

bool Dialog::zeigt(const QString& name) const {
    return suche(name) != nullptr;
}

void Dialog::druecke(const QString& name) const {
    auto* knopf = verlange<QAbstractButton>(element(name), name);
    // click() does nothing on a disabled button, so without this check the step would be passed
    // over silently.
    EXPECT_TRUE(knopf->isEnabled()) << name.toStdString();
    // click() does not move the focus as a mouse would, and fields often act on losing it.
    knopf->setFocus();
    knopf->click();
}

void Dialog::tippe(const QString& name, const QString& text) const {
    auto* feld = verlange<QLineEdit>(element(name), name);
    feld->setFocus();
    // Selecting and deleting first clears the field even when the new text is empty. Key strokes,
    // unlike setText(), pass the field's validator and count as edits by the user.
    feld->selectAll();
    sende_taste(feld, Qt::Key_Delete, {}, {});
    for (const QChar zeichen : text)
        sende_taste(feld, Qt::Key_unknown, {}, zeichen);
}

void Dialog::waehle(const QString& name, const QString& eintrag) const {
    const int index = static_cast<int>(eintraege(name).indexOf(eintrag));
    if (index < 0)
        throw std::runtime_error("no such entry: " + eintrag.toStdString());
    if (auto* combo = teil<QComboBox>(element(name))) {
        combo->setCurrentIndex(index);
        // Qt emits activated() only for a choice by the user, not for setCurrentIndex(), so
        // handlers tied to it would not run otherwise.
        Q_EMIT combo->activated(index);
    } else {
        // Cannot be null here: eintraege() has already thrown if the control is neither a combo
        // box nor a list.
        teil<QListWidget>(element(name))->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
    }
}

void Dialog::taste(int taste, Qt::KeyboardModifiers umschalter, const QString& text) const {
    // Without a focused control the key goes to the window itself, which is enough for Escape or
    // Enter.
    sende_taste(m_fenster->focusWidget() ? m_fenster->focusWidget() : m_fenster.data(), taste, umschalter, text);
}

QString Dialog::text(const QString& name) const {
    QWidget* const gefunden = element(name);
    if (const auto* combo = teil<QComboBox>(gefunden))
        return combo->currentText();
    if (const auto* feld = teil<QLineEdit>(gefunden))
        return feld->text();
    // Counts the selection, not the current row: nothing selected gives an empty text, several
    // lines give the first.
    if (const auto* liste = teil<QListWidget>(gefunden))
        return liste->selectedItems().isEmpty() ? QString() : liste->selectedItems().front()->text();
    return verlange<QLabel>(gefunden, name)->text();
}

QStringList Dialog::eintraege(const QString& name) const {
    QWidget* const gefunden = element(name);
    const auto* combo = teil<QComboBox>(gefunden);
    const QAbstractItemModel* const modell = combo ? combo->model() : verlange<QListWidget>(gefunden, name)->model();
    QStringList zeilen;
    for (int i = 0; i < modell->rowCount(); ++i)
        zeilen.append(modell->index(i, 0).data().toString());
    return zeilen;
}

Qt::CheckState Dialog::zustand(const QString& name) const {
    const auto* knopf = verlange<QAbstractButton>(element(name), name);
    // Only a check box can be partially checked; radio buttons and other buttons know just on and
    // off.
    if (const auto* kaestchen = qobject_cast<const QCheckBox*>(knopf))
        return kaestchen->checkState();
    return knopf->isChecked() ? Qt::Checked : Qt::Unchecked;
}

bool Dialog::hat_fokus(const QString& name) const {
    const QWidget* const gefunden = element(name);
    // The focus may sit in an inner part, such as the line edit of an editable combo box.
    return gefunden == m_fenster->focusWidget() || gefunden->isAncestorOf(m_fenster->focusWidget());
}

Dialogbediener::Dialogbediener(std::function<void(Dialog&)> schritte)
    : m_schritte(std::move(schritte)), m_bisheriges(QApplication::activeModalWidget()) {
    // The queue and the timer's handler both keep this address, so the object must stay where it
    // was built.
    l_wartende.push_back(this);
    QObject::connect(&m_takt, &QTimer::timeout, [this] { bediene_neues_fenster(); });
    m_takt.start(0);
}

Dialogbediener::~Dialogbediener() {
    std::erase(l_wartende, this);
    EXPECT_TRUE(m_bedient) << "no dialog opened";
}

void Dialogbediener::bediene_neues_fenster() {
    QWidget* const fenster = QApplication::activeModalWidget();
    // Passes over the dialog that was already open when this operator was made, and dialogs that
    // another operator has taken.
    if (!fenster || fenster == m_bisheriges || fenster->property("bedient").toBool())
        return;
    // Among operators made over the same dialog, the earlier one goes first. Of two made before
    // any dialog is open, the second holds back until the first has left the queue. One made
    // inside another's steps has a different m_bisheriges and need not wait for those.
    for (const Dialogbediener* const wartender : l_wartende) {
        if (wartender == this)
            break;
        if (wartender->m_bisheriges == m_bisheriges)
            return;
    }
    // All of this must precede the steps, which may open further dialogs and so run the event loop
    // again: the timer would fire anew, and later operators would still find this one ahead of
    // them.
    m_takt.stop();
    std::erase(l_wartende, this);
    m_bedient = true;

    Dialog dialog(fenster);
    fenster->setProperty("bedient", true);
    QApplication::setActiveWindow(fenster);  // controls behave differently without the focus
    fotografiere(fenster);
    // The steps run inside a timer's handler, and exceptions must not travel through Qt's event
    // loop.
    try {
        m_schritte(dialog);
        EXPECT_FALSE(dialog.offen()) << "the dialog is still open";
    } catch (const std::runtime_error& fehler) {
        ADD_FAILURE() << fehler.what();
    }
    // After a failed step the dialog would otherwise stay open and the test would hang in exec().
    if (dialog.offen())
        fenster->close();
}

Dateiantworten::Dateiantworten() {
    QObject::connect(&m_takt, &QTimer::timeout, [] {
        QWidget* const fenster = QApplication::activeModalWidget();
        // Accepted from the event loop, so that the question whether to replace the file, which it may open, is
        // answered by this timer too.
        if (auto* const dateien = qobject_cast<QFileDialog*>(fenster);
            dateien && !dateien->property("bedient").toBool()) {
            dateien->setProperty("bedient", true);
            // accept() is protected in QFileDialog but public in QDialog, hence the cast; being
            // virtual, it still runs the file dialog's version.
            QMetaObject::invokeMethod(static_cast<QDialog*>(dateien), &QDialog::accept, Qt::QueuedConnection);
        } else if (auto* const frage = qobject_cast<QMessageBox*>(fenster);
                   frage && qobject_cast<QFileDialog*>(frage->parent())) {
            frage->button(QMessageBox::Yes)->click();
        }
    });
    m_takt.start(0);
}

Dialogbediener waehle_datei(const QString& name, const QString& dateityp) {
    // The names are captured by copy because the steps run long after this function has returned.
    // The operator is built directly in the caller's variable, so the address it registered stays
    // valid.
    return Dialogbediener([=](Dialog& dialog) {
        // The type comes first, since changing it can alter the file name field. Both names are
        // object names within Qt's own file dialog, not a native one.
        if (!dateityp.isEmpty())
            dialog.waehle("fileTypeCombo", dateityp);
        dialog.tippe("fileNameEdit", name);
        static_cast<QDialog*>(dialog.fenster())->accept();
    });
}
