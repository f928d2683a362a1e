/*
 * Builds the label of a marker from its paragraph's text without codes: the marker position is
 * carried over into that shorter text, moved back to the start of a word, and everything before it
 * is cut off.
 */
#include "document/markers.h"

#include "base/character_classes.h"
#include "base/characters.h"
#include "document/codes.h"
#include "document/cursor.h"

std::vector<t_marker> g_marker_table;

std::string give_text_of_marker(const t_marker& marker, std::size_t maxlaenge) {
    const std::string_view roh = marker.absatz->text();
    std::string text = text_ohne_codes(roh);
    text.pop_back();
    if (text.empty())
        return ".";

    std::size_t anfang = text_ohne_codes(roh.substr(0, zeichenposition_ab(marker.absatz, marker.pos) - 1)).size();
    // A marker on the paragraph end would lie one past the text now.
    anfang = std::min(anfang, text.size() - 1);
    while (anfang > 0 && !g_array_wortzeichen[text[anfang]])
        --anfang;
    while (anfang > 0 && g_array_wortzeichen[text[anfang - 1]])
        --anfang;

    text.erase(0, anfang);
    std::erase(text, Steuerzeichen::trennstrich);
    std::ranges::replace_if(
        text, [](char c) { return g_array_ascii_control[c]; }, '.');
    return text.substr(0, maxlaenge);
}
