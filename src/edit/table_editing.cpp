/*
 * Creates, widens and deletes table lines, which are runs of paragraphs in the chain whose layouts
 * hold their column and the cell count of the line. After cells are added or removed,
 * bilde_tabellenzeile numbers the whole line anew and spreads its widths. Inserting or deleting
 * also shifts paragraph numbers, so the commands recount the cursor with setze_cursor_auf before
 * they go on. A table is kept from being the last thing in the document by adding a normal
 * paragraph behind it.
 */
#include "edit/table_editing.h"

#include "base/character_classes.h"
#include "base/messages/clipboard.h"
#include "base/messages/tables.h"
#include "document/config.h"
#include "document/cursor.h"
#include "document/table_line.h"
#include "edit/cursor_movement.h"
#include "edit/table_blocks.h"
#include "edit/table_widths.h"
#include "layout/apply_layout.h"
#include "layout/paragraph_jump.h"
#include "layout/redisplay.h"
#include "layout/table_lines.h"

namespace {

// Leaves the cursor's paragraph number alone; whoever inserts before the cursor has to recount it.
t_para* neuer_absatz_hinter(t_para* davor) {
    t_para* p = liefere_normal_para();
    chain_para2_behind_para1(davor, p);
    Set_file_changed();
    return p;
}

// Makes the paragraphs a table line that is spread over the text column.
void bilde_tabellenzeile(const std::vector<t_para*>& zellen) {
    int spalte = 0;
    for (t_para* zelle : zellen)
        setze_layout_nebeneinander(zelle, ++spalte, static_cast<int>(zellen.size()));
    // The spreading looks up the cells of the line itself, so it needs the new numbering to be
    // complete.
    treibe_tabellenzeile_aus(zellen.front());
}

// Returns its first cell. A normal paragraph always follows a table.
t_para* lege_neue_tabellenzeile_an(t_para* davor, int absaetze) {
    // The normal paragraph is added first, and the cells are then linked in between it and davor.
    if (davor == g.letzter_absatz)
        neuer_absatz_hinter(davor);
    std::vector<t_para*> zellen;
    while (std::ssize(zellen) < absaetze)
        zellen.push_back(davor = neuer_absatz_hinter(davor));
    bilde_tabellenzeile(zellen);
    return zellen.front();
}

// A graphic or an area start stays with the cell that has it.
void uebernimm_zellenlayout(t_para* zelle, const t_para* vorbild) {
    // Usually the cells simply share the layout; only a layout with a graphic or an area start is
    // copied, and the copy stripped of both.
    t_absatz_layout* layout = vorbild->absatzlayout;
    if (layout->hat_graphik || layout->beginnt_bereich) {
        layout = create_new_absatzlayout(*layout);
        // The count came along from the original, but no paragraph uses the copy yet.
        layout->link_count = 0;
        layout->nummer = Liefere_naechste_nummer();
        loesche_graphikeintrag(*layout);
        loesche_bereichseintrag(*layout);
    }
    setze_layout_des_absatzes(zelle, layout);
}

// An empty line with the layouts of the cursor's; returns its first cell.
t_para* wiederhole_tabellenzeile_hinter(t_para* davor) {
    const std::vector<t_para*> vorbild = zellen_der_zeile(g.cur_para);
    t_para* p = davor;
    // The widths come with the layouts, so the new line needs no spreading.
    for (const t_para* zelle : vorbild)
        uebernimm_zellenlayout(p = neuer_absatz_hinter(p), zelle);
    if (p == g.letzter_absatz)
        neuer_absatz_hinter(p);
    return davor->naechster;
}

// Counts the cursor's paragraph anew after paragraphs came or went before it.
void setze_cursor_auf(const t_para* p) {
    liefere_absatz_und_exakte_nummer(p);
    g.cur_zeile = 1;
}

bool cursor_steht_am_zeilenanfang() {
    if (!g.cur_para->absatzlayout->ist_erste_zelle())
        return false;
    // A position right behind a page break counts as the start too, since the first cell may begin
    // with one.
    return Is_first_char_of_para() ||
           g_array_seiten_umbrueche[g.cur_para->zeichen(vorherige_zeichenposition(g.cur_para, g.zeichen_pos))];
}

// Puts a normal paragraph before the table line, which the cursor keeps.
void teile_tabelle(t_para* zeile) {
    springe_zu_absatz(zeile);
    // The insertion has pushed the line one paragraph further on, so the cursor is counted anew on
    // the inserted paragraph and goes to the line from there.
    setze_cursor_auf(neuer_absatz_hinter(zeile->vorheriger));
    springe_zu_absatz(zeile);
}

// Accepts null, which ends the loops over the lines of a table.
bool nimmt_zelle_auf(const t_para* zeile, int spalte) {
    return zeile && zeile->absatzlayout->zellenzahl >= spalte && zeile->absatzlayout->zellenzahl < c_max_zellen;
}

void fuege_zelle_ein(t_para* zeile, int spalte) {
    std::vector<t_para*> zellen = zellen_der_zeile(zeile);
    if (spalte == 1) {
        // Only a first cell may begin with a break.
        const CursorMerker cursor;
        g.cur_para = zellen.front();
        Give_first_char_of_para();
        substituiere_evtl_umbrueche_und_tabs_wenn_tabelle(true);
    }
    // The new paragraph goes in front of this cell, in the chain as in the vector. For column 2 of
    // a line of 4, it lands between the first two cells and the line then has 5.
    const auto platz = zellen.begin() + std::min<std::ptrdiff_t>(spalte, std::ssize(zellen)) - 1;
    zellen.insert(platz, neuer_absatz_hinter((*platz)->vorheriger));
    bilde_tabellenzeile(zellen);
}

// Returns the first paragraph that is left from the first of these cells on.
t_para* loesche_zellen_der_zeile(t_para* zeile, int erste_spalte, int letzte_spalte) {
    std::vector<t_para*> zellen = zellen_der_zeile(zeile);
    const auto von = zellen.begin() + erste_spalte - 1;
    // One past the last cell to go, cut to the length of the line, since whole-line blocks may
    // contain shorter lines.
    const auto bis = zellen.begin() + std::min<std::ptrdiff_t>(letzte_spalte, std::ssize(zellen));
    if (bis[-1] == g.letzter_absatz)
        neuer_absatz_hinter(g.letzter_absatz);
    t_para* dahinter = bis[-1]->naechster;
    // Moved before the cells are freed, so that the cursor does not point to a freed paragraph.
    g.cur_para = dahinter;
    std::for_each(von, bis, [](t_para* zelle) { unchain_and_free_para(zelle); });
    zellen.erase(von, bis);
    // Deleting columns 2 to 3 of 4 leaves the first and the closing cell, which become 1 and 2. If
    // the whole line went, there is nothing to number.
    if (!zellen.empty())
        bilde_tabellenzeile(zellen);
    set_para_changed(dahinter);
    return dahinter;
}

// The cursor ends on the first paragraph behind what went from the first line.
void loesche_zellen(t_para* oben, t_para* unten, int erste_spalte, int letzte_spalte) {
    // Collected from the bottom up, before anything is deleted. The top line is therefore handled
    // last and determines where the cursor ends.
    std::vector<t_para*> zeilen{erste_zelle(unten)};
    for (const t_para* erste = erste_zelle(oben); zeilen.back() != erste;)
        zeilen.push_back(vorherige_tabellenzeile(zeilen.back()));

    springe_zu_absatz(zelle_der_zeile(oben, erste_spalte));
    // The block's borders point to paragraphs that are about to be freed.
    g.block = {};
    for (t_para* zeile : zeilen)
        loesche_zellen_der_zeile(zeile, erste_spalte, letzte_spalte);
    setze_cursor_auf(g.cur_para);
    Set_file_changed();
}

}  // namespace

