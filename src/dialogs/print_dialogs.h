// The dialogs that choose the printer and what is printed on it. They change the settings of the program's printer.
#pragma once

#include <optional>

#include "layout/print_run.h"

// `dokument` names the PDF file that is proposed; `seite`, unless 0, is the only page chosen at first.
std::optional<t_druckoptionen> druckdialog(const Pfad& dokument, bool mit_auswahl, int seite);

std::optional<Pfad> waehle_druckdatei(const Pfad& vorschlag);

// Printer and paper.
bool druckereinrichtung();
