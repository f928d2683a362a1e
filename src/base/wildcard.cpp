/*
 * Offers two separate searches. wildcard_string_compare reduces pattern and text to upper-case
 * word characters and matches the whole text, part by part if the pattern has stars.
 * text_ist_enthalten looks for plain substrings in the upper-cased text and gives "*" and "~" a
 * meaning of its own.
 */
#include "base/wildcard.h"

#include <algorithm>

#include "base/characters.h"

namespace {

bool zeichen_passt(char im_text, char im_muster) {
    return im_muster == '?' || im_muster == im_text;
}

bool vergleiche_mit_fragezeichen(std::string_view teil, std::string_view text) {
    return std::ranges::equal(text, teil, zeichen_passt);
}

// Both are prepared, and the pattern has a "*".
bool vergleiche_mit_sternen(std::string_view muster, std::string_view text) {
    const std::string_view kopf = muster.substr(0, muster.find('*'));
    const std::string_view schluss = muster.substr(muster.rfind('*') + 1);
    // The length is checked first: it keeps the substr() calls in range, and it stops "A*A" from
    // matching "A" by using one character twice.
    if (kopf.size() + schluss.size() > text.size() || !vergleiche_mit_fragezeichen(kopf, text.substr(0, kopf.size())) ||
        !vergleiche_mit_fragezeichen(schluss, text.substr(text.size() - schluss.size())))
        return false;
    text = text.substr(kopf.size(), text.size() - kopf.size() - schluss.size());
    // What remains is empty or ends in a star: "A*B*C" leaves "B*". The loop relies on this when
    // it removes a part together with its star.
    muster = muster.substr(kopf.size() + 1, muster.size() - kopf.size() - 1 - schluss.size());
    while (!muster.empty()) {
        const std::string_view teil = muster.substr(0, muster.find('*'));
        // Taking the leftmost match leaves the most text for the later parts, so no other match
        // need be tried. An empty part, as from "* *", matches at once.
        const auto treffer = std::ranges::search(text, teil, zeichen_passt);
        // A failed search gives an empty range, whose size differs from that of a part with
        // characters.
        if (treffer.size() != teil.size())
            return false;
        text = {treffer.end(), text.end()};
        muster.remove_prefix(teil.size() + 1);
    }
    return true;
}

}  // namespace

bool wildcard_enthalten(std::string_view text) {
    return text.find_first_of("?*") != std::string_view::npos;
}

std::string praepariere_string_fuer_wildcard_suche(std::string_view text) {
    std::string ergebnis;
    char voriges = 0;
    for (const char zeichen : text) {
        // Stars that follow each other directly are reduced to one.
        if (g_array_wortzeichen[zeichen] || zeichen == '?' || (zeichen == '*' && voriges != '*'))
            ergebnis += c_grossbuchstabe[zeichen];
        voriges = zeichen;
    }
    return ergebnis;
}

bool wildcard_string_compare(std::string_view muster, std::string_view text) {
    // Compared before the reduction, so identical strings match whatever they contain, two empty
    // ones included.
    if (muster == text)
        return true;
    if (muster.empty())
        return false;
    const std::string reines_muster = praepariere_string_fuer_wildcard_suche(muster);
    const std::string reiner_text = praepariere_string_fuer_wildcard_suche(text);
    return reines_muster.find('*') == std::string::npos ? vergleiche_mit_fragezeichen(reines_muster, reiner_text)
                                                        : vergleiche_mit_sternen(reines_muster, reiner_text);
}

bool text_ist_enthalten(std::string_view muster, std::string_view text) {
    const std::string gross = grosschreiben(text);
    // npos + 1 wraps to 0, so a missing word sorts before any that is found.
    const auto position = [&](std::string_view wort) { return gross.find(wort) + 1; };  // 0: not found
    if (const std::size_t stern = muster.find('*'); stern != std::string_view::npos) {
        const std::string_view vorn = muster.substr(0, stern);
        const std::string_view hinten = muster.substr(stern + 1);
        if (vorn.empty() || hinten.empty())
            return position(vorn.empty() ? hinten : vorn) != 0;
        // These are first occurrences. A missing A is 0 and passes if B is found; a missing B is 0
        // and fails, as nothing is less.
        return position(vorn) < position(hinten);
    }
    // "~" counts only in a pattern without a star.
    return muster.starts_with('~') ? position(muster.substr(1)) == 0 : position(muster) != 0;
}
