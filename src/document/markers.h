// The places that the user has marked to come back to, in all open documents.
#pragma once

#include <string>
#include <vector>

struct t_para;

struct t_marker {
    t_para* absatz = nullptr;
    int slot = 0;
    int pos = 0;
};

inline constexpr std::size_t c_max_marker = 8;

// Oldest first. An entry goes with its paragraph.
extern std::vector<t_marker> g_marker_table;

// A short label: the text from the word at the marker on.
std::string give_text_of_marker(const t_marker& marker, std::size_t maxlaenge);
