#include "platform/boxes.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <cstdio>
#include <cstdlib>

#include "platform/code_page.h"
#include "platform/dialog.h"
#include "platform/qt_text.h"

namespace {

// The build's generators use the base library without a display.
bool hat_fenster() {
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

class QtFortschrittsfenster final : public Fortschrittsfenster {
public:
    QtFortschrittsfenster() {
        m_rahmen.setFrameShape(QFrame::Box);
        m_rahmen.setAttribute(Qt::WA_ShowWithoutActivating);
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
            m_rahmen.move((besitzer ? besitzer->geometry() : m_rahmen.screen()->geometry()).center() -
                          m_rahmen.rect().center());
            m_rahmen.show();
        }
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }

private:
    QFrame m_rahmen{nullptr, Qt::ToolTip};
    QLabel* m_text = new QLabel;
};

// Qt makes "No" the escape answer of a box without "Cancel". A yes/no box has no escape answer: the user must choose,
// for its "No" may end the program. Esc and the title bar's close button therefore do nothing there.
class Meldungsbox final : public QMessageBox {
public:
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

class QtBoxen final : public Boxen {
public:
    t_fehlerantwort zeige_box(std::string_view titel, std::string_view text, t_erwarte_fehlerantworten art) override {
        if (!hat_fenster()) {
            std::fprintf(stderr, "%s\n", zu_utf8(text).c_str());
            return t_fehlerantwort::abbruch;
        }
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
        piepe();
        QApplication::setOverrideCursor(Qt::ArrowCursor);
        const int knopf = box.exec();
        QApplication::restoreOverrideCursor();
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
        return hat_fenster() ? std::make_unique<QtFortschrittsfenster>() : nullptr;
    }

    void beende_prozess(int status) override { std::_Exit(status); }
};

Boxen* l_ersatz = nullptr;

}  // namespace

Boxen& boxen() {
    static QtBoxen qt_boxen;
    return l_ersatz ? *l_ersatz : qt_boxen;
}

void ersetze_boxen(Boxen* ersatz) {
    l_ersatz = ersatz;
}

void KooperateYield() {
    QCoreApplication::processEvents();
}

Sanduhr::Sanduhr() {
    if (hat_fenster())
        QApplication::setOverrideCursor(Qt::WaitCursor);
}

Sanduhr::~Sanduhr() {
    if (hat_fenster())
        QApplication::restoreOverrideCursor();
}
