// The pages that pagination found, and the numbering that runs through them.
#pragma once

#include "document/area_layout.h"

#include <vector>

struct t_para;

// The running numbers of pagination and printing.
struct t_ext {
  u16 seite = 1;
  u16 fussnote = 1;
  i32 zaehler =
      100011; // main number x 100000 + sub-number, whose digits give the style

  bool operator==(const t_ext &) const = default;
};

// Takes the start values that the current area sets. `dokumentanfang` first
// moves the cursor to the first paragraph and also steps or restarts the page
// number.
void trage_startwerte_fuer_ext_ein(t_ext &ext, bool dokumentanfang);

struct t_page_info {
  t_para *absatz = nullptr; // holds the break that opens the page; null once it
                            // has been released
  t_bereichs_layout *bereich = nullptr;
  i32 absatznummer = 0;
  i16 zeile = 1; // of that break
  i16 bereichsnummer = 0;
  u16 seitennummer = 0; // as printed
  t_nummernart seitennummernstil = t_nummernart::dezimal;
  u16 fussnote = 0; // the numbering at the top of the page
  i32 zaehler = 0;

  bool operator==(const t_page_info &) const = default;
};

// The pages that fields refer to: in a header, footer or footnote those of its
// parent.
const std::vector<t_page_info> &sichtbare_seitentabelle();
