/*
 * Converts numbers to padded text and back, and compares and joins texts. The formatting functions
 * share fuelle_vorn for their padding. The forms of val() share lies_dezimalzahl, which parses
 * into a double, and then check the range of their own type.
 */
#include "base/strings.h"

#include <charconv>
#include <limits>

namespace {

// The min() keeps the unsigned difference from wrapping when the text is already wider than
// `breite`; such a text is returned whole.
std::string fuelle_vorn(std::string_view text, std::size_t breite, char fuellzeichen) {
    return std::string(breite - std::min(breite, text.size()), fuellzeichen).append(text);
}

// The value of a text that val() accepts; nothing if it is malformed or beyond a double.
std::optional<double> lies_dezimalzahl(std::string_view text, bool ganzzahlig) {
    // For a text of blanks alone the search gives npos, which the min() turns into its full
    // length.
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    if (text.empty())
        return std::nullopt;
    const bool negativ = text.front() == '-';
    if (negativ || text.front() == '+')
        text.remove_prefix(1);
    if (text.find_first_not_of("0123456789.") != std::string_view::npos || std::ranges::count(text, '.') > 1)
        return std::nullopt;
    const std::string_view ganzer_teil = text.substr(0, text.find('.'));
    if (ganzzahlig)
        text = ganzer_teil;
    // Stays 0 when no digit is left, as for "-" or ".", because from_chars reports an error
    // without writing a value.
    double wert = 0;
    const auto fehler = std::from_chars(text.data(), text.data() + text.size(), wert, std::chars_format::fixed).ec;
    // Out of range can mean too large or too small. A digit other than 0 before the point means
    // too large; otherwise the value is taken as 0.
    if (fehler == std::errc::result_out_of_range && ganzer_teil.find_first_not_of('0') != std::string_view::npos)
        return std::nullopt;
    return negativ ? -wert : wert;
}

}  // namespace

std::string operator+(std::string_view a, std::string_view b) {
    return std::string(a).append(b);
}

int compare_data_pp(std::string_view a, std::string_view b) {
    const auto [in_a, in_b] = std::ranges::mismatch(a, b);
    if (in_a != a.end() && in_b != b.end())
        return *in_a - *in_b;
    return (a.size() > b.size()) - (a.size() < b.size());
}

std::string str1(i64 wert) {
    return std::to_string(wert);
}

std::string str_l(i64 wert, std::size_t breite) {
    // The sign is part of the padded text: -5 in width 4 gives "00-5".
    return fuelle_vorn(str1(wert), breite, '0');
}

std::string F(std::string_view text, std::size_t breite) {
    return fuelle_vorn(text, breite, ' ');
}

std::string F(i64 wert, std::size_t breite) {
    return F(str1(wert), breite);
}

std::string F(double wert, std::size_t breite, int dezimalen) {
    // Room for the longest double: max_exponent10 + 1 digits before the point, a sign, the point
    // and the decimals.
    std::string ziffern(std::numeric_limits<double>::max_exponent10 + 3 + dezimalen, ' ');
    const char* ende =
        std::to_chars(ziffern.data(), ziffern.data() + ziffern.size(), wert, std::chars_format::fixed, dezimalen).ptr;
    return F(std::string_view(ziffern.data(), ende), breite);
}

template <typename T>
std::optional<T> val(std::string_view text) {
    constexpr double groesster = std::numeric_limits<T>::max();
    // For i16 the range is symmetric, so -32768 is refused.
    constexpr double kleinster = std::is_same_v<T, i16> ? -groesster : std::numeric_limits<T>::lowest();
    const std::optional<double> wert = lies_dezimalzahl(text, std::is_integral_v<T>);
    // This must come before the cast, which is undefined for a value that T cannot hold.
    if (!wert || *wert < kleinster || *wert > groesster)
        return std::nullopt;
    return static_cast<T>(*wert);
}

// The template is defined in this file, so other files can link only the types instantiated here.
template std::optional<i32> val(std::string_view);
template std::optional<i16> val(std::string_view);
template std::optional<u16> val(std::string_view);
template std::optional<u8> val(std::string_view);
template std::optional<double> val(std::string_view);
