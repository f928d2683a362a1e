/*
 * Keeps two lists in step while tab stops are edited: all entries, and those changed since the
 * paragraph dialog opened. Setting and deleting both end in mische_ein, where a deletion is itself
 * an entry with a marker as its kind.
 */
#include "dialogs/layouts/tab_editing.h"

#include <cstdlib>

namespace {

// More than the rounding of a position that is shown and typed again.
constexpr i32 c_fangbereich = 50;

// Turns a stop into its deletion marker and a deletion marker into its revival, at the same
// position.
t_tab marke_gegen(const t_tab& tab) {
    return {tab.position_zoll,
            tab.art == t_tab_eintrag::geloescht ? t_tab_eintrag::wiederbelebt : t_tab_eintrag::geloescht,
            tab.fuellzeichen};
}

t_tabs liste_mit(const t_tab& tab) {
    return {1, {tab}};
}

}  // namespace

void Tabbearbeitung::mische_ein(t_tabs neue) {
    // What the first call leaves in `neue` goes into both lists. The copy gives the second call
    // the full list and is used only for its effect on `tabs`.
    t_tabs kopie = neue;
    entferne_tab_zombies(neue, aenderungen);
    entferne_tab_zombies(kopie, tabs);
    for (const t_tab& tab : neue) {
        insert_tab(tab.art, tab.fuellzeichen, tab.position_zoll, tabs);
        insert_tab(tab.art, tab.fuellzeichen, tab.position_zoll, aenderungen);
    }
    geaendert = true;
}

void Tabbearbeitung::setze(const t_tab& tab) {
    // Must be found out before loesche(), which changes both lists.
    const std::optional<int> bisheriger = tab_vorhanden(tab.position_zoll, tabs);
    const bool ersetzt_aelteren = bisheriger && (tabs[*bisheriger].art == t_tab_eintrag::geloescht ||
                                                 !tab_in_liste(tabs[*bisheriger], aenderungen));
    loesche(tab.position_zoll);
    mische_ein(liste_mit(tab));
    // Deleting it later must leave a marker, or the older stop would come back.
    if (const std::optional<int> vermerk = tab_vorhanden(tab.position_zoll, aenderungen); vermerk && ersetzt_aelteren)
        echtes_delete_tab(*vermerk, aenderungen);
}

bool Tabbearbeitung::loesche(i32 position) {
    for (int i = tabs.anzahl - 1; i >= 0; --i) {
        // An entry at 5000 is hit by 4950 to 5050, but not by 4949.
        if (std::abs(tabs[i].position_zoll - position) <= c_fangbereich) {
            mische_ein(liste_mit(marke_gegen(tabs[i])));
            return true;
        }
    }
    return false;
}

void Tabbearbeitung::loesche_alle() {
    // A copy, since mische_ein changes `tabs`.
    t_tabs marken = tabs;
    for (t_tab& tab : marken)
        tab = marke_gegen({tab.position_zoll, tab.art});
    mische_ein(marken);
}

std::vector<t_tab> Tabbearbeitung::sichtbare() const {
    std::vector<t_tab> eintraege(tabs.begin(), tabs.end());
    std::erase_if(eintraege, [](const t_tab& tab) { return tab.art == t_tab_eintrag::wiederbelebt; });
    return eintraege;
}
