// Putting running numbers in front of the paragraphs of the block, and taking them away again.
#pragma once

#include "base/numbering.h"

enum class t_anhang { tab, blank };  // in a table cell always a blank

struct t_num_in {
    t_nummernart art = t_nummernart::dezimal;
    t_anhang anhang = t_anhang::tab;
    int startwert = 1;
    int inkrement = 1;
    bool punkt = true;
    bool einfuegen = true;  // else numbers of this form are removed
};

// Without a block, on the cursor paragraph.
void intern_nummerieren(const t_num_in& form);
