// The dialogs that edit parts of the configuration. They change the record only at OK; the caller applies it.
#pragma once

#include "document/config.h"

#include <span>

void konfigurationsfenster_datei(t_config& konfiguration);
void konfigurationsfenster_darstellung(t_ansicht& ansicht);
void konfigurationsfenster_optionen(t_config& konfiguration);
void floskel_definition(std::span<t_floskeleintrag> floskeln);
// Edits `g_config`. A path that passed is stored even if a later one is refused and the dialog cancelled.
void konfigurationsfenster_pfade();
