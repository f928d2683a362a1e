/*
 * Checks how table lines, columns and cells are created, marked, deleted, resized, pasted and
 * sorted. A cell is a paragraph, and a table line is a run of cells ended by an empty closing
 * cell. The fixture puts two lines of three cells under "oben", so the closing cells are
 * paragraphs 5 and 9 and an empty paragraph 10 follows. Cursor and block live in g: a test places
 * them first, then calls the command and compares the text from tabellentext().
 */
#include <gmock/gmock.h>

#include "document/table_line.h"
#include "edit/block_editing.h"
#include "edit/sorting.h"
#include "edit/table_blocks.h"
#include "edit/table_editing.h"
#include "edit/table_widths.h"
#include "layout/block_marking.h"
#include "layout/table_cells.h"
#include "support/environment.h"
#include "support/test_document.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr t_show c_still = t_show::nur_formatieren;
constexpr i32 c_textbreite = 68031;

// Cells end in "|", closing cells and other paragraphs in a line end.
std::string tabellentext() {
    std::string text;
    int spalte = 0;
    for (const t_para* p = g.erster_absatz; p; p = p->naechster) {
        const t_absatz_layout& layout = *p->absatzlayout;
        // Columns count from 1, and the closing cell counts as one more, so a line of three cells
        // has columns 1 to 4. Paragraphs outside a table have column 0. Each call thereby also
        // checks the column numbers stored in the layouts.
        spalte = layout.ist_zelle() ? spalte + 1 : 0;
        EXPECT_EQ(layout.spalte, spalte);
        spalte = layout.ist_abschlusszelle() ? 0 : spalte;
        text += als_notation(p->text().substr(0, p->textlaenge() - 1)) + (spalte > 0 ? "|" : "\n");
    }
    // The cursor's paragraph pointer and its number are kept separately and must still agree after
    // an edit.
    EXPECT_EQ(g.cur_para, absatz(g.cur_absatznummer));
    return text;
}

// The closing cell is included, so a line of three cells yields four edges, the last being the
// right end of the line.
std::vector<i32> linke_kanten(int absatznummer) {
    std::vector<i32> kanten;
    for (const t_para* zelle : zellen_der_zeile(absatz(absatznummer)))
        kanten.push_back(lies_einzuege_einer_zelle(zelle).links);
    return kanten;
}

// The block is anchored in the first cell and then extended to the second, which may lie before
// it.
void markiere_von_zelle(int von, int bis) {
    stelle_cursor(von);
    block_fundieren(0, c_still);
    stelle_cursor(bis);
    block_definieren(c_still);
}

// The cells a to f are the paragraphs 2, 3, 4 and 6, 7, 8.
class Table : public testing::Test {
protected:
    Table() {
        char inhalt = 'a';
        for (int zeile = 0; zeile < 2; ++zeile) {
            // The loop below relies on the cursor standing in the first cell of the new line. The
            // letters run on across both lines: a, b, c, then d, e, f.
            lege_neue_zeile_an(3);
            for (t_para* p = g.cur_para; !p->absatzlayout->ist_abschlusszelle(); p = p->naechster)
                p->ersetze(1, 0, std::string(1, inhalt++));
        }
    }

    Testdokument m_dokument{"oben"};
};

}  // namespace

TEST_F(Table, ANewLineDividesTheTextColumnEvenly) {
    EXPECT_EQ(tabellentext(), "oben\na|b|c|\nd|e|f|\n\n");
    // The line is 900 wider than the text column: 68931 / 3 = 22977 for each cell.
    EXPECT_THAT(linke_kanten(2), ElementsAre(0, 22977, 45954, c_textbreite + 900));
    // The right indent counts from the right edge of the text column: 68031 - 45954 = 22077, which
    // is 900 short of the next cell's left edge.
    EXPECT_EQ(lies_einzuege_einer_zelle(absatz(2)).rechts, -45954);
}

TEST_F(Table, ReturnAddsALineOrSplitsTheTable) {
    // Return has three outcomes here: inside "e" it adds a line below, in the closing cell it
    // splits the table with an empty paragraph, and at the start of "a" it adds a line above.
    stelle_cursor(7, 2);
    Do_return_in_tabelle();
    EXPECT_EQ(g.cur_absatznummer, 10);
    EXPECT_EQ(g.cur_para->absatzlayout, absatz(6)->absatzlayout);
    stelle_cursor(5);
    Do_return_in_tabelle();
    stelle_cursor(2);
    Do_return_in_tabelle();
    EXPECT_EQ(tabellentext(), "oben\n|||\na|b|c|\n\nd|e|f|\n|||\n\n");
    EXPECT_EQ(Current_char(), 'a');
}

TEST_F(Table, ReturnAtTheTopOfTheDocumentMakesRoomForText) {
    // Deleting "oben" with its line end leaves the table at the very top. Return in its first cell
    // then makes an ordinary paragraph above it, not another table line.
    markiere(1, 1, 2, 1);
    block_loeschen(c_still);
    Do_return_in_tabelle();
    EXPECT_EQ(tabellentext(), "\na|b|c|\nd|e|f|\n\n");
    EXPECT_EQ(g.erster_absatz->absatzlayout, normal_layout());
}

