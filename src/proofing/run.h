// What the runs over a document's text have in common.
#pragma once

#include "document/cursor.h"

// The paragraphs with marked text or, without a block, all of them.
struct t_absatzfolge {
    i32 erster = 1;
    i32 letzter = 1;
    int letzte_pos = 0;  // of the last character concerned in the last paragraph
};

// Also drops the block.
t_absatzfolge nimm_absatzfolge();

// Visits the paragraphs with the cursor, each on its first character, for as long as `aktion` returns true.
// The scroll thumb follows.
bool fuer_jeden_absatz(const t_absatzfolge& folge, const std::function<bool()>& aktion);

// Lays the cursor paragraph out by itself, without drawing; the cursor goes to its first character.
void formatiere_absatz();

// Marks a word of the cursor paragraph and scrolls it into view, for as long as the user is asked about it.
class GezeigtesWort {
public:
    GezeigtesWort(int erste_pos, int letzte_pos);
    ~GezeigtesWort();
    GezeigtesWort(const GezeigtesWort&) = delete;
    GezeigtesWort& operator=(const GezeigtesWort&) = delete;
};

// Puts the cursor on the first character of its paragraph and redraws the window.
void beende_lauf();
