#include "platform/application.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QProxyStyle>
#include <QTranslator>
#include <array>
#include <clocale>
#include <csignal>

#include "platform/boxes.h"

namespace {

// The style's own pictures on standard buttons would clash with our icons, and with the buttons beside them.
class OhneKnopfbilder final : public QProxyStyle {
    int styleHint(StyleHint frage, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* antwort) const override {
        return frage == SH_DialogButtonBox_ButtonsHaveIcons ? 0
                                                            : QProxyStyle::styleHint(frage, option, widget, antwort);
    }

    // The base style makes the buttons of a title bar anew whenever it draws one, and Qt's pixmap cache keeps a name
    // for each such picture as long as the program runs; so each is made once.
    QIcon standardIcon(StandardPixmap bild, const QStyleOption* option, const QWidget* widget) const override {
        if (bild < SP_TitleBarMenuButton || bild > SP_TitleBarContextHelpButton)
            return QProxyStyle::standardIcon(bild, option, widget);
        QIcon& gemacht = m_titelknoepfe.at(bild - SP_TitleBarMenuButton);
        if (gemacht.isNull())
            gemacht = QProxyStyle::standardIcon(bild, option, widget);
        return gemacht;
    }

    mutable std::array<QIcon, SP_TitleBarContextHelpButton - SP_TitleBarMenuButton + 1> m_titelknoepfe;
};

}  // namespace

void richte_qt_ein() {
    Q_INIT_RESOURCE(icons);
    beobachte_tasten();
    QApplication::setStyle(new OhneKnopfbilder);
    std::setlocale(LC_NUMERIC, "C");
    // A file size limit then makes the write fail, which the user can retry, instead of killing the program.
    std::signal(SIGXFSZ, SIG_IGN);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    auto* deutsch = new QTranslator(qApp);
    if (deutsch->load("qtbase_de", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(deutsch);
}
