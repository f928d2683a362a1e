// MAKRO.TXT, whose first macro is run in the whole program.
#include <sstream>

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include "base/files.h"
#include "edit/dispatcher.h"
#include "platform/places.h"
#include "seeds.h"
#include "support/environment.h"
#include "support/program.h"

// The bodies of the macros that come with the program.
std::vector<std::string> saat() {
    std::vector<std::string> makros;
    std::istringstream datei(dateiinhalt(quellordner() / "data/MAKRO.TXT"));
    for (std::string zeile; std::getline(datei, zeile);) {
        // A line with a key name or $ starts a new macro and is itself dropped, since the target
        // puts its own heading before the input. Lines before the first heading are skipped.
        if (zeile.starts_with("Alt+") || zeile.starts_with("Strg+") || zeile.starts_with("$"))
            makros.emplace_back();
        else if (!makros.empty())
            makros.back() += zeile + '\n';
    }
    return makros;
}

extern "C" int LLVMFuzzerTestOneInput(const u8* daten, std::size_t laenge) {
    starte_qt_ohne_bildschirm();
    static const Testumgebung umgebung;
    // A macro may open a modal dialog, which would hold up ex() with nobody there to answer it.
    // The timer still fires in the dialog's own event loop and closes the active one, at most one
    // every 10 ms.
    QTimer abbrecher;
    abbrecher.callOnTimeout([] {
        if (QWidget* fenster = QApplication::activeModalWidget())
            fenster->close();
    });
    abbrecher.start(10);

    // The heading makes the input the body of the macro called below.
    std::ignore = schreibe_datei(pfad_private() / "MAKRO.TXT", als_bytes("Alt+F1\n" + als_text({daten, laenge})));
    Programm programm;
    programm.tippe("Ein Text\n");
    g_ex.makroname = "Alt+F1";
    ex(t_kommando::makro);
    while (QApplication::activeModalWidget())
        programm.warte();
    testboxen().hole();
    return 0;
}
