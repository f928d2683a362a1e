// What a document's ruler shows, and how dragging its markers changes the paragraph layout.
// Positions are internal units from the left margin.
#pragma once

#include <optional>
#include <vector>

#include "base/units.h"
#include "document/effective_layout.h"
#include "document/paragraph_layout.h"

struct t_linealdaten {
    t_absatz_layout layout;
    // Over a block, the indents of each marked paragraph that a drop gives new ones: the markers keep to the bounds
    // of every one of them. Otherwise the bounds are those of `layout`. The document's ruler takes them when a drag
    // begins, since a long block makes them many.
    std::optional<std::vector<t_einzuege>> absaetze;
    i32 ursprung = 0;  // at the window's left edge
    i32 linker_rand = 0;
    i32 papierbreite = 0;
    i32 spaltenbreite = 0;
    i32 standardtab = 0;
    int zoom = 100;
    t_masseinheit einheit = t_masseinheit::cm;

    i32 rechter_einzug() const { return spaltenbreite + layout.rechter_einzug_zoll; }
    bool gemischt() const;
    bool operator==(const t_linealdaten&) const = default;
};

enum class t_linealmarke { skala, erste_zeile, linker_einzug, rechter_einzug, tab };

struct t_linealgriff {
    t_linealmarke marke = t_linealmarke::skala;
    int tab = 0;  // index into the layout's tab stops
};

// The default tab stops behind the last real one, up to `ende`.
std::vector<i32> standardtabs(const t_linealdaten& daten, i32 ende);

// Where a marker dragged to `position` comes to rest: on the grid of the measure unit, and within its bounds.
i32 raste_ein(const t_linealdaten& daten, t_linealmarke marke, i32 position);

// The layout after the drop, in which only the changed components are valid. A drop on the scale sets a tab stop of
// `neue_art`; `entfernen` takes the dragged one away. Nothing when there is no room for another stop.
std::optional<t_absatz_layout> lasse_los(const t_linealdaten& daten, t_linealgriff griff, i32 position,
                                         t_tab_eintrag neue_art, bool entfernen);
