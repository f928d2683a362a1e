// The pages that pagination found, and the numbering that runs through them.
#pragma once

#include "document/area_layout.h"

#include <vector>

struct t_para;

// A counter state is main number x this + sub-number, whose digits give the style.
inline constexpr i32 c_zaehler_teiler = 100000;

// The running numbers of pagination and printing.
struct t_ext {
    u16 seite = 1;
    u16 fussnote = 1;
    i32 zaehler = 1 * c_zaehler_teiler + 11;

    bool operator==(const t_ext&) const = default;
};

// Takes the start values that the current area sets. `dokumentanfang` first
// moves the cursor to the first paragraph and also steps or restarts the page
// number.
void trage_startwerte_fuer_ext_ein(t_ext& ext, bool dokumentanfang);

// Where pagination stands between two paragraphs: all it needs to go on from there.
struct t_umbruchstand {
    t_ext ext;           // with the number of the current page, and those of the next footnote and counter
    i32 verfuegbar = 0;  // the height of a column
    i32 belegt = 0;
    int spalte = 1;
    bool trenner_offen = true;  // the column has no footnote yet

    i16 bereichsnummer = 0;
    i16 spaltenzahl = 1;
    bool querformat = false;
    bool bereich_begonnen = false;  // the next page is the area's first

    bool haengt_am_folgetext = false;  // the paragraph is kept with the next, whose height has had a say
    bool kette_aktiv = false;          // and that has been checked already for the next

    bool operator==(const t_umbruchstand&) const = default;
};

struct t_page_info {
    t_para* absatz = nullptr;  // holds the break that opens the page; null once it
                               // has been released
    t_bereichs_layout* bereich = nullptr;
    i32 absatznummer = 0;
    i16 zeile = 1;  // of that break
    i16 bereichsnummer = 0;
    u16 seitennummer = 0;  // as printed
    t_nummernart seitennummernstil = t_nummernart::dezimal;
    t_umbruchstand danach{};  // behind that paragraph, or behind its table line

    bool operator==(const t_page_info&) const = default;
};

// The pages that fields refer to: in a header, footer or footnote those of its
// parent.
const std::vector<t_page_info>& sichtbare_seitentabelle();
