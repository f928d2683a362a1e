// The targets of cross references. A field holds the number of an entry,
// counted from 1; the target is the text between the "V" codes of the entry's
// paragraph.
#pragma once

#include "platform/integers.h"

#include <vector>

struct t_para;

struct t_verweis {
    t_para* absatz = nullptr;
    i32 absatznummer = 0;  // when the entry was made or saved
    bool benutzt = false;
};

// The entries that fields refer to: in a header, footer or footnote those of
// its parent.
const std::vector<t_verweis>& sichtbare_verweistabelle();

// The number of the entry in use for `p`, or 0.
int suche_verweis_des_absatzes(const t_para* p);

// Enters the cursor paragraph, reusing its entry or a free one.
void trage_verweis_ein();
void entferne_verweise_auf(const t_para* p);
