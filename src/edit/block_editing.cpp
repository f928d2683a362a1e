/*
 * Deletes the marked block and lays out what is left, with one way each for table blocks, column
 * blocks, text within a paragraph and text over several paragraphs. block_loeschen() works from a
 * copy of g.block, since the global is cleared on the way, and ends with an anchor at the cursor
 * in an otherwise empty block.
 */
#include "edit/block_editing.h"

#include <ranges>

#include "base/messages.h"
#include "document/code_editing.h"
#include "document/cursor.h"
#include "edit/block_list.h"
#include "edit/table_blocks.h"
#include "edit/table_editing.h"
#include "edit/typing.h"
#include "layout/block_marking.h"
#include "layout/paragraph_jump.h"
#include "layout/redisplay.h"

namespace {

// Makes the character at the cursor look like `soll` again, whatever the codes before it now say.
void stelle_layout_am_cursor_her(const t_zeichen_layout& soll) {
    const t_zeichen_layout ist = zeichenlayout_an(g.cur_para, g.zeichen_pos);
    ersetze_und_fuehre_nach(g.cur_para, g.zeichen_pos, 0, liefere_transformation(ist, soll, true));
    g.cur_para->codes_an_blockgrenzen = true;
}

// Ends with the cursor on the first character that stood behind the block.
void loesche_mehrabsatzblock(const t_block& block) {
    t_para* erster = block.anfang.absatz;
    t_para* letzter = block.ende.absatz;
    // Read before anything is deleted, because codes inside the block may be what gives this
    // character its layout.
    const t_zeichen_layout dahinter = zeichenlayout_an(letzter, block.ende.pos);
    const bool erster_ganz = block.anfang.pos <= erste_zeichenposition(erster);

    springe_zu_absatz(block.anfang.absatznummer);
    while (erster->naechster != letzter)
        unchain_and_free_para(erster->naechster);
    // Positions count from 1: with ende.pos 5, characters 1 to 4 go. A letzte_pos of 0 means that
    // nothing in this paragraph is marked.
    if (block.letzte_pos > 0)
        delete_string_from_para(letzter, 1, block.ende.pos - 1);

    const i32 y_zoll = g.absatz_y_zoll;
    if (erster_ganz) {
        // The cursor must leave the first paragraph before that is freed.
        g.cur_para = letzter;
        unchain_and_free_para(erster);
        ermittle_cur_p_section();
        Give_first_char_of_para();
    } else {
        // Spares the paragraph's last character: with length 10 and a start at 4, the six
        // characters 4 to 9 go. The backspace from the next paragraph then joins the two.
        delete_string_from_para(erster, block.anfang.pos, erster->textlaenge() - block.anfang.pos);
        springe_zu_absatz(g.cur_absatznummer + 1);
        format_and_show_para(t_show::nur_formatieren);
        if (do_backspace(t_show::nur_formatieren))
            g.absatz_y_zoll = y_zoll;
    }
    stelle_layout_am_cursor_her(dahinter);
}

void loesche_spaltenblock() {
    const t_blockliste liste = Erzeuge_blockliste_aus_spaltenblock();
    t_para* p = g.block.ende.absatz;
    i32 nummer = g.block.ende.absatznummer;
    // Backwards, so that a deletion does not shift the earlier pieces of the same paragraph.
    for (const t_blockstueck& stueck : liste.stuecke | std::views::reverse) {
        for (; nummer > stueck.absatznummer; --nummer)
            p = p->vorheriger;
        if (stueck.anfang > 0)
            ersetze_zeichen(p, stueck.anfang, stueck.ende, {});
    }
}

}  // namespace

bool block_loeschen(t_show anzeige) {
    if (!Block_definiert()) {
        beep();
        return false;
    }
    const t_block block = g.block;
    if (block.blockart == t_blockart::tabellenblock && !loeschen_erlaubt())
        return false;
    Set_block_changed();

    // Decided while the block still exists; it later allows redrawing one paragraph instead of the
    // window.
    const bool nur_cursorabsatz =
        block.blockart == t_blockart::normalblock && block.in_einem_absatz() && block.ende.absatz == g.cur_para;
    if (block.blockart == t_blockart::tabellenblock) {
        Loesche_tabellenblock();
    } else if (block.blockart == t_blockart::spaltenblock) {
        loesche_spaltenblock();
    } else if (block.in_einem_absatz()) {
        if (!nur_cursorabsatz)
            springe_zu_absatz(block.anfang.absatznummer);
        g.zeichen_pos = block.ende.pos;
        ersetze_zeichen(g.cur_para, block.anfang.pos, block.ende.pos, {});
    } else {
        // Cleared first, as it points to paragraphs that are about to be freed.
        g.block = {};
        loesche_mehrabsatzblock(block);
    }

    g.block = {};
    set_para_changed(g.cur_para);
    Set_file_changed();
    g.merk_x_uebernehmen = true;
    if (!auf_bildschirm(anzeige))
        format_and_show_para(t_show::nur_formatieren);
    else if (nur_cursorabsatz)
        Format_and_show_para_komplett();
    else
        format_and_show_all_visible();
    g.block.anfang = blockgrenze_am_cursor(block.anfang.x_zoll);
    return true;
}
