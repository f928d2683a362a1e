#include "platform/application.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QProxyStyle>
#include <QTranslator>
#include <clocale>
#include <csignal>

namespace {

// The style's own pictures on standard buttons would clash with our icons, and with the buttons beside them.
class OhneKnopfbilder final : public QProxyStyle {
    int styleHint(StyleHint frage, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* antwort) const override {
        return frage == SH_DialogButtonBox_ButtonsHaveIcons ? 0
                                                            : QProxyStyle::styleHint(frage, option, widget, antwort);
    }
};

}  // namespace

void richte_qt_ein() {
    Q_INIT_RESOURCE(icons);
    QApplication::setStyle(new OhneKnopfbilder);
    std::setlocale(LC_NUMERIC, "C");
    // A file size limit then makes the write fail, which the user can retry, instead of killing the program.
    std::signal(SIGXFSZ, SIG_IGN);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    auto* deutsch = new QTranslator(qApp);
    if (deutsch->load("qtbase_de", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(deutsch);
}
