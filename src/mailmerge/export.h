// Writing records into a data file, for the address manager and the dBase browser. The lines come with their ends.
#pragma once

#include "mailmerge/customers/customer.h"
#include "platform/path.h"

#include <functional>

class Exportdatei {
public:
    // Asks for the file unless it has one already. False if the user cancels or is told that there is no room.
    bool bereite_vor(i64 platzbedarf);
    // The first of these asks whether to overwrite or append to an existing file; later ones append. Both report.
    void schreibe_satz(std::string_view kopfzeile, std::string_view zeile);
    void schreibe_gruppe(std::string_view kopfzeile, const std::function<std::optional<std::string>()>& naechste_zeile);

private:
    i64 freier_platz() const;
    bool schreibe(std::string_view kopfzeile, std::string_view zeilen);

    Pfad m_datei;
    bool m_begonnen = false;
};

// In the DOS code page.
std::string liefere_kopfzeile();
std::string liefere_kundenzeile(const t_kundenstamm& kunde);
