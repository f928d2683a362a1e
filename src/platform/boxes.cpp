/*
 * Puts up the program's message boxes, beeps, progress window and hourglass through Qt, or does
 * without them where there is no display. Callers reach the boxes through boxen(), which hands out
 * a replacement if one was set. A box that comes unasked is guarded by Tastensperre: a key pressed
 * too early closes it unanswered, and Tastenbote later delivers the keys to the window they were
 * meant for. Separately, the time of the last key press is recorded for tastatur_ruht.
 */
#include "platform/boxes.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <vector>

#include "platform/clock.h"
#include "platform/code_page.h"
#include "platform/dialog.h"
#include "platform/qt_text.h"

namespace {

// The build's generators use the base library without a display.
bool hat_fenster() {
    // False with no application object at all as well as with a plain QCoreApplication.
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

class QtFortschrittsfenster final : public Fortschrittsfenster {
public:
    QtFortschrittsfenster() {
        m_rahmen.setFrameShape(QFrame::Box);
        // The window that started the work stays active and keeps the keyboard focus.
        m_rahmen.setAttribute(Qt::WA_ShowWithoutActivating);
        // A text with angle brackets is thus shown as it stands and not taken for markup.
        m_text->setTextFormat(Qt::PlainText);
        auto* bild = new QLabel;
        bild->setPixmap(QApplication::windowIcon().pixmap(32));
        auto* zeile = new QHBoxLayout(&m_rahmen);
        zeile->setContentsMargins(24, 20, 24, 20);
        zeile->setSpacing(16);
        zeile->addWidget(bild);
        zeile->addWidget(m_text, 1);
    }

    void zeige(std::string_view text) override {
        m_text->setText(zu_qt(text));
        if (!m_rahmen.isVisible()) {
            const QWidget* besitzer = aktives_fenster();
            m_rahmen.adjustSize();
            // Placed only when it appears, so later texts do not make it jump. With the owner's
            // centre at (400, 300) and the frame's own at (100, 40), it goes to (300, 260); the
            // size must be settled before that.
            m_rahmen.move((besitzer ? besitzer->geometry() : m_rahmen.screen()->geometry()).center() -
                          m_rahmen.rect().center());
            m_rahmen.show();
        }
        // Lets the text be painted while the work goes on, but holds back clicks and keys, which
        // could start something in the middle of it.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }

private:
    QFrame m_rahmen{nullptr, Qt::ToolTip};
    // The layout hands the label over to m_rahmen, which deletes it.
    QLabel* m_text = new QLabel;
};

// Qt makes "No" the escape answer of a box without "Cancel". A yes/no box has no escape answer: the user must choose,
// for its "No" may end the program. Esc and the title bar's close button therefore do nothing there.
class Meldungsbox final : public QMessageBox {
public:
    // Yes and No alone force a choice; a set with Cancel or OK in it can be closed in the usual
    // way.
    Meldungsbox(Icon bild, const QString& titel, const QString& text, StandardButtons knoepfe, QWidget* besitzer)
        : QMessageBox(bild, titel, text, knoepfe, besitzer),
          m_muss_waehlen(!(knoepfe & (QMessageBox::Cancel | QMessageBox::Ok))) {}

protected:
    void keyPressEvent(QKeyEvent* ereignis) override {
        if (m_muss_waehlen && ereignis->matches(QKeySequence::Cancel))
            return;
        QMessageBox::keyPressEvent(ereignis);
    }

    void closeEvent(QCloseEvent* ereignis) override {
        if (m_muss_waehlen)
            ereignis->ignore();
        else
            QMessageBox::closeEvent(ereignis);
    }

private:
    bool m_muss_waehlen;
};

// Far in the past, so the keyboard counts as quiet before the first key. Halved because
// subtracting the smallest value itself from the current time would overflow.
i64 l_letzte_taste = std::numeric_limits<i64>::min() / 2;  // of the steady clock

// Only notes the time and lets the event pass.
class Tastenbeobachter final : public QObject {
    bool eventFilter(QObject* ziel, QEvent* ereignis) override {
        if (ereignis->type() == QEvent::KeyPress)
            l_letzte_taste = millisekunden();
        return QObject::eventFilter(ziel, ereignis);
    }
};

// Until the box has been seen for a moment, a key that reaches it withdraws it; the key and those that follow it
// before the box has closed are kept, to be handed on.
class Tastensperre final : public QObject {
public:
    // Installed on the application, so it sees keys before the box's buttons do. It must live no
    // longer than the box it refers to.
    explicit Tastensperre(QMessageBox& box) : m_box(box) { qApp->installEventFilter(this); }
    ~Tastensperre() override { qApp->removeEventFilter(this); }

    bool zurueckgezogen() const { return m_zurueckgezogen; }
    std::vector<std::unique_ptr<QKeyEvent>>& tasten() { return m_tasten; }

private:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override {
        // Only the first showing starts the time; until then m_gezeigt_seit is negative and a key
        // press counts as too early.
        if (ziel == &m_box && ereignis->type() == QEvent::Show && m_gezeigt_seit < 0)
            m_gezeigt_seit = millisekunden();
        const bool taste = ereignis->type() == QEvent::KeyPress || ereignis->type() == QEvent::KeyRelease ||
                           ereignis->type() == QEvent::ShortcutOverride;
        if (!taste || !gehoert_zur_box(ziel))
            return QObject::eventFilter(ziel, ereignis);
        // If the box appears at 1000, a press before 1000 + c_tastensperre_ms withdraws it and a
        // later one answers it. A release alone does not, as its key may have been pressed before
        // the box was there.
        if (!m_zurueckgezogen && (m_gezeigt_seit < 0 || millisekunden() - m_gezeigt_seit < c_tastensperre_ms) &&
            ereignis->type() == QEvent::KeyPress) {
            m_zurueckgezogen = true;
            // Ends exec(). The result is not evaluated, because zeige asks for the withdrawal
            // first.
            m_box.done(-1);
        }
        if (!m_zurueckgezogen)
            return QObject::eventFilter(ziel, ereignis);
        // Qt owns the event only for the time of this call, hence the clone. The shortcut query
        // that precedes a key press is swallowed but not kept.
        if (ereignis->type() != QEvent::ShortcutOverride)
            m_tasten.emplace_back(static_cast<QKeyEvent*>(ereignis)->clone());
        return true;
    }

    // The key usually goes to a button inside the box, so the chain of parents is searched,
    // starting with the target itself.
    bool gehoert_zur_box(QObject* ziel) const {
        for (QObject* teil = ziel; teil; teil = teil->parent())
            if (teil == &m_box)
                return true;
        return false;
    }

    QMessageBox& m_box;
    i64 m_gezeigt_seit = -1;
    bool m_zurueckgezogen = false;
    std::vector<std::unique_ptr<QKeyEvent>> m_tasten;
};

// Keys that withdrew a box were meant for the window that the user was typing into. Whoever showed the box may have
// brought another window to the front for it; once the caller is done and has put its windows back, the keys go
// to the window that has the focus then.
class Tastenbote final : public QObject {
public:
    // `besitzer` is the window that the box belonged to, which may not be active again yet.
    static void schicke(std::vector<std::unique_ptr<QKeyEvent>> tasten, QWidget* besitzer) {
        // Made at the first use and never deleted, so it is still there when the posted event
        // arrives. postEvent takes over the Sendung, which is delivered only when the event loop
        // runs again.
        static Tastenbote* const bote = new Tastenbote;
        QCoreApplication::postEvent(bote, new Sendung(std::move(tasten), besitzer));
    }

private:
    struct Sendung final : QEvent {
        Sendung(std::vector<std::unique_ptr<QKeyEvent>> inhalt, QWidget* fenster)
            : QEvent(QEvent::User), tasten(std::move(inhalt)), besitzer(fenster) {}
        std::vector<std::unique_ptr<QKeyEvent>> tasten;
        // Turns null if the window is destroyed before delivery.
        QPointer<QWidget> besitzer;
    };

    void customEvent(QEvent* ereignis) override {
        auto& sendung = *static_cast<Sendung*>(ereignis);
        QWidget* fokus = QApplication::focusWidget();
        // An inactive window still remembers its focus control, which serves when no control of
        // the program has the focus. If none is found, the keys are dropped.
        if (!fokus && sendung.besitzer)
            fokus = sendung.besitzer->window()->focusWidget();
        for (std::unique_ptr<QKeyEvent>& taste : sendung.tasten)
            if (fokus)
                QCoreApplication::sendEvent(fokus, taste.get());
    }
};

class QtBoxen final : public Boxen {
public:
    t_fehlerantwort zeige_box(std::string_view titel, std::string_view text, t_erwarte_fehlerantworten art) override {
        // An empty answer arises only with the key guard, which is not set up here, so there is a
        // value to dereference.
        return *zeige(titel, text, art, false);
    }

    std::optional<t_fehlerantwort> zeige_ungebetene_box(std::string_view titel, std::string_view text,
                                                        t_erwarte_fehlerantworten art) override {
        return zeige(titel, text, art, true);
    }

    std::optional<t_fehlerantwort> zeige(std::string_view titel, std::string_view text, t_erwarte_fehlerantworten art,
                                         bool ungebeten) {
        // Without a display nobody can answer: the text goes to the error output and the answer is
        // to abort, whichever answers were offered.
        if (!hat_fenster()) {
            std::fprintf(stderr, "%s\n", zu_utf8(text).c_str());
            return t_fehlerantwort::abbruch;
        }
        // Indexed by the value of `art`, so the rows must stay in the order of that enum.
        static const std::pair<QMessageBox::Icon, QMessageBox::StandardButtons> c_aussehen[] = {
            {QMessageBox::Question, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel},
            {QMessageBox::Warning, QMessageBox::Ok},
            {QMessageBox::Question, QMessageBox::Yes | QMessageBox::No},
            {QMessageBox::Critical, QMessageBox::Ok | QMessageBox::Cancel},
        };
        const auto [bild, knoepfe] = c_aussehen[static_cast<int>(art)];
        Meldungsbox box(bild, zu_qt(titel), zu_qt(text), knoepfe, aktives_fenster());
        box.setTextFormat(Qt::PlainText);
        box.setDefaultButton(knoepfe & QMessageBox::Yes ? QMessageBox::Yes : QMessageBox::Ok);
        std::optional<Tastensperre> sperre;
        // Declared after the box and therefore destroyed before it, as it holds a reference to it.
        if (ungebeten)
            sperre.emplace(box);
        piepe();
        // Cursors are stacked: if a Sanduhr is active, the arrow lies over the hourglass while the
        // box is open, and the hourglass returns afterwards.
        QApplication::setOverrideCursor(Qt::ArrowCursor);
        const int knopf = box.exec();
        QApplication::restoreOverrideCursor();
        // Asked before the switch, which would take a withdrawn box for an abort.
        if (sperre && sperre->zurueckgezogen()) {
            Tastenbote::schicke(std::move(sperre->tasten()), box.parentWidget());
            return std::nullopt;
        }
        switch (knopf) {
        case QMessageBox::Yes:
            return t_fehlerantwort::ja;
        case QMessageBox::No:
            return t_fehlerantwort::nein;
        case QMessageBox::Ok:
            return t_fehlerantwort::ok;
        default:
            return t_fehlerantwort::abbruch;
        }
    }

    void piepe() override {
        if (hat_fenster())
            QApplication::beep();
    }

    std::unique_ptr<Fortschrittsfenster> neues_fortschrittsfenster() override {
        // Null without a display, so callers have to check the result.
        return hat_fenster() ? std::make_unique<QtFortschrittsfenster>() : nullptr;
    }

    // Ends at once, without running destructors or exit handlers and without flushing open
    // streams.
    void beende_prozess(int status) override { std::_Exit(status); }
};

// Not owned; null means the Qt boxes.
Boxen* l_ersatz = nullptr;

}  // namespace

Boxen& boxen() {
    static QtBoxen qt_boxen;
    return l_ersatz ? *l_ersatz : qt_boxen;
}

// The replacement must stay alive until another one or null is set. It takes effect at the next
// call of boxen().
void ersetze_boxen(Boxen* ersatz) {
    l_ersatz = ersatz;
}

void beobachte_tasten() {
    // The static runs the installation once, however often this is called. The application object
    // must exist by then.
    static Tastenbeobachter* const beobachter = [] {
        auto* const neu = new Tastenbeobachter;
        qApp->installEventFilter(neu);
        return neu;
    }();
    (void)beobachter;
}

void vergiss_tasten() {
    l_letzte_taste = std::numeric_limits<i64>::min() / 2;
}

// True from exactly c_tastenruhe_ms after the last press, and at once after vergiss_tasten.
bool tastatur_ruht() {
    return millisekunden() - l_letzte_taste >= c_tastenruhe_ms;
}

void KooperateYield() {
    // Unlike the progress window, this lets user input through, so handlers may run before it
    // returns.
    QCoreApplication::processEvents();
}

// Each object adds one cursor and its destructor removes one, so nested ones keep the hourglass
// until the outermost ends.
Sanduhr::Sanduhr() {
    if (hat_fenster())
        QApplication::setOverrideCursor(Qt::WaitCursor);
}

Sanduhr::~Sanduhr() {
    if (hat_fenster())
        QApplication::restoreOverrideCursor();
}
