// Any bytes as a file that the graphics editor imports: a drawing, a PCX, GIF or BMP picture, a metafile or a plot.
#include <algorithm>
#include <iterator>

#include "graphics/import/import.h"
#include "graphics/model/container.h"
#include "graphics/vector/storage.h"
#include "platform/places.h"
#include "seeds.h"
#include "support/environment.h"

std::vector<std::string> saat() {
    // Six pixels of different colours, and two in black and white.
    const std::string farbig = "echo 'P3 3 2 255  255 0 0  0 255 0  0 0 255  9 9 9  200 100 50  0 0 0' | ";
    const std::string zweifarbig = "echo 'P1 2 1  1 0' | pnmtoplainpnm | ";
    const t_grafikobjekte zeichnung{
        {t_linien_datum{{0, 0, 500, 300}, t_strichenden::beide}},
        {t_rechteck_datum{.ecken = {100, 100, 400, 200}, .fuellfarbe = 3}},
        {t_text_datum{{10, 20, 300, 60}, {0x11223344, 12, 3}, "a\nb", 5, 6, 7}},
    };
    const auto bild = [](const std::string& befehl) { return ausgabe_von("(" + befehl + ") 2>/dev/null"); };
    const Bytes gespeichert = packe_container(speichere_grafik(zeichnung), t_zeichnungsart::grafik).value();
    std::vector<std::string> dateien{
        bild(farbig + "ppmtopcx"), bild(farbig + "ppmtopcx -8bit"), bild(zweifarbig + "ppmtopcx"),
        bild(farbig + "pamtogif"), bild(farbig + "ppmtobmp"), bild(zweifarbig + "ppmtobmp -bpp=1"),
        "IN;SP1;PU0,0;PD1000,1000,2000,0;PA500,500;CI300;LBHallo\x03;SP2;EA800,800;",
        std::string(als_text(gespeichert)),
        // A bitmap whose rows would need more bytes than 64 bits can count.
        std::string(als_text(hex("424d7e000000000000000000000000000000000030383030397e000000020000000000000000"
                                 "0000000000000000000000000000090909000000ff0000000000000000002500093a09090000"
                                 "00ff00000000000000000000003038301038ce7e5530ccd2cfc4535200000000000000000000"
                                 "00000000004200feffffef0000")))};
    std::ranges::copy(wmf_saat(), std::back_inserter(dateien));
    return dateien;
}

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
