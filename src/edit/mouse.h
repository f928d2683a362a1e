// The mouse in a document window: placing the cursor, marking blocks, and dragging the activated graphic.
// Points are window pixels.
#pragma once

#include <optional>

#include "platform/drawing.h"
#include "platform/integers.h"

struct t_mausereignis {
    Punkt punkt;
    bool shift = false;
    bool ctrl = false;
};

struct t_klickort {
    i32 x_zoll = 0;        // of the character reached; behind the line's end, of the point itself
    bool im_rand = false;  // left of the line
};

enum class t_klickart {
    nur_cursor,
    einfach,  // also activates a graphic under the point
    doppelt,  // likewise, and takes the character under the point instead of the nearest gap
};

// Takes the cursor to the point, and scrolls its line into the window.
t_klickort do_position_klicken(Punkt punkt, t_klickart art);

class Maus {
public:
    void linke_taste(const t_mausereignis& ereignis);
    void rechte_taste(const t_mausereignis& ereignis);
    void doppelklick(const t_mausereignis& ereignis);
    void bewegt(const t_mausereignis& ereignis);
    void losgelassen();

    bool gedrueckt() const { return zustand_ != Zustand::frei; }
    bool markiert() const { return zustand_ == Zustand::markieren_links || zustand_ == Zustand::markieren_rechts; }

private:
    enum class Zustand { frei, gedrueckt, markieren_links, markieren_rechts, graphik_strecken, graphik_schieben };

    void greife_graphik(Punkt punkt);
    void markiere_bis(const t_mausereignis& ereignis);

    Zustand zustand_ = Zustand::frei;
    int griff_ = 0;
    Punkt letzter_punkt_;
    bool graphik_gezogen_ = false;
};
