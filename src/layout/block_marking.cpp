/*
 * Keeps the marked block in g.block while one end follows the cursor. block_fundieren sets the
 * anchor that block_definieren requires; each later call finds the fixed end again, rebuilds the
 * block from it and the cursor, and redraws the difference from a copy of the old block. Dropping
 * only the end saves the block in g.gesicherter_block, from which marking can resume.
 */
#include "layout/block_marking.h"

#include "base/messages.h"
#include "document/cursor.h"
#include "document/table_line.h"
#include "layout/graphic_frame.h"
#include "layout/redisplay.h"

#include <utility>

namespace {

// Redraws the paragraphs from one border to the other, and the rest of their table lines.
void zeige_neu(const t_blockgrenze& a, const t_blockgrenze& b) {
    // Cells are paragraphs of their own, so a border in a table column widens the range by
    // c_max_zellen on both sides to take in the whole table line.
    const i32 zugabe = a.spalte > 0 || b.spalte > 0 ? c_max_zellen : 0;
    const auto [von, bis] = std::minmax(a.absatznummer, b.absatznummer);
    format_and_show_all_visible(t_richtung::beide, std::max(1, von - zugabe), bis + zugabe);
}

bool liegt_vor(const t_blockgrenze& a, const t_blockgrenze& b) {
    return std::pair(a.absatznummer, a.pos) < std::pair(b.absatznummer, b.pos);
}

bool ist_gleich(const t_blockgrenze& a, const t_blockgrenze& b) {
    return a.absatz == b.absatz && a.pos == b.pos;
}

void zeige_aenderung(const t_block& alt) {
    const t_block& neu = g.block;
    if (!alt.definiert()) {
        zeige_neu(neu.anfang, neu.ende);
        return;
    }
    // Only in a normal block does moving one border leave the marking at the other unchanged. If
    // its end moves from paragraph 5 to 8, just 5 to 8 are redrawn; other kinds need the full span
    // of old and new block.
    const bool fortlaufend = alt.blockart == t_blockart::normalblock && neu.blockart == t_blockart::normalblock;
    if (fortlaufend && ist_gleich(alt.anfang, neu.anfang))
        zeige_neu(alt.ende, neu.ende);
    else if (fortlaufend && ist_gleich(alt.ende, neu.ende))
        zeige_neu(alt.anfang, neu.anfang);
    else
        zeige_neu(std::min(alt.anfang, neu.anfang, liegt_vor), std::max(alt.ende, neu.ende, liegt_vor));
}

// Moves a border within its table line to the start of a cell; the column it was set in is kept.
void ruecke_in_spalte(t_blockgrenze& grenze, int spalte) {
    t_para* zelle = zelle_der_zeile(grenze.absatz, spalte);
    // Must come before absatz is replaced, as it needs the old cell's column: from column 2 to
    // column 4 the paragraph number grows by 2.
    grenze.absatznummer += zelle->absatzlayout->spalte - grenze.absatz->absatzlayout->spalte;
    grenze.absatz = zelle;
    grenze.pos = erste_zeichenposition(zelle);
    grenze.zeile = 1;
}

// The border that stays while the other follows the cursor.
t_blockgrenze festes_ende() {
    // When the start is the moving end, the block's end is the fixed one. If the end has been
    // dropped, it is taken from the saved block; without that, the anchor serves.
    t_blockgrenze fest = g.block.anfang;
    if (g.block.bewegtes_ende == t_bewegtes_ende::anfang) {
        const t_block& mit_ende = Block_definiert() ? g.block : g.gesicherter_block;
        if (mit_ende.definiert())
            fest = mit_ende.ende;
    }
    // The end border of a table block stands one column behind the last marked cell, so the kept
    // column leads back to the cell it was set in.
    if (g.block.blockart == t_blockart::tabellenblock && ist_zelle(fest.absatz))
        ruecke_in_spalte(fest, fest.spalte);
    // The text may have changed since an anchor was set.
    fest.pos = zeichenposition_ab(fest.absatz, fest.pos);
    return fest;
}

void mache_zum_tabellenblock(t_blockgrenze anfang, t_blockgrenze ende) {
    // Columns are sorted apart from the lines, since the lower border may lie further left. An
    // anchor in column 3 with the cursor in column 1 of a later line marks columns 1 to 3, with
    // the end at the start of column 4.
    const auto [erste, letzte] = std::minmax({anfang.spalte, ende.spalte});
    ruecke_in_spalte(anfang, erste);
    ruecke_in_spalte(ende, letzte + 1);
    setze_normalblock(anfang, ende);
    g.block.blockart = t_blockart::tabellenblock;
}

void setze_block(const t_blockgrenze& fest, const t_blockgrenze& beweglich, t_blockart art) {
    const bool rueckwaerts = liegt_vor(beweglich, fest);
    const t_blockgrenze& anfang = rueckwaerts ? beweglich : fest;
    const t_blockgrenze& ende = rueckwaerts ? fest : beweglich;
    if (anfang.absatz != ende.absatz && ist_zelle(anfang.absatz) && ist_zelle(ende.absatz)) {
        mache_zum_tabellenblock(anfang, ende);
    } else {
        setze_normalblock(anfang, ende);
        if (art == t_blockart::spaltenblock && !nebeneinander_bis_absatz(anfang.absatz, ende.absatz))
            g.block.blockart = art;
    }
    // festes_ende relies on this at the next cursor move, because the block itself is stored in
    // text order.
    g.block.bewegtes_ende = rueckwaerts ? t_bewegtes_ende::anfang : t_bewegtes_ende::ende;
}

// A table block that has shrunk to one cell becomes the text of that cell.
void markiere_zellentext(const t_blockgrenze& zellenanfang, i32 x_zoll) {
    Give_last_char_of_para();
    g.block = {};
    g.block.anfang = zellenanfang;
    // In an empty cell the cursor is still at the start, so only the anchor remains.
    if (g.zeichen_pos != zellenanfang.pos)
        setze_normalblock(zellenanfang, blockgrenze_am_cursor(x_zoll));
}

}  // namespace

