// The recent files: documents that were closed lately and are not open now, newest first.
#pragma once

#include "platform/path.h"

void add_pick_liste(const Pfad& name);
void remove_pick_liste(const Pfad& name);

// Loads the document, or says that it is gone. Only one that exists but fails to load stays in the list.
void lade_aus_pick_liste(const Pfad& name);

// For the command line too. False, after a message, if there is no such file.
bool dokument_vorhanden(const Pfad& name);
bool lade_dokument(const Pfad& name);
