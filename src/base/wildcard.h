// The patterns that users type into the customer search and the document manager's filter.
#pragma once

#include <string>
#include <string_view>

bool wildcard_enthalten(std::string_view text);

// Upper case, with nothing but word characters, "?" and "*".
std::string praepariere_string_fuer_wildcard_suche(std::string_view text);

// "?" is one character and "*" any run of them. Case, blanks and punctuation do not count.
bool wildcard_string_compare(std::string_view muster, std::string_view text);

// `muster` is upper case. "A*B": B occurs, and A not behind it. "~A": A does not occur.
bool text_ist_enthalten(std::string_view muster, std::string_view text);
