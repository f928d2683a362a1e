/*
 * Sets cell widths by way of the cells' indents. Left indents count from the left edge of the text
 * column, the right one from its right edge, so it is negative for a cell that ends further in.
 * Adding the column width to it turns it into a position that can be compared with left indents.
 * Even spreading goes through verteile_gleichmaessig, while Richte_tabellenzeile_aus fits the two
 * neighbours to the cursor's cell.
 */
#include "edit/table_widths.h"

#include <span>
#include <utility>

#include "base/messages.h"
#include "document/document.h"
#include "document/table_line.h"
#include "edit/table_blocks.h"
#include "layout/redisplay.h"
#include "layout/table_cells.h"

namespace {

// Divides the room from the first cell's left edge to the last one's right edge evenly.
void verteile_gleichmaessig(std::span<t_para* const> zellen, i32 links, i32 rechts) {
    const i32 anzahl = static_cast<i32>(zellen.size());
    // Happens when only the closing cell is left of a line; the division below must not see a 0.
    if (anzahl == 0)
        return;
    // One gap is added because n cells have only n - 1 gaps between them. With a width of 1000, a
    // gap of 20 and 3 cells, the step is 340 and the cells run from 0 to 320, 340 to 660 and 680
    // to 1000. As the edges are counted from both sides, the outer ones are exact and a remainder
    // of the division comes off the gaps.
    const i32 teilung = (Ermittle_spaltenbreite_zoll() + rechts - links + c_zellenabstand_zoll) / anzahl;
    for (i32 i = 0; i < anzahl; ++i)
        setze_einzuege_einer_zelle(zellen[i],
                                   {links + teilung * i, links + teilung * i, rechts - teilung * (anzahl - 1 - i)});
}

void symmetriere_zellen(std::span<t_para* const> zellen) {
    // The outer edges stay in place; a first-line indent that differs from the left one is lost.
    if (zellen.size() > 1)
        verteile_gleichmaessig(zellen, lies_einzuege_einer_zelle(zellen.front()).kleinster_linker(),
                               lies_einzuege_einer_zelle(zellen.back()).rechts);
}

// Gives the left neighbour the room up to `einzuege`, which give way where it would become too narrow.
void richte_linken_nachbarn_aus(t_para* nachbar, t_tabelleneinzuege_entry& einzuege) {
    t_tabelleneinzuege_entry links = lies_einzuege_einer_zelle(nachbar);
    // With a minimum width of 100 and a gap of 20, a neighbour starting at 0 keeps the cell from
    // starting before 120.
    const i32 fruehestens = links.groesster_linker() + c_zellenmindestbreite_zoll + c_zellenabstand_zoll;
    einzuege.erste_zeile = std::max(einzuege.erste_zeile, fruehestens);
    einzuege.links = std::max(einzuege.links, fruehestens);
    links.rechts = einzuege.kleinster_linker() - c_zellenabstand_zoll - Ermittle_spaltenbreite_zoll();
    setze_einzuege_einer_zelle(nachbar, links);
}

void richte_rechten_nachbarn_aus(t_para* nachbar, t_tabelleneinzuege_entry& einzuege) {
    t_tabelleneinzuege_entry rechts = lies_einzuege_einer_zelle(nachbar);
    const i32 breite = Ermittle_spaltenbreite_zoll();
    // Limited first, so that the right neighbour keeps its minimum width and gap.
    einzuege.rechts = std::min(einzuege.rechts, rechts.rechts - c_zellenmindestbreite_zoll - c_zellenabstand_zoll);

    // Both left indents move by the same amount, which keeps the first-line indent unless the
    // limit below cuts in. With a width of 1000 and a gap of 20, a cell ending at 500 pulls a
    // neighbour from 600 to 520.
    const i32 versatz = breite + einzuege.rechts + c_zellenabstand_zoll - rechts.kleinster_linker();
    const i32 spaetestens = breite + rechts.rechts - c_zellenmindestbreite_zoll;
    rechts.erste_zeile = std::min(rechts.erste_zeile + versatz, spaetestens);
    rechts.links = std::min(rechts.links + versatz, spaetestens);
    setze_einzuege_einer_zelle(nachbar, rechts);
}

}  // namespace

void symmetriere_tabelle() {
    if (g.block.blockart != t_blockart::tabellenblock || !Block_definiert()) {
        beep();
        return;
    }
    if (!block_ist_reiner_tabellenblock_mit_meldung())
        return;
    std::vector<t_para*> markierte;
    fuer_jeden_blockabsatz([&](t_para* zelle) {
        // The first marked column starts a new line, so the cells gathered so far are spread now;
        // the last line follows after the loop.
        if (zelle->absatzlayout->spalte == g.block.min_spalte)
            symmetriere_zellen(std::exchange(markierte, {}));
        if (!zelle->absatzlayout->ist_abschlusszelle())
            markierte.push_back(zelle);
    });
    symmetriere_zellen(markierte);
    format_and_show_all_visible();
}

void treibe_tabellenzeile_aus(t_para* zelle) {
    const std::vector<t_para*> zellen = zellen_der_zeile(zelle);
    verteile_gleichmaessig(std::span(zellen).first(zellen.size() - 1), 0, 0);
    // The closing cell lies outside the text, one gap beyond the right edge and of minimum width,
    // so the other cells share the whole column.
    const i32 neben_dem_text = Ermittle_spaltenbreite_zoll() + c_zellenabstand_zoll;
    setze_einzuege_einer_zelle(zellen.back(),
                               {neben_dem_text, neben_dem_text, c_zellenabstand_zoll + c_zellenmindestbreite_zoll});
}

void Treibe_tabelle_aus() {
    if (!Block_definiert())
        return;
    const t_para* dahinter = g.block.ende.absatz->naechster;
    // The block may begin in the middle of a line, so its first paragraph counts even if it is no
    // first cell. After that, first cells alone make sure that each line is spread once.
    for (t_para* p = g.block.anfang.absatz; p != dahinter; p = p->naechster)
        if (ist_zelle(p) && (p == g.block.anfang.absatz || p->absatzlayout->ist_erste_zelle()))
            treibe_tabellenzeile_aus(p);
    format_and_show_all_visible();
}

void Richte_tabellenzeile_aus() {
    t_para* zelle = g.cur_para;
    if (Block_definiert() || !ist_zelle(zelle)) {
        beep();
        return;
    }
    t_tabelleneinzuege_entry einzuege = lies_einzuege_einer_zelle(zelle);
    if (zelle != erste_zelle(zelle))
        richte_linken_nachbarn_aus(zelle->vorheriger, einzuege);
    if (zelle != abschlusszelle(zelle))
        richte_rechten_nachbarn_aus(zelle->naechster, einzuege);
    // Written last, because fitting the neighbours may have narrowed these indents.
    setze_einzuege_einer_zelle(zelle, einzuege);
}

void Richte_ganze_tabelle_an_aktueller_zeile_aus() {
    if (!ist_zelle(g.cur_para))
        return;
    const std::vector<t_para*> muster = zellen_der_zeile(g.cur_para);
    for (t_para* zeile : zeilen_der_tabelle(g.cur_para)) {
        const std::vector<t_para*> zellen = zellen_der_zeile(zeile);
        // Lines with a different number of cells are skipped.
        for (std::size_t i = 0; zellen.size() == muster.size() && i < zellen.size(); ++i)
            setze_einzuege_einer_zelle(zellen[i], lies_einzuege_einer_zelle(muster[i]));
    }
    format_and_show_all_visible();
}
