// What stands behind each menu item, accelerator and bar button: its texts, its icon, and the
// command that enables and runs it.
#pragma once

#include <span>

#include "app/menu_id.h"
#include "edit/command.h"

// Texts are UTF-8.
struct t_menuepunkt {
    t_menue_id id;
    t_kommando kommando;  // `keines`: always enabled
    const char* text;
    const char* hinweis = "";  // for the status line
    const char* symbol = nullptr;
};

std::span<const t_menuepunkt> alle_menuepunkte();
const t_menuepunkt& menuepunkt(t_menue_id id);
