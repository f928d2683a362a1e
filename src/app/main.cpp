// The entry of the word processor. Usage: morvek [DOCUMENT]

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <memory>

#include "app/main_window.h"
#include "app/start_up.h"
#include "base/files.h"
#include "platform/application.h"
#include "platform/icons.h"
#include "platform/places.h"
#include "platform/qt_text.h"
#include "platform/termination.h"

namespace {

// The intro picture, for as long as start-up takes. Nothing waits for it, not even a pipe of its name, and a missing
// file is no error.
std::unique_ptr<QWidget> xshow() {
    const QScreen& bildschirm = *QApplication::primaryScreen();
    const Pfad datei = pfad_morvek() / (bildschirm.depth() == 1 ? "INTRO16.BMP" : "INTRO256.BMP");
    QPixmap bild;
    if (const std::optional<Bytes> inhalt = lies_datei_falls_moeglich(datei))
        bild.loadFromData(inhalt->data(), static_cast<uint>(inhalt->size()), "BMP");
    // Also the case for a file that is no readable picture; the caller then holds an empty
    // pointer, and resetting it does nothing.
    if (bild.isNull())
        return nullptr;
    auto intro = std::make_unique<QLabel>(nullptr, Qt::SplashScreen | Qt::WindowDoesNotAcceptFocus);
    intro->setAttribute(Qt::WA_ShowWithoutActivating);
    intro->setPixmap(bild);
    // Moves the picture's centre to that of the screen: 400 x 300 on 1920 x 1080 goes from (199,
    // 149) to (959, 539), so its corner lies at (760, 390).
    intro->setGeometry(bild.rect().translated(bildschirm.geometry().center() - bild.rect().center()));
    intro->show();
    return intro;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication anwendung(argc, argv);
    QApplication::setApplicationName("morvek");
    // Qt must not leave the event loop by itself when a window closes; bei_ende does that.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(symbol("morvek"));
    richte_qt_ein();
    init_basis();

    Hauptfenster fenster;
    fenster.bei_ende = [] { QApplication::exit(); };
    bei_beendigungssignal([&] { fenster.beende_ohne_fragen(); });
    bei_sitzungsende([&](bool darf_fragen) { return fenster.sitzung_endet(darf_fragen); },
                     [&] { fenster.beende_ohne_fragen(); });
    fenster.showMaximized();
    std::unique_ptr<QWidget> intro = xshow();
    // Runs once the event loop is under way. Before that, a call of QApplication::exit would have
    // no effect.
    QTimer::singleShot(0, [&] {
        Init_morvek(fenster, argc > 1 ? Pfad(argv[1]) : Pfad());
        intro.reset();
    });
    const int status = QApplication::exec();
    // The main window still exists here; it goes only when main returns.
    End_init_morvek();
    return status;
}
