#include "platform/dialog.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>

#include "platform/help.h"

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
}

void TDialog_zentriert::keyPressEvent(QKeyEvent* ereignis) {
    if (ereignis->key() == Qt::Key_F1 && m_hilfekontext != 0)
        zeige_hilfe(m_hilfekontext);
    else
        QDialog::keyPressEvent(ereignis);
}
