// Asking for a document's password.
#pragma once

#include "platform/path.h"

#include <string_view>

// Asks twice for a new password of the current document; an empty one removes it.
void Passworteingabe();

// Asks until `kennwort` is typed. True if the user gave up; false at once for an empty password.
bool falsches_passwort(std::string_view kennwort, const Pfad& datei);
