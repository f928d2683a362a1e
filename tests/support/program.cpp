/*
 * Runs the application inside the test and works it with Qt events built by hand. Construction
 * shows the window and passes it to the start-up; input then reaches the widgets through
 * `sendEvent`, and `warte` lets its consequences happen before the test looks. Documents and
 * settings live in globals, not in `Programm`, so the destructor clears them for the next
 * instance.
 */
#include "support/program.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenuBar>
#include <QTest>

#include "app/document_area.h"
#include "app/document_frame.h"
#include "app/document_ruler.h"
#include "app/document_window.h"
#include "app/main_window.h"
#include "app/start_up.h"
#include "document/config.h"
#include "document/effective_layout.h"
#include "document/graphic_cache.h"
#include "edit/history.h"
#include "edit/typing.h"
#include "layout/caret.h"
#include "layout/paragraph_jump.h"
#include "layout/redisplay.h"
#include "support/dialog_operator.h"
#include "support/environment.h"

namespace {

// Drops the shortcut behind the tab as well: "&Öffnen...\tCtrl+O" becomes "Öffnen".
QString schlicht(QString titel) {
    return titel.section('\t', 0, 0).remove('&').remove("...");
}

void sende_maus(QWidget& ziel, QEvent::Type art, QPoint punkt, Qt::MouseButton taste,
                Qt::KeyboardModifiers umschalter = {}) {
    // Qt wants the buttons still held after the event, so a release reports none and a move the
    // dragging one.
    const Qt::MouseButtons gehalten = art == QEvent::MouseButtonRelease ? Qt::NoButton : taste;
    QMouseEvent ereignis(art, punkt, ziel.mapToGlobal(punkt), art == QEvent::MouseMove ? Qt::NoButton : taste, gehalten,
                         umschalter);
    QApplication::sendEvent(&ziel, &ereignis);
}

}  // namespace

Programm::Programm(const Pfad& dokument) {
    init_basis();
    fenster_ = std::make_unique<Hauptfenster>();
    fenster_->resize(1000, 700);
    fenster_->show();
    fenster_->activateWindow();
    warte();
    Init_morvek(*fenster_, dokument);
    warte();
}

Programm::~Programm() {
    // Also after a failed test, in whatever state that has left the documents.
    for (int slot = 1; slot <= c_max_dokumente; ++slot) {
        if (slot_belegt(slot)) {
            // The two functions below take no slot and work on the current document, so the slot
            // is made current first.
            setze_g(slot);
            Schliesse_alle_graphiken_des_dokuments();  // as closing it does, so that the next test starts clean
            gib_dokument_frei();
        }
    }
    fenster_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    vergiss_verlauf();
    g_config = {};
    g_insert = true;
    g_neue_tabart = t_tab_eintrag::links;
}

bool Programm::beende() {
    taste("Ctrl+B");
    // A window that is still visible means that the program stayed open, so it is not shut down
    // and the test can go on.
    if (fenster_->isVisible())
        return false;
    End_init_morvek();
    return true;
}

TDokumentrahmen& Programm::rahmen() {
    TDokumentrahmen* aktiver = fenster_->dokumente().aktiver_rahmen();
    if (!aktiver)
        throw std::logic_error("no document is open");
    return *aktiver;
}

QWidget& Programm::textfeld() {
    return rahmen().text();
}

// Handled events can post new ones, hence several rounds; their fixed number ends the wait even if
// something keeps posting. Deferred deletions are requested by type, because `processEvents` alone
// can leave them pending.
void Programm::warte() {
    for (int runde = 0; runde < 3; ++runde) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Without a window manager, nobody gives the focus back after a dialog.
    if (fenster_->isVisible() && !QApplication::activeWindow()) {
        fenster_->activateWindow();
        QCoreApplication::processEvents();
    }
}

void Programm::sende_taste(int taste, Qt::KeyboardModifiers umschalter, const QString& text) {
    // An open menu or list gets the keys before the main window does, and in either the focused
    // child comes first.
    QWidget* oberstes = QApplication::activePopupWidget() ? QApplication::activePopupWidget() : fenster_.get();
    QKeyEvent ereignis(QEvent::KeyPress, taste, umschalter, text);
    QApplication::sendEvent(oberstes->focusWidget() ? oberstes->focusWidget() : oberstes, &ereignis);
    warte();
}

void Programm::tippe(const QString& text) {
    for (const QChar zeichen : text) {
        // For letters, Qt's key code is the capital's Unicode value: "a" gives 0x41, which is
        // Key_A. The event's text keeps the case as typed.
        const int taste = zeichen == '\n'   ? Qt::Key_Return
                          : zeichen == '\t' ? Qt::Key_Tab
                                            : int{zeichen.toUpper().unicode()};
        sende_taste(taste, zeichen.isUpper() ? Qt::ShiftModifier : Qt::NoModifier, zeichen);
    }
}

void Programm::taste(const QString& tasten) {
    for (const QString& name : tasten.split(' ')) {
        const QKeyCombination kombination = QKeySequence(name, QKeySequence::PortableText)[0];
        ASSERT_NE(kombination.key(), Qt::Key_unknown) << name.toStdString();
        sende_taste(kombination.key(), kombination.keyboardModifiers(), {});
    }
}

