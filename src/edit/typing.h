// Typing, Return, Backspace, Delete and the small corrections on the character
// at the cursor. A function that returns false has refused, told the user why,
// and changed nothing.
#pragma once

#include <cstddef>
#include <string_view>

#include "layout/show.h"

struct t_para;

inline bool g_insert = true;  // false: typing overwrites

// The two rules for anything put into the cursor paragraph; each shows its
// message when it says no.
bool absatz_hat_platz_fuer(std::size_t bytes);
bool absatz_nimmt_text_auf();  // the closing cell of a table line does not

bool do_normal_string(std::string_view text);
bool do_normal_string(char zeichen);
bool do_backspace(t_show show);
bool Do_del();
void do_return(t_show show);

// Keeps an empty paragraph at the end of the document; acts only while the
// cursor is in the last one.
void erzeuge_evtl_leeren_endabsatz(bool erzwingen);

void Def_cur_char_as_block();
void change_reference_entry(t_para* alt, t_para* neu);
void Do_toggle_case();
void Do_vertausche_zeichen();
