// Moving the cursor of the current document by paragraphs and characters, and
// coming back to a place. The steps skip codes and fields and do not check for
// the ends. Steps by lines: layout/line.h.
#pragma once

#include "document/document.h"

// These move the paragraph, its number and the current area; `zeichen_pos`
// stays.
void Give_first_para();
void Give_last_para();
void Give_next_para();
void Give_prev_para();
inline bool Is_first_para() {
    return g.cur_para == g.erster_absatz;
}
inline bool Is_last_para() {
    return g.cur_para == g.letzter_absatz;
}

// These end on the paragraph's first character.
void give_absatz_am_schnellsten(i32 nummer);
void liefere_absatz_und_exakte_nummer(const t_para* p);

i32 give_current_absatznummer(int prozent);

// Finds the area of the cursor paragraph anew; returns the paragraph that
// starts it.
t_para* ermittle_cur_p_section();
// `*g.cur_p_static_section`, found anew if it has been released.
t_bereichs_layout& aktueller_bereich();

// The position of the character behind or before the one at `pos`; position 0
// lies before the first.
int naechste_zeichenposition(const t_para* p, int pos);
int vorherige_zeichenposition(const t_para* p, int pos);
inline int erste_zeichenposition(const t_para* p) {
    return naechste_zeichenposition(p, 0);
}

inline void Give_first_char_of_para() {
    g.zeichen_pos = erste_zeichenposition(g.cur_para);
}
inline void Give_last_char_of_para() {
    g.zeichen_pos = g.cur_para->textlaenge();
}
inline void Give_next_char_of_para() {
    g.zeichen_pos = naechste_zeichenposition(g.cur_para, g.zeichen_pos);
}
inline void Give_prev_char_of_para() {
    g.zeichen_pos = vorherige_zeichenposition(g.cur_para, g.zeichen_pos);
}
inline char Current_char() {
    return g.cur_para->zeichen(g.zeichen_pos);
}
inline bool Is_first_char_of_para() {
    return g.zeichen_pos == erste_zeichenposition(g.cur_para);
}
inline bool Is_last_char_of_para() {
    return g.zeichen_pos == g.cur_para->textlaenge();
}
inline bool Is_first_line_of_para() {
    return g.cur_zeile == 1;
}

// The characters of the cursor paragraph, its end included.
int Anzahl_reale_zeichen();

// The breaks that pagination writes, and a break at the start of a paragraph or line, are no places for the cursor:
// they form lines of their own, and what is typed in front of them would stand on the line or page before. A break
// that the user put behind text stays one, as the end of that text's line. So does the user's break that opens a
// paragraph with no line in front of it on the page before (the document's first, say): its line is the only place
// there, and what is typed in front of it stands in that line.
bool ist_cursorstelle(const t_para* p, int pos);
// The first place for the cursor at or behind the character position `pos`.
int cursorstelle_ab(const t_para* p, int pos);
// The place for the cursor in front of `pos`, passing what is none; 0 when there is none in the paragraph.
int vorherige_cursorstelle(const t_para* p, int pos);
// What stands in front of the cursor at `pos`, pagination's breaks passed; the paragraph end at the paragraph's start.
char zeichen_vor_cursorstelle(const t_para* p, int pos);

// The first character position at or behind `pos`, which may lie anywhere; at most the paragraph's end.
int zeichenposition_ab(const t_para* p, int pos);
inline int liefere_pos_ohne_steuerzeichen(int pos) {
    return zeichenposition_ab(g.cur_para, pos);
}

struct t_cursor {
    t_para* absatz = nullptr;
    i32 absatznummer = 0;
    int zeile = 0;
    int zeichen_pos = 0;
    t_bereichs_layout* bereich = nullptr;
    i32 absatz_y_zoll = 0;
};

t_cursor liefere_cursor();
void setze_cursor(const t_cursor& cursor);

// Puts the cursor back on every way out. Its paragraph must outlive the guard.
class CursorMerker {
public:
    CursorMerker() = default;
    ~CursorMerker() { setze_cursor(alt); }
    CursorMerker(const CursorMerker&) = delete;
    CursorMerker& operator=(const CursorMerker&) = delete;

private:
    t_cursor alt = liefere_cursor();
};
