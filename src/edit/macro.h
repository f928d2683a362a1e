// Keyboard macros: named lists of keyword commands in MAKRO.TXT, run through
// the dispatcher.
#pragma once

#include <string>
#include <string_view>

#include "platform/keys.h"

inline bool g_makro_hat_zeichentabelle_geoeffnet = false;

// At start-up: finds the macro file and notes its code page for the rest of the
// run.
void Init_makros();

void fuehre_makro_aus(std::string_view name);

// The macro names of the keys; empty for any other key or menu id.
std::string ermittle_codestring_aus_ctrl_taste(t_log_taste taste);
std::string ermittle_codestring_aus_cm_code(int menue_id);