void setze_layout_nebeneinander(t_para* absatz, int spalte, int zellen) {
    // A cell that already fits needs no layout of its own and is not marked as changed.
    if (absatz->absatzlayout->spalte == spalte && absatz->absatzlayout->zellenzahl == zellen)
        return;
    // Layouts can be shared between paragraphs, so the change goes into one that belongs to this
    // cell alone.
    t_absatz_layout& layout = privates_layout(absatz);
    layout.spalte = static_cast<u8>(spalte);
    layout.zellenzahl = static_cast<u8>(zellen);
    set_para_changed(absatz);
    Set_file_changed();
}

void lege_neue_zeile_an(int spalten) {
    t_para* davor = ist_zelle(g.cur_para) ? abschlusszelle(g.cur_para) : g.cur_para;
    // One paragraph more than columns, for the closing cell: 3 columns make 4 paragraphs.
    springe_zu_absatz(lege_neue_tabellenzeile_an(davor, spalten + 1));
    format_and_show_all_visible();
    Evtl_von_unten_nachziehen();
}

// Without nur_zelle, the column grows up and down from the cursor until a line is too short or
// full; lines beyond that one stay unchanged. The cursor ends in the topmost new cell.
void fuege_neue_spalte_ein(bool nur_zelle) {
    const int spalte = g.cur_para->absatzlayout->spalte;
    if (!nimmt_zelle_auf(g.cur_para, spalte)) {
        // The closing cell takes one of the possible cells, so the user is told one less.
        gib_fehler_aus(Meldung::zu_viele_zellen, c_max_zellen - 1);
        return;
    }
    t_para* oberste = g.cur_para;
    while (!nur_zelle && nimmt_zelle_auf(vorherige_tabellenzeile(oberste), spalte))
        oberste = vorherige_tabellenzeile(oberste);
    springe_zu_absatz(oberste);

    for (t_para* zeile = oberste; nimmt_zelle_auf(zeile, spalte);
         zeile = nur_zelle ? nullptr : naechste_tabellenzeile(zeile))
        fuege_zelle_ein(zeile, spalte);
    setze_cursor_auf(zelle_der_zeile(oberste, spalte));
    format_and_show_all_visible();
}

