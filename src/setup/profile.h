// Profile files such as WIN.INI: "[section]" lines followed by "key=value" lines. Sections and keys match without
// regard to case and blanks. Values are bytes; paths in them are UTF-8.
#pragma once

#include <optional>

#include "platform/path.h"

std::optional<std::string> lies_profil(const Pfad& datei, std::string_view abschnitt, std::string_view schluessel);

// Replaces the key's first line, or adds it; all other lines stay.
void schreibe_profil(const Pfad& datei, std::string_view abschnitt, std::string_view schluessel, std::string_view wert);

// Makes sure that SYSTEM.INI loads the driver of the 32-bit extension.
void erzeuge_eintrag_in_system_ini(const Pfad& windows_ordner, const Pfad& system_ordner);
