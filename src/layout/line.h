// What formatting leaves behind: a record for each line of the paragraph formatted last, and the characters of the
// line laid out last. The redisplay routines make these the cursor's paragraph and line before they return.
#pragma once

#include <array>
#include <vector>

#include "document/paragraph_layout.h"
#include "platform/integers.h"

inline constexpr int c_max_zeichen_pro_zeile = 300;
inline constexpr int c_max_zeilen_pro_absatz = 2048;

// One character drawn. A field has an entry for each character of its text, a filled tab for each fill character.
struct t_zeileneintrag {
    i16 index = 0;  // 1-based position in the paragraph's text
    char zeichen = 0;
    t_zeichen_layout layout;
    bool feldtext = false;  // also set for a formula
    bool im_block = false;
    i32 breite = 0;  // without character spacing; a formula's is that of its header
    i32 x = 0;       // from the left edge of the page
};

// Entries count from 1.
inline std::array<t_zeileneintrag, c_max_zeichen_pro_zeile + 1> g_zeile;

struct t_zeileninfo {
    t_zeichen_layout start_layout;
    i16 erstes_zeichen = 0;   // text position where the line starts; may be that of a code
    i16 letztes_zeichen = 0;  // text position of its last entry
    i32 y = 0;                // top within the paragraph
    i32 y_korrigiert = 0;     // the same without the rounding to screen pixels
    i16 anzahl = 0;           // entries in g_zeile
    i32 hoehe = 0;            // before line spacing
    i32 ueberhang = 0;        // how far raised characters and formulas rise above the text
    i32 oberlaenge = 0;       // the baseline lies at y + ueberhang + oberlaenge
    i32 formel_oberlaenge = 0;
    i16 fussnoten = 0;
    bool umbruchzeile = false;  // it holds a page or column break
    bool neben_graphik = false;
    // How far the line was moved down to below the graphic, since beside it its text had no room. Its space above
    // the text, as a paragraph's space before.
    i32 unter_graphik = 0;
};

// Line n is element n - 1.
inline std::vector<t_zeileninfo> g_para_info_zeilenbasis;

struct t_para_info {
    i32 hoehe = 0;  // whole pixels on the screen; for a table cell usually that of its table line
    i32 zeilen = 0;
    i32 hoehe_ungerundet = 0;  // as on paper, and always the paragraph's own
};

inline t_para_info g_para_info;

// The complete layout that the paragraph was formatted with. Unlike g_eff, nobody edits it or mixes it over a block.
inline t_absatz_layout g_formatiertes_layout;

// The record of a 1-based line; a number out of range gives the nearest line's.
t_zeileninfo& zeileninfo(int zeile);
// That of g.cur_zeile.
t_zeileninfo& aktuelle_zeileninfo();

void Free_zeilenbasis();
// After text was inserted or deleted: what the records hold behind `position` moves along.
void verschiebe_zeilenanfaenge(int position, int versatz);

bool Is_last_line_of_para();
// Whether the cursor can stand in that line: not in a break line, unless it opens the paragraph with a break that is a
// place for the cursor. Any other break that is one counts as the end of the line before it.
bool ist_cursorzeile(int zeile);
// The paragraph's first line that the cursor can stand in: the break lines that open it are passed.
int erste_cursorzeile();
// Whether the cursor line is that one, so that no line of its paragraph lies above it for the cursor.
bool in_erster_cursorzeile();
// The text position of the current line's last place for the cursor: its last entry, or the break behind it.
int letzte_cursorstelle_der_zeile();
bool Is_first_char_of_line();
bool Is_last_char_of_line();

// Where the entry after entry n of the current line starts, or the line ends; with the multi-column shift.
i32 x_next_zoll(int n);
