// Requests to end the program that come from outside: the system's signals and the desktop session.
#pragma once

#include <functional>

class QSessionManager;

// Calls `beenden` from the event loop when the system asks the program to end, by SIGTERM, or by SIGHUP when its
// terminal goes. A second such signal ends the process at once. A signal that the program was started to ignore stays
// ignored.
void bei_beendigungssignal(std::function<void()> beenden);

// Before the desktop session ends, `sitzung_endet` is asked with whether the user may still be asked; false keeps
// the session from ending. When the session ends for good, `beenden` is called in place of closing the windows.
void bei_sitzungsende(std::function<bool(bool darf_fragen)> sitzung_endet, std::function<void()> beenden);
