// Marking the word, sentence, line or paragraph at the cursor, or the whole
// text. A refusal beeps.
#pragma once

#include "layout/show.h"

void Def_cur_word_as_block();
void Def_cur_sentence_as_block();
void Def_cur_line_as_block();
void def_cur_para_as_block(t_show anzeige);
void Def_cur_text_as_block();
