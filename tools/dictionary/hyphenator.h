// Splits words into syllables by a file of Liang hyphenation patterns.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class Trennmuster {
public:
    // The text of a pattern file, in Latin-1.
    explicit Trennmuster(std::string_view datei);

    bool leer() const { return muster_.empty(); }

    // The lengths of the syllables of a word in lower case. The first and the last syllable have
    // at least two letters.
    std::vector<std::size_t> silbenlaengen(std::string_view wort) const;

private:
    struct t_knoten {
        std::vector<std::uint8_t> gewichte;  // one more than letters; empty if no pattern ends here
    };

    void nimm_auf(std::string_view muster);

    // Every beginning of a pattern is a key, so that a search can stop at the first miss.
    std::unordered_map<std::string, t_knoten> muster_;
};
