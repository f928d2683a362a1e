/*
 * Shifts the entries of a filled line to the right or spreads them over its gaps. richte_zeile_aus
 * splits the line in three: what goes up to the last tab before the text stays put, the text
 * behind it is aligned, and trailing blanks and tabs follow that text's last character.
 */
#include "layout/line_alignment.h"

#include <algorithm>

#include "base/character_classes.h"

namespace {

using Eintraege = std::span<t_zeileneintrag>;

void verschiebe(Eintraege eintraege, i32 versatz) {
    for (t_zeileneintrag& eintrag : eintraege)
        eintrag.x += versatz;
}

bool ist_dehnbar(const t_zeileneintrag& eintrag) {
    return eintrag.zeichen == ' ' || eintrag.zeichen == Steuerzeichen::verborgener_text;
}

// The later gaps get the remainders.
void dehne_luecken(Eintraege eintraege, i32 freiraum) {
    // Each gap takes its share of what is still free, so rounding loses nothing: 10 units over
    // three gaps become 3, 3 and 4. A gap moves only the entries behind it.
    auto luecken = static_cast<i32>(std::ranges::count_if(eintraege, ist_dehnbar));
    i32 vergeben = 0;
    for (t_zeileneintrag& eintrag : eintraege) {
        eintrag.x += vergeben;
        if (ist_dehnbar(eintrag))
            vergeben += (freiraum - vergeben) / luecken--;
    }
}

void format(Eintraege eintraege, i32 rechts, t_formatierung ausrichtung) {
    // Needs at least one entry. A line that runs past the right edge has no free space and stays
    // where it is.
    const i32 freiraum = std::max(0, rechts + 1 - (eintraege.back().x + eintraege.back().breite));
    if (ausrichtung == t_formatierung::rechts)
        verschiebe(eintraege, freiraum);
    else if (ausrichtung == t_formatierung::zentriert)
        verschiebe(eintraege, freiraum / 2);
    else
        dehne_luecken(eintraege, freiraum);
}

// The tab itself, or one of the fill characters that follow it under the same text position.
bool gehoert_zu_tab(Eintraege zeile, std::size_t i) {
    return zeile[i].zeichen == Steuerzeichen::tab ||
           (i > 0 && !zeile[i].feldtext && zeile[i - 1].index == zeile[i].index);
}

}  // namespace

void richte_zeile_aus(Eintraege zeile, i32 rechts, t_formatierung ausrichtung, bool letzte_zeile) {
    using F = t_formatierung;
    // Justified text leaves the paragraph's last line as it was filled, while austreibend
    // stretches that one too.
    if (!IN_(ausrichtung, F::rechts, F::zentriert, F::austreibend) && (ausrichtung != F::blocksatz || letzte_zeile))
        return;

    std::size_t ende = zeile.size();
    while (ende > 0 && (g_array_extensionszeichen[zeile[ende - 1].zeichen] || gehoert_zu_tab(zeile, ende - 1)))
        --ende;
    // A line with no text in front of its trailing characters is aligned as a whole.
    if (ende == 0) {
        format(zeile, rechts, ausrichtung);
        return;
    }
    std::size_t anfang = ende;
    while (anfang > 0 && !gehoert_zu_tab(zeile, anfang - 1))
        --anfang;

    const i32 vorher = zeile[ende - 1].x;
    format(zeile.subspan(anfang, ende - anfang), rechts, ausrichtung);
    verschiebe(zeile.subspan(ende), zeile[ende - 1].x - vorher);
}
