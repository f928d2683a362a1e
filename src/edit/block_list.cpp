/*
 * Cuts a column or table block into pieces by walking the cursor through its paragraphs. For a
 * column block each paragraph is laid out line by line, and the im_block marks in g_zeile tell
 * which characters belong to the piece; for a table block the cell's paragraph number is enough.
 * The walk uses the global cursor, which CursorMerker puts back.
 */
#include "edit/block_list.h"

#include <algorithm>
#include <span>

#include "document/codes.h"
#include "document/cursor.h"
#include "edit/cursor_movement.h"
#include "layout/line.h"
#include "layout/paragraph_format.h"

namespace {

// Takes the cursor through the paragraphs from the block's start to its end, and back.
void durchlaufe_block(auto besuche) {
    const CursorMerker cursor;
    for (gehe_zu_blockgrenze(g.block.anfang);; Give_next_para()) {
        besuche();
        if (g.cur_para == g.block.ende.absatz || Is_last_para())
            break;
    }
}

// The marked part of the line laid out last. The line's end is never part of it.
t_blockstueck stueck_der_zeile() {
    t_blockstueck stueck;
    stueck.absatznummer = g.cur_absatznummer;
    // Entries count from 1: with anzahl 10 this covers 1 to 9 and leaves out the line's end.
    for (const t_zeileneintrag& eintrag : std::span(g_zeile).subspan(1, aktuelle_zeileninfo().anzahl - 1)) {
        if (!eintrag.im_block)
            continue;
        if (stueck.anfang == 0) {
            stueck.anfang = eintrag.index;
            stueck.z_anfang = eintrag.layout;
        }
        stueck.letztes = eintrag.index;
        stueck.z_letztes = eintrag.layout;
    }
    if (stueck.anfang != 0) {
        stueck.ende = static_cast<u16>(naechste_zeichenposition(g.cur_para, stueck.letztes));
        stueck.z_ende = zeichenlayout_an(g.cur_para, stueck.ende);
    }
    return stueck;
}

bool zeile_liegt_im_block(int zeile) {
    // Lines are limited only in the first and last paragraph; any line of a paragraph between them
    // passes.
    return (g.cur_para != g.block.anfang.absatz || zeile >= g.block.anfang.zeile) &&
           (g.cur_para != g.block.ende.absatz || zeile <= g.block.ende.zeile);
}

}  // namespace

t_blockliste Erzeuge_blockliste_aus_spaltenblock() {
    t_blockliste liste;
    durchlaufe_block([&] {
        Give_first_char_of_para();
        baue_zeilenbasis_auf(t_show::nur_formatieren);
        for (int zeile = 1; zeile <= g_para_info.zeilen; ++zeile) {
            if (zeileninfo(zeile).umbruchzeile)
                continue;
            gehe_zu_zeile(zeile);
            const t_blockstueck stueck = stueck_der_zeile();
            // A row of the block without marked characters still gets a piece, with anfang 0, so
            // that the rows keep their count.
            if (stueck.anfang != 0 || zeile_liegt_im_block(zeile))
                liste.stuecke.push_back(stueck);
        }
    });
    // The walk left another paragraph's lines in the layout globals; with the cursor back, its own
    // paragraph is laid out again.
    format_and_show_para(t_show::nur_formatieren);
    return liste;
}

t_blockliste Erzeuge_blockliste_aus_tabellenblock() {
    t_blockliste liste;
    durchlaufe_block([&] {
        if (F_absatz_ist_tabellenblock())
            liste.stuecke.emplace_back().absatznummer = g.cur_absatznummer;
    });
    // Columns 2 to 4 give a width of 3, and 12 cells then make 4 rows.
    liste.breite = g.block.max_spalte - g.block.min_spalte + 1;
    liste.hoehe = static_cast<i32>(liste.stuecke.size()) / liste.breite;
    return liste;
}

t_block liefere_block_aus_liste(const t_blockstueck& stueck) {
    t_block block;
    block.anfang = {.absatz = g.cur_para,
                    .absatznummer = stueck.absatznummer,
                    .pos = stueck.anfang,
                    .bereich = g.cur_p_static_section};
    block.ende = block.anfang;
    block.ende.pos = stueck.ende;
    block.letzte_pos = stueck.letztes;
    block.z_1 = stueck.z_anfang;
    block.z_2 = stueck.z_ende;
    block.z_2_eff = stueck.z_letztes;
    return block;
}
