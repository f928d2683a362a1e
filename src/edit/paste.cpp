/*
 * Pastes from the clipboard, a working file or a document file, in place of the marked block if
 * there is one. `ex_paste` sends files of several pieces to the column block or table column
 * routines and everything else, as one document, to `fuege_inhalt_ein`. Data are decoded before
 * `ersetze_block` cuts anything. Where an insertion run by `ersetze_block` then fails, the cut
 * block is pasted back from the undo file.
 */
#include "base/files.h"
#include "base/guards.h"
#include "base/messages/clipboard.h"
#include "base/messages/files.h"
#include "document/codes.h"
#include "document/cursor.h"
#include "document/multi_file.h"
#include "edit/clipboard.h"
#include "edit/commands/load.h"
#include "edit/table_blocks.h"
#include "edit/table_editing.h"
#include "edit/table_widths.h"
#include "edit/typing.h"
#include "files/building.h"
#include "files/insertion.h"
#include "files/native_format.h"
#include "files/plain_text.h"
#include "layout/block_marking.h"
#include "layout/embedded.h"
#include "layout/line_layout.h"
#include "layout/redisplay.h"
#include "layout/table_lines.h"
#include "platform/clipboard.h"

namespace {

constexpr t_show c_still = t_show::nur_formatieren;

// The pieces of a column or table block. A line in which nothing was marked has none.
using t_stuecke = std::vector<std::optional<t_gespeichertes_dokument>>;

// Decodes all pieces before the first is inserted.
std::optional<t_stuecke> dekodiere_stuecke(const t_multi_file& datei) {
    // The product is taken in `size_t`. The test for an empty list is needed because a width of 0
    // times any height would match 0 pieces.
    if (datei.ist_tabelle && (datei.teile.empty() || datei.teile.size() != std::size_t{datei.breite} * datei.hoehe))
        return std::nullopt;
    t_stuecke stuecke;
    for (const Bytes& teil : datei.teile) {
        std::optional<t_gespeichertes_dokument>& stueck = stuecke.emplace_back(dekodiere_dokument(teil));
        // An empty piece of a column block stays in the list as a gap, so that piece i still
        // belongs to line i. In a table each cell must decode, as `verbreitere_tabellenzeile`
        // dereferences them without asking.
        if (!stueck && (datei.ist_tabelle || !teil.empty()))
            return std::nullopt;
    }
    return stuecke;
}

void zeige_alles(t_show show) {
    if (auf_bildschirm(show))
        format_and_show_all_visible();
    else
        format_and_show_para(show);
}

t_blockgrenze anfang_der_zelle() {
    Give_first_char_of_para();
    g.cur_zeile = 1;
    return blockgrenze_am_cursor();
}

// Makes the table block between two cells, which may be the same. It ends in front of the cell that follows the last,
// unless that one closes its line.
void markiere_zellen(const t_blockgrenze& erste, const t_blockgrenze& letzte) {
    const CursorMerker cursor;
    gehe_zu_blockgrenze(letzte);
    if (!Para_ist_z_letzter())
        Give_next_para();
    setze_normalblock(erste, anfang_der_zelle());
    g.block.blockart = t_blockart::tabellenblock;
    g.block.min_spalte = erste.spalte;
    // The end may already stand in the following cell, so its column is set back: for columns 2 to
    // 3 it stands in cell 4 but carries 3.
    g.block.max_spalte = g.block.ende.spalte = letzte.spalte;
}

// Column blocks

i32 x_des_cursors() {
    // The line table must be current before it is read. The loop takes the first entry that is not
    // in front of the cursor, or the last one of the line.
    format_and_show_para(c_still);
    format_line();
    int eintrag = 1;
    while (eintrag < aktuelle_zeileninfo().anzahl && g_zeile[eintrag].index < g.zeichen_pos)
        ++eintrag;
    return g_zeile[eintrag].x;
}

// Goes down at least one line, on into the next paragraph if need be, and passes over those marked
// `umbruchzeile`.
void gehe_zur_naechsten_textzeile() {
    do {
        if (g.cur_zeile < g_para_info.zeilen) {
            ++g.cur_zeile;
        } else {
            // A column block with more lines than the rest of the document makes it grow by a
            // paragraph at a time.
            if (Is_last_para()) {
                Give_last_char_of_para();
                do_return(c_still);
            } else {
                Give_next_para();
            }
            Give_first_char_of_para();
            // The line count and line information asked for next belong to the current paragraph,
            // so it is formatted first.
            format_and_show_para(c_still, 0, 0, t_formatierattribut::nur_zelle);
            g.cur_zeile = 1;
        }
    } while (aktuelle_zeileninfo().umbruchzeile);
}

// Counterpart of `x_des_cursors`: the first entry at or right of `x`. With entries at 0, 500 and
// 1000, an `x` of 700 gives the one at 1000; a line that ends before `x` gives its last entry.
void gehe_in_der_zeile_zu(i32 x) {
    format_line();
    int eintrag = 1;
    while (eintrag < aktuelle_zeileninfo().anzahl && g_zeile[eintrag].x < x)
        ++eintrag;
    g.zeichen_pos = g_zeile[eintrag].index;
}

bool fuege_spaltenblock_ein(t_stuecke stuecke, t_show show) {
    // Measured once, before the first piece shifts the text, so that the later pieces line up
    // under the same position.
    const i32 x = x_des_cursors();
    bool gelungen = true;
    for (std::size_t i = 0; gelungen && i < stuecke.size(); ++i) {
        if (i > 0) {
            gehe_zur_naechsten_textzeile();
            gehe_in_der_zeile_zu(x);
        }
        // Asked for each line, because the walk down can run into a table that the first line was
        // not in.
        if (g.cur_para->absatzlayout->ist_zelle()) {
            gib_fehler_aus(Meldung::spaltenblock_nicht_in_tabelle);
            gelungen = false;
        } else if (stuecke[i]) {
            gelungen = fuege_am_cursor_ein(std::move(*stuecke[i]), c_still);
            deaktiviere_evtl_block(c_still);
        }
    }
    // Also after a refusal, since the earlier pieces are in the text and were formatted without
    // display.
    zeige_alles(show);
    return gelungen;
}

// Table columns

bool spalten_einfuegen_erlaubt(const t_multi_file& datei) {
    switch (f_spaltenblock_einfuegen_ist_erlaubt(datei.hoehe, datei.breite)) {
    case t_paste_code::erlaubt:
        return true;
    case t_paste_code::zu_wenig_zeilen:
        gib_fehler_aus(Meldung::spalten_haben_zu_viele_zeilen);
        break;
    case t_paste_code::zu_viele_zellen:
        gib_fehler_aus(Meldung::zu_viele_zellen, c_max_zellen - 1);
        break;
    case t_paste_code::zu_wenig_spalten:
        gib_fehler_aus(Meldung::tabellenzeile_zu_kurz, g.cur_para->absatzlayout->spalte);
    }
    return false;
}

t_para* erzeuge_zelle(t_gespeichertes_dokument stueck) {
    // A cell is one paragraph: whatever else the piece holds is dropped, and the list of new
    // paragraphs has just the one taken by `front`.
    stueck.absaetze.resize(1);
    stueck.absaetze.front().bereich.reset();
    return erzeuge_blockabsaetze(std::move(stueck)).front();
}

// The cursor stands in the line's first cell, before and afterwards.
void verbreitere_tabellenzeile(int spalte, std::span<std::optional<t_gespeichertes_dokument>> stuecke) {
    // Taken from the old layout, before any cell is chained in: 4 cells and 2 pieces give 6.
    const int zellen = g.cur_para->absatzlayout->zellenzahl + static_cast<int>(stuecke.size());
    t_para* dahinter = g.cur_para;
    for (int i = 1; i < spalte; ++i)
        dahinter = dahinter->naechster;
    for (std::optional<t_gespeichertes_dokument>& stueck : stuecke) {
        t_para* zelle = erzeuge_zelle(std::move(*stueck));
        // `dahinter` stays put while each piece goes directly in front of it, which keeps their
        // order: A and B before C give A, B, C.
        chain_para2_behind_para1(dahinter->vorheriger, zelle);
        // Holds only for the first piece inserted at column 1. That cell now opens the line; later
        // pieces no longer meet the condition and leave it so.
        if (g.cur_para == dahinter)
            g.cur_para = zelle;
    }

    t_para* const erste_zelle = g.cur_para;
    for (int i = 1; i <= zellen; ++i, g.cur_para = g.cur_para->naechster) {
        // The old cells are laid out again as well, because the cell count changed for the whole
        // line and the numbers for those behind the gap.
        setze_layout_nebeneinander(g.cur_para, i, zellen);
        Give_first_char_of_para();
        substituiere_evtl_umbrueche_und_tabs_wenn_tabelle(false);
    }
    g.cur_para = erste_zelle;
    Give_first_char_of_para();
    treibe_tabellenzeile_aus(erste_zelle);
}

void gehe_zur_spalte(int spalte) {
    Liefere_ersten_dieser_zeile();
    for (int i = 1; i < spalte; ++i)
        Give_next_para();
}

void fuege_tabellenspalten_ein(t_stuecke stuecke, int breite, t_show show) {
    const int spalte = g.cur_para->absatzlayout->spalte;
    t_blockgrenze erste;
    Liefere_ersten_dieser_zeile();
    // The pieces lie line by line: with a width of 2 and 6 pieces, the lines start at 0, 2 and 4.
    for (std::size_t i = 0; i < stuecke.size(); i += breite) {
        if (i > 0)
            Liefere_ersten_der_naechsten_zeile();
        verbreitere_tabellenzeile(spalte, std::span(stuecke).subspan(i, breite));
        // Only after the widening does this column hold the first new cell, which becomes the
        // start of the block.
        gehe_zur_spalte(spalte);
        if (i == 0)
            erste = anfang_der_zelle();
    }
    Set_file_changed();

    // The cursor is still in the last widened line. Two columns inserted at column 3 end in column
    // 4.
    gehe_zur_spalte(spalte + breite - 1);
    markiere_zellen(erste, anfang_der_zelle());
    zeige_alles(show);
}

// Plain blocks

// Whole table lines are marked as such, or they could be neither cut nor deleted again.
void markiere_evtl_als_tabellenzeilen() {
    if (!Block_definiert() || g.block.in_einem_absatz() || g.block.letzte_pos != 0)
        return;
    // One paragraph outside a table is enough to leave the block a normal one.
    for (const t_para* p = g.block.anfang.absatz; p != g.block.ende.absatz; p = p->naechster)
        if (!p->absatzlayout->ist_zelle())
            return;

    const t_blockgrenze erste = g.block.anfang;
    const CursorMerker cursor;
    // Relies on the insertion having left the cursor at the end of the block; one paragraph back
    // is the last cell.
    Give_prev_para();
    markiere_zellen(erste, anfang_der_zelle());
}

// Returns false although the block is back, because the caller's insertion has still failed.
bool stelle_ueberschriebenen_block_wieder_her(t_show show) {
    ex_paste(t_kind_of_xcv::undo, show);
    g_block_ueberschrieben = false;
    return false;
}

// Callers judge the data before the marked block is cut. What the cut leaves can still refuse the insertion; the block
// then comes back.
bool ersetze_block(t_show show, auto einfuegen) {
    // The flag ends up true only if a block was cut and the insertion succeeded. `einfuegen` runs
    // at most once, which matters because the callers' functions move their data out.
    g_block_ueberschrieben = false;
    if (!Block_definiert())
        return einfuegen();
    if (!ex_cut(t_kind_of_xcv::undo, show))
        return false;
    g_block_ueberschrieben = true;
    return einfuegen() || stelle_ueberschriebenen_block_wieder_her(show);
}

bool fuege_inhalt_ein(t_gespeichertes_dokument inhalt, t_show show) {
    const bool markiert = Block_definiert();
    // With a block marked, the place to judge is its start, where the content goes after the cut.
    if (!einfuegen_erlaubt(inhalt, markiert ? g.block.anfang.absatz : g.cur_para,
                           markiert ? g.block.anfang.pos : g.zeichen_pos))
        return false;
    if (!ersetze_block(show, [&] { return fuege_am_cursor_ein(std::move(inhalt), show); }))
        return false;
    markiere_evtl_als_tabellenzeilen();
    // The insertion has already drawn the block; this shows its change to a table block.
    if (auf_bildschirm(show) && Block_definiert() && g.block.blockart == t_blockart::tabellenblock)
        format_and_show_all_visible();
    return true;
}

bool fuege_multi_file_ein(const t_multi_file& datei, const Pfad& name, t_show show) {
    std::optional<t_stuecke> stuecke = dekodiere_stuecke(datei);
    if (!stuecke) {
        gib_fehler_aus(Meldung::dokument_nicht_kompatibel, name);
        return false;
    }
    // The function passed here does nothing, so `ersetze_block` only cuts. A piece refused later
    // therefore does not bring the old block back.
    if (!datei.ist_tabelle) {
        // The pieces that went in before a refusal stay.
        return ersetze_block(show, [] { return true; }) && fuege_spaltenblock_ein(std::move(*stuecke), show);
    }

    // Asked before the cut to spare the block, and again inside, because the cut can change the
    // table the cursor stands in.
    if (Block_definiert() && !spalten_einfuegen_erlaubt(datei))
        return false;
    return ersetze_block(show, [&] {
        if (!spalten_einfuegen_erlaubt(datei))
            return false;
        fuege_tabellenspalten_ein(std::move(*stuecke), datei.breite, show);
        return true;
    });
}

// Text from another program is Windows text, whatever it looks like.
bool fuege_fremdes_ein(t_show show) {
    // Reset here too, since the ways through a picture or an empty clipboard never reach
    // `ersetze_block`.
    g_block_ueberschrieben = false;
    if (const std::optional<Bytes> text = lies_aus_zwischenablage(t_ablageformat::text); text && !text->empty())
        return fuege_inhalt_ein(dekodiere_klartext(*text, t_dateiformate::win_text), show);
    // The first picture format present decides; if binding it fails, the other is not tried.
    for (const t_ablageformat bild : {t_ablageformat::wmf, t_ablageformat::dib})
        if (zwischenablage_enthaelt(bild))
            return g_grafikanzeige && g_grafikanzeige->binde_aus_zwischenablage_ein(bild);
    gib_fehler_aus(Meldung::zwischenablage_leer);
    return false;
}

}  // namespace

