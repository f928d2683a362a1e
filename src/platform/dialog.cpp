#include "platform/dialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>

#include "platform/help.h"

namespace {

// Qt clicks a button only a tenth of a second after its Alt key, so a quick Return would close the dialog without the
// choice. This makes check boxes and radio buttons follow at once.
class SofortigeWahl final : public QObject {
public:
    explicit SofortigeWahl(QDialog* dialog) : QObject(dialog) { dialog->installEventFilter(this); }

private:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override {
        if (ziel == parent() && ereignis->type() == QEvent::Show)
            for (QAbstractButton* knopf : ziel->findChildren<QAbstractButton*>())
                knopf->installEventFilter(this);
        if (ereignis->type() != QEvent::Shortcut || static_cast<QShortcutEvent*>(ereignis)->isAmbiguous())
            return false;
        auto* knopf = qobject_cast<QAbstractButton*>(ziel);
        if (!knopf || !knopf->isCheckable())
            return false;
        knopf->setFocus(Qt::ShortcutFocusReason);
        knopf->click();
        return true;
    }
};

}  // namespace

QWidget* aktives_fenster() {
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    // A modeless dialog may be gone before the window that it would own.
    for (QWidget* fenster = QApplication::activeWindow(); fenster; fenster = fenster->parentWidget())
        if (qobject_cast<QMainWindow*>(fenster) && fenster->isVisible())
            return fenster;
    for (QWidget* fenster : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(fenster) && fenster->isVisible())
            return fenster;
    return nullptr;
}

TDialog_zentriert::TDialog_zentriert(const QString& titel, int hilfekontext)
    : QDialog(aktives_fenster()), m_hilfekontext(hilfekontext) {
    setWindowTitle(titel);
    new SofortigeWahl(this);
}

void TDialog_zentriert::keyPressEvent(QKeyEvent* ereignis) {
    if (ereignis->key() == Qt::Key_F1 && m_hilfekontext != 0)
        zeige_hilfe(m_hilfekontext);
    else
        QDialog::keyPressEvent(ereignis);
}
