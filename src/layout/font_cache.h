// The font metrics cache. All layout measures through it and never asks a device, so lines break alike on the screen
// and on paper. Lengths are internal units (1/10800 inch), from whole twips.
#pragma once

#include <array>
#include <deque>

#include "platform/integers.h"

class Schrift;

inline constexpr u8 c_schriftstil_fett = 1;
inline constexpr u8 c_schriftstil_kursiv = 2;

struct t_zeichenmass {
    i32 links = 0;   // from the pen to the ink; negative where the ink overhangs
    i32 rechts = 0;  // from the ink to the next pen position; negative where it overhangs
    i32 breite = 0;  // advance
};

struct t_font_desc_entry {
    i32 nummer = 0;
    i16 groesse = 0;  // points
    u8 stil = 0;
    const Schrift* schrift = nullptr;  // the substitute font's when the family is not installed

    i32 oberlaenge = 0;  // from the top of the character cell to the baseline
    i32 hoehe = 0;
    i32 mittlere_breite = 0;
    i32 durchstrich_dicke = 0;
    i32 durchstrich_lage = 0;  // above the baseline
    i32 unterstrich_dicke = 0;
    i32 unterstrich_lage = 0;                // above the baseline, so normally negative
    std::array<t_zeichenmass, 256> zeichen;  // of the character that g_map shows for each code

    // What stands for a cell end, an optional hyphen and a blank when formatting marks are shown.
    char zellenende_glyphe = 0;
    char trenn_glyphe = 0;
    char blank_glyphe = 0;

    i32 breite(char c) const { return zeichen[static_cast<u8>(c)].breite; }
};

// Entries never move. They, and their indices, hold until the next paragraph is formatted.
extern std::deque<t_font_desc_entry> G_font;

// The index in G_font; measures the font when it is new.
u16 give_font_index_and_load_evtl_data(i32 nummer, int groesse, u8 stil);

// The entry for an index; an index outside the cache is an internal error that names `stelle`.
const t_font_desc_entry& font_eintrag(u16 index, int stelle = 0);

// Empties the cache when it has grown large. Only between paragraphs.
void wirf_ggf_G_font_raus();
