// Guards for work that must not be disturbed: while they live, the autosave
// timer does not save and the main frame takes no input. All of them nest.
#pragma once

// Autosave may run. Cleared through `AutosaveAus`.
inline bool g_autosave_erlaubt = true;

class AutosaveAus {
public:
    AutosaveAus() : vorher_(g_autosave_erlaubt) { g_autosave_erlaubt = false; }
    ~AutosaveAus() { g_autosave_erlaubt = vorher_; }
    AutosaveAus(const AutosaveAus&) = delete;
    AutosaveAus& operator=(const AutosaveAus&) = delete;

private:
    bool vorher_;
};

// The main frame ignores keys and mouse, and `ktest` allows nothing. Autosave
// waits as well, so a window that outlives its command (page preview, game,
// character table) just holds one of these.
class RahmenSperre {
public:
    RahmenSperre() { ++tiefe_; }
    ~RahmenSperre() { --tiefe_; }
    RahmenSperre(const RahmenSperre&) = delete;
    RahmenSperre& operator=(const RahmenSperre&) = delete;

    static bool aktiv() { return tiefe_ > 0; }

private:
    static inline int tiefe_ = 0;
};

// The bracket around an embedded editor: frame locked, autosave off; at its end
// the current document's window gets the focus back. Prefer the guard
// `Externanwendung`.
void Externanwendung_prolog();
void Externanwendung_epilog();

class Externanwendung {
public:
    Externanwendung() { Externanwendung_prolog(); }
    ~Externanwendung() { Externanwendung_epilog(); }
    Externanwendung(const Externanwendung&) = delete;
    Externanwendung& operator=(const Externanwendung&) = delete;
};
