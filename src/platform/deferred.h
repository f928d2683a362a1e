// For work that must not run where it arises, such as a box that layout wants to show in the middle of drawing.
#pragma once

#include <functional>

// Runs `arbeit` when the event loop next gets its turn.
void erledige_spaeter(std::function<void()> arbeit);
