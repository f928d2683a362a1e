// Facts of WB.DAT that its reader and its generator share (docs/formats/dictionaries.md).
// Words are in upper case and in code page 850.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace Wb {

inline constexpr std::size_t max_wortlaenge = 45;
inline constexpr char trennmarke = 5;
inline constexpr char joker = '\xFF';  // matches any letter in a suggestion search

inline constexpr std::size_t buchstaben = 31;
inline constexpr std::size_t kurze_silben = 127;  // these are named by their ordinal, in one byte
inline constexpr std::size_t max_eintragsgroesse = 32767;
inline constexpr std::size_t max_speichergroesse = 65535;

// Longer prefixes stand in front of the shorter ones that they begin with.
inline constexpr std::array<std::string_view, 53> vorsilben{
    "\232BER", "ZWEI", "ZU",  "ZER", "WEI",   "VOR", "VOL", "VIE", "VER",    "UN",  "UM", "TRA",  "TA",   "STR",
    "STI",     "STE",  "STA", "SPI", "SE",    "SCH", "REI", "RE",  "PR\216", "PRO", "PO", "PA",   "NACH", "NA",
    "MO",      "MIT",  "ME",  "MA",  "LEI",   "LE",  "LAN", "KON", "KO",     "KA",  "IN", "HOCH", "HER",  "GE",
    "FRE",     "ER",   "ENT", "EIN", "DURCH", "DE",  "BE",  "AUS", "AUF",    "AN",  "AB"};

}  // namespace Wb
