/*
 * Finds the list entry for typed text in two passes, first by upper-cased prefix and then by sort
 * order.
 */
#include "dialogs/completion.h"

#include "base/characters.h"

std::size_t passender_eintrag(std::span<const std::string> eintraege, std::string_view text) {
    const std::string anfang = grosschreiben(text);
    // With three entries the indexes tried are 1, 2, 0.
    for (std::size_t schritt = 1; schritt <= eintraege.size(); ++schritt) {
        const std::size_t index = schritt % eintraege.size();
        if (grosschreiben(eintraege[index]).starts_with(anfang))
            return index;
    }
    std::size_t index = eintraege.size() - 1;
    while (index > 0 && qy_strcmp(eintraege[index], text) > 0)
        --index;
    return index;
}
