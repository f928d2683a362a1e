/*
 * Marks blocks in small documents and checks what deleting, replacing and formatting them does to
 * the text and its codes. Documents are written and compared in one notation, where braces hold
 * codes and fields, so a misplaced or superfluous code shows up as a text difference. The tables
 * of cases go through pruefe, which builds a document, marks the block, runs the action and then
 * compares text and cursor. The actions take their block and cursor from shared state, so the
 * block has to be marked before the action runs and the document object must still be alive then.
 */
#include <gtest/gtest.h>

#include "document/code_editing.h"
#include "edit/block_editing.h"
#include "edit/block_selection.h"
#include "edit/character_format.h"
#include "layout/block_marking.h"
#include "layout/caret.h"
#include "layout/paragraph_format.h"
#include "support/environment.h"
#include "support/test_document.h"

namespace {

constexpr t_show c_still = t_show::nur_formatieren;
const t_zeichen_layout c_fett{.gueltig = Attribut::fett, .stil = Stil::fett};

// The block is given as first paragraph, first character, last paragraph and the character behind
// the end, all counted from 1. Layout codes are not counted, but a field counts as one character.
// In "ab{$V:geheim}c" the block {1, 2, 1, 4} therefore takes b and the field and leaves "ac".
struct Blockfall {
    const char* vorher;
    std::array<int, 4> block;
    const char* nachher;
};

void pruefe(std::initializer_list<Blockfall> faelle, void (*aktion)()) {
    for (const auto& [vorher, block, nachher] : faelle) {
        const Testdokument dokument(vorher);
        // Spreads the four numbers over the parameters of markiere.
        std::apply(markiere, block);
        aktion();
        EXPECT_EQ(dokumenttext(), nachher) << vorher;
        // Whatever an action does to the paragraphs, the current paragraph must still be the one
        // its number names, and the cursor must not be left on a control code.
        EXPECT_EQ(g.cur_para, absatz(g.cur_absatznummer)) << vorher;
        EXPECT_EQ(g.zeichen_pos, liefere_pos_ohne_steuerzeichen(g.zeichen_pos)) << vorher;
    }
}

// Joins the marked part of each block paragraph, without codes; with no block defined the result
// is empty. Both ends of a paragraph's marking are inclusive, hence the + 1.
std::string markierter_text() {
    std::string text;
    if (Block_definiert())
        fuer_jeden_blockabsatz([&](const t_para* p) {
            const auto [von, bis] = markierung_im_absatz(p);
            text += als_notation(text_ohne_codes(copy_in_para(p, von, bis - von + 1)));
        });
    return text;
}

// All digits have the same width.
void markiere_spalte(int von_absatz, int von_zeichen, int bis_absatz, int bis_zeichen) {
    const auto x_bei = [](int absatznummer, int zeichen) {
        // The caret's x is only known once the paragraph has been formatted at the new cursor, so
        // the three calls need this order.
        stelle_cursor(absatznummer, zeichen);
        format_and_show_para(c_still);
        get_current_state_and_define_cursor(c_still);
        return g.caret_x_zoll + g.x_base_zoll;
    };
    // The argument is worked out before the call, so x_bei has already moved the cursor to the
    // corner when the anchor is set. The second corner is reached the same way.
    block_fundieren(x_bei(von_absatz, von_zeichen), c_still);
    block_definieren(c_still, t_blockart::spaltenblock, x_bei(bis_absatz, bis_zeichen));
}

}  // namespace

TEST(BlockMarking, TheMovingEndMayCrossTheAnchor) {
    const Testdokument dokument("ab{B1}cd\nef");
    // The anchor lies between b and c. An end at character 4 marks "c", an end at character 1
    // marks "ab", and going back to 3 leaves an empty block.
    stelle_cursor(1, 3);
    block_fundieren(0, c_still);
    for (const auto& [absatznummer, zeichen, markiert] :
         {std::tuple{1, 3, ""}, {1, 4, "c"}, {1, 3, ""}, {1, 1, "ab"}, {1, 2, "b"}, {2, 1, "cd\n"}}) {
        stelle_cursor(absatznummer, zeichen);
        block_definieren(c_still);
        EXPECT_EQ(markierter_text(), markiert);
    }
    // The last step ended the block in front of the first character of paragraph 2, so no
    // character of that paragraph belongs to it.
    EXPECT_EQ(g.block.letzte_pos, 0);
    EXPECT_EQ(g.block.z_1.gueltig, Attribut::fett);
}

