// The font metrics cache. All layout measures through it and never asks a device, so lines break alike on the screen
// and on paper. Lengths are internal units (1/10800 inch), from whole twips.
#pragma once

#include <array>
#include <cstdint>
#include <deque>

class Schrift;

inline constexpr std::uint8_t c_schriftstil_fett = 1;
inline constexpr std::uint8_t c_schriftstil_kursiv = 2;

struct t_zeichenmass {
    std::int32_t links = 0;   // from the pen to the ink; negative where the ink overhangs
    std::int32_t rechts = 0;  // from the ink to the next pen position; negative where it overhangs
    std::int32_t breite = 0;  // advance
};

struct t_font_desc_entry {
    std::int32_t nummer = 0;
    std::int16_t groesse = 0;  // points
    std::uint8_t stil = 0;
    const Schrift* schrift = nullptr;  // the substitute font's when the family is not installed

    std::int32_t oberlaenge = 0;  // from the top of the character cell to the baseline
    std::int32_t hoehe = 0;
    std::int32_t mittlere_breite = 0;
    std::int32_t durchstrich_dicke = 0;
    std::int32_t durchstrich_lage = 0;  // above the baseline
    std::int32_t unterstrich_dicke = 0;
    std::int32_t unterstrich_lage = 0;  // above the baseline, so normally negative
    std::array<t_zeichenmass, 256> zeichen;  // of the character that g_map shows for each code

    // What stands for a cell end, an optional hyphen and a blank when formatting marks are shown.
    char zellenende_glyphe = 0;
    char trenn_glyphe = 0;
    char blank_glyphe = 0;

    std::int32_t breite(char c) const { return zeichen[static_cast<std::uint8_t>(c)].breite; }
};

// Entries never move. They, and their indices, hold until the next paragraph is formatted.
extern std::deque<t_font_desc_entry> G_font;

// The index in G_font; measures the font when it is new.
std::uint16_t give_font_index_and_load_evtl_data(std::int32_t nummer, int groesse, std::uint8_t stil);

// The entry for an index; an index outside the cache is an internal error that names `stelle`.
const t_font_desc_entry& font_eintrag(std::uint16_t index, int stelle = 0);

// Empties the cache when it has grown large. Only between paragraphs.
void wirf_ggf_G_font_raus();
