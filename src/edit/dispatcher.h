// The one way to run a command: menus, keys, mouse, bars and macros fill the
// field of `g_ex` that their command reads and call `ex`. `ktest` says
// beforehand whether it is allowed.
#pragma once

#include <string>

#include "document/codes.h"
#include "document/fields.h"
#include "document/paragraph_layout.h"
#include "edit/command.h"
#include "platform/path.h"

// The fields keep their values after the command; repeating relies on that.
struct t_kommando_argumente {
    std::string text;                        // text_einfuegen
    t_zeichen_layout zeichenlayout;          // zeichenlayout_anwenden
    t_absatz_layout absatzlayout;            // absatzlayout_anwenden, lokales_layout_kopieren
    int prozent = 0;                         // gehe_zu_prozent
    char zeichen = 0;                        // tabellenzeichen_einfuegen
    i32 font = 0;                            // its unique font number
    t_absatz_layout* basislayout = nullptr;  // basislayout_zuweisen
    t_system_tbs system_tbs{};               // feld_einfuegen, fussnote_einfuegen
    std::string makroname;                   // makro
    Pfad dateiname;                          // laden, datei_einfuegen; empty asks the user
    bool abgebrochen = false;                // result: the last command was cancelled or refused
};

inline t_kommando_argumente g_ex;

// Runs the command on the current document; a refusal is told to the user. May
// be called from inside a command, and with no document open.
void ex(t_kommando kommando);

// Types `text` at the cursor: `g_ex.text` and `text_einfuegen` in one.
void ex_text(std::string_view text);

bool ktest(t_kommando kommando);

// Brings caret, scroll thumb, bars and menu up to date. `ex` ends with it.
void Aktionen_nach_kommando();

// The wheel may have taken the cursor out of sight. What changes the text there brings its line back just far enough
// before it is drawn, so that the view moves the least.
void kehre_zum_cursor_zurueck();

// Several commands that make one step for the user, such as inserting a field and opening its dialog: while this
// lives, they leave the window where the user scrolled it, and the window follows the cursor once it ends.
class AnsichtHalten {
public:
    AnsichtHalten();
    ~AnsichtHalten();
    AnsichtHalten(const AnsichtHalten&) = delete;
    AnsichtHalten& operator=(const AnsichtHalten&) = delete;
};

// True while `ex` runs. Timers, focus and resize events must leave the
// documents alone then.
bool kommando_laeuft();

// The cursor was placed anew: the next typed character or deletion starts a new
// undo run.
inline bool g_neu_positioniert = false;
