// Code page 1252, in which the program holds all text, and code page 850 of DOS text.
// Sources are UTF-8: a literal with other than ASCII characters is written "Grüße"_t or "ä"_c.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

// The five unassigned bytes stand for the control characters of the same number, so that no byte is lost.
inline constexpr std::array<char16_t, 32> c_cp1252_ab_128 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

inline constexpr std::array<char16_t, 128> c_cp850_ab_128 = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE,
    0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6,
    0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA,
    0x00BA, 0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502,
    0x2524, 0x00C1, 0x00C2, 0x00C0, 0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510, 0x2514,
    0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550,
    0x256C, 0x00A4, 0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x0131, 0x00CD, 0x00CE, 0x00CF, 0x2518, 0x250C,
    0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580, 0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE,
    0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD, 0x00AF, 0x00B4, 0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6,
    0x00A7, 0x00F7, 0x00B8, 0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0,
};

constexpr char16_t zu_unicode(char zeichen) {
    return zeichen >= 128 && zeichen < 160 ? c_cp1252_ab_128[zeichen - 128] : zeichen;
}

// Empty for a character that the code page lacks.
constexpr std::optional<char> von_unicode(char32_t unicode) {
    if (unicode < 128 || (unicode >= 160 && unicode < 256))
        return static_cast<char>(unicode);
    for (std::size_t i = 0; i < c_cp1252_ab_128.size(); ++i)
        if (c_cp1252_ab_128[i] == unicode)
            return static_cast<char>(128 + i);
    return std::nullopt;
}

std::string zu_utf8(std::string_view text);

// What the code page lacks becomes "?".
std::string von_utf8(std::string_view utf8);

// A UTF-8 literal in code page 1252. A character that the code page lacks does not compile.
template <std::size_t N>
struct Textliteral {
    char zeichen[N]{};
    std::size_t laenge = 0;

    consteval Textliteral(const char (&utf8)[N]) {
        for (std::size_t i = 0; i + 1 < N;) {
            char32_t unicode = utf8[i++];
            if (unicode >= 0xC0) {
                int folgebytes = unicode >= 0xE0 ? 2 : 1;
                for (unicode &= 0x3F >> folgebytes; folgebytes > 0; --folgebytes)
                    unicode = unicode << 6 | (utf8[i++] & 0x3F);
            }
            zeichen[laenge++] = von_unicode(unicode).value();
        }
    }
};

template <Textliteral literal>
constexpr std::string_view operator""_t() {
    return {literal.zeichen, literal.laenge};
}

template <Textliteral literal>
constexpr char operator""_c() {
    static_assert(literal.laenge == 1);
    return literal.zeichen[0];
}
