// SETUP: installs MORVEK for the current user. The exit status is 0 only if it has.
#include <QApplication>

#include "base/messages.h"
#include "platform/application.h"
#include "platform/qt_text.h"
#include "setup/setup_window.h"

int main(int argc, char** argv) {
    QApplication anwendung(argc, argv);
    richte_qt_ein();
    setze_meldungstitel(c_setup_titel);
    QApplication::setQuitOnLastWindowClosed(false);

    TFirstWindow fenster([](TFirstWindow& anzeige) {
        const bool installiert = installiere(pfad_von_qt(QApplication::applicationDirPath()), anzeige);
        QApplication::exit(installiert ? EXIT_SUCCESS : EXIT_FAILURE);
    });
    fenster.showFullScreen();
    return QApplication::exec();
}
