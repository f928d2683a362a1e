/*
 * Checks searching, replacing, sorting, numbering and the editing of hidden text on documents
 * written in the brace notation. The commands take the cursor and block from the global state and
 * leave their results there, so consecutive calls in a test build on each other. Questions to the
 * user are answered from testboxen().antworten, which is filled before the command runs, and
 * hole() returns the messages shown.
 */
#include <gmock/gmock.h>

#include "document/config.h"
#include "edit/commands/text_commands.h"
#include "edit/numbering.h"
#include "edit/search.h"
#include "edit/sorting.h"
#include "edit/table_blocks.h"
#include "edit/table_editing.h"
#include "support/dialog_operator.h"
#include "support/environment.h"
#include "support/test_document.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// Paragraph and first position of the marked hit; zeros without one.
std::pair<int, int> fundstelle(const t_suchauftrag& auftrag) {
    // A hit is left behind as the block, with the cursor at its far end in the direction of the
    // search. A second call with the same request therefore goes on to the next hit.
    intern_suchen(auftrag);
    return Block_definiert() ? std::pair(g.block.anfang.absatznummer, g.block.anfang.pos) : std::pair(0, 0);
}

void markiere_alles() {
    // The block ends at position 1 of the last paragraph. The texts used with it end in a line
    // end, so that paragraph is empty and nothing is missed.
    markiere(1, 1, g.absatzanzahl, 1);
}

}  // namespace

TEST(Search, SpecialCharactersHaveADisplayForm) {
    // A plain "?" is a wildcard, stored as character 4, while "^?" means the question mark itself.
    // The escapes are octal: "^Z" becomes \12, which is character 10. Both directions are checked
    // with each pair.
    for (const auto& [eingabe, intern] :
         {std::pair{"a?b", "a\004b"}, {"a^?", "a?"}, {"^B^M^T^Z^-^:^>", "\2\1\5\12\14\21\11"}}) {
        EXPECT_EQ(suchtext_aus_eingabe(eingabe), intern);
        EXPECT_EQ(suchtext_zum_zeigen(intern), eingabe);
    }
    // Nothing but question marks is entered here, and they stay literal.
    EXPECT_EQ(suchtext_aus_eingabe("??"), "??");
}

TEST(Search, MatchesCharactersWhateverLiesBetweenThem) {
    struct Fall {
        const char* text;
        t_suchauftrag auftrag;
        int pos;
    };
    // A {5} or a format code inside a word does not stop a hit unless the search text itself holds
    // the character, as "a\5b" does. As a whole word, "haus" skips "Hausboot" and "Rathaus" and is
    // found at 18. Position 0 means no hit: codes and hidden text are not searched, and a wildcard
    // does not match the end of the paragraph.
    for (const auto& [text, auftrag, pos] : {
             Fall{"ein Ha{5}u{B1}s", {.suchtext = "haus"}, 5},
             {"ÄRGER ärger", {.suchtext = std::string("ärger"_t), .ignoriere_gross_klein = false}, 7},
             {"Hausboot Rathaus Haus", {.suchtext = "haus", .ganze_woerter = true}, 18},
             {"ab a{5}b", {.suchtext = "a\5b"}, 4},
             {"{B1}x{$V:B1}", {.suchtext = "B1"}, 0},
             {"Haus", {.suchtext = "s\4"}, 0},
         }) {
        const Testdokument dokument(text);
        EXPECT_EQ(fundstelle(auftrag).second, pos) << text;
    }
}