TEST(BlockMarking, WordSentenceParagraphAndText) {
    // Wraps the one command that takes an argument, so that it fits the table's plain function
    // pointer.
    const auto absatz_markieren = [] { def_cur_para_as_block(t_show::bildschirm); };
    for (const auto& [befehl, zeichen, markiert] : std::initializer_list<std::tuple<void (*)(), int, const char*>>{
             {Def_cur_word_as_block, 7, "zwei"},
             {Def_cur_word_as_block, 5, "Eins "},
             {Def_cur_word_as_block, 10, "."},
             {Def_cur_word_as_block, 17, ""},
             {Def_cur_sentence_as_block, 10, "Eins zwei. "},
             {Def_cur_sentence_as_block, 17, "Drei!"},
             {absatz_markieren, 3, "Eins zwei. Drei!\n"},
             {Def_cur_line_as_block, 3, "Eins zwei. Drei!\n"},
             {Def_cur_text_as_block, 3, "Eins zwei. Drei!\nVier"}}) {
        const Testdokument dokument("Eins z{B1}wei. Drei!\nVier");
        stelle_cursor(1, zeichen);
        format_and_show_para(c_still);
        befehl();
        EXPECT_EQ(markierter_text(), markiert);
    }
    // The count covers the whole table. Character 17 is the paragraph's end, where there is no
    // word to mark, and that is the one row with an empty result.
    EXPECT_EQ(testboxen().pieptoene, 1);
}

TEST(BlockDeleting, TheTextBehindKeepsItsLayout) {
    // Codes inside the block are replaced by those that the remaining text needs. In the first row
    // a and b go, and {B1} moves in front of c, which stays bold. In the fourth, the end of
    // paragraph 1 goes too, and {b} keeps the plain "cd" from turning bold.
    pruefe({{"a{B1}bc{b}d", {1, 1, 1, 3}, "{B1}c{b}d"},
            {"ab{$V:geheim}c", {1, 2, 1, 4}, "ac"},
            {"{B1}ab\nweg\nc{I1}d", {1, 2, 3, 2}, "{B1}a{b}{I1}d"},
            {"{B1}ab\ncd", {1, 2, 2, 1}, "{B1}a{b}cd"},
            {"x\n{B1}ab\n{B1}c{$S:x}d", {2, 1, 3, 3}, "x\n{B1}d"},
            {"ab\n{I1}cd", {1, 1, 2, 1}, "{I1}cd"}},
           [] { EXPECT_TRUE(block_loeschen(c_still)); });
}

TEST(BlockReplacing, TheNewTextLooksLikeTheFirstOldCharacter) {
    pruefe({{"abc", {1, 2, 1, 3}, "aNEUc"}, {"a{B1}b{b}{I1}cd", {1, 2, 1, 4}, "a{B1}NEU{b}{I1}d"}}, [] {
        EXPECT_TRUE(ersetze_zeichen(g.cur_para, g.block.anfang.pos, g.block.ende.pos, "NEU"));
        // In both rows one character remains behind the new text. With the paragraph's end counted
        // in textlaenge(), the cursor must stand on that character, right behind NEU.
        EXPECT_EQ(g.zeichen_pos, g.cur_para->textlaenge() - 1);
    });

    const Testdokument dokument(std::string(10238, 'x'));
    // The limit applies to the length after the replacement: three new characters are too many
    // here, while two still fit.
    EXPECT_FALSE(ersetze_zeichen(g.cur_para, 1, 2, "NEU"));
    EXPECT_TRUE(ersetze_zeichen(g.cur_para, 1, 2, "ja"));
}

