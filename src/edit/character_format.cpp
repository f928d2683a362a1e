/*
 * Formats characters by rewriting the codes embedded in the text. formatiere() is the common path:
 * without a block it marks the cursor's character for the moment, it has a column block cut into
 * pieces that are formatted one by one as normal blocks, and finally it redraws.
 * formatiere_block() removes the old codes of the attributes concerned, then writes a
 * transformation at the start and a counterpart at the end, so that the text behind looks as
 * before.
 */
#include "edit/character_format.h"

#include <ranges>

#include "base/characters.h"
#include "base/messages/document.h"
#include "document/code_editing.h"
#include "document/cursor.h"
#include "edit/block_list.h"
#include "edit/typing.h"
#include "layout/block_marking.h"
#include "layout/redisplay.h"

namespace {

t_zeichen_layout beschraenkt_auf(t_zeichen_layout z, t_attribute attribute) {
    z.gueltig = z.gueltig & attribute;
    return z;
}

// Within the block, `attribute` are set as in `z`; those that are not valid there return to the base layout.
void formatiere_block(const t_zeichen_layout& z, t_attribute attribute) {
    // Both boundary layouts must be known before the codes are deleted, as they rest on those
    // codes.
    ermittle_blockgrenzlayouts();
    const t_zeichen_layout davor = beschraenkt_auf(g.block.z_1, attribute);
    const t_zeichen_layout dahinter = beschraenkt_auf(g.block.z_2, attribute);
    delete_controls_in_block(attribute);

    // Every further paragraph starts from its base layout, whatever was in force at the block's start.
    const bool wiederholen = !g.block.in_einem_absatz() && !z.gueltig.leer();
    const std::string anfang = liefere_transformation(wiederholen ? t_zeichen_layout() : davor, z, true);
    // Without marked characters in the last paragraph nothing there has to be switched back.
    const std::string ende = g.block.letzte_pos > 0 ? liefere_transformation(z, dahinter, true) : std::string();
    schreibe_codes_in_blockgrenzen(anfang, ende, wiederholen);
    ermittle_blockgrenzlayouts();
}

int zeichennummer(const t_para* p, int pos) {
    // With pos 6 and two code bytes among the five before it, the number is 3.
    return static_cast<int>(text_ohne_codes(p->text().substr(0, pos - 1)).size());
}

int position_des_zeichens(const t_para* p, int nummer) {
    int pos = erste_zeichenposition(p);
    for (; nummer > 0; --nummer)
        pos = naechste_zeichenposition(p, pos);
    return pos;
}

void formatiere_spaltenblock(const t_zeichen_layout& z, t_attribute attribute) {
    const t_blockliste liste = Erzeuge_blockliste_aus_spaltenblock();
    t_block gesamt = g.block;
    // Character numbers survive the insertion of codes, positions do not; position_des_zeichens()
    // turns them back afterwards.
    const int erstes = zeichennummer(gesamt.anfang.absatz, gesamt.anfang.pos);
    const int dahinter = zeichennummer(gesamt.ende.absatz, gesamt.ende.pos);

    // From the end, so that the positions of the pieces still to come stay true.
    t_blockgrenze von = gesamt.ende;
    for (const t_blockstueck& stueck : liste.stuecke | std::views::reverse) {
        for (; von.absatznummer > stueck.absatznummer; --von.absatznummer)
            von.absatz = von.absatz->vorheriger;
        if (stueck.anfang == 0)
            continue;
        t_blockgrenze bis = von;
        von.pos = stueck.anfang;
        bis.pos = stueck.ende;
        setze_normalblock(von, bis);
        formatiere_block(z, attribute);
    }

    gesamt.anfang.pos = position_des_zeichens(gesamt.anfang.absatz, erstes);
    gesamt.ende.pos = position_des_zeichens(gesamt.ende.absatz, dahinter);
    setze_normalblock(gesamt.anfang, gesamt.ende);
    // setze_normalblock() has made it a normal block, so kind and moving end come back from the
    // copy.
    g.block.blockart = gesamt.blockart;
    g.block.bewegtes_ende = gesamt.bewegtes_ende;

    // Lines may break elsewhere now, and the rectangle would cover other characters.
    const auto im_letzten_absatz =
        std::ranges::count(liste.stuecke, gesamt.ende.absatznummer, &t_blockstueck::absatznummer);
    // If the last paragraph gave two or more pieces, the block is dropped; with one piece it
    // stays.
    if (!z.gueltig.leer() && im_letzten_absatz > 1)
        g.block = {};
}

// Unlike the user's command for it, this neither draws nor scrolls.
void markiere_cursorzeichen() {
    // The mark over a paragraph's end reaches into the next paragraph, which must therefore exist.
    if (Is_last_char_of_para())
        erzeuge_evtl_leeren_endabsatz(true);
    const t_blockgrenze anfang = blockgrenze_am_cursor();
    const CursorMerker cursor;
    if (Is_last_char_of_para())
        give_absatz_am_schnellsten(g.cur_absatznummer + 1);
    else
        Give_next_char_of_para();
    setze_normalblock(anfang, blockgrenze_am_cursor());
}

void zeige_block_oder_absatz(bool ganzes_fenster) {
    if (ganzes_fenster || g.cur_para->absatzlayout->ist_zelle())
        format_and_show_all_visible();
    else
        Format_and_show_para_komplett();
}

void formatiere(const t_zeichen_layout& z, t_attribute attribute) {
    if (Graphik_aktiviert()) {
        beep();
        return;
    }
    const bool ohne_block = !Block_definiert();
    if (ohne_block)
        markiere_cursorzeichen();
    // Worked out now, because formatting a column block may clear g.block.
    const bool ganzes_fenster =
        !ohne_block && (!g.block.in_einem_absatz() || g.block.blockart != t_blockart::normalblock);

    if (g.block.blockart == t_blockart::spaltenblock)
        formatiere_spaltenblock(z, attribute);
    else
        formatiere_block(z, attribute);

    if (ohne_block)
        g.block = {};
    zeige_block_oder_absatz(ganzes_fenster);
}

}  // namespace

