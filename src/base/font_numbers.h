// Unique font numbers: how layouts and formatting codes name a font family. The computation is part of the file format.
#pragma once

#include <cstdint>
#include <string_view>

// The two low bytes are never ESC, so that a formatting code holding the number can be stepped over backwards.
constexpr std::int32_t berechne_unikate_nummer(std::string_view name) {
    constexpr std::uint32_t esc = 27;
    const auto byte = [name](std::size_t i) -> std::uint32_t {
        return i < name.size() ? static_cast<std::uint8_t>(name[i]) : 0;
    };
    std::uint32_t summe = (byte(0) << 16) + (byte(1) << 24);
    for (std::uint32_t i = 0; i < name.size(); ++i)
        summe += (i + 1) * byte(i);
    if ((summe & 0xFF) == esc)
        summe += 1;
    if (((summe >> 8) & 0xFF) == esc)
        summe += 0x100;
    return static_cast<std::int32_t>(summe);
}

inline constexpr std::int32_t c_times = berechne_unikate_nummer("Times New Roman");
inline constexpr std::int32_t c_helvetica = berechne_unikate_nummer("Arial");
inline constexpr std::int32_t c_courier = berechne_unikate_nummer("Courier New");
inline constexpr std::int32_t c_symbol = berechne_unikate_nummer("Symbol");
inline constexpr std::int32_t c_mathe = berechne_unikate_nummer("Zazir EZ");
inline constexpr std::int32_t c_mathe_1 = berechne_unikate_nummer("Deduz 1 IV");

// The standard families of the old file format, which are shown in c_times, c_helvetica and c_courier.
inline constexpr std::int32_t c_times_dos = berechne_unikate_nummer("Morvek Antiqua");
inline constexpr std::int32_t c_helvetica_dos = berechne_unikate_nummer("Morvek Grotesk");
inline constexpr std::int32_t c_pc8 = berechne_unikate_nummer("Morvek PC8");

// The unique number for a font number of the old file format, which counted its fonts from 1 to 131.
std::int32_t substituiere_alte_fontnummer(std::int32_t alte_nummer);
