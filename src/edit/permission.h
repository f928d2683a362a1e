// Whether a command fits what is marked and where the cursor stands.
#pragma once

#include <optional>

#include "base/messages.h"
#include "edit/command.h"

// `ktest`, but also while the frame is locked: what the buttons will show when it is free again.
bool kommando_erlaubt(t_kommando kommando);

// Why the dispatcher refuses the command in the current document, if it does.
std::optional<t_meldung> verweigerungsgrund(t_kommando kommando);