TEST_F(Table, ColumnsAndCellsAreInsertedUpToThirtyTwo) {
    stelle_cursor(7);
    // With false the column goes into both lines; with true one cell is added to the current line
    // only. That leaves four cells in the first line and five in the second.
    fuege_neue_spalte_ein(false);
    EXPECT_EQ(g.cur_absatznummer, 3);
    stelle_cursor(7);
    fuege_neue_spalte_ein(true);
    EXPECT_EQ(tabellentext(), "oben\na||b|c|\n|d||e|f|\n\n");
    EXPECT_THAT(linke_kanten(2), ElementsAre(0, 17232, 34464, 51696, c_textbreite + 900));

    // The line starts with five cells, so 27 of the 28 calls succeed and the last is refused.
    // zellenzahl is 33 because it includes the closing cell.
    for (int spalten = 5; spalten <= 32; ++spalten)
        fuege_neue_spalte_ein(true);
    EXPECT_EQ(g.cur_para->absatzlayout->zellenzahl, 33);
    EXPECT_THAT(testboxen().hole(), ElementsAre(HasSubstr("32 Zellen")));
}

TEST_F(Table, ABlockAcrossCellsCoversWholeColumnsAndShrinksBackToOneCell) {
    markiere_von_zelle(7, 4);
    // The anchor stays in "e" while the cursor moves. The block covers the rectangle between the
    // two, and a single cell is no longer a table block.
    for (const auto& [cursor, zellen] : {std::pair{4, "bcef"}, {2, "abde"}, {3, "be"}, {6, "de"}, {7, "e"}}) {
        stelle_cursor(cursor);
        block_definieren(c_still);
        std::string markiert;
        fuer_jeden_blockabsatz([&](const t_para* p) { markiert += p->zeichen(1); });
        EXPECT_EQ(markiert, zellen);
        EXPECT_EQ(g.block.blockart == t_blockart::tabellenblock, markiert.size() > 1);
    }
}

TEST_F(Table, DeletingLeavesTheCursorOnTheFirstSurvivor) {
    stelle_cursor(7);
    def_tabellenspalte_as_block(false);
    ASSERT_TRUE(block_loeschen(c_still));
    EXPECT_EQ(tabellentext(), "oben\na|c|\nd|f|\n\n");
    EXPECT_EQ(Current_char(), 'c');
    EXPECT_THAT(linke_kanten(5), ElementsAre(0, 34465, c_textbreite + 900));

    Def_tabellenzeile_as_block();
    ASSERT_TRUE(block_loeschen(c_still));
    EXPECT_EQ(Current_char(), 'd');
    // With true the block takes in both cells that remain, so deleting it removes the table.
    def_tabellenspalte_as_block(true);
    ASSERT_TRUE(block_loeschen(c_still));
    EXPECT_EQ(tabellentext(), "oben\n\n");
}

TEST_F(Table, AClosingCellGoesOnlyAsTheLastOfItsLine) {
    markiere_von_zelle(3, 9);
    EXPECT_FALSE(block_loeschen(c_still));
    g.block = {};
    stelle_cursor(5);
    Loesche_zelle();
    EXPECT_THAT(testboxen().hole(), ElementsAre(HasSubstr("gleiche"), HasSubstr("einzige Zelle")));

    stelle_cursor(2);
    // Three calls delete a, b and c; the fourth may then delete the closing cell, as it is the
    // last of its line.
    for (int i = 0; i < 4; ++i)
        Loesche_zelle();
    EXPECT_EQ(tabellentext(), "oben\nd|e|f|\n\n");
}

TEST_F(Table, ANewWidthMovesTheNeighboursAndReachesAllLines) {
    stelle_cursor(3);
    setze_einzuege_einer_zelle(g.cur_para, {1000, 1000, -10000});
    Richte_tabellenzeile_aus();
    Richte_ganze_tabelle_an_aktueller_zeile_aus();
    // The requested left edge of 1000 would leave the first cell too narrow, so it moves to 2700.
    // The right indent of -10000 puts the third cell at 68031 - 10000 + 900 = 58931.
    EXPECT_THAT(linke_kanten(6), ElementsAre(0, 2700, c_textbreite - 10000 + 900, c_textbreite + 900));
    EXPECT_EQ(lies_einzuege_einer_zelle(absatz(6)).rechts, 1800 - c_textbreite);

    markiere_von_zelle(2, 3);
    symmetriere_tabelle();
    // The two marked cells share the space up to 58931, so the edge between them is at 29465. The
    // other line keeps its 2700.
    EXPECT_EQ(linke_kanten(2)[1], (c_textbreite - 10000 + 900) / 2);
    EXPECT_EQ(linke_kanten(6)[1], 2700);
    markiere_von_zelle(3, 6);
    Treibe_tabelle_aus();
    EXPECT_THAT(linke_kanten(6), ElementsAre(0, 22977, 45954, c_textbreite + 900));
}

TEST_F(Table, PastedCellsMustFit) {
    stelle_cursor(3);
    // The arguments are lines and columns: 3 + 29 cells just reach the limit of 32. Three lines do
    // not fit from the first of two.
    EXPECT_EQ(f_spaltenblock_einfuegen_ist_erlaubt(2, 29), t_paste_code::erlaubt);
    EXPECT_EQ(f_spaltenblock_einfuegen_ist_erlaubt(2, 30), t_paste_code::zu_viele_zellen);
    EXPECT_EQ(f_spaltenblock_einfuegen_ist_erlaubt(3, 1), t_paste_code::zu_wenig_zeilen);
}

TEST_F(Table, LinesAreSortedByTheOneMarkedColumn) {
    markiere_von_zelle(2, 7);
    EXPECT_FALSE(sortieren_erlaubt());
    EXPECT_THAT(testboxen().hole(), ElementsAre(HasSubstr("genau eine")));

    markiere_von_zelle(3, 7);
    ASSERT_TRUE(sortieren_erlaubt());
    sortiere_block({.steigend = false});
    EXPECT_EQ(tabellentext(), "oben\nd|e|f|\na|b|c|\n\n");

    markiere(1, 1, 10, 1);
    sortiere_block({});
    EXPECT_THAT(testboxen().hole(), ElementsAre(HasSubstr("Tabellenzellen und Text")));
}
