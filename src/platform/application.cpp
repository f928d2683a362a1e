#include "platform/application.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <clocale>
#include <csignal>

void richte_qt_ein() {
    Q_INIT_RESOURCE(icons);
    std::setlocale(LC_NUMERIC, "C");
    // A file size limit then makes the write fail, which the user can retry, instead of killing the program.
    std::signal(SIGXFSZ, SIG_IGN);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    auto* deutsch = new QTranslator(qApp);
    if (deutsch->load("qtbase_de", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(deutsch);
}
