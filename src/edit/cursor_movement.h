// Cursor movement by character, word, line, paragraph, table row, window and
// document. Each function expects the cursor paragraph laid out and leaves it
// so; a move that cannot go on beeps.
#pragma once

enum class t_cursor_mode {
    nur_zeile = 0,   // change the line and nothing else
    interaktiv = 1,  // also take the character nearest the kept column and scroll
                     // the line into view
};

// Lays out that line of the cursor paragraph, or the nearest it has. `Do_home` or `Do_end` then puts the cursor on it.
void gehe_zu_zeile(int zeile);

// A cursor that stands on a break that is no place for it (a click, the start of a paragraph) goes behind it.
void gehe_auf_cursorstelle();

void Do_left();
void Do_right();
void Do_word_left();
void Do_word_right();
void Do_home();
void Do_end();
void do_up(t_cursor_mode modus);
void do_down(t_cursor_mode modus);
void Do_next_para();
void Do_prev_para();

void Do_top_of_screen();
void Do_bottom_of_screen();
void Do_page_up();
void Do_page_down();
void Do_top_of_file();
void Do_end_of_file();

// Scroll just far enough to bring the cursor line into the window.
void Evtl_von_oben_nachziehen();
void Evtl_von_unten_nachziehen();

// Table lines. `erzwingen` moves by rows even from the middle of a cell while a
// table block is marked.
void do_up_in_tabelle(bool erzwingen);
void do_down_in_tabelle(bool erzwingen);
void Do_home_in_tabelle();
void Do_end_in_tabelle();
void Ex_do_next_para_in_tabelle();
void Ex_do_prev_para_in_tabelle();
