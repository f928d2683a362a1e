// Start-up and shut-down, each one ordered list. A module that needs either adds its call in start_up.cpp.
#pragma once

#include "platform/path.h"

class Hauptfenster;

// Before there is a window: what the main window's construction needs.
void init_basis();

// Once the main window shows: the modules, and the first documents. `argument` is that of the command line, or empty.
void Init_morvek(Hauptfenster& fenster, const Pfad& argument);

// After the last document has been closed.
void End_init_morvek();

// Absolute; without an extension ".MVK", or ".mvk" if only that exists.
Pfad vervollstaendige_dateinamen(const Pfad& name);
