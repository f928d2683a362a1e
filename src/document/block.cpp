/*
 * Answers which paragraphs and characters are marked, from g.block and the cursor fields in `g`.
 * Defining a normal block also derives its last marked position, its ranges and its border
 * layouts, on which the queries rely. To edit a block, walk it with fuer_jeden_blockabsatz() and
 * ask markierung_im_absatz() for the range in a paragraph.
 */
#include "document/block.h"

#include "document/codes.h"
#include "document/cursor.h"

namespace {

bool liegt_in_blockspalten(const t_para* p) {
    const t_absatz_layout& layout = *p->absatzlayout;
    return layout.ist_zelle() && layout.spalte >= g.block.min_spalte && layout.spalte <= g.block.max_spalte;
}

// Compares paragraph numbers instead of walking the chain, so g.cur_absatznummer must match
// g.cur_para.
bool cursorabsatz_liegt_im_block() {
    return Block_definiert() && g.cur_absatznummer >= g.block.anfang.absatznummer &&
           g.cur_absatznummer <= g.block.ende.absatznummer;
}

}  // namespace

bool Block_definiert() {
    return g.block.definiert();
}

bool Graphik_aktiviert() {
    return g.graphik_aktiviert;
}

void ermittle_blockgrenzlayouts() {
    t_block& block = g.block;
    block.z_1 = zeichenlayout_an(block.anfang.absatz, block.anfang.pos);
    block.z_2 = zeichenlayout_an(block.ende.absatz, block.ende.pos);
    block.z_2_eff = zeichenlayout_an(block.ende.absatz, block.letzte_pos);
}

t_blockgrenze blockgrenze_am_cursor(i32 x_zoll) {
    return {g.cur_para,
            g.cur_absatznummer,
            g.cur_zeile,
            x_zoll,
            g.zeichen_pos,
            g.cur_p_static_section,
            g.cur_para->absatzlayout->spalte};
}

void gehe_zu_blockgrenze(const t_blockgrenze& grenze) {
    // The vertical position is handed on unchanged; the border's x_zoll and column are not used.
    setze_cursor({grenze.absatz, grenze.absatznummer, grenze.zeile, grenze.pos, grenze.bereich, g.absatz_y_zoll});
}

void setze_normalblock(const t_blockgrenze& anfang, const t_blockgrenze& ende) {
    // Starting from a fresh block resets the kind and the moving end. The borders are not swapped,
    // so `anfang` must already lie before `ende`.
    t_block block;
    block.anfang = anfang;
    block.ende = ende;
    block.letzte_pos = vorherige_zeichenposition(ende.absatz, ende.pos);
    block.min_x_zoll = std::min(anfang.x_zoll, ende.x_zoll);
    block.max_x_zoll = std::max(anfang.x_zoll, ende.x_zoll);
    block.min_spalte = std::min(anfang.spalte, ende.spalte);
    block.max_spalte = std::max(anfang.spalte, ende.spalte);
    g.block = block;

    ermittle_blockgrenzlayouts();
}

bool is_blockchar(int pos, i32 x_zoll, bool nur_normalblock) {
    const t_block& block = g.block;
    if (!cursorabsatz_liegt_im_block())
        return false;
    // The x range is half open: from 200 to 900, a character at 200 is marked and one at 900 is
    // not.
    if (block.blockart != t_blockart::normalblock &&
        (nur_normalblock || x_zoll < block.min_x_zoll || x_zoll >= block.max_x_zoll))
        return false;
    return (g.cur_para != block.anfang.absatz || pos >= block.anfang.pos) &&
           (g.cur_para != block.ende.absatz || pos <= block.letzte_pos);
}

bool Absatz_ist_komplett_markiert() {
    const t_block& block = g.block;
    if (!cursorabsatz_liegt_im_block() || block.blockart == t_blockart::spaltenblock || g.cur_para == block.ende.absatz)
        return false;
    // Codes may stand before the first character. If that is at position 4, a block starting at 4
    // still covers the paragraph.
    return g.cur_para != block.anfang.absatz || block.anfang.pos <= erste_zeichenposition(g.cur_para);
}

bool F_absatz_ist_tabellenblock() {
    return g.block.blockart == t_blockart::tabellenblock && cursorabsatz_liegt_im_block() &&
           liegt_in_blockspalten(g.cur_para);
}

// Stops behind `q`, so `q` itself is tested; it must not lie before `p`, or the walk runs on to
// the end of the chain.
bool nebeneinander_bis_absatz(const t_para* p, const t_para* q) {
    for (; p && p != q->naechster; p = p->naechster)
        if (p->absatzlayout->ist_zelle())
            return true;
    return false;
}

t_markierung markierung_im_absatz(const t_para* p) {
    const t_block& block = g.block;
    if (block.blockart == t_blockart::tabellenblock)
        return {erste_zeichenposition(p), p->textlaenge()};
    return {p == block.anfang.absatz ? block.anfang.pos : erste_zeichenposition(p),
            p == block.ende.absatz ? block.letzte_pos : p->textlaenge()};
}

void fuer_jeden_blockabsatz(const std::function<void(t_para*)>& aktion) {
    const t_block& block = g.block;
    const bool tabelle = block.blockart == t_blockart::tabellenblock;
    // A block from paragraph 3 to the very start of paragraph 5 has letzte_pos 0, so the walk
    // stops before 5 and visits 3 and 4.
    const t_para* dahinter = tabelle || block.letzte_pos > 0 ? block.ende.absatz->naechster : block.ende.absatz;
    // The successor is read after `aktion`, which therefore must not free the paragraph it gets.
    for (t_para* p = block.anfang.absatz; p && p != dahinter; p = p->naechster)
        if (!tabelle || liegt_in_blockspalten(p))
            aktion(p);
}
