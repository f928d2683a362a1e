// Drawing into the current document's window. For a document without one, all of this does nothing.
#pragma once

#include "platform/integers.h"

class TDC;

// The strip of the window between two heights. It is cleared, and while the object lives the document's TGdi draws
// into it alone, x counted from the paper's edge and y from the strip's top.
class Fensterstreifen {
public:
    Fensterstreifen(i32 oben, i32 unten);
    ~Fensterstreifen();
    Fensterstreifen(const Fensterstreifen&) = delete;
    Fensterstreifen& operator=(const Fensterstreifen&) = delete;

    // False when nothing of it can be seen: then nothing must be drawn.
    explicit operator bool() const { return dc_ != nullptr; }

private:
    TDC* dc_ = nullptr;
};

// Whether some of the strip between two heights is in the window.
bool ist_im_fenster(i32 oben, i32 unten);
// The window's right edge, from the paper's left edge.
i32 rechter_fensterrand_zoll();

void loesche_fensterbereich_zoll(i32 oben, i32 unten);

// Move the window's contents below y by `abstand`. The caller draws the strip that is uncovered.
void zq_scrolldown_text_zoll(i32 y, i32 abstand);
void zq_scrollup_text_zoll(i32 y, i32 abstand);

// The thumb position for paragraph n of `anzahl`.
int give_current_prozent(i32 n, i32 anzahl);
void set_evtl_scrollbutton(i32 n, i32 anzahl);