void block_fundieren(i32 x_zoll, t_show anzeige) {
    // The block is cleared before redrawing, so that the old range appears unmarked.
    const t_block alt = std::exchange(g.block, {});
    if (alt.definiert() && auf_bildschirm(anzeige))
        zeige_neu(alt.anfang, alt.ende);
    g.block.anfang = blockgrenze_am_cursor(x_zoll);
}

void block_definieren(t_show anzeige, t_blockart art, i32 x_zoll) {
    if (!g.block.anfang.absatz) {
        beep();
        return;
    }
    // The copy and the fixed end are taken before g.block changes; both the choice below and the
    // redraw depend on the old state.
    const t_block alt = g.block;
    const t_blockgrenze fest = festes_ende();
    const t_blockgrenze cursor = blockgrenze_am_cursor(x_zoll);
    if (alt.definiert() && alt.blockart == t_blockart::tabellenblock && fest.absatz == cursor.absatz)
        markiere_zellentext(fest, x_zoll);
    else if (!ist_gleich(fest, cursor))
        setze_block(fest, cursor, art);
    else if (alt.definiert())
        g.block = {.anfang = fest};  // back at the anchor: nothing is marked any more
    else
        return;

    if (!auf_bildschirm(anzeige))
        return;
    if (Block_definiert())
        zeige_aenderung(alt);
    else
        zeige_neu(alt.anfang, alt.ende);
}

void deaktiviere_evtl_block(t_show anzeige, t_blockgrenzen grenzen) {
    if (Graphik_aktiviert())
        Buttons_umschalten(false);
    const t_block alt = g.block;
    if (grenzen == t_blockgrenzen::beide) {
        g.block = {};
    } else if (alt.definiert()) {
        // festes_ende needs this copy if marking resumes with the start as the moving end.
        g.gesicherter_block = alt;
        g.block.ende.absatz = nullptr;
    }
    if (alt.definiert() && auf_bildschirm(anzeige))
        zeige_neu(alt.anfang, alt.ende);
}

i32 definiere_grenzzeichen_als_block(int von, bool erzwingen) {
    t_blockgrenze anker = blockgrenze_am_cursor();
    anker.pos = von;
    i32 y_zoll = 0;
    if (erzwingen) {
        format_and_show_para(t_show::nur_formatieren);
        anker.zeile = 1;
        while (anker.zeile < g_para_info.zeilen && zeileninfo(anker.zeile + 1).erstes_zeichen <= von)
            ++anker.zeile;
        // The cursor may stand before `von`, so the upper of the two lines counts.
        y_zoll = zeileninfo(std::min(anker.zeile, g.cur_zeile)).y;
    }
    setze_block(anker, blockgrenze_am_cursor(), t_blockart::normalblock);
    return y_zoll;
}