TEST(Search, WrapsAroundOnceAndOnlyAfterAsking) {
    const Testdokument dokument("Ziel\nmitten\nZiel");
    stelle_cursor(2, 3);
    const t_suchauftrag ziel{.suchtext = "ziel"};
    EXPECT_EQ(fundstelle(ziel), std::pair(3, 1));
    EXPECT_EQ(g.zeichen_pos, 5);
    // No answer was prepared, so the question whether to go on at the beginning is not answered
    // with yes. The search reports no hit, and the cursor stays where it was.
    EXPECT_EQ(fundstelle(ziel), std::pair(0, 0));
    EXPECT_EQ(g.cur_absatznummer, 3);
    EXPECT_THAT(testboxen().hole(), ElementsAre(HasSubstr("Am Anfang"), HasSubstr("nicht vorhanden")));

    // The first yes lets the search wrap to paragraph 1. The second lets the search for "nirgends"
    // wrap as well, and it ends with a message instead of asking again, which makes three boxes.
    testboxen().antworten = {t_fehlerantwort::ja, t_fehlerantwort::ja};
    EXPECT_EQ(fundstelle(ziel), std::pair(1, 1));
    EXPECT_EQ(fundstelle({.suchtext = "nirgends"}), std::pair(0, 0));
    EXPECT_EQ(testboxen().hole().size(), 3u);
}

TEST(Search, BackwardsReachesTheVeryFirstCharacter) {
    const Testdokument dokument("Ziel\nein Ziel.");
    stelle_cursor(2, 10);
    const t_suchauftrag ziel{.suchtext = "ziel", .vorwaerts = false};
    EXPECT_EQ(fundstelle(ziel), std::pair(2, 5));
    // Searching backwards leaves the cursor in front of the hit, so the next search cannot find
    // the same word again.
    EXPECT_EQ(g.zeichen_pos, 5);
    EXPECT_EQ(fundstelle(ziel), std::pair(1, 1));
    stelle_cursor(2, 10);
    EXPECT_EQ(fundstelle({.suchtext = "l\4", .vorwaerts = false}), std::pair(2, 8));
    EXPECT_THAT(testboxen().hole(), IsEmpty());
}

TEST(Replace, AQuestionMarkInTheReplacementIsItself) {
    const Testdokument dokument("Maus Haus");
    const Dialogbediener bediener([](Dialog& dialog) {
        // In the search text the "?" matches both "M" and "H"; in the replacement it is written
        // out as it stands.
        dialog.tippe("Ersetze:", "?aus");
        dialog.tippe("durch:", "Wie?");
        dialog.druecke("Alles ersetzen");
    });
    EXPECT_TRUE(suchen_und_ersetzen());
    EXPECT_EQ(dokumenttext(), "Wie? Wie?");
    EXPECT_THAT(testboxen().hole(), ElementsAre("Es wurden 2 Ersetzungen durchgeführt."_t));
}

TEST(Replace, EveryHitOnceEvenIfTheReplacementHoldsIt) {
    const Testdokument dokument("a\naaba\na");
    // The cursor stands in the middle of the text, so the replacement runs to the end and, after a
    // yes, from the beginning to where it started. Each of the five original letters is replaced
    // once although "aXa" holds new ones, and the cursor ends in front of the same "b".
    stelle_cursor(2, 3);
    testboxen().antworten = {t_fehlerantwort::ja};
    intern_ersetzen({.suchtext = "a", .ersetzungstext = "aXa"});
    EXPECT_EQ(dokumenttext(), "aXa\naXaaXabaXa\naXa");
    EXPECT_EQ(Current_char(), 'b');
}

TEST(Replace, StaysInsideTheBlock) {
    const Testdokument dokument("aaaa ab ab");
    markiere(1, 2, 1, 4);
    intern_ersetzen({.suchtext = "a", .ersetzungstext = ""});
    // The text is now "aa ab ab", and the block covers positions 4 to 7. The second "ab" begins at
    // 7 but ends outside the block, so it stays.
    markiere(1, 4, 1, 8);
    intern_ersetzen({.suchtext = "ab", .ersetzungstext = "X"});
    EXPECT_EQ(dokumenttext(), "aa X ab");

    lege_neue_zeile_an(2);
    lege_neue_zeile_an(2);
    // The two new lines have their cells in paragraphs 2, 3 and 5, 6; paragraphs 4 and 7 are
    // closing cells.
    for (const int nummer : {2, 3, 5, 6})
        absatz(nummer)->ersetze(1, 0, "z");
    // Only the column of the cursor is marked, so the replacement must pass over the second cell
    // of each line, although those paragraphs lie between the marked ones.
    def_tabellenspalte_as_block(false);
    intern_ersetzen({.suchtext = "z", .ersetzungstext = "1"});
    EXPECT_EQ(dokumenttext(), "aa X ab\n1\nz\n\n1\nz\n\n");
}

