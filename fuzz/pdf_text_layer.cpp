/*
 * Passes any bytes, taken as a PDF file, to mit_symbolzeichen. The seed is a real page from the
 * program's own printing code, so that mutations start from a valid file with the fonts concerned.
 */
#include "platform/pdf_text_layer.h"

#include "platform/canvas.h"
#include "platform/fonts.h"
#include "platform/printer.h"
#include "seeds.h"
#include "support/environment.h"

// A page printed to a PDF file in the symbol font, the two formula fonts and a text font.
std::vector<std::string> saat() {
    starte_qt_ohne_bildschirm();
    static Testumgebung umgebung;
    const Pfad datei = testordner() / "saat.pdf";
    {
        // The job and the printer live in this inner block, so both are destroyed before the file
        // is read back.
        Drucker drucker;
        drucker.setze_datei(datei);
        Druckauftrag auftrag(drucker, "Saat", false);
        TDC& seite = *auftrag.beginne_seite();
        double y = 1440;
        // y is advanced before each line is placed, so the four lines stand at 2160, 2880, 3600
        // and 4320.
        for (const std::string_view familie : {"Symbol", "Zazir EZ", "Deduz 1 IV", "Arial"})
            seite.text({1440, y += 720}, "apw\xF2 = 2 ABC \xB0\xD0\xE9",
                       {&Schrift::hole(familie, false, false), 240, c_schwarz, 0});
        auftrag.beende();
    }
    return {dateiinhalt(datei)};
}

extern "C" int LLVMFuzzerTestOneInput(const u8* daten, std::size_t laenge) {
    starte_qt_ohne_bildschirm();
    static Testumgebung umgebung;
    mit_symbolzeichen(QByteArray(reinterpret_cast<const char*>(daten), static_cast<qsizetype>(laenge)));
    return 0;
}