TEST(CharacterFormat, CodesStandOnlyWhereTheLayoutChanges) {
    // Codes that change nothing are left out: bold text stays as it is, and in "{B1}ab{b}cd" the
    // {b} only moves behind c. Each paragraph starts anew, so a bold paragraph needs its own {B1},
    // and no {b} is needed where the bold text ends with its paragraph.
    pruefe({{"abc", {1, 2, 1, 3}, "a{B1}b{b}c"},
            {"{B1}abc", {1, 2, 1, 3}, "{B1}abc"},
            {"{B1}ab{b}cd", {1, 2, 1, 4}, "{B1}abc{b}d"},
            {"a{$S:x}b", {1, 2, 1, 3}, "a{B1}{$S:x}{b}b"},
            {"ab\n{B0}c\nde", {1, 2, 3, 2}, "a{B1}b\n{B1}c\n{B1}d{b}e"},
            {"ab\ncd", {1, 2, 2, 1}, "a{B1}b\ncd"}},
           [] {
               // Formatting inserts and removes codes within the block, so its ends must be moved
               // along; the marked text before and after shows whether they were.
               const std::string markiert = markierter_text();
               wende_zeichenlayout_an(c_fett);
               EXPECT_EQ(markierter_text(), markiert);
           });
}

TEST(CharacterFormat, TheStandardSparesFieldsAndReferenceMarks) {
    // The block covers b, the field and c. {i} switches italics off in front of b, and {E12}{I1}
    // brings the old layout back in front of d, while {V1} and the field stay where they were.
    pruefe({{"{I1}ab{E12}{$S:x}{V1}cd{v}e", {1, 2, 1, 5}, "{I1}a{i}b{$S:x}{V1}c{E12}{I1}d{v}e"},
            {"{I1}ab\n{B1}cd", {1, 2, 2, 2}, "{I1}a{i}b\nc{B1}d"}},
           Wende_standard_an);
}

TEST(CharacterFormat, WithoutABlockTheCursorCharacterIsMeant) {
    const Testdokument dokument("abc\n");
    stelle_cursor(1, 2);
    wende_zeichenlayout_an(c_fett);
    EXPECT_EQ(Current_char(), 'b');
    // In an empty paragraph there is no character to format, so the code is written in front of
    // its end.
    stelle_cursor(2);
    wende_zeichenlayout_an(c_fett);
    EXPECT_EQ(dokumenttext(), "a{B1}b{b}c\n{B1}\n");
    EXPECT_FALSE(Block_definiert());
}

TEST(CharacterFormat, UpperCaseSparesCodesAndFields) {
    pruefe({{"aä{b}c{$V:x}\nde", {1, 2, 2, 2}, "aÄ{b}C{$V:x}\nDe"}}, Qy_block_upcase);
}

TEST(ReferenceTarget, AParagraphHasAtMostOne) {
    const Testdokument dokument("{V1}a{v}bc\nd");
    markiere(1, 2, 1, 4);
    // The new entry covers "bc", and the one around "a" has to give way.
    Ex_nimm_verweiseintrag_auf();
    EXPECT_EQ(dokumenttext(), "a{V1}bc{v}\nd");
    EXPECT_EQ(suche_verweis_des_absatzes(absatz(1)), 1);

    Ex_wirf_verweiseintrag_raus();
    // This block reaches over the end of a paragraph, so the entry is refused with one message and
    // the text stays without any.
    markiere(1, 2, 2, 1);
    Ex_nimm_verweiseintrag_auf();
    EXPECT_EQ(dokumenttext(), "abc\nd");
    EXPECT_EQ(suche_verweis_des_absatzes(absatz(1)), 0);
    EXPECT_EQ(testboxen().hole().size(), 1u);
}

TEST(ColumnBlock, IsFormattedAndDeletedLineByLine) {
    const Testdokument dokument("1234{10}5678\n9\n4321\n");
    markiere_spalte(1, 2, 3, 4);
    // Each line of the block gets its own pair of codes, also the second line within paragraph 1.
    // The paragraph "9" ends before the columns begin and stays as it is. The same block then
    // serves for the deletion.
    wende_zeichenlayout_an({.gueltig = Attribut::invers, .invers = boolean_3::ja});
    EXPECT_EQ(dokumenttext(), "1{J1}23{j}4{10}5{J1}67{j}8\n9\n4{J1}32{j}1\n");
    ASSERT_TRUE(block_loeschen(c_still));
    EXPECT_EQ(text_ohne_codes(absatzbytes(dokumenttext())), "14\n58\r9\r41\r");
    EXPECT_EQ(Current_char(), '1');
}
