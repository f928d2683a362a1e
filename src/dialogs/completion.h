// Completing a typed name to an entry of a sorted list.
#pragma once

#include <span>
#include <string>
#include <string_view>

// The first entry that begins with the text, entry 0 being tried last; else the last entry that does not come after the
// text; else entry 0. Case does not count. The list must not be empty.
std::size_t passender_eintrag(std::span<const std::string> eintraege, std::string_view text);
