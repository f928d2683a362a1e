/*
 * Maintains tab lists in a fixed array of which the first `anzahl` entries count. Inserting looks
 * for the place by position and so relies on the list being sorted. Removal markers are entries
 * like the others, until `entferne_tab_zombies` cancels them in pairs.
 */
#include "document/tabs.h"

#include <cstdlib>

namespace {

bool liegt_nahe(const t_tab& tab, i32 position_zoll) {
    return std::abs(tab.position_zoll - position_zoll) < c_tab_mindestabstand_zoll;
}

bool hebt_auf(t_tab_eintrag marke, t_tab_eintrag eintrag) {
    // Relies on the order of the enum: everything up to `strich` is a real entry, the markers come
    // behind it.
    if (marke == t_tab_eintrag::geloescht)
        return eintrag <= t_tab_eintrag::strich;
    return marke == t_tab_eintrag::wiederbelebt && eintrag == t_tab_eintrag::geloescht;
}

}  // namespace

void insert_tab(t_tab_eintrag art, char fuellzeichen, i32 position_zoll, t_tabs& tabs) {
    // Finds either the stop to replace or the place to insert. With stops at 1000 and 2000, 1100
    // replaces the first, while 1150 is just far enough away and goes between them.
    t_tab* platz = std::ranges::find_if(
        tabs, [&](const t_tab& tab) { return tab.position_zoll + c_tab_mindestabstand_zoll > position_zoll; });
    if (platz == tabs.end() || !liegt_nahe(*platz, position_zoll)) {
        if (tabs.anzahl == c_max_tabs)
            return;
        // The ranges overlap, so the copy runs from the back; `anzahl` grows afterwards because
        // `end()` depends on it.
        std::copy_backward(platz, tabs.end(), tabs.end() + 1);
        ++tabs.anzahl;
    }
    *platz = {position_zoll, art, fuellzeichen};
}

void echtes_delete_tab(int index, t_tabs& tabs) {
    std::copy(tabs.begin() + index + 1, tabs.end(), tabs.begin() + index);
    --tabs.anzahl;
}

std::optional<int> tab_vorhanden(i32 position_zoll, const t_tabs& tabs) {
    for (int i = 0; i < tabs.anzahl; ++i)
        if (liegt_nahe(tabs[i], position_zoll))
            return i;
    return std::nullopt;
}

bool tab_position_vorhanden(i32 position_zoll, const t_tabs& tabs) {
    return std::ranges::find(tabs, position_zoll, &t_tab::position_zoll) != tabs.end();
}

bool tab_in_liste(const t_tab& tab, const t_tabs& tabs) {
    return std::ranges::find(tabs, tab) != tabs.end();
}

void entferne_tab_zombies(t_tabs& neu, t_tabs& alt) {
    // Runs backwards so that a deletion shifts only entries already visited.
    for (int i = neu.anzahl - 1; i >= 0; --i) {
        const std::optional<int> gegenstueck = tab_vorhanden(neu[i].position_zoll, alt);
        if (gegenstueck && hebt_auf(neu[i].art, alt[*gegenstueck].art)) {
            echtes_delete_tab(i, neu);
            echtes_delete_tab(*gegenstueck, alt);
        }
    }
}
