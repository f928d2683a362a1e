// Collects the numbers and operators of the marked block for the calculator.
#include "base/characters.h"
#include "base/messages/formula.h"
#include "base/string_editing.h"
#include "document/config.h"
#include "document/cursor.h"
#include "document/effective_layout.h"
#include "document/view.h"
#include "edit/clipboard.h"
#include "formula/formula.h"
#include "layout/line_layout.h"
#include "layout/paragraph_format.h"

namespace {

constexpr std::size_t c_max_ausdruckslaenge = 30000;

bool ist_erlaubt(char zeichen, t_rechne art) {
    constexpr zeichenmenge immer(std::string_view("0123456789%+-*/().,"));
    constexpr zeichenmenge wissenschaftlich(std::string_view("^:=<>"));
    return immer[zeichen] ||
           (art == t_rechne::wissenschaftlich && (wissenschaftlich[zeichen] || g_array_wortzeichen[zeichen]));
}

// From the laid-out line, so that fields count with what they show and a column block with its columns.
std::string sammle_zeile(t_rechne art) {
    const char dezimaltrenner = g_config.desktop.dezimaltrenner;
    const char tausendertrenner = dezimaltrenner == ',' ? '.' : ',';
    const bool ganze_zelle = g.block.blockart == t_blockart::tabellenblock;
    std::string text = " ";
    for (int nummer = 1; nummer <= aktuelle_zeileninfo().anzahl; ++nummer) {
        const t_zeileneintrag& eintrag = g_zeile[nummer];
        if ((!ganze_zelle && !is_blockchar(eintrag.index, eintrag.x, false)) || eintrag.zeichen == tausendertrenner)
            continue;
        if (ist_erlaubt(eintrag.zeichen, art))
            text += eintrag.zeichen;
        else if (text.back() != ' ')
            text += ' ';
    }
    subst_string_durch_string(text, std::string{' ', dezimaltrenner, ' '}, " ");
    if (art == t_rechne::einfach) {  // amounts such as "5,--"
        loesche_teilstring(text, std::string{dezimaltrenner, '-', '-'});
        loesche_teilstring(text, std::string{dezimaltrenner, '-'});
    }
    return text;
}

std::string sammle_absatz(t_rechne art) {
    if (g.block.blockart == t_blockart::tabellenblock && !F_absatz_ist_tabellenblock())
        return {};
    baue_zeilenbasis_auf(t_show::nur_formatieren);
    std::string text;
    for (g.cur_zeile = 1; g.cur_zeile <= g_para_info.zeilen; ++g.cur_zeile) {
        format_line();
        text += sammle_zeile(art);
    }
    return text;
}

std::string sammle_block(t_rechne art) {
    const CursorMerker cursor;
    const EffMerker layout;
    gehe_zu_blockgrenze(g.block.anfang);
    std::string text = sammle_absatz(art);
    while (g.cur_para != g.block.ende.absatz && text.size() < c_max_ausdruckslaenge) {
        Give_next_para();
        Give_first_char_of_para();
        text += sammle_absatz(art);
    }
    return text;
}

}  // namespace

void ex_berechne_blockausdruck(t_rechne art) {
    if (!Block_definiert())
        return beep();
    const std::string ausdruck = sammle_block(art);
    format_and_show_para(t_show::nur_formatieren);

    if (ausdruck.find_first_not_of(' ') == std::string::npos) {
        gib_fehler_aus(Meldung::keine_zahlen_im_block);
    } else if (ausdruck.size() >= c_max_ausdruckslaenge) {
        gib_fehler_aus(Meldung::ausdruck_zu_lang, c_max_ausdruckslaenge);
    } else if (const t_rechenergebnis ergebnis = rechne(ausdruck, art); ergebnis.fehler) {
        gib_fehler_aus(Meldung::blockauswertung_unmoeglich, ergebnis.text);
    } else {
        schreibe_in_die_zwischenablage(std::array{ansi_to_oem(ergebnis.text)}, false);
        if (g_rahmen)
            g_rahmen->zeige_rechenergebnis(ergebnis.text);
    }
}