bool ex_paste(t_kind_of_xcv art, t_show show) {
    // The program's own block format goes before text and pictures. It only serves as a sign: the
    // content is read from the working file.
    if (art == t_kind_of_xcv::ablage && !zwischenablage_enthaelt(t_ablageformat::block))
        return fuege_fremdes_ein(show);
    return ex_paste(liefere_arbeitsdateiname(art), show);
}

bool ex_paste(const Pfad& datei, t_show show, std::optional<t_dateiformate> format) {
    const std::optional<Bytes> bytes = lies_datei_mit_meldung(datei);
    if (!bytes)
        return false;
    // A format given by the caller switches off the test for several pieces, and the file is read
    // as just that.
    if (const std::optional<t_multi_file> multi_file = format ? std::nullopt : dekodiere_multi_file(*bytes))
        return fuege_multi_file_ein(*multi_file, datei, show);

    std::optional<t_gespeichertes_dokument> inhalt =
        nimm_datei_an(*bytes, format ? *format : dateiformat(*bytes), t_block_datei::block, datei);
    return inhalt && fuege_inhalt_ein(std::move(*inhalt), show);
}

bool clipboard_enthaelt_gueltige_daten() {
    using enum t_ablageformat;
    return std::ranges::any_of(std::array{block, text, wmf, dib}, zwischenablage_enthaelt);
}

bool ablage_enthaelt_spaltenblock() {
    if (!zwischenablage_enthaelt(t_ablageformat::block))
        return false;
    // Read without a message, since this only answers a question. A plain block is no multi file
    // and gives false.
    const std::optional<Bytes> bytes = lies_datei_falls_moeglich(liefere_arbeitsdateiname(t_kind_of_xcv::ablage));
    const std::optional<t_multi_file> datei = bytes ? dekodiere_multi_file(*bytes) : std::nullopt;
    return datei && !datei->ist_tabelle;
}
