// The prompt behind every failing file operation of the base library, and what is refused without it.
#pragma once

#include <functional>
#include <string>

#include "platform/path.h"

// Runs `versuch`, which gives 0 or the system's error number. A failure that may pass by itself (a disk, a network, a
// full medium) brings the retry prompt until it succeeds or the user gives up, which ends the program. One that
// repeating cannot mend (a folder, pipe or device where a file is expected, a name too long, a missing right, a
// read-only medium) is refused with a message instead, and the result is false; the program goes on.
[[nodiscard]] bool pruefe_dateizugriff(const Pfad& datei, const std::function<int()>& versuch);

// Whether the same call can only fail again, whatever the user waits for.
bool ist_bleibender_fehler(int fehler);

// " (Permission denied)": how the boxes name a system error.
std::string fehlertext(int fehler);

// While it lives, a refused file access also tells what follows from it for the user, such as that the settings are
// not kept. The innermost one is told.
class FolgeEinerAblehnung {
public:
    explicit FolgeEinerAblehnung(std::string_view folge);
    ~FolgeEinerAblehnung();
    FolgeEinerAblehnung(const FolgeEinerAblehnung&) = delete;
    FolgeEinerAblehnung& operator=(const FolgeEinerAblehnung&) = delete;

private:
    std::string_view m_vorher;
};