void wende_zeichenlayout_an(const t_zeichen_layout& z) {
    // "Mixed" describes a block and is no value for a character.
    const t_attribute attribute = z.gueltig.ohne(gemischte_attribute(z).ohne(c_stilattribute));
    if (!attribute.leer())
        formatiere(beschraenkt_auf(z, attribute), attribute);
}

void Wende_standard_an() {
    // The empty layout has no valid attribute, so those passed here fall back to the base layout.
    formatiere({}, c_alle_attribute.ohne(Attribut::verweis));
}

void Ex_nimm_verweiseintrag_auf() {
    if (Block_definiert() && !g.block.in_einem_absatz()) {
        gib_fehler_aus(Meldung::verweis_mit_absatzende);
        return;
    }
    // Older marks go first, so that the new text is the paragraph's only target.
    delete_controls_in_para(Code::verweis);
    wende_zeichenlayout_an({.gueltig = Attribut::verweis, .verweis = boolean_3::ja});
    trage_verweis_ein();
    format_and_show_all_visible();
}

void Ex_wirf_verweiseintrag_raus() {
    entferne_verweise_auf(g.cur_para);
    delete_controls_in_para(Code::verweis);
    format_and_show_all_visible();
}

void Qy_block_upcase() {
    if (!Block_definiert())
        return;
    fuer_jeden_blockabsatz([](t_para* p) {
        const t_markierung markiert = markierung_im_absatz(p);
        // One character replaces one, so bis stays true during the loop; stepping by character
        // positions leaves codes alone.
        for (int pos = markiert.von; pos <= markiert.bis; pos = naechste_zeichenposition(p, pos))
            p->setze_zeichen(pos, c_grossbuchstabe[p->zeichen(pos)]);
        set_para_changed(p);
    });
    Set_file_changed();
    // Asked before the block is dismissed in the next line.
    const bool ganzes_fenster = !g.block.in_einem_absatz();
    deaktiviere_evtl_block(t_show::nur_formatieren);
    zeige_block_oder_absatz(ganzes_fenster);
}
