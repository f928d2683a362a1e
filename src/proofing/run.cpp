/*
 * Supplies the frame of a run over the text: nimm_absatzfolge fixes the range and drops the block,
 * fuer_jeden_absatz walks it with the global cursor, and beende_lauf redraws at the end. In
 * between, GezeigtesWort uses the block marking for the word in question.
 */
#include "proofing/run.h"

#include "layout/block_marking.h"
#include "layout/redisplay.h"
#include "platform/clock.h"

t_absatzfolge nimm_absatzfolge() {
    t_absatzfolge folge{1, g.absatzanzahl, g.letzter_absatz->textlaenge()};
    if (Block_definiert()) {
        folge = {g.block.anfang.absatznummer, g.block.ende.absatznummer, g.block.letzte_pos};
        // A block that ends before the first character of a paragraph takes nothing from it: from
        // paragraph 3 to the start of 6 means 3 to 5, with 5 in full.
        if (folge.letzte_pos == 0 && folge.letzter > folge.erster)
            folge = {folge.erster, folge.letzter - 1, g.block.ende.absatz->vorheriger->textlaenge()};
    }
    deaktiviere_evtl_block(t_show::nur_formatieren);
    return folge;
}

bool fuer_jeden_absatz(const t_absatzfolge& folge, const std::function<bool()>& aktion) {
    constexpr int rollpunkt_ms = 100;
    Takt takt(rollpunkt_ms);
    for (i32 nummer = folge.erster; nummer <= folge.letzter; ++nummer) {
        // Goes by number each time, so `aktion` may move the cursor but must not add or remove
        // paragraphs.
        give_absatz_am_schnellsten(nummer);
        if (takt.faellig())
            set_evtl_scrollbutton(nummer, g.absatzanzahl);
        if (!aktion())
            return false;
    }
    return true;
}

void formatiere_absatz() {
    Give_first_char_of_para();
    format_and_show_para(t_show::nur_formatieren, 0, 0, t_formatierattribut::nur_zelle);
}

GezeigtesWort::GezeigtesWort(int erste_pos, int letzte_pos) {
    // The cursor has to stand behind the word first, as it forms the other end of the block.
    g.zeichen_pos = naechste_zeichenposition(g.cur_para, letzte_pos);
    format_and_show_all_visible_line_y_zoll(definiere_grenzzeichen_als_block(erste_pos, true));
    set_evtl_scrollbutton(g.cur_absatznummer, g.absatzanzahl);
}

GezeigtesWort::~GezeigtesWort() {
    deaktiviere_evtl_block(t_show::nur_formatieren);
}

void beende_lauf() {
    Give_first_char_of_para();
    g.cur_zeile = 1;
    g.merk_x_uebernehmen = true;
    format_and_show_all_visible();
}
