// Documents are worked on by one operation at a time. Events that arrive while one runs (from a dialog's loop, or a
// progress dialog) must leave them alone: input is ignored, and the rest is caught up on afterwards.
#pragma once

#include <functional>

bool beschaeftigt();

// Runs what the user or the timer asked for, unless an operation is running already.
void fuehre_vorgang_aus(const std::function<void()>& vorgang);

// Installed by the main window: catches up on focus and size changes. Runs before and after each operation.
inline std::function<void()> g_abgleich;
