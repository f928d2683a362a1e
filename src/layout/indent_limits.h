// The limits of a paragraph's indents, and what setting one does to the others: the paragraph layout dialog's rule,
// which also holds where its result is applied again.
#pragma once

#include "document/effective_layout.h"
#include "document/paragraph_layout.h"

#include <optional>
#include <vector>

struct t_grenzen {
    i32 minimum;
    i32 maximum;
};

// The text column of the current area, and the margins beside it.
struct t_satzspiegel {
    i32 linker_rand;
    i32 breite;
    i32 rechter_rand;
};

t_satzspiegel aktueller_satzspiegel();

// Over a block, the indents of the marked paragraphs that the indents go to; nothing for a single paragraph.
using t_betroffene_absaetze = std::optional<std::vector<t_einzuege>>;

// One indent as the user sees it: the right one counts inwards, the first line's from the left indent.
// A value set over a mixed one always counts as a change. Over a block the limits hold for each paragraph in
// `absaetze` as the layout comes to it, where a mixed component stays the paragraph's own and a first line keeps its
// own distance from the left indent.
struct t_einzugsart {
    std::optional<i32> (*wert)(const t_absatz_layout&);
    t_grenzen (*grenzen)(const t_absatz_layout&, const t_betroffene_absaetze& absaetze, const t_satzspiegel&);
    void (*setze)(t_absatz_layout&, i32);
};

extern const t_einzugsart c_linker_einzug;  // takes the first line along
extern const t_einzugsart c_rechter_einzug;
extern const t_einzugsart c_erstzeileneinzug;

// Whether each indent that `layout` sets lies within these limits for every one of `absaetze` as the layout comes to
// it, with that paragraph's other indents; where there are none, for a paragraph without indents.
bool einzuege_passen(const t_absatz_layout& layout, const std::vector<t_einzuege>& absaetze,
                     const t_satzspiegel& spiegel);

// The same for the paragraphs that applying `layout` as its components now gives new indents, in the current area.
bool einzuege_passen_hier(const t_absatz_layout& layout);
