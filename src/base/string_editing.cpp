/*
 * Edits strings in place; the loops differ in where they resume their search, and the trimming
 * relies on how erase() treats npos.
 */
#include "base/string_editing.h"

#include <algorithm>

void subst_c1_durch_c2(std::string& text, char alt, char neu) {
    std::ranges::replace(text, alt, neu);
}

void ersetze_c1_durch_c2_wenn_alles_c1(std::string& text, char alt, char neu) {
    // An empty text passes this test too and stays empty.
    if (text.find_first_not_of(alt) == std::string::npos)
        std::ranges::fill(text, neu);
}

void subst_c_durch_string(std::string& text, char alt, std::string_view neu) {
    subst_string_durch_string(text, {&alt, 1}, neu);
}

void subst_string_durch_string(std::string& text, std::string_view alt, std::string_view neu) {
    if (alt.empty())
        return;
    // Resuming behind the inserted text lets "a" become "aa" without looping for ever.
    for (std::size_t stelle = text.find(alt); stelle != std::string::npos; stelle = text.find(alt, stelle + neu.size()))
        text.replace(stelle, alt.size(), neu);
}

void loesche_teilstring(std::string& text, std::string_view teil) {
    if (teil.empty())
        return;
    // Searching from the start again finds what a deletion joins: "aabb" without "ab" becomes
    // "ab", then "".
    for (std::size_t stelle = text.find(teil); stelle != std::string::npos; stelle = text.find(teil))
        text.erase(stelle, teil.size());
}

void loesche_zeichen(std::string& text, char zeichen) {
    std::erase(text, zeichen);
}

void delete_leading_zeichen(std::string& text, char zeichen) {
    // If nothing else occurs, npos as the count empties the text.
    text.erase(0, text.find_first_not_of(zeichen));
}

void delete_closing_zeichen(std::string& text, char zeichen) {
    // If nothing else occurs, npos + 1 wraps to 0 and the whole text goes.
    text.erase(text.find_last_not_of(zeichen) + 1);
}

void entferne_schlabber(std::string& text) {
    constexpr char weicher_trennstrich = 5;
    // Blanks go before tabs, so "\t x" keeps its blank.
    delete_leading_zeichen(text, ' ');
    delete_leading_zeichen(text, '\t');
    loesche_zeichen(text, weicher_trennstrich);
    delete_closing_zeichen(text, ' ');
    delete_closing_zeichen(text, '\t');
}
