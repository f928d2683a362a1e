// What pagination places on the pages: a paragraph or a whole table line, measured line by line. Breaks can only stand
// in the first cell of a table line and before its text, so behind them it counts as one line.
#pragma once

#include <optional>
#include <vector>

#include "document/page_table.h"
#include "document/paragraph.h"

struct t_satzzeile {
    struct t_fussnote {
        t_para* absatz;
        int pos;
    };

    int pos = 1;       // where a break in front of it goes
    i32 hoehe = 0;     // with the space before or after the paragraph
    char umbruch = 0;  // the user's page or column break, if that is what the line holds
    std::vector<t_fussnote> fussnoten;
    i32 fussnotenhoehe = 0;
};

struct t_reihe {
    std::vector<t_satzzeile> zeilen;
    i32 hoehe = 0;
    i32 abstand_vor = 0;
    bool zusammenhalten = false;
    bool mit_naechstem = false;
    bool seitenumbruch_vorher = false;
    std::optional<i32> graphik_unten;  // from the top of the paragraph
    bool graphik_in_erster_zeile = false;
};

// The paragraphs of the row that begins at the cursor.
std::vector<t_para*> absaetze_der_reihe();

// Moves the cursor to the first paragraph of the next row; false, without moving, if there is none.
bool Give_next_reihe();

// Removes the system breaks from the row at the cursor and measures it, leaving its footnotes out of account.
t_reihe miss_reihe();

// The same, after numbering its footnotes and counters on from `ext`. Nothing if a footnote cannot be opened.
std::optional<t_reihe> bereite_reihe_vor(t_ext& ext);
