/*
 * Computes where a ruler marker may rest and what layout its drop produces. A drop goes through
 * lasse_los(), which first has raste_ein() round the position to the grid and hold it within
 * grenzen(), then writes it into a copy of the layout. The t_linealdaten passed in are never
 * changed, so a caller can ask for positions repeatedly during a drag. Default tab stops are
 * worked out separately from the same data.
 */
#include "app/ruler_model.h"

#include <algorithm>
#include <limits>

#include "base/arithmetic.h"
#include "base/character_classes.h"
#include "layout/line_layout.h"

namespace {

constexpr i32 c_abstand = c_mindestfreiraum_rand_zoll;

// The grid is a quarter of a centimetre, ten points or an eighth of an inch. It stays a double so
// that a fraction lost in one step does not add up along the ruler.
double rasterschritt(t_masseinheit einheit) {
    if (einheit == t_masseinheit::cm)
        return c_ein_zoll / 2.54 / 4;
    return einheit == t_masseinheit::pt ? 10.0 * c_ein_punkt : c_ein_zoll / 8.0;
}

// What a drop on the marker sets.
t_komponenten gesetzte_komponenten(t_linealmarke marke) {
    switch (marke) {
    case t_linealmarke::erste_zeile:
        return Komponente::erstzeileneinzug;
    case t_linealmarke::linker_einzug:
        return Komponente::erstzeileneinzug | Komponente::linker_einzug;
    case t_linealmarke::rechter_einzug:
        return Komponente::rechter_einzug;
    default:
        return Komponente::tabs;
    }
}

std::pair<i32, i32> grenzen_bei(const t_linealdaten& daten, const t_einzuege& einzuege, t_linealmarke marke) {
    const i32 erste = einzuege.erste_zeile;
    const i32 links = einzuege.links;
    // The paper's left edge lies at -linker_rand, and the window may begin further right; the
    // larger value wins.
    const i32 von = std::max(c_abstand - daten.linker_rand, daten.ursprung);
    const i32 bis = daten.spaltenbreite + einzuege.rechts - c_abstand;
    switch (marke) {
    case t_linealmarke::erste_zeile:
        return {von, bis};
    case t_linealmarke::linker_einzug:  // the first line moves along, and must stay inside too
        // With the left indent at 500 and the first line at 300, the left marker stops 200 short
        // of the left bound, where the first line reaches it.
        return {von + std::max(links - erste, 0), bis - std::max(erste - links, 0)};
    case t_linealmarke::rechter_einzug:
        return {std::max(erste, links) + c_abstand, daten.papierbreite - c_abstand};
    default:
        return {von, daten.papierbreite - c_abstand};
    }
}

// Over a block, the bounds hold for each paragraph that the drop changes, with its other indents as they stay; where
// none is changed, for a paragraph without indents.
std::pair<i32, i32> grenzen(const t_linealdaten& daten, t_linealmarke marke) {
    if (!daten.absaetze)
        return grenzen_bei(daten, einzuege_von(daten.layout), marke);
    if (daten.absaetze->empty())
        return grenzen_bei(daten, {}, marke);
    t_absatz_layout gezogen = daten.layout;
    gezogen.gueltig = gesetzte_komponenten(marke);
    // Starts without limits and narrows with each paragraph: 0 to 900 and 100 to 700 give 100 to
    // 700.
    std::pair alle{std::numeric_limits<i32>::min(), std::numeric_limits<i32>::max()};
    for (const t_einzuege& absatz : *daten.absaetze) {
        const auto [von, bis] = grenzen_bei(daten, einzuege_nach(gezogen, absatz), marke);
        alle = {std::max(alle.first, von), std::min(alle.second, bis)};
    }
    return alle;
}

// A removal is entered as a marker, since the stop may be an inherited one.
bool aendere_tabs(t_tabs& tabs, t_linealgriff griff, t_tab neuer, bool entfernen) {
    const bool gezogen = griff.marke == t_linealmarke::tab;
    // A full table refuses a new stop and also a move, which makes two entries; taking a stop away
    // still goes through.
    if (tabs.anzahl >= c_max_tabs && !(gezogen && entfernen))
        return false;
    if (gezogen) {
        // Copied first, because insert_tab() changes the table that griff.tab points into.
        const t_tab alter = tabs[griff.tab];
        insert_tab(t_tab_eintrag::geloescht, alter.fuellzeichen, alter.position_zoll, tabs);
        if (entfernen)
            return true;
        neuer = {neuer.position_zoll, alter.art, alter.fuellzeichen};
    }
    insert_tab(neuer.art, neuer.fuellzeichen, neuer.position_zoll, tabs);
    return true;
}

}  // namespace

bool t_linealdaten::gemischt() const {
    return layout.erstzeileneinzug_gemischt || layout.linker_einzug_gemischt || layout.rechter_einzug_gemischt ||
           layout.tabs_gemischt;
}

std::vector<i32> standardtabs(const t_linealdaten& daten, i32 ende) {
    std::vector<i32> positionen;
    // A spacing of zero would divide by zero below.
    if (daten.standardtab <= 0)
        return positionen;
    // The 1 keeps a default stop off the indent itself: with an indent of 1000 and a spacing of
    // 500, the first one is at 1500.
    i32 ab = std::max({daten.layout.erstzeileneinzug_zoll, daten.layout.linker_einzug_zoll, 0}) + 1;
    for (const t_tab& tab : daten.layout.tabs)
        if (g_array_echte_tabs[tab.art])
            ab = std::max(ab, tab.position_zoll + c_tab_mindestabstand_zoll);
    // 64 bits, so that the last addition cannot overflow when `ende` is near the 32-bit limit.
    const i64 schritt = daten.standardtab;
    for (i64 position = (ab + schritt - 1) / schritt * schritt; position < ende; position += schritt)
        positionen.push_back(static_cast<i32>(position));
    return positionen;
}

i32 raste_ein(const t_linealdaten& daten, t_linealmarke marke, i32 position) {
    const double schritt = rasterschritt(daten.einheit);
    const auto [von, bis] = grenzen(daten, marke);
    // With a step of 2.5, position 9 is 3.6 steps, rounded to 4, and so becomes 10. A bound need
    // not lie on the grid. If the bounds cross in a narrow column, the left one wins, as the outer
    // max() decides.
    return std::max(von, std::min(bis, runde(runde(position / schritt) * schritt)));
}

std::optional<t_absatz_layout> lasse_los(const t_linealdaten& daten, t_linealgriff griff, i32 position,
                                         t_tab_eintrag neue_art, bool entfernen) {
    t_absatz_layout layout = daten.layout;
    // No character attribute counts as valid in the result, just what the marker sets.
    layout.zeichen.gueltig = {};
    layout.gueltig = gesetzte_komponenten(griff.marke);
    position = raste_ein(daten, griff.marke, position);
    switch (griff.marke) {
    case t_linealmarke::erste_zeile:
        layout.erstzeileneinzug_zoll = position;
        break;
    case t_linealmarke::linker_einzug:
        layout.erstzeileneinzug_zoll += position - layout.linker_einzug_zoll;
        layout.linker_einzug_zoll = position;
        break;
    case t_linealmarke::rechter_einzug:
        // Stored relative to the column's right edge: 4800 in a column of 5000 becomes -200.
        layout.rechter_einzug_zoll = position - daten.spaltenbreite;
        break;
    default:
        if (!aendere_tabs(layout.tabs, griff, {position, neue_art}, entfernen))
            return std::nullopt;
    }
    return layout;
}