// Goes down one menu level per title, beginning at the menu bar: for "Layout/Absatzlayout/Normal"
// the last title is sought in the menu of "Absatzlayout". Null if a title is not found.
QAction* Programm::menuepunkt(const QString& pfad) {
    QWidget* ebene = fenster_->menuBar();
    QAction* punkt = nullptr;
    for (const QString& titel : pfad.split('/')) {
        if (punkt && punkt->menu()) {
            // Emitted by hand because the menu is not really opened; items that are filled in or
            // enabled on opening would otherwise be out of date.
            Q_EMIT punkt->menu()->aboutToShow();
            ebene = punkt->menu();
        }
        const QList<QAction*> punkte = ebene->actions();
        auto treffer = std::ranges::find_if(punkte, [&](QAction* p) { return schlicht(p->text()) == titel; });
        // The blank added to the title keeps "1" from matching an item "10 ...".
        if (treffer == punkte.end())  // the numbered items go by their number
            treffer =
                std::ranges::find_if(punkte, [&](QAction* p) { return schlicht(p->text()).startsWith(titel + " "); });
        if (treffer == punkte.end())
            return nullptr;
        punkt = *treffer;
    }
    return punkt;
}

void Programm::menue(const QString& pfad) {
    QAction* punkt = menuepunkt(pfad);
    // `trigger` does nothing on a disabled action, so without this check the test would carry on
    // unnoticed.
    ASSERT_TRUE(punkt && punkt->isEnabled()) << pfad.toStdString() << (punkt ? " is disabled" : " is missing");
    punkt->trigger();
    warte();
}

QStringList Programm::menuetitel() const {
    QStringList titel;
    for (const QAction* menue : fenster_->menuBar()->actions())
        titel.append(schlicht(menue->text()));
    return titel;
}

QPoint Programm::ort(int absatznummer, int zeichen) {
    const EffMerker eff;
    QPoint punkt;
    {
        const CursorMerker cursor;
        springe_zu_absatz(absatznummer);
        // `stelle_cursor` starts again from the first paragraph, so the height found by the jump
        // is kept and put back before the pixel is computed.
        const i32 y = g.absatz_y_zoll;
        stelle_cursor(absatznummer, zeichen);
        format_and_show_para(t_show::nur_formatieren);
        g.absatz_y_zoll = y;
        // One pixel right of the character's left edge and at half the line's height, so that a
        // click does not fall on the boundary to a neighbour.
        punkt = {g.gdi->geraet_x(g_zeile[cursoreintrag()].x - g.x_base_zoll) + 1,
                 g.gdi->geraet_y(Cursorzeile_oben_zoll() + aktuelle_zeileninfo().hoehe / 2)};
    }
    format_and_show_para(t_show::nur_formatieren);
    return punkt;
}

void Programm::klicke(QPoint punkt, Qt::KeyboardModifiers umschalter, Qt::MouseButton taste) {
    sende_maus(textfeld(), QEvent::MouseButtonPress, punkt, taste, umschalter);
    sende_maus(textfeld(), QEvent::MouseButtonRelease, punkt, taste, umschalter);
    warte();
}

void Programm::doppelklicke(QPoint punkt) {
    klicke(punkt);
    // Qt makes double clicks from the timing of native input; events sent directly have to spell
    // out the sequence press, release, double click, release.
    sende_maus(textfeld(), QEvent::MouseButtonDblClick, punkt, Qt::LeftButton);
    sende_maus(textfeld(), QEvent::MouseButtonRelease, punkt, Qt::LeftButton);
    warte();
}

void Programm::ziehe(QWidget& ziel, QPoint von, QPoint nach) {
    sende_maus(ziel, QEvent::MouseButtonPress, von, Qt::LeftButton);
    sende_maus(ziel, QEvent::MouseMove, (von + nach) / 2, Qt::LeftButton);
    sende_maus(ziel, QEvent::MouseMove, nach, Qt::LeftButton);
    sende_maus(ziel, QEvent::MouseButtonRelease, nach, Qt::LeftButton);
    warte();
}

void Programm::drehe_rad(int rasten) {
    // A notch is 120 units and a negative value turns toward the user: 2 notches send -240 in a
    // single event.
    QWheelEvent ereignis({10, 10}, {}, {}, {0, -120 * rasten}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&textfeld(), &ereignis);
    warte();
}

QString Programm::anzeige(const QString& name) const {
    for (const QWidget* feld : fenster_->findChildren<QWidget*>()) {
        if (feld->accessibleName() != name)
            continue;
        const auto* box = qobject_cast<const QComboBox*>(feld);
        // A widget without a "text" property gives an empty string here, whereas an unknown name
        // throws.
        return box ? box->currentText() : feld->property("text").toString();
    }
    throw std::logic_error("no field " + name.toStdString());
}

bool Programm::zeigt_den_text() {
    const EffMerker eff;
    Leinwand& leinwand = rahmen().leinwand();
    const QImage vorher = leinwand.qt().copy();
    leinwand.loesche();
    format_and_show_all_visible();
    return vorher == leinwand.qt();
}

void fuege_plot_ein(Programm& programm) {
    // The dialogs open while the call that causes them is running, so an operator is set up before
    // that step: `plot` before the menu item, `form` before "Parameter".
    const Dialogbediener plot([](Dialog& vorschau) {
        const Dialogbediener form([](Dialog& eingabe) {
            eingabe.tippe("Y(t) =", "t*sin(t)");
            eingabe.druecke("OK");
        });
        vorschau.druecke("Parameter");
        vorschau.druecke("OK");
    });
    programm.menue("Einfügen/Funktionsplot");
}
