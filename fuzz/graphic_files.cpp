// Any bytes as a file that the graphics editor imports: a drawing, a PCX, GIF or BMP picture, or a plot.
#include "graphics/import/import.h"
#include "graphics/vector/storage.h"
#include "platform/places.h"
#include "support/environment.h"

extern "C" int LLVMFuzzerTestOneInput(const u8* daten, std::size_t laenge) {
    starte_qt_ohne_bildschirm();
    static const Testumgebung umgebung;
    ersetze_pfad_morvek(programmordner());

    Importfortschritt unsichtbar;
    const auto inhalt = importiere_grafikdatei(testdatei("grafik.dat", Bytesicht(daten, laenge)), unsichtbar);
    testboxen().hole();
    if (!inhalt)
        return 0;

    // Whatever was taken must come back from a document.
    const auto* bild = std::get_if<t_bild>(&*inhalt);
    const bool lesbar =
        bild ? lade_bmp_grafik(speichere_bmp_grafik(*bild)).has_value()
             : lade_grafik(speichere_grafik(std::get<t_importierte_objekte>(*inhalt).objekte)).unversehrt;
    if (!lesbar)
        std::abort();
    return 0;
}
