// The layouts in effect at the cursor or over the block, and writing an edited
// paragraph layout back. Nothing here draws; layout/apply_layout.h has the
// forms that do.
#pragma once

#include "document/paragraph_layout.h"

#include <optional>
#include <vector>

// Complete, with both validity words clear: whoever edits it sets the bits of
// what they change.
extern t_absatz_layout g_eff;

// The last effective character layout had no attribute set by a code.
extern bool g_standard;

// Fills `g_eff`; over a block, differing components take their mixed values.
void ermittle_effektives_absatzlayout(bool ohne_block);

// From `g_state`, or merged over the block. Nothing is valid in the result.
// Sets `g_standard`.
t_zeichen_layout ermittle_effektives_zeichenlayout();

// What of `g_eff` is applied.
enum class t_layout_anwendung {
    komponenten,             // the valid components, but no indents to table cells
    komponenten_und_zellen,  // the valid components
    graphik,
    bereich,
    nebeneinander,  // `zellenzahl` and `spalte`
};

// Whether applying `g_eff` as `art` sets the indents of a paragraph of this layout. A table cell's indents are its
// column, which changes only with the table's width.
bool setzt_einzuege(t_layout_anwendung art, const t_absatz_layout& layout);

// A paragraph's indents as they stand, from the left margin; the right one stored negated.
struct t_einzuege {
    i32 links;
    i32 erste_zeile;
    i32 rechts;
    bool operator==(const t_einzuege&) const = default;
};

t_einzuege einzuege_von(const t_absatz_layout& layout);

// The indents that a paragraph with `bisher` has once `neu` is applied to it (where it takes indents): the valid ones
// of `neu`, and a first line that `einzuege_je_absatz` keeps at the paragraph's own distance from its left indent.
t_einzuege einzuege_nach(const t_absatz_layout& neu, const t_einzuege& bisher);

// Of each paragraph that applying a layout as `art` gives new indents: over a block as `einzuege_im_block`, else the
// cursor paragraph where it takes them.
std::vector<t_einzuege> einzuege_der_ziele(t_layout_anwendung art);

// Of each paragraph of the block whose indents applying `g_eff` as `art` sets, in order; nothing without a block.
std::optional<std::vector<t_einzuege>> einzuege_im_block(t_layout_anwendung art);

// Applies `g_eff` to the block or the cursor paragraph. Paragraphs that shared
// a layout share the new one.
void schreibe_effektives_absatzlayout(t_layout_anwendung art, bool nur_cursorabsatz, bool tabs_behalten = true);

// Gives the block's paragraphs, or the cursor paragraph, the base layout.
// Graphics and areas stay; with `tabellenbreite_halten` a cell stays a cell of
// the same width.
void setze_basislayout(t_absatz_layout* basis, bool tabellenbreite_halten);

// Restores `g_eff` on every way out.
class EffMerker {
public:
    EffMerker() = default;
    ~EffMerker() { g_eff = alt; }
    EffMerker(const EffMerker&) = delete;
    EffMerker& operator=(const EffMerker&) = delete;

private:
    t_absatz_layout alt = g_eff;
};
