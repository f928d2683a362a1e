// Drawing into the current document's window. For a document without one, all of this does nothing.
#pragma once

#include "platform/integers.h"

class TDC;

// While it lives, the document's TGdi draws into the window, x counted from the paper's edge and y from the window's
// top. May be nested.
class Zeichenumgebung {
public:
    Zeichenumgebung();
    ~Zeichenumgebung();
    Zeichenumgebung(const Zeichenumgebung&) = delete;
    Zeichenumgebung& operator=(const Zeichenumgebung&) = delete;

    // False without a window.
    explicit operator bool() const { return dc_ != nullptr; }

    // Clears the strip between two heights over the whole width, and keeps further drawing inside it.
    void beginne_streifen(i32 oben, i32 unten) const;

private:
    TDC* dc_ = nullptr;
    TDC* aeusserer_dc_ = nullptr;
};

void loesche_fensterbereich_zoll(i32 oben, i32 unten);

// Counts the scroll operations below.
inline i32 g_scroll_count = 0;

// Move the window's contents below y by `abstand`. The caller draws the strip that is uncovered.
void zq_scrolldown_text_zoll(i32 y, i32 abstand);
void zq_scrollup_text_zoll(i32 y, i32 abstand);

// The thumb position for paragraph n of `anzahl`.
int give_current_prozent(i32 n, i32 anzahl);
void set_evtl_scrollbutton(i32 n, i32 anzahl);
