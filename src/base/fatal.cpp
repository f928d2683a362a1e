/*
 * Ends the process with a last message. Both public entry points only build their text and hand it
 * to one function, which stops painting, shows the message and exits with status 255, so control
 * does not come back to the caller.
 */
#include "base/fatal.h"

#include <cstdlib>

bool g_allow_paint = true;

namespace {

std::string_view erklaerung_von(Laufzeitfehler fehler) {
    switch (fehler) {
    case Laufzeitfehler::string_overflow:
        return "String Overflow";
    case Laufzeitfehler::halt:
        return "Halt() ausgeführt"_t;
    case Laufzeitfehler::lesefehler:
        return "Disk Read Error";
    case Laufzeitfehler::datei_noch_offen:
        return "Datei ist noch offen";
    case Laufzeitfehler::datei_nicht_offen:
        return "Datei ist nicht geöffnet"_t;
    case Laufzeitfehler::range_check:
        return "Range Check Error";
    case Laufzeitfehler::kein_speicher:
        return "Malloc-Fehler";
    }
    return "Unbekannte Fehlernummer";
}

[[noreturn]] void programm_beenden(std::string_view letzte_meldung) {
    constexpr int status = 255;
    // Cleared before the message appears, so that windows asked to repaint while it is open draw
    // nothing.
    g_allow_paint = false;
    gib_fehler_aus(letzte_meldung);
    boxen().beende_prozess(status);
    // Keeps the noreturn promise should the call above come back.
    std::abort();
}

}  // namespace

void runerror(Laufzeitfehler fehler) {
    programm_beenden("Runtime-Error " + str1(static_cast<int>(fehler)) + ":\n" + erklaerung_von(fehler));
}

void interner_fehler_(t_meldung erklaerung, i64 wert) {
    programm_beenden("Es ist ein interner Fehler (" + str1(nummer_von(erklaerung)) + ") aufgetreten.\n\n" +
                     txt(erklaerung, wert) + "\n\nDas Programm wird beendet.");
}