TEST(Replace, AsksForEachHitUntilCancelled) {
    const Testdokument dokument("a a a a");
    // The answers go to the first three hits. The cancel at the third ends the run, so the fourth
    // is never offered, and the closing message counts the one replacement made.
    testboxen().antworten = {t_fehlerantwort::nein, t_fehlerantwort::ja, t_fehlerantwort::abbruch};
    intern_ersetzen({.suchtext = "a", .ersetzungstext = "X", .nachfragen = true});
    EXPECT_EQ(dokumenttext(), "a X a a");
    EXPECT_THAT(testboxen().hole().back(), HasSubstr(" 1 "));
}

TEST(Replace, AFullParagraphIsReportedOnceAndPassedOver) {
    // With its end the first paragraph is 10239 long. One replacement adds a character and reaches
    // 10240; the other two hits no longer fit and give a single message. The run still goes on to
    // the second paragraph, so the count is 2.
    const Testdokument dokument("aaa" + std::string(10235, '.') + "\na");
    intern_ersetzen({.suchtext = "a", .ersetzungstext = "XX"});
    EXPECT_EQ(absatz(1)->textlaenge(), 10240);
    EXPECT_THAT(testboxen().hole(), ElementsAre(HasSubstr("10240"), HasSubstr(" 2 ")));
}

TEST(Sorting, OrdersTheMarkedParagraphs) {
    const std::string lang(30, 'x');
    struct Fall {
        std::string vorher;
        t_sortieren art;
        std::string nachher;
    };
    // Ö sorts like O, so "Öl" follows "Ofen". By default leading blanks, format codes and case do
    // not count. With both options off, the blank comes before "B" and "B" before "a". The long
    // lines share their first 30 characters, so the comparison has to go beyond them.
    for (const auto& [vorher, art, nachher] : {
             Fall{"Öl\nAst\nOfen\n", {}, "Ast\nOfen\nÖl\n"},
             {"  Zebra\n{B1}affe\nBär\n", {.steigend = false}, "  Zebra\nBär\n{B1}affe\n"},
             {"a\nB\n c\n", {.ignoriere_gross_klein = false, .ignoriere_fuellung = false}, " c\nB\na\n"},
             {lang + "b\n" + lang + "\n" + lang + "a\n", {}, lang + "\n" + lang + "a\n" + lang + "b\n"},
             {"10\nohne, Zahl\nca, 2,5 m\n-5\n7-\n", {.numerisch = true}, "7-\nohne, Zahl\n-5\nca, 2,5 m\n10\n"},
         }) {
        const Testdokument dokument(vorher);
        markiere_alles();
        sortiere_block(art);
        EXPECT_EQ(dokumenttext(), nachher);
    }
}

TEST(Sorting, AColumnBlockIsTheKey) {
    const Testdokument dokument("139\n221\n315\n");
    stelle_cursor(1, 2);
    // The horizontal positions enclose the second digit of each line. The keys are 3, 2 and 1, so
    // ascending order reverses the lines.
    t_blockgrenze anfang = blockgrenze_am_cursor(10630 + 700);
    stelle_cursor(3, 3);
    setze_normalblock(anfang, blockgrenze_am_cursor(10630 + 1400));
    g.block.blockart = t_blockart::spaltenblock;
    const Dialogbediener bediener([](Dialog& dialog) { dialog.druecke("OK"); });
    EXPECT_TRUE(sortieren());
    EXPECT_EQ(dokumenttext(), "315\n221\n139\n");
}

