/*
 * Writes and reads the fixed-width header of a formula field and finds that field from its
 * placeholder. Both directions must keep the same order: width, height, baseline, size.
 */
#include "layout/formula_header.h"

#include <algorithm>

#include "base/character_classes.h"
#include "base/strings.h"
#include "document/codes.h"

namespace {

constexpr std::size_t c_massstellen = 5;
constexpr std::size_t c_groessenstellen = 2;
constexpr std::string_view c_formelcode = "\x1b$X\x1b";

// Takes `stellen` characters off the text even if a non-digit ends the number early, so the next
// measure starts at its own place: "12x45" gives 12 and uses up all five.
i32 lies_zahl(std::string_view& text, std::size_t stellen) {
    const std::string_view ziffern = text.substr(0, stellen);
    text.remove_prefix(ziffern.size());
    i32 wert = 0;
    for (const char c : ziffern) {
        if (c < '0' || c > '9')
            break;
        wert = wert * 10 + (c - '0');
    }
    return wert;
}

}  // namespace

std::string make_formel_header(const t_formel_entry& masse) {
    std::string header;
    for (const i32 mass : {masse.breite, masse.hoehe, masse.basis})
        header += str_l(std::clamp(mass, 0, 99999), c_massstellen);
    header += str_l(std::clamp<int>(masse.groesse, 0, 99), c_groessenstellen);
    // The measures fill 3 * 5 + 2 = 17 characters; the other 16 are zeros.
    header.resize(c_formel_header_laenge, '0');
    return header;
}

t_formel_entry liefere_formel_header(std::string_view nutzlast) {
    t_formel_entry masse;
    masse.breite = lies_zahl(nutzlast, c_massstellen);
    masse.hoehe = lies_zahl(nutzlast, c_massstellen);
    masse.basis = lies_zahl(nutzlast, c_massstellen);
    masse.groesse = static_cast<i16>(lies_zahl(nutzlast, c_groessenstellen));
    return masse;
}

std::optional<t_formelfeld> lies_formelfeld(std::string_view absatztext, int position) {
    if (position < 1 || position > std::ssize(absatztext) || absatztext[position - 1] != Steuerzeichen::feld)
        return std::nullopt;
    t_code code = naechster_code(absatztext, position);
    // Other codes may stand between the placeholder and the field's code.
    while (code && !code.ist_feld())
        code = naechster_code(absatztext, code.ende());
    // Opening and closing code take 4 characters each, so 8 + 33 = 41 is the least; the tokens may
    // be empty.
    if (!code.bytes.starts_with(c_formelcode) || code.bytes.size() < 2 * c_formelcode.size() + c_formel_header_laenge)
        return std::nullopt;
    const std::string_view nutzlast =
        code.bytes.substr(c_formelcode.size(), code.bytes.size() - 2 * c_formelcode.size());
    return t_formelfeld{liefere_formel_header(nutzlast), code.pos + static_cast<int>(c_formelcode.size()),
                        nutzlast.substr(c_formel_header_laenge)};
}
