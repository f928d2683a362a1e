// The commands that move the cursor, and those that move it to extend the block.

#include <algorithm>

#include "base/fatal.h"
#include "base/messages/commands.h"
#include "document/cursor.h"
#include "edit/block_selection.h"
#include "edit/commands/bodies.h"
#include "edit/commands/go_to.h"
#include "edit/cursor_movement.h"
#include "edit/dispatcher.h"
#include "edit/table_blocks.h"
#include "edit/typing.h"
#include "layout/block_marking.h"
#include "layout/caret.h"
#include "layout/line.h"
#include "layout/table_lines.h"

namespace {

using enum t_kommando;

bool in_tabelle() {
    return para_ist_nebeneinander(g.cur_para);
}

bool im_tabellenblock() {
    return Block_definiert() && g.block.blockart == t_blockart::tabellenblock;
}

// The table routine already takes over in the first line of a paragraph below a table, because the
// next step up leads into the cells. Only the table routines need to know whether a block is being
// extended.
void zeile_hoch(bool markieren) {
    if (in_tabelle() || (vorhergehende_zeile_ist_tabelle() && in_erster_cursorzeile()))
        do_up_in_tabelle(markieren);
    else
        do_up(t_cursor_mode::interaktiv);
}

// Mirrors zeile_hoch: from the last line of a paragraph above a table the step already leads into
// the table.
void zeile_runter(bool markieren) {
    if (in_tabelle() || (naechste_zeile_ist_tabelle() && Is_last_line_of_para()))
        do_down_in_tabelle(markieren);
    else
        do_down(t_cursor_mode::interaktiv);
}

// One row joins the command that just moves, the command that extends the block by the same
// movement, and the step both use. The value keines stands where a row has no such command.
struct Bewegung {
    t_kommando bewegen;
    t_kommando markieren;
    // A plain function pointer, so the lambdas in the table cannot capture anything; a value such
    // as the percentage reaches them through g_ex.
    void (*schritt)();
};

// clang-format off
constexpr Bewegung c_bewegungen[] = {
    {links,                keines,                 Do_left},
    {rechts,               keines,                 Do_right},
    {hoch,                 keines,                 [] { zeile_hoch(false); }},
    {runter,               keines,                 [] { zeile_runter(false); }},
    {keines,               block_links,            [] { im_tabellenblock() ? Do_prev_para() : Do_left(); }},
    {keines,               block_rechts,           [] { im_tabellenblock() ? Do_next_para() : Do_right(); }},
    {keines,               block_hoch,             [] { zeile_hoch(true); }},
    {keines,               block_runter,           [] { zeile_runter(true); }},
    {zeilenanfang,         block_zeilenanfang,     Do_home},
    {zeilenende,           block_zeilenende,       Do_end},
    {wort_links,           block_wort_links,       Do_word_left},
    {wort_rechts,          block_wort_rechts,      Do_word_right},
    {seite_hoch,           block_seite_hoch,       Do_page_up},
    {seite_runter,         block_seite_runter,     Do_page_down},
    {textanfang,           block_textanfang,       Do_top_of_file},
    {textende,             block_textende,         Do_end_of_file},
    {bildschirmanfang,     block_bildschirmanfang, Do_top_of_screen},
    {bildschirmende,       block_bildschirmende,   Do_bottom_of_screen},
    {absatz_vor,           block_absatz_vor,       [] { in_tabelle() ? Ex_do_next_para_in_tabelle() : Do_next_para(); }},
    {absatz_zurueck,       block_absatz_zurueck,   [] { in_tabelle() ? Ex_do_prev_para_in_tabelle() : Do_prev_para(); }},
    {tabellenzeilenanfang, keines,                 [] { in_tabelle() ? Do_home_in_tabelle() : beep(); }},
    {tabellenzeilenende,   keines,                 [] { in_tabelle() ? Do_end_in_tabelle() : beep(); }},
    {gehe_zu_seite,        keines,                 [] { ex_goto_seite(0); }},
    {gehe_zu_marker,       keines,                 Ex_goto_marker},
    {gehe_zu_prozent,      keines,                 [] { ex_goto_prozent(g_ex.prozent); }},

    // These replace the block instead of extending it.
    {keines, zeichen_markieren, Def_cur_char_as_block},
    {keines, wort_markieren,    Def_cur_word_as_block},
    {keines, zeile_markieren,   [] { in_tabelle() ? Def_tabellenzeile_as_block() : Def_cur_line_as_block(); }},
    {keines, satz_markieren,    Def_cur_sentence_as_block},
    {keines, absatz_markieren,  [] { def_cur_para_as_block(t_show::bildschirm); }},
    {keines, text_markieren,    Def_cur_text_as_block},
};
// clang-format on

void mache_schritt(t_kommando kommando, t_kommando Bewegung::*spalte) {
    // The member pointer selects the column to search: hoch in bewegen finds the third row,
    // block_hoch in markieren the seventh. Passing keines would match the first row with a gap in
    // that column and run its step, so callers must not do so.
    const Bewegung* bewegung = std::ranges::find(c_bewegungen, kommando, spalte);
    // A command without a row is an internal error; 11 or 12 tells which of the two columns was
    // searched.
    if (bewegung == std::end(c_bewegungen))
        interner_fehler_(Meldung::unbehandelter_fall, spalte == &Bewegung::bewegen ? 11 : 12);
    bewegung->schritt();
}

}  // namespace

void bewege_cursor(t_kommando kommando) {
    mache_schritt(kommando, &Bewegung::bewegen);
}

// Anchors a block at the cursor if there is none, makes the step and then stretches the block to
// the new position. The anchor must come before the step, or the block would start where the
// cursor arrives.
void erweitere_block(t_kommando kommando) {
    // A graphic is released first, so that the following test sees the state without it and can
    // anchor a text block.
    if (Graphik_aktiviert())
        deaktiviere_evtl_block(t_show::bildschirm);
    if (!Block_definiert())
        block_fundieren(g_cur_x_zoll, t_show::nur_formatieren);
    mache_schritt(kommando, &Bewegung::markieren);
    // Relies on the order of t_kommando: from zeichen_markieren on, the step has defined the whole
    // block itself, and stretching it again would spoil it. An extending command must therefore
    // have a lower value than zeichen_markieren.
    if (kommando >= zeichen_markieren)
        return;
    // Placing the caret uses up the wish to keep the column, which the dispatcher's placing needs again.
    const bool spalte_uebernehmen = g.merk_x_uebernehmen;
    // The step has moved the cursor, and this brings g_cur_x_zoll up to date before
    // block_definieren takes it as the new edge.
    get_current_state_and_define_cursor(t_show::bildschirm);
    g.merk_x_uebernehmen = spalte_uebernehmen;
    // Passes on the block's present type, so a column or table block keeps its type while it
    // grows.
    block_definieren(t_show::bildschirm, g.block.blockart, g_cur_x_zoll);
}

void ex_blockart_umschalten() {
    // Only a column block turns into a normal one. Every other type, a table block included,
    // becomes a column block with its edge at the cursor's present x.
    const bool ist_spalte = g.block.blockart == t_blockart::spaltenblock;
    block_definieren(t_show::bildschirm, ist_spalte ? t_blockart::normalblock : t_blockart::spaltenblock, g_cur_x_zoll);
}