TEST(Numbering, RemovingRestoresWhatInsertingChanged) {
    const std::string text = "Ast\n{12}{B1}Ofen\nÖl\n";
    // The number goes behind the codes that open a paragraph, not in front of them. The second
    // form counts 4, 9, 14, which gives iv, ix and xiv. Removing uses the same form with einfuegen
    // off.
    for (auto [form, nummeriert] : {std::pair<t_num_in, const char*>{{}, "1.\tAst\n{12}{B1}2.\tOfen\n3.\tÖl\n"},
                                    {{.art = t_nummernart::roemisch_klein,
                                    .anhang = t_anhang::blank,
                                    .startwert = 4,
                                    .inkrement = 5,
                                    .punkt = false},
                                     "iv Ast\n{12}{B1}ix Ofen\nxiv Öl\n"}}) {
        const Testdokument dokument(text);
        markiere_alles();
        intern_nummerieren(form);
        EXPECT_EQ(dokumenttext(), nummeriert);
        form.einfuegen = false;
        markiere_alles();
        intern_nummerieren(form);
        EXPECT_EQ(dokumenttext(), text);
    }
}

TEST(Numbering, RemovesOnlyNumbersOfTheChosenForm) {
    // The default form is an Arabic number, a period and a tab. The lines lack the period, use a
    // Roman number, lack the tab or have no number, so nothing is removed and the document does
    // not count as changed.
    const std::string text = "12\tohne Punkt\nXII.\trömisch\n1.\n" + std::string(300, 'x') + ".\tlang\n";
    const Testdokument dokument(text);
    markiere_alles();
    intern_nummerieren({.einfuegen = false});
    EXPECT_EQ(dokumenttext(), text);
    EXPECT_FALSE(g.geaendert);
}

TEST(Numbering, ReportsALimitOnlyWhenItStopsTheWork) {
    const t_num_in fast_am_ende{.art = t_nummernart::roemisch_gross, .startwert = 1398};
    const Testdokument dokument("a\nb\nc\n" + std::string(10238, 'x') + "\n");
    // The block ends before paragraph 3, so only 1398 and 1399 are needed and no limit is
    // reported. The next block includes "c", which would need 1400 and stays as it was.
    markiere(1, 1, 3, 1);
    intern_nummerieren(fast_am_ende);
    EXPECT_THAT(testboxen().hole(), IsEmpty());
    markiere(1, 1, 4, 1);
    intern_nummerieren(fast_am_ende);
    // With its end the long paragraph has 10239 characters, so the three of "1.", and the tab no
    // longer fit.
    markiere(4, 1, 5, 1);
    intern_nummerieren({});
    EXPECT_THAT(testboxen().hole(), ElementsAre(HasSubstr("1399"), HasSubstr("10240")));
    EXPECT_EQ(absatz(3)->text(), "c\r");
}

TEST(Numbering, TheDialogStaysOpenOnAStepOutOfRange) {
    const Testdokument dokument("a\nb\n");
    markiere_alles();
    const Dialogbediener bediener([](Dialog& dialog) {
        dialog.druecke("ABCD");
        dialog.tippe("Inkrement:", "100");
        dialog.druecke("OK");
        // The step of 100 is refused while the dialog remains open, so the value can be corrected.
        // With 2 the letters are A and C.
        EXPECT_TRUE(dialog.offen());
        dialog.tippe("Inkrement:", "2");
        dialog.druecke("OK");
    });
    EXPECT_TRUE(nummerieren());
    EXPECT_EQ(dokumenttext(), "A.\ta\nC.\tb\n");
}

TEST(HiddenText, AnEmptiedOneSaysSo) {
    const Testdokument dokument("a{$V:geheim}b");
    // The cursor is not on a hidden text yet, so this call only shows a message and opens no
    // dialog.
    Editiere_versteckten_text();
    EXPECT_EQ(testboxen().hole().size(), 1u);
    stelle_cursor(1, 2);
    const Dialogbediener bediener([](Dialog& dialog) {
        // An empty entry does not remove the field; it gets a substitute text.
        dialog.tippe("Text:", "");
        dialog.druecke("OK");
    });
    Editiere_versteckten_text();
    EXPECT_EQ(dokumenttext(), "a{$V:Leerer V-Text}b");
}
