/*
 * Marks cells as a table block and decides whether a block may be pasted, deleted or sorted. The
 * checks rest on zaehle_zellen, which finds the shortest and the longest line in a run of
 * paragraphs, and compare these counts with the block's column range. A line's cell count includes
 * its closing cell, so a table of three columns has four cells per line.
 */
#include "edit/table_blocks.h"

#include "base/messages/tables.h"
#include "document/cursor.h"
#include "document/table_line.h"
#include "layout/paragraph_jump.h"
#include "layout/redisplay.h"

namespace {

// Over a run of paragraphs; one that is no cell counts as a line of 0.
struct Zellenzahlen {
    int kleinste = c_max_zellen;
    int groesste = 0;
    int zeilenenden = 0;  // before the last paragraph
};

// Both ends are included, and bis must not lie before von. From a cell in a line of 4 to one in
// the next line of 3, the result is smallest 3, largest 4 and one line end.
Zellenzahlen zaehle_zellen(const t_para* von, const t_para* bis) {
    Zellenzahlen zahlen;
    for (const t_para* p = von; p != bis->naechster; p = p->naechster) {
        zahlen.kleinste = std::min<int>(zahlen.kleinste, p->absatzlayout->zellenzahl);
        zahlen.groesste = std::max<int>(zahlen.groesste, p->absatzlayout->zellenzahl);
        zahlen.zeilenenden += p != bis && p->absatzlayout->ist_abschlusszelle();
    }
    return zahlen;
}

Zellenzahlen zaehle_zellen_im_block() {
    return zaehle_zellen(g.block.anfang.absatz, g.block.ende.absatz);
}

// Marks these columns from the line of one cell to that of another, where the cursor ends.
void markiere_zellen(t_para* oben, t_para* unten, int erste_spalte, int letzte_spalte) {
    const t_para* erste = zelle_der_zeile(oben, erste_spalte);
    const t_para* letzte = zelle_der_zeile(unten, letzte_spalte);
    if (erste == letzte) {
        gib_fehler_aus(Meldung::mindestens_zwei_zellen);
        return;
    }
    // Each border is read off the cursor, which CursorMerker puts back afterwards.
    const auto grenze_bei = [](const t_para* zelle, int spalte) {
        const CursorMerker cursor;
        springe_zu_absatz(zelle);
        t_blockgrenze grenze = blockgrenze_am_cursor();
        grenze.spalte = spalte;
        return grenze;
    };
    // The block ends at the cell to the right of the last column, so that the last column lies
    // wholly inside, but that border still carries the last column's number.
    setze_normalblock(grenze_bei(erste, erste_spalte),
                      grenze_bei(zelle_der_zeile(unten, letzte_spalte + 1), letzte_spalte));
    // Set only now, because setze_normalblock has just made a normal block.
    g.block.blockart = t_blockart::tabellenblock;
    springe_zu_absatz(letzte);
    format_and_show_all_visible();
}

// Looks at the two ends only; there may be ordinary text between them.
bool block_liegt_in_zellen() {
    return Block_definiert() && ist_zelle(g.block.anfang.absatz) && ist_zelle(g.block.ende.absatz);
}

}  // namespace

void Def_tabellenzeile_as_block() {
    t_para* oben = block_liegt_in_zellen() ? g.block.anfang.absatz : g.cur_para;
    t_para* unten = block_liegt_in_zellen() ? g.block.ende.absatz : g.cur_para;
    // Each cell knows the cell count of its line, so the count is right even if the run begins or
    // ends in the middle of a line.
    markiere_zellen(oben, unten, 1, zaehle_zellen(oben, unten).groesste);
}

// Without ganze_tabelle, a block in cells keeps its columns and is stretched over all lines;
// otherwise the cursor's column is taken. The cursor must stand in a table.
void def_tabellenspalte_as_block(bool ganze_tabelle) {
    const std::vector<t_para*> zeilen = zeilen_der_tabelle(g.cur_para);
    const int spalte = g.cur_para->absatzlayout->spalte;
    if (ganze_tabelle)
        markiere_zellen(zeilen.front(), zeilen.back(), 1, zaehle_zellen(zeilen.front(), zeilen.back()).groesste);
    else if (block_liegt_in_zellen())
        markiere_zellen(zeilen.front(), zeilen.back(), g.block.min_spalte, g.block.max_spalte);
    else
        markiere_zellen(zeilen.front(), zeilen.back(), spalte, spalte);
}

t_paste_code f_spaltenblock_einfuegen_ist_erlaubt(int zeilen, int spalten) {
    t_para* zeile = g.cur_para;
    for (; zeilen > 0; --zeilen, zeile = naechste_tabellenzeile(zeile)) {
        if (!ist_zelle(zeile))
            return t_paste_code::zu_wenig_zeilen;
        if (zeile->absatzlayout->zellenzahl + spalten > c_max_zellen)
            return t_paste_code::zu_viele_zellen;
        // The closing cell may be at the cursor's column: with the cursor in column 3, a line of 3
        // cells will do, one of 2 will not.
        if (zeile->absatzlayout->zellenzahl < g.cur_para->absatzlayout->spalte)
            return t_paste_code::zu_wenig_spalten;
    }
    return t_paste_code::erlaubt;
}

std::optional<t_tabellenblockform> loeschen_erlaubt() {
    if (Block_definiert() && g.block.blockart == t_blockart::tabellenblock) {
        const Zellenzahlen zahlen = zaehle_zellen_im_block();
        const bool ganze_zeilen =
            zahlen.kleinste > 0 && g.block.min_spalte == 1 && g.block.max_spalte == zahlen.groesste;
        // Staying below the smallest count spares the closing cell of every line. With lines of 4
        // and 5 cells, columns 2 to 3 pass as columns and 1 to 5 as whole lines, but 2 to 4 is
        // refused. Text in the block makes the smallest count 0, which rules out both.
        const bool spalten = g.block.max_spalte < zahlen.kleinste;
        if (ganze_zeilen || spalten)
            return t_tabellenblockform{ganze_zeilen, spalten, zahlen.zeilenenden};
    }
    gib_fehler_aus(Meldung::ungleiche_zellenzahl_markiert);
    return std::nullopt;
}

bool block_ist_reiner_tabellenblock_mit_meldung() {
    const bool rein = zaehle_zellen_im_block().kleinste > 0;
    if (!rein)
        gib_fehler_aus(Meldung::block_ueber_tabellengrenze);
    return rein;
}

bool Tabelle_sortieren_erlaubt_mit_meldung() {
    if (!block_ist_reiner_tabellenblock_mit_meldung())
        return false;
    const Zellenzahlen zahlen = zaehle_zellen_im_block();
    if (zahlen.kleinste != zahlen.groesste)
        gib_fehler_aus(Meldung::sortieren_braucht_gleiche_zeilen);
    else if (g.block.min_spalte != g.block.max_spalte || g.block.max_spalte == zahlen.groesste)
        gib_fehler_aus(Meldung::sortieren_braucht_eine_spalte);
    else
        return true;
    return false;
}
