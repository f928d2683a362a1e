// Message boxes, sounds and the small progress window, as the desktop shows them. Callers use base/messages.h and
// base/progress_box.h; tests put their own Boxen in place.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "platform/integers.h"

enum class t_erwarte_fehlerantworten : u8 { ja_nein_abbruch, ok, ja_nein, ok_abbruch };
enum class t_fehlerantwort : u8 { ja, nein, abbruch, ok };

// A window without caption that says what a long operation is doing. It shows from its first zeige().
class Fortschrittsfenster {
public:
    virtual ~Fortschrittsfenster() = default;
    virtual void zeige(std::string_view text) = 0;
};

class Boxen {
public:
    virtual ~Boxen() = default;
    virtual t_fehlerantwort zeige_box(std::string_view titel, std::string_view text, t_erwarte_fehlerantworten art) = 0;
    // A box that comes by itself, not after a key or click: keys meant for the text may be on their way to it. One
    // that reaches it before it has been seen for `c_tastensperre_ms` withdraws it, and goes on to the window that had
    // the focus. Empty when withdrawn.
    virtual std::optional<t_fehlerantwort> zeige_ungebetene_box(std::string_view titel, std::string_view text,
                                                                t_erwarte_fehlerantworten art) {
        return zeige_box(titel, text, art);
    }
    virtual void piepe() = 0;
    virtual std::unique_ptr<Fortschrittsfenster> neues_fortschrittsfenster() = 0;
    // Must not return.
    virtual void beende_prozess(int status) = 0;
};

constexpr int c_tastensperre_ms = 700;
// How long the keyboard must have rested before a box may come by itself.
constexpr int c_tastenruhe_ms = 3000;

Boxen& boxen();

// Every key that the program receives counts, from `beobachte_tasten` on.
void beobachte_tasten();
bool tastatur_ruht();
// As if no key had come yet; for a new clock, whose times the old ones cannot be compared with.
void vergiss_tasten();

// Null brings the desktop's boxes back.
void ersetze_boxen(Boxen* ersatz);

// Handles all waiting events.
void KooperateYield();

// Shows the waiting cursor for as long as it lives.
class Sanduhr {
public:
    Sanduhr();
    ~Sanduhr();
    Sanduhr(const Sanduhr&) = delete;
    Sanduhr& operator=(const Sanduhr&) = delete;
};
