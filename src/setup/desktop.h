// Makes fonts, the document type and launchers known to the user's desktop, by the freedesktop conventions.
// Texts here are UTF-8, as the desktop's files are.
#pragma once

#include <optional>

#include "platform/path.h"

bool font_ist_vorhanden(std::string_view familie);
// Copies the font into the user's font folder and gives its path there.
std::optional<Pfad> registriere_font(const Pfad& datei);
void melde_geaenderte_fonts();

// Gives .MVK files a type of their own, which opens with that program.
void registriere_dokumenttyp(const Pfad& programm);

Pfad starter_ordner();

// One line of a desktop entry.
std::string desktop_zeile(std::string_view schluessel, std::string_view wert);
// The value of such a line; empty if the file has none.
std::string lies_desktop_wert(const Pfad& datei, std::string_view schluessel);

// A launcher that starts `programm` without a shell, whatever its path holds. More lines may follow.
std::string startertext(std::string_view name, const Pfad& programm, std::string_view symbol);

// Creates the folder too.
bool schreibe_desktop_datei(const Pfad& datei, std::string_view inhalt);
