// Logical keys: one number for each key with its Shift and Ctrl variants,
// shared by every window that handles keys itself. Characters typed as text do
// not pass through them.
#pragma once

#include <cstdint>
#include <string>

class QKeyEvent;
class QString;

// clang-format off
enum class t_log_taste : std::uint8_t {
    keine = 0,
    f1 = 1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12,
    shift_f1 = 13, shift_f2, shift_f3, shift_f4, shift_f5, shift_f6,
    shift_f7, shift_f8, shift_f9, shift_f10, shift_f11, shift_f12,
    ctrl_f1 = 25, ctrl_f2, ctrl_f3, ctrl_f4, ctrl_f5, ctrl_f6,
    ctrl_f7, ctrl_f8, ctrl_f9, ctrl_f10, ctrl_f11, ctrl_f12,
    page_up = 37, page_down, up, left, down, right, del, esc, enter, backspace, home, end, insert,
    ctrl_a = 50, ctrl_b, ctrl_c, ctrl_d, ctrl_e, ctrl_f, ctrl_g, ctrl_h, ctrl_i, ctrl_j, ctrl_k, ctrl_l,
    ctrl_n = 62, ctrl_o, ctrl_m,
    ctrl_p = 65, ctrl_q, ctrl_r, ctrl_s, ctrl_t, ctrl_u, ctrl_v, ctrl_w, ctrl_x, ctrl_y, ctrl_z,
    ctrl_enter = 76, ctrl_home, ctrl_end, ctrl_page_up, ctrl_page_down,
    shift_enter = 81, shift_up, shift_left, shift_down, shift_right,
    ctrl_left = 86, ctrl_right, ctrl_up, ctrl_down,
    shift_ctrl_enter = 90, shift_ctrl_backspace, shift_tab,
    shift_end = 93, shift_page_down, shift_home, shift_page_up,
    shift_ctrl_end = 97, shift_ctrl_page_down, shift_ctrl_left, shift_ctrl_right,
    shift_ctrl_up, shift_ctrl_down, shift_ctrl_home, shift_ctrl_page_up,
    ctrl_2 = 107,
    ctrl_space = 115, ctrl_minus, ctrl_plus, tab, shift_ctrl_s, shift_ctrl_minus, shift_ctrl_space, shift_insert,
    a = 124, d, r, z,
    ctrl_raute = 128,  // "#" on a German keyboard, "/" on a US one
};
// clang-format on

// `taste` is a Qt::Key. Combinations without a meaning give `keine`.
t_log_taste konvertiere_in_logische_taste(int taste, bool shift, bool ctrl);

// The logical key of a key press; `keine` for every Alt combination. The plain
// letters A, D, R and Z have a logical key and a text: a window that takes text
// asks `getippter_text` first.
t_log_taste logische_taste(const QKeyEvent& ereignis);

// The printable characters that a key press types, in code page 1252. Empty for
// shortcuts and control keys; a character outside the code page becomes "?",
// as it does when pasted, so that the text shows where one was typed.
std::string getippter_text(const QKeyEvent& ereignis);
// The same for what an input method commits, which is how dead keys arrive.
std::string getippter_text(const QString& eingabe);
