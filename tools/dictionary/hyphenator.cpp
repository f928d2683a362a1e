/*
 * Matches a word against patterns held in a map that is keyed by every beginning of their letters.
 * The constructor fills the map through nimm_auf, and silbenlaengen only reads it: it collects the
 * highest weight for each gap between letters and cuts where that weight is odd.
 */
#include "hyphenator.h"

#include <algorithm>
#include <sstream>

namespace {
constexpr std::size_t min_randsilbe = 2;
}

Trennmuster::Trennmuster(std::string_view datei) {
    std::istringstream zeilen{std::string(datei)};
    bool in_mustern = false;
    for (std::string zeile; std::getline(zeilen, zeile);) {
        std::istringstream woerter{zeile.substr(0, zeile.find('%'))};
        for (std::string wort; woerter >> wort;) {
            if (wort == "\\patterns{")
                in_mustern = true;
            else if (wort == "}")
                in_mustern = false;
            else if (in_mustern)
                nimm_auf(wort);
        }
    }
}

void Trennmuster::nimm_auf(std::string_view muster) {
    std::string buchstaben;
    std::vector<std::uint8_t> gewichte{0};
    for (const char c : muster) {
        if (c >= '0' && c <= '9') {
            gewichte.back() = c - '0';
        } else {
            buchstaben += c;
            gewichte.push_back(0);
            // try_emplace leaves an existing node alone, so a pattern that begins a longer one
            // keeps its weights.
            muster_.try_emplace(buchstaben);
        }
    }
    // "a1b" is stored under "ab" with the weights 0, 1, 0: before a, between the two, after b.
    muster_[buchstaben].gewichte = std::move(gewichte);
}

std::vector<std::size_t> Trennmuster::silbenlaengen(std::string_view wort) const {
    const std::string text = '.' + std::string(wort) + '.';
    std::vector<std::uint8_t> gewichte(text.size() + 1);  // [i]: in front of text[i]
    for (std::size_t von = 0; von < text.size(); ++von) {
        std::string stueck;
        for (std::size_t bis = von; bis < text.size(); ++bis) {
            stueck += text[bis];
            const auto treffer = muster_.find(stueck);
            if (treffer == muster_.end())
                break;
            std::size_t platz = von;
            for (const std::uint8_t gewicht : treffer->second.gewichte) {
                // The highest weight wins, so an even 2 from one pattern forbids the break that a
                // 1 from another allows.
                gewichte[platz] = std::max(gewichte[platz], gewicht);
                ++platz;
            }
        }
    }

    std::vector<std::size_t> laengen;
    std::size_t anfang = 0;
    for (std::size_t pos = min_randsilbe; pos + min_randsilbe <= wort.size(); ++pos) {
        // The leading dot shifts the word by one, hence pos + 1. Words of fewer than four letters
        // never get here and stay whole.
        if (gewichte[pos + 1] % 2 == 1) {
            laengen.push_back(pos - anfang);
            anfang = pos;
        }
    }
    laengen.push_back(wort.size() - anfang);
    return laengen;
}