void Loesche_zelle() {
    const t_absatz_layout& layout = *g.cur_para->absatzlayout;
    // A closing cell may go only when it is the last one left, and the line disappears with it.
    if (layout.ist_abschlusszelle() && layout.zellenzahl > 1) {
        gib_fehler_aus(Meldung::abschlusszelle_nicht_loeschbar);
        return;
    }
    loesche_zellen(g.cur_para, g.cur_para, layout.spalte, layout.spalte);
    format_and_show_all_visible();
}

void Loesche_tabellenblock() {
    // Borders and columns are passed by value, as loesche_zellen empties g.block on the way.
    loesche_zellen(g.block.anfang.absatz, g.block.ende.absatz, g.block.min_spalte, g.block.max_spalte);
}

// Return in a closing cell splits the table if another line follows. Elsewhere it adds an empty
// line below and moves there, or, at the start of a line, adds one above and stays. At the start
// of the document it puts a normal paragraph above the table instead.
void Do_return_in_tabelle() {
    t_para* zelle = g.cur_para;
    if (zelle->absatzlayout->ist_abschlusszelle() && ist_zelle(zelle->naechster)) {
        teile_tabelle(zelle->naechster);
    } else if (!cursor_steht_am_zeilenanfang()) {
        springe_zu_absatz(wiederhole_tabellenzeile_hinter(abschlusszelle(zelle)));
    } else if (Is_first_para()) {
        teile_tabelle(zelle);
    } else {
        setze_cursor_auf(wiederhole_tabellenzeile_hinter(zelle->vorheriger));
        springe_zu_absatz(zelle);
    }
    format_and_show_all_visible();
    Evtl_von_unten_nachziehen();
}

void Formatiere_dezimalausrichtung() {
    if (Block_definiert() && !block_ist_reiner_tabellenblock_mit_meldung())
        return;
    ermittle_effektives_absatzlayout(false);
    g_eff.ausrichtung = t_formatierung::dezimal;
    // Only the alignment is marked as valid, so the other properties of the cells are left as they
    // are.
    g_eff.gueltig = Komponente::ausrichtung;
    wende_effektives_absatzlayout_an(false, false, t_layout_anwendung::komponenten, t_show::bildschirm);
}

void Ex_toggle_gitternetzlinie() {
    // Changes the current document's view and the configuration together.
    g_config.ansicht.gitternetzlinien = g.ansicht.gitternetzlinien = !g.ansicht.gitternetzlinien;
    format_and_show_all_visible();
}
