/*
 * Writes the input to a file, opens it as a dBASE table and, if that succeeds, runs a wildcard
 * search and asks for a record's values.
 */
#include "mailmerge/dbase/table.h"
#include "seeds.h"
#include "support/environment.h"

// Two records of a name, a date and a number, the second deleted.
std::vector<std::string> saat() {
    using namespace std::string_literals;
    // The two lengths must agree with the fields below: 0x81 is 129, from 32 header bytes, 3 * 32
    // for the fields and the closing \r; 0x19 is 25, from the deletion mark and 10 + 8 + 6.
    std::string datei = "\x03\x7A\x0C\x1D\x02\0\0\0\x81\0\x19\0"s + std::string(20, '\0');
    for (const auto& [name, art, laenge, stellen] :
         {std::tuple{"NAME", 'C', 10, 0}, {"SEIT", 'D', 8, 0}, {"UMSATZ", 'N', 6, 1}}) {
        std::string feld(32, '\0');
        feld.replace(0, std::string_view(name).size(), name);
        feld[11] = art;
        feld[16] = static_cast<char>(laenge);
        feld[17] = static_cast<char>(stellen);
        datei += feld;
    }
    return {datei + "\r M\x81ller    19970102  12.5*Xaver     20011231-300.0\x1A"};
}

extern "C" int LLVMFuzzerTestOneInput(const u8* daten, std::size_t laenge) {
    starte_qt_ohne_bildschirm();
    static Testumgebung umgebung;
    const Pfad pfad = testdatei("fuzz.dbf", Bytesicht{daten, laenge});
    if (std::optional<DbfDatei> datei = DbfDatei::oeffne_dbf(pfad)) {
        // The table takes over the opened file, so datei must not be used after this.
        DbaseTabelle tabelle(std::move(*datei), pfad);
        tabelle.suche("*x?", 1, Suchrichtung::vorwaerts);
        tabelle.werte(tabelle.saetze());
    }
    return 0;
}
