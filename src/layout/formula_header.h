// A formula field's payload is a header of 33 digits with the formula's measures, then its tokens, each followed by
// "@". Lines are laid out from the header alone.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/integers.h"

inline constexpr std::size_t c_formel_header_laenge = 33;

// Internal units.
struct t_formel_entry {
    i32 basis = 0;  // from the top to the baseline
    i32 hoehe = 0;
    i32 breite = 0;
    i16 groesse = 0;  // points
    bool operator==(const t_formel_entry&) const = default;
};

// Always 33 characters: a measure that does not fit its digits is written as the largest that does.
std::string make_formel_header(const t_formel_entry& masse);

// Missing digits, and what follows a non-digit, count as absent.
t_formel_entry liefere_formel_header(std::string_view nutzlast);

struct t_formelfeld {
    t_formel_entry masse;
    int header_position = 0;  // 1-based in the paragraph; the tokens follow 33 characters later
    std::string_view tokens;  // points into the paragraph's text
};

// The formula field whose placeholder stands at the 1-based `position` of a paragraph's text. Nothing when there is
// none, or its header is cut short.
std::optional<t_formelfeld> lies_formelfeld(std::string_view absatztext, int position);
