// The tab stops of a paragraph layout: up to 16, sorted by position.
#pragma once

#include "platform/integers.h"

#include <algorithm>
#include <array>
#include <optional>

enum class t_tab_eintrag : u8 {
    links,
    rechts,
    zentriert,
    dezimal,
    strich,       // draws a vertical bar, does not stop a tab
    geloescht,    // hides an inherited stop at the same position
    wiederbelebt  // cancels such a removal marker
};

struct t_tab {
    i32 position_zoll = 0;  // from the left margin
    t_tab_eintrag art = t_tab_eintrag::links;
    char fuellzeichen = ' ';

    bool operator==(const t_tab&) const = default;
};

inline constexpr int c_max_tabs = 16;
inline constexpr i32 c_tab_mindestabstand_zoll = 150;

// Indices count from 0.
struct t_tabs {
    i16 anzahl = 0;
    std::array<t_tab, c_max_tabs> eintraege{};

    t_tab* begin() { return eintraege.data(); }
    t_tab* end() { return begin() + anzahl; }
    const t_tab* begin() const { return eintraege.data(); }
    const t_tab* end() const { return begin() + anzahl; }
    t_tab& operator[](int i) { return eintraege[i]; }
    const t_tab& operator[](int i) const { return eintraege[i]; }

    bool operator==(const t_tabs& andere) const { return std::equal(begin(), end(), andere.begin(), andere.end()); }
};

// Replaces a stop closer than the minimum distance; a full list takes no further one.
void insert_tab(t_tab_eintrag art, char fuellzeichen, i32 position_zoll, t_tabs& tabs);
void echtes_delete_tab(int index, t_tabs& tabs);

// The index of the first stop closer than the minimum distance.
std::optional<int> tab_vorhanden(i32 position_zoll, const t_tabs& tabs);
bool tab_position_vorhanden(i32 position_zoll, const t_tabs& tabs);
bool tab_in_liste(const t_tab& tab, const t_tabs& tabs);

// Removes from both lists each marker of `neu` together with the entry of `alt`
// that it cancels.
void entferne_tab_zombies(t_tabs& neu, t_tabs& alt);
