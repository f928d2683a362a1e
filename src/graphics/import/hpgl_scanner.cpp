/*
 * Cuts commands, numbers and labels off the front of a view of the plot's text, so whatever has
 * been read is gone and the text must outlive the scanner. The caller sets the course: after
 * befehl it asks for as many numbers or characters as the command takes, and the next befehl
 * passes over the rest.
 */
#include "graphics/import/hpgl_scanner.h"

#include <algorithm>
#include <charconv>

namespace {

constexpr std::string_view c_trenner = "\n\r ;";
constexpr std::string_view c_zahlzeichen = "0123456789+-.";
constexpr char c_escape = 27;
// Keeps every product of a few parameters far from overflowing.
constexpr double c_groesste_zahl = 1e9;

bool ist_buchstabe(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Only for letters; other characters above 'a' would be shifted too.
char gross(char c) {
    return c >= 'a' ? static_cast<char>(c - 'a' + 'A') : c;
}

// What is no number counts as 1.
double wert_von(std::string_view text) {
    // from_chars accepts a minus sign but no plus. It may also stop early, so the end is compared:
    // "3-4" counts as 1, not 3.
    if (text.starts_with('+'))
        text.remove_prefix(1);
    double wert = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    return fehler == std::errc() && ende == text.data() + text.size()
               ? std::clamp(wert, -c_groesste_zahl, c_groesste_zahl)
               : 1;
}

}  // namespace

void HpglScanner::ueberspringe(std::string_view zeichen) {
    // If nothing else follows, the search gives npos, and the minimum empties the rest.
    rest_.remove_prefix(std::min(rest_.find_first_not_of(zeichen), rest_.size()));
}

// ESC, a point and one character set up the plotter's port; the letter among them starts no command.
void HpglScanner::ueberspringe_geraetebefehl() {
    if (rest_.starts_with('.'))
        rest_.remove_prefix(std::min<std::size_t>(2, rest_.size()));
}

std::string HpglScanner::befehl() {
    while (const auto erstes = zeichen()) {
        if (*erstes == c_escape)
            ueberspringe_geraetebefehl();
        if (!ist_buchstabe(*erstes))
            continue;
        // Separators may stand between the two letters. In "P1PA" the first P finds no partner and
        // is dropped, and PA is returned.
        ueberspringe(c_trenner);
        if (!rest_.empty() && ist_buchstabe(rest_.front()))
            return {gross(*erstes), gross(*zeichen())};
    }
    return {};
}

std::optional<double> HpglScanner::zahl() {
    ueberspringe(c_trenner);
    const std::string_view text = rest_.substr(0, rest_.find_first_not_of(c_zahlzeichen));
    if (text.empty())
        return std::nullopt;
    rest_.remove_prefix(text.size());
    ueberspringe(" ");
    // Takes one comma only, so in "1,,2" the second comma ends the list.
    if (rest_.starts_with(','))
        rest_.remove_prefix(1);
    return wert_von(text);
}

std::optional<char> HpglScanner::zeichen() {
    if (rest_.empty())
        return std::nullopt;
    const char c = rest_.front();
    rest_.remove_prefix(1);
    return c;
}

std::string_view HpglScanner::text_bis(char abschluss) {
    const std::string_view text = rest_.substr(0, rest_.find(abschluss));
    // Without a terminator the text runs to the end, and the minimum keeps the extra 1 within
    // bounds.
    rest_.remove_prefix(std::min(text.size() + 1, rest_.size()));
    return text;
}
