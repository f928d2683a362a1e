/*
 * Copies, cuts and pastes blocks in a window and checks the document, the clipboard's text and the
 * messages. It covers plain text, column blocks, table cells and rows, and a graphic, each of
 * which is pasted by its own rules. The system clipboard carries data from one step to the next,
 * while a second store, t_kind_of_xcv::undo, holds text that a paste has replaced. A pasted block
 * stays marked, so several tests delete or cut it straight away to see whether the old text comes
 * back.
 */
#include "edit/clipboard.h"

#include <gmock/gmock.h>

#include "base/messages/clipboard.h"
#include "base/messages/files.h"
#include "base/messages/tables.h"
#include "document/graphic_header.h"
#include "edit/block_editing.h"
#include "edit/table_widths.h"
#include "edit/undo.h"
#include "layout/block_marking.h"
#include "layout/caret.h"
#include "layout/line_layout.h"
#include "layout/paragraph_graphic.h"
#include "platform/clipboard.h"
#include "support/environment.h"
#include "support/test_window.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr t_show c_zeigen = t_show::bildschirm;
constexpr t_kind_of_xcv c_ablage = t_kind_of_xcv::ablage;

// Without text on the clipboard the result is an empty string.
std::string text_der_ablage() {
    return std::string(als_text(lies_aus_zwischenablage(t_ablageformat::text).value_or(Bytes{})));
}

void setze_cursor_auf(int absatznummer, int zeichen = 1) {
    // The block has to go first, because a paste replaces whatever is marked.
    deaktiviere_evtl_block(c_zeigen);
    klicke(absatznummer, zeichen);
}

// As the mouse would, so that a block over cells becomes a table block.
void ziehe_block(int von_absatz, int von_zeichen, int bis_absatz, int bis_zeichen,
                 t_blockart art = t_blockart::normalblock) {
    const auto x_am_cursor = [] {
        // Formatting fills g_zeile with the line at the cursor, and the entry with the cursor's
        // index gives its x. The cursor must stand on a character of that line.
        format_line();
        return std::ranges::find(g_zeile, g.zeichen_pos, &t_zeileneintrag::index)->x;
    };
    setze_cursor_auf(von_absatz, von_zeichen);
    block_fundieren(x_am_cursor(), c_zeigen);
    klicke(bis_absatz, bis_zeichen);
    block_definieren(c_zeigen, art, x_am_cursor());
}

// Two table lines of two cells, between two paragraphs.
class Tabellenfenster : public Schreibfenster {
public:
    // Paragraphs 2 to 7 become two rows of three: two cells and the empty paragraph that closes
    // the row, which zellenzahl counts too. For i = 4, paragraph 6 ("d") gets column 4 % 3 + 1 =
    // 2. Only then are the rows laid out, each from its first cell.
    Tabellenfenster() : Schreibfenster("oben\na\nb\n\nc\nd\n\nunten\n") {
        for (int i = 0; i < 6; ++i) {
            t_absatz_layout& layout = privates_layout(absatz(2 + i));
            layout.zellenzahl = 3;
            layout.spalte = static_cast<u8>(1 + i % 3);
        }
        for (const int erste : {2, 5})
            treibe_tabellenzeile_aus(absatz(erste));
    }
};

// One character for each paragraph: its column, or "-".
std::string spalten() {
    // A fresh Tabellenfenster gives "-123123--"; the last "-" is the empty paragraph behind the
    // final line end.
    std::string ergebnis;
    for (const t_para* p = g.erster_absatz; p; p = p->naechster)
        ergebnis += p->absatzlayout->ist_zelle() ? static_cast<char>('0' + p->absatzlayout->spalte) : '-';
    return ergebnis;
}

TEST(Clipboard, OwnBlockKeepsItsFormattingBetweenDocuments) {
    {
        // The source window is gone before the paste, so the clipboard alone has to carry text and
        // formatting.
        const Schreibfenster quelle("a{B1}Grü{5}ße{b}\nzwei\n");
        markiere(1, 2, 2, 3);
        ASSERT_TRUE(ex_copy(c_ablage));
        EXPECT_FALSE(g.geaendert);
    }
    // Other programs get plain text: codes are left out, and a paragraph ends in a carriage return
    // and a line feed.
    EXPECT_EQ(text_der_ablage(), "Grüße\r\nzw"_t);
    Schreibfenster ziel("xy\n");
    klicke(1, 2);
    ASSERT_TRUE(ex_paste(c_ablage, c_zeigen));
    EXPECT_EQ(text_mit_cursor(), "x{B1}Grü{5}ße{b}\nzw|y\n");
    EXPECT_TRUE(ziel.zeigt_den_text());
}

TEST(Clipboard, WithoutABlockTheCharacterIsTaken) {
    const Schreibfenster fenster("a{$D:x}b\n");
    // The field counts as one character, so the cursor stands on it, and copy and cut take the
    // field as a whole.
    klicke(1, 2);
    ASSERT_TRUE(ex_copy(c_ablage));
    EXPECT_FALSE(Block_definiert());
    ASSERT_TRUE(ex_cut(c_ablage, c_zeigen));
    setze_cursor_auf(1);
    ASSERT_TRUE(ex_paste(c_ablage, c_zeigen));
    EXPECT_EQ(dokumenttext(), "{$D:x}ab\n");
}

