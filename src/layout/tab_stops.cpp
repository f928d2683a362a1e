/*
 * Finds the stop a tab reaches from x: the paragraph's own tabs and indents compete first, and a
 * grid of default stops takes over when none of them lies far enough right.
 */
#include "layout/tab_stops.h"

#include <algorithm>
#include <optional>

#include "base/character_classes.h"
#include "document/page_geometry.h"
#include "layout/line.h"

namespace {

std::optional<t_tab> eigener_tab_ab(i32 x) {
    const t_absatz_layout& layout = g_formatiertes_layout;
    const t_tab* tab = std::ranges::find_if(
        layout.tabs, [x](const t_tab& t) { return g_array_echte_tabs[t.art] && t.position_zoll >= x; });
    std::optional<t_tab> naechster;
    if (tab != layout.tabs.end())
        naechster = *tab;

    // The indents use places left under c_max_tabs, so with one place left only the first-line
    // indent counts. At equal positions the indent wins over the tab.
    int freie_plaetze = c_max_tabs - layout.tabs.anzahl;
    for (const i32 einzug : {layout.erstzeileneinzug_zoll, layout.linker_einzug_zoll})
        if (freie_plaetze-- > 0 && einzug >= x && (!naechster || einzug <= naechster->position_zoll))
            naechster = t_tab{.position_zoll = einzug};
    return naechster;
}

t_tab standardtab_ab(i32 x) {
    const i64 abstand = g.text_layout.standardtab > 0 ? g.text_layout.standardtab : c_standardtab_zoll;
    // Rounds up to the grid: with a spacing of 700, 1000 gives 1400, and 1400 stays.
    return {.position_zoll = static_cast<i32>((std::max(0, x) + abstand - 1) / abstand * abstand)};
}

}  // namespace

t_tab give_next_tab_ab_x(i32 x) {
    const i32 rand = linker_rand_zoll();
    t_tab tab = eigener_tab_ab(x - rand).value_or(standardtab_ab(x - rand));
    tab.position_zoll += rand;
    return tab;
}
