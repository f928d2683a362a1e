// The sequence of an installation, apart from its window.
#pragma once

#include <functional>
#include <optional>

#include "platform/file_system.h"

class Installationsanzeige {
public:
    virtual ~Installationsanzeige() = default;
    // A folder that bereite_zielordner_vor has accepted; nothing if the user cancels.
    virtual std::optional<Pfad> frage_zielordner() = 0;
    // Line 0 says what is going on, line 1 with which file.
    virtual void show_text(int zeile, std::string_view text) = 0;
    virtual void zeige_fortschritt(int erledigt, int gesamt) = 0;
};

// The system that is installed on. The defaults describe our desktop, which counts as Windows 95.
struct t_zielsystem {
    bool windows_95 = true;
    std::function<i64(const Pfad&)> freier_platz = zq_diskfree;
    std::function<void()> neustart{};  // asked for by Windows 3.x only
};

// Creates the folder with DB and TEXTE in it. If that fails, or the path is not absolute, a box says so.
bool bereite_zielordner_vor(const Pfad& ordner);

// From the disks in `quellordner`; if the program itself is there, only sets up this workstation for it.
// False if the installation was cancelled or has failed.
bool installiere(const Pfad& quellordner, Installationsanzeige& anzeige, const t_zielsystem& zielsystem = {});