TEST(Clipboard, ForeignTextIsWindowsTextAndReplacesTheBlock) {
    const Schreibfenster fenster("eins zwei\n");
    lege_in_zwischenablage(t_ablageformat::text, als_bytes("Café Öl"_t));
    markiere(1, 1, 1, 5);
    ASSERT_TRUE(ex_paste(c_ablage, c_zeigen));
    EXPECT_EQ(dokumenttext(), "Café Öl zwei\n");
    EXPECT_TRUE(g_block_ueberschrieben);

    // Undoes the paste by hand: the pasted text is still marked and goes, and "eins" comes back
    // from the undo store.
    block_loeschen(c_zeigen);
    ASSERT_TRUE(ex_paste(t_kind_of_xcv::undo, c_zeigen));
    EXPECT_EQ(dokumenttext(), "eins zwei\n");

    leere_zwischenablage();
    // Both must be false. As the query gives false, || goes on to the paste, and the two calls
    // together leave a single message.
    EXPECT_FALSE(clipboard_enthaelt_gueltige_daten() || ex_paste(c_ablage, c_zeigen));
    EXPECT_THAT(testboxen().hole(), ElementsAre(txt(Meldung::zwischenablage_leer)));
}

TEST(Clipboard, PastedLinesNeverSplitATableLine) {
    const Tabellenfenster fenster;
    const std::string vorher = dokumenttext();
    lege_in_zwischenablage(t_ablageformat::text, als_bytes("x\r\ny"));
    klicke(3);
    // The block lies within one cell, but the pasted text holds a line end, which would split the
    // row.
    markiere(3, 1, 3, 2);
    EXPECT_FALSE(ex_paste(c_ablage, c_zeigen));
    EXPECT_THAT(testboxen().hole(), ElementsAre(HasSubstr("Absatzendezeichen")));

    lege_in_zwischenablage(t_ablageformat::text, als_bytes(std::string(10239, 'x')));
    // The text is now a single line, but too long for the cell. Paragraph 4, tried next, closes
    // the row and takes no text at all, which gives the second message.
    setze_cursor_auf(3);
    EXPECT_FALSE(ex_paste(c_ablage, c_zeigen));
    setze_cursor_auf(4);
    EXPECT_FALSE(ex_paste(c_ablage, c_zeigen));
    EXPECT_THAT(testboxen().hole(), ElementsAre(HasSubstr("10240"), HasSubstr("Abschlu")));
    EXPECT_EQ(dokumenttext(), vorher);

    lege_in_zwischenablage(t_ablageformat::text, als_bytes("x\r\ny"));
    // The first cell of a row does accept lines: one paragraph outside the table is added between
    // the two rows, and both keep their columns.
    setze_cursor_auf(5);
    EXPECT_TRUE(ex_paste(c_ablage, c_zeigen));
    EXPECT_EQ(spalten(), "-123-123--");
}

TEST(Clipboard, ACutThatCannotCopyDeletesNothing) {
    const Tabellenfenster fenster;
    const std::string vorher = dokumenttext();
    lege_in_zwischenablage(t_ablageformat::text, als_bytes("alt"));
    // The block starts in plain text and ends in a cell, which cannot be copied. The cut must stop
    // there, with the text and the former clipboard contents intact.
    markiere(1, 2, 3, 1);
    EXPECT_FALSE(ex_cut(c_ablage, c_zeigen));
    EXPECT_THAT(testboxen().hole(), ElementsAre(txt(Meldung::block_ueber_zellen_und_text)));
    EXPECT_EQ(dokumenttext(), vorher);
    EXPECT_EQ(text_der_ablage(), "alt");
}

TEST(Clipboard, ColumnBlockGoesIntoTheLinesBelow) {
    const Schreibfenster fenster("abcd\nx\nefgh\n");
    // The columns hold "bc" and "fg"; "x" is too short to reach them and gives an empty line, so
    // that the lines keep their distance.
    ziehe_block(1, 2, 3, 4, t_blockart::spaltenblock);
    ASSERT_TRUE(ex_copy(c_ablage));
    EXPECT_EQ(text_der_ablage(), "bc\r\n\r\nfg\r\n");
    setze_cursor_auf(3, 2);
    ASSERT_TRUE(ex_paste(c_ablage, c_zeigen));
    // "bc" goes into paragraph 3 behind e, the empty line falls on the empty paragraph 4, and for
    // "fg" a fifth paragraph is added.
    EXPECT_EQ(dokumenttext(), "abcd\nx\nebcfgh\n\nfg");
}

