// Text is std::string or std::string_view in code page 1252. This header adds the strings of fixed capacity that
// stored records hold, and the conversions between numbers and text, which never depend on the locale.
#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <optional>
#include <string>
#include <string_view>

#include "platform/code_page.h"
#include "platform/integers.h"

// At most N characters; assigning more keeps the first N. It is stored as a length byte and N bytes.
template <std::size_t N>
class string_N {
    static_assert(N <= 255);

public:
    static constexpr std::size_t kapazitaet = N;

    constexpr string_N() = default;

    template <std::convertible_to<std::string_view> Text>
    constexpr string_N(const Text& text) {
        const std::string_view sicht = text;
        m_laenge = static_cast<u8>(std::min(sicht.size(), N));
        std::copy_n(sicht.begin(), m_laenge, m_zeichen.begin());
    }

    constexpr operator std::string_view() const { return view(); }
    constexpr std::string_view view() const { return {m_zeichen.data(), m_laenge}; }
    std::string str() const { return std::string(view()); }

    constexpr std::size_t size() const { return m_laenge; }
    constexpr bool empty() const { return m_laenge == 0; }
    constexpr char operator[](std::size_t index) const { return m_zeichen[index]; }
    constexpr const char* begin() const { return m_zeichen.data(); }
    constexpr const char* end() const { return m_zeichen.data() + m_laenge; }

    constexpr bool operator==(const string_N& anderer) const { return view() == anderer.view(); }

    template <std::convertible_to<std::string_view> Text>
    constexpr bool operator==(const Text& text) const {
        return view() == std::string_view(text);
    }

private:
    u8 m_laenge = 0;
    std::array<char, N> m_zeichen{};
};

using string_ = string_N<255>;
using string_2 = string_N<2>;
using string_3 = string_N<3>;
using string_4 = string_N<4>;
using string_6 = string_N<6>;
using string_7 = string_N<7>;
using string_8 = string_N<8>;
using string_9 = string_N<9>;
using string_10 = string_N<10>;
using string_11 = string_N<11>;
using string_13 = string_N<13>;
using string_14 = string_N<14>;
using string_16 = string_N<16>;
using string_18 = string_N<18>;
using string_20 = string_N<20>;
using string_28 = string_N<28>;
using string_30 = string_N<30>;
using string_32 = string_N<32>;
using string_45 = string_N<45>;
using string_64 = string_N<64>;
using string_79 = string_N<79>;

// Joins any two kinds of text, which the standard library does only for std::string.
std::string operator+(std::string_view a, std::string_view b);

template <std::same_as<char> Zeichen>
std::string operator+(std::string_view text, Zeichen zeichen) {
    return text + std::string_view(&zeichen, 1);
}

// The difference of the first bytes that differ, else -1, 0 or 1 by length.
int compare_data_pp(std::string_view a, std::string_view b);

std::string str1(i64 wert);
// With zeros in front, even of a minus sign.
std::string str_l(i64 wert, std::size_t breite);

// Right-aligned in at least `breite` characters.
std::string F(std::string_view text, std::size_t breite);
std::string F(i64 wert, std::size_t breite);
std::string F(double wert, std::size_t breite, int dezimalen);

// Reads leading blanks, a sign, digits and at most one point; anything else, or a value beyond T, gives nothing.
// A lone sign is 0, and the integer forms ignore what follows the point. T is i32, i16, u16, u8 or double.
template <typename T>
std::optional<T> val(std::string_view text);
