// A print server of the test's own, in a folder of its own, with one queue that is the default and the program's
// printer while it runs. The queue keeps its jobs instead of printing them, so a test can count and read them.
#pragma once

#include <string>
#include <vector>

#include "platform/path.h"

class Druckserver {
public:
    static constexpr const char* c_warteschlange = "Probe";

    Druckserver();
    ~Druckserver();
    Druckserver(const Druckserver&) = delete;
    Druckserver& operator=(const Druckserver&) = delete;

    // The documents of the jobs received, in their order.
    std::vector<Pfad> auftraege() const;
    // The queue takes no more jobs.
    void verweigere();
    // The server is gone.
    void beende();

private:
    void befehl(const std::string& befehl) const;

    Pfad m_ordner;
    int m_prozess = 0;
};