TEST(Clipboard, TableColumnsWidenTheLines) {
    const Tabellenfenster fenster;
    // Dragging from b to d marks the second column in both rows, not the cells between them in
    // text order.
    ziehe_block(3, 1, 6, 2);
    ASSERT_TRUE(ex_copy(c_ablage));
    EXPECT_EQ(text_der_ablage(), "b\r\nd\r\n");

    // Two rows are to be pasted, but from the second row on the table has only one.
    setze_cursor_auf(5);
    EXPECT_FALSE(ex_paste(c_ablage, c_zeigen));
    EXPECT_THAT(testboxen().hole(), ElementsAre(txt(Meldung::spalten_haben_zu_viele_zeilen)));

    setze_cursor_auf(2);
    ASSERT_TRUE(ex_paste(c_ablage, c_zeigen));
    // The column goes in front of the cell with the cursor: "b" before "a" and "d" before "c".
    // Each row grows from three to four columns, and deleting the pasted block narrows it again.
    EXPECT_EQ(dokumenttext(), "oben\nb\na\nb\n\nd\nc\nd\n\nunten\n");
    EXPECT_EQ(spalten(), "-12341234--");
    ASSERT_TRUE(block_loeschen(c_zeigen));
    EXPECT_EQ(dokumenttext(), "oben\na\nb\n\nc\nd\n\nunten\n");
}

TEST(Clipboard, TableLinesStayWhole) {
    const Tabellenfenster fenster;
    // Ending on the paragraph that closes the second row takes both rows whole. As text, cells are
    // separated by tabs and rows by line ends.
    ziehe_block(2, 1, 7, 1);
    ASSERT_TRUE(ex_copy(c_ablage));
    EXPECT_EQ(text_der_ablage(), "a\tb\r\nc\td\r\n");
    setze_cursor_auf(9);
    ASSERT_TRUE(ex_paste(c_ablage, c_zeigen));
    EXPECT_EQ(spalten(), "-123123-123123-");
    ASSERT_TRUE(ex_cut(c_ablage, c_zeigen));
    EXPECT_EQ(spalten(), "-123123--");

    setze_cursor_auf(8, 3);
    ASSERT_TRUE(ex_paste(c_ablage, c_zeigen));
    // Pasting within "unten" splits it in front of its third character: besides the six table
    // paragraphs, one more "-" appears. Deleting the rows has to join the two halves again.
    EXPECT_EQ(spalten(), "-123123-123123--");
    ASSERT_TRUE(block_loeschen(c_zeigen));  // as undo does
    EXPECT_EQ(dokumenttext(), "oben\na\nb\n\nc\nd\n\nunten\n");
    EXPECT_EQ(spalten(), "-123123--");
}

// Pasting into a table can leave lines of unequal cell counts, which a table block may not delete.
TEST(Clipboard, AnUndoThatCannotDeleteThePastedLinesLeavesNoHiddenBlock) {
    Schreibfenster fenster("oben\na\nb\n\nc\n\nunten\n");
    // The first row gets columns 1 to 3 of three, the second columns 1 and 2 of two: for i = 3 the
    // column is 3 - 2 = 1.
    for (int i = 0; i < 5; ++i) {
        t_absatz_layout& layout = privates_layout(absatz(2 + i));
        layout.zellenzahl = i < 3 ? 3 : 2;
        layout.spalte = static_cast<u8>(i < 3 ? 1 + i : i - 2);
    }
    for (const int erste : {2, 5})
        treibe_tabellenzeile_aus(absatz(erste));
    ziehe_block(2, 1, 6, 1);
    merke_eingefuegten_block();  // as if these lines had been pasted
    deaktiviere_evtl_block(c_zeigen);
    EXPECT_FALSE(rueckgaengig_einfuegen(false));
    EXPECT_THAT(testboxen().hole(), ElementsAre(txt(Meldung::ungleiche_zellenzahl_markiert)));
    // To delete the lines, undo has to mark them first. When the deletion is refused, that marking
    // must not stay behind.
    EXPECT_FALSE(Block_definiert());
    EXPECT_TRUE(fenster.zeigt_den_text());
}

TEST(Clipboard, ActivatedGraphicIsPastedAsACopyOfItsOwn) {
    const Schreibfenster fenster("Bild\nzwei\n");
    const t_systemgrafik_header kopf = neuer_grafikkopf(t_art_der_graphik::vektorgrafik);
    ASSERT_TRUE(erzeuge_graphik_mit_g_eff({300, 2300, 1000, 5000, erzeuge_graphikkette({kodiere(kopf)})}));
    // No block is marked; the graphic just created is the active one and is what gets copied.
    ASSERT_TRUE(ex_copy(c_ablage));
    setze_cursor_auf(2);
    ASSERT_TRUE(ex_paste(c_ablage, c_zeigen));

    const t_graphik& kopie = absatz(2)->absatzlayout->graphik;
    // The copy keeps its size but starts at zero: 2300 - 300 = 2000 and 5000 - 1000 = 4000. Its
    // time stamp must differ, so that the two graphics can be told apart.
    EXPECT_EQ(kopie, (t_graphik{0, 2000, 0, 4000, kopie.kette}));
    EXPECT_NE(lies_grafikkopf(kopie.kette).value().zeitstempel, kopf.zeitstempel);
    EXPECT_EQ(dokumenttext(), "Bild\nzwei\n");
}

}  // namespace
