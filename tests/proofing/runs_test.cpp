/*
 * Runs hyphenation, spell checking, the keyword index and the table of contents on whole documents
 * and compares the resulting text. A Schreibfenster loads a document from a notation in which
 * codes stand in braces, and dokumenttext() gives it back in the same form. Dialogs and message
 * boxes are answered by operators and answers that must be set up before the command starts, since
 * the command does not return until they are dealt with. The runs are often repeated, because a
 * second one has to replace what the first left behind.
 */
#include <gmock/gmock.h>

#include "base/files.h"
#include "base/guards.h"
#include "base/messages/pages.h"
#include "base/messages/proofing.h"
#include "document/codes.h"
#include "document/config.h"
#include "document/progress_dialog.h"
#include "edit/commands/print.h"
#include "files/writer.h"
#include "layout/paper.h"
#include "layout/print_run.h"
#include "platform/places.h"
#include "platform/printer.h"
#include "proofing/index_entries.h"
#include "proofing/proofing.h"
#include "proofing/user_dictionary.h"
#include "support/dialog_operator.h"
#include "support/environment.h"
#include "support/test_pages.h"
#include "support/test_window.h"

namespace {

using testing::ElementsAre;

// The caption is captured by value, because the operator acts later, when the dialog opens.
Dialogbediener druecke(const QString& knopf) {
    return Dialogbediener([=](Dialog& dialog) { dialog.druecke(knopf); });
}

class ProofingRun : public testing::Test {
protected:
    void SetUp() override { ersetze_pfad_morvek(programmordner()); }

    // Leaves room for nine more characters in the first line.
    const std::string fast_voll = std::string(65, 'x') + ' ';
};

TEST_F(ProofingRun, HyphenatesTheFirstWordOfALineAlikeEveryTime) {
    // The old mark in "Manuell" sits in a word that needs no division and must vanish. The long
    // word keeps its marks around the bold code, and the one in capitals is left undivided.
    const Schreibfenster fenster("Ma{5}nuell\n" + fast_voll + "Sil{B1}bentrennung{b} bleibt\n" + fast_voll +
                                 "SILBENTRENNUNG\n");
    // The second run starts from text that already has marks and must neither double nor lose
    // them.
    for (int lauf = 0; lauf < 2; ++lauf) {
        const auto optionen = druecke("OK");
        Ex_trenne_text();
        EXPECT_EQ(dokumenttext(),
                  "Manuell\n" + fast_voll + "Sil{5}{B1}ben{5}tren{5}nung{b} bleibt\n" + fast_voll + "SILBENTRENNUNG\n");
    }
    const Pfad pdf = testordner() / "text.pdf";
    g_PrinterObjekt().setze_datei(pdf);
    ASSERT_TRUE(drucken_init(t_druckoptionen{}, false));
    drucke_dokument();
    drucken_endinit();
    // Nine places are left in the line: "Silben-" takes seven, while "Silbentren-" would take
    // eleven, so the print breaks after the second syllable.
    EXPECT_THAT(ausgabe_von("pdftotext -layout " + pdf.utf8() + " -"), testing::ContainsRegex("Silben-\n *trennung"));
}

TEST_F(ProofingRun, HyphenationQuestionTakesOnlyTheSameLetters) {
    const Schreibfenster fenster(fast_voll + "Zazirdeduzion\n");
    const Dialogbediener optionen([](Dialog& dialog) {
        dialog.druecke("Nachfragen bei Unbekannt");
        dialog.druecke("OK");
    });
    // The first answer lacks letters and is turned down with a message, and the dialog stays open
    // for the second. There the hyphens at both ends and the doubled one are dropped, leaving two
    // marks.
    const Dialogbediener frage([](Dialog& dialog) {
        dialog.tippe("Wort:", "Za-zir");
        dialog.druecke("OK");
        dialog.tippe("Wort:", "-Za--zir-deduzion-");
        dialog.druecke("OK");
    });
    Ex_trenne_text();
    EXPECT_EQ(dokumenttext(), fast_voll + "Za{5}zir{5}deduzion\n");
    EXPECT_THAT(testboxen().hole(), ElementsAre(txt(Meldung::getrenntes_wort_weicht_ab, "Zazirdeduzion")));
}

TEST_F(ProofingRun, OnlyTheUnknownWordIsAskedAndMerkenCorrectsAll) {
    const Schreibfenster fenster("Das Fenstr ist offen.\nFenstr\nEin {B1}Fen{5}str{b}... A4 GROSSWORTT\n");
    // Takes the second paragraph out of the check: the value alone is not all, the component is
    // also marked as set in gueltig. Its misspelt word must survive unchanged.
    t_absatz_layout& ungeprueft = privates_layout(absatz(2));
    ungeprueft.korrekturlesen = boolean_3::nein;
    ungeprueft.gueltig.setze(Komponente::korrekturlesen);

    const auto optionen = druecke("OK");
    const Dialogbediener frage([](Dialog& dialog) {
        EXPECT_EQ(dialog.text("Unbekannt:"), "Fenstr");
        // The question comes up at the last occurrence, in the third paragraph. "Merken" then
        // corrects the one in the first paragraph without asking again, while the code for bold
        // stays and the old mark inside the word goes.
        EXPECT_EQ(g.block.anfang.absatz, absatz(3));
        dialog.druecke("Wortvorschlag");
        dialog.waehle("Vorschläge", "Fenster");
        dialog.druecke("Merken");
    });
    Ex_korrekturlesen();
    EXPECT_EQ(dokumenttext(), "Das Fenster ist offen.\nFenstr\nEin {B1}Fenster{b}... A4 GROSSWORTT\n");
    EXPECT_TRUE(g.geaendert);
    EXPECT_FALSE(Block_definiert());
}

TEST_F(ProofingRun, CancelStopsTheCollectingWithinAParagraph) {
    std::string woerter;
    for (char c = 'a'; c <= 'z'; ++c)
        woerter += std::string("Qx") + c + ' ';
    const Schreibfenster fenster(woerter + "\n");
    testboxen().antworten = {t_fehlerantwort::ja};
    // Presses cancel in the progress dialog as soon as the observer is called, for as long as this
    // object lives. The answer set above confirms it.
    const Voruebergehend abbruch(TAbbruchDialog_ZQ::beobachter, [](TAbbruchDialog_ZQ& dialog) { dialog.CmCancel(); });

    const auto optionen = druecke("OK");
    std::string gefragt;
    const Dialogbediener frage([&](Dialog& dialog) {
        gefragt = dialog.text("Unbekannt:").toStdString();
        dialog.druecke("Abbruch");
    });
    Ex_korrekturlesen();
    // Words found before the cancel are still asked about, beginning with the last one found. Had
    // collecting run on to the end of the paragraph, this would be Qxz.
    EXPECT_EQ(gefragt, "Qxj");  // the tenth word, asked about first
}

TEST_F(ProofingRun, WordTakenIntoTheUserDictionaryIsNotAskedAgain) {
    const Schreibfenster fenster("Morvek und Morvek\n");
    g_config.dateimaske(t_dateipfad_typ::woerterbuch) = testordner() / "*.WBU";
    {
        const auto optionen = druecke("OK");
        const Dialogbediener frage([](Dialog& dialog) {
            dialog.tippe("Unbekannt:", "Mor-vek");
            // The file choice is prepared before the button is pressed, because the press itself
            // opens that dialog.
            const auto datei = waehle_datei("MEIN");
            dialog.druecke("Aufnehmen");
        });
        Ex_korrekturlesen();
    }
    EXPECT_EQ(dateiinhalt(testordner() / "MEIN.WBU"), "MOR\5VEK\r\n");
    // The operators of the first run are gone with their block. This run has one for the options
    // only, and the word, now known, must not raise a question.
    const auto optionen = druecke("OK");
    Ex_korrekturlesen();
    EXPECT_FALSE(g.geaendert);
}

TEST(KeywordIndex, SortsAndMergesWithoutRegardToCaseAndAccents) {
    lass_zeit_verfliegen();
    // Spellings that differ in case or accent share one line. Pages are ordered by number, since
    // as text 12 would come before 3, and the repeated 3 appears once.
    EXPECT_EQ(setze_stichwortverzeichnis(
                  {{"Birne", "12"}, {"birne", "3"}, {std::string("Bírne"_t), "3"}, {"Apfel", "ii"}, {"Birne", "9"}}),
              "Apfel\tii\r\nbirne\t3, 9, 12\r\n");
    // The message counts the five entries passed in, not the two lines that result.
    EXPECT_THAT(testboxen().fortschritte, ElementsAre(txt(Meldung::stichwoerter_werden_sortiert, 5)));
}

TEST(KeywordIndex, GoesToTheEndAndIsReplacedByASecondRun) {
    // Each {12} begins a new page. Apfel, marked twice on page 1, is listed there once; inside an
    // entry {10} becomes a space, and the space at its end is dropped.
    const std::string text = "{14}{W1}Apfel{w} {W1}Apfel{w}\n{12}{W1}Äther{w}\n{12}{W1}Apfel{w} {W1}Öl{10}weg {w}\n";
    const Schreibfenster fenster(text);
    testboxen().antworten = {t_fehlerantwort::ja};
    for (int lauf = 0; lauf < 2; ++lauf) {
        ASSERT_TRUE(erstelle_stichwortverzeichnis());
        EXPECT_EQ(dokumenttext(), text + als_notation("Apfel\t1, 3\rÄther\t2\rÖl weg\t3\r"_t));
        // The count of sections stays at 2 after the second run, so the old index was removed and
        // not merely added to. Only that run asks, hence the single message below.
        EXPECT_EQ(g.bereichsanzahl, 2);
        EXPECT_TRUE(absatz(4)->absatzlayout->beginnt_bereich);
        EXPECT_EQ(absatz(6)->absatzlayout->name.view(), "Stichwort");
    }
    EXPECT_THAT(testboxen().hole(), ElementsAre(txt(Meldung::stichworte_ueberschreiben)));
}

// The text includes the paragraph's closing \r, which the expected strings therefore contain.
std::string zeile(int nummer) {
    return plain_word(text_ohne_codes(absatz(nummer)->text()));
}

TEST(Contents, CoversChainedDocumentsAndIsReplacedByASecondRun) {
    {
        // This window must be closed before the next one opens, so the second document is written
        // to disk inside its own block.
        const Schreibfenster zweites("Text\n{12}{A1}Drittens{a}\n");
        EXPECT_TRUE(schreibe_datei(testordner() / "ZWEI.MVK", dokument_als_bytes()));
    }
    const Schreibfenster fenster("{A1}Erstens{a}\n");
    g.dateiname = testordner() / "EINS.MVK";
    // The name has no folder and is found beside g.dateiname, which is why both files belong to
    // the test folder.
    g.text_layout.folgedokument = "ZWEI.MVK";
    testboxen().antworten.assign(3, t_fehlerantwort::ja);

    // The contents take a page in front of the text, and list the pages that it has then.
    ASSERT_TRUE(erstelle_inhaltsverzeichnis());
    // The contents take page 1 and "Erstens" page 2. The chained document follows with pages 3 and
    // 4, and its heading is on the second of them.
    EXPECT_EQ(zeile(1) + zeile(2) + zeile(3), "Erstens\t2\rDrittens\t4\rErstens\r");
    ASSERT_TRUE(erstelle_inhaltsverzeichnis());
    EXPECT_EQ(zeile(1) + zeile(2), "Erstens\t2\rDrittens\t4\r");
    EXPECT_EQ(g.absatzanzahl, 4);
    EXPECT_TRUE(absatz(1)->absatzlayout->beginnt_bereich && absatz(3)->absatzlayout->beginnt_bereich);
    // The chained document has been opened for collecting and must be closed again.
    EXPECT_EQ(g_number_of_files, 1);
}

TEST(Contents, AnsweringNoKeepsTheOldAndTheNewListsThePagesThenPrinted) {
    const Schreibfenster fenster("{A1}Kapitel A{a}\nEtwas Text.\n");
    ASSERT_TRUE(erstelle_inhaltsverzeichnis());
    ASSERT_EQ(zeile(1) + zeile(2), "Kapitel A\t2\rKapitel A\r");

    testboxen().antworten = {t_fehlerantwort::nein};
    ASSERT_TRUE(erstelle_inhaltsverzeichnis());
    EXPECT_THAT(testboxen().hole(), ElementsAre(txt(Meldung::inhalt_ueberschreiben)));
    // The new contents stand in front of the kept ones, which pushes the chapter to page 3. The
    // old list still says 2, because it is left untouched.
    EXPECT_EQ(zeile(1) + zeile(2) + zeile(3) + zeile(4), "Kapitel A\t3\rKapitel A\t2\rKapitel A\rEtwas Text.\r");
    EXPECT_THAT(seitenanfaenge(), ElementsAre("Kapitel A\t3", "Kapitel A\t2", "Kapitel A"));
    EXPECT_TRUE(absatz(1)->absatzlayout->beginnt_bereich && absatz(2)->absatzlayout->beginnt_bereich);
    EXPECT_FALSE(Block_definiert());
}

TEST(Contents, ABlockCoversOnlyTheParagraphsThatItReaches) {
    const Schreibfenster fenster("{A1}Alpha{a}\n{A1}Beta{a}\n{A1}Gamma{a}\n");
    // The block ends in front of the first character of the third paragraph, so that paragraph
    // does not count as reached.
    markiere(2, 1, 3, 1);
    ASSERT_TRUE(erstelle_inhaltsverzeichnis());
    EXPECT_EQ(zeile(1) + zeile(2), "Beta\t2\rAlpha\r");
}

TEST(Contents, ReplacedByOneOfMorePagesListsThePagesThatTheTextThenHas) {
    std::string text;
    for (int teil = 1; teil <= 70; ++teil)
        text += "{A1}Teil " + std::to_string(teil) + "{a}\n";
    const Schreibfenster fenster(text);
    // The block limits the first contents to one line on one page, which the next run has to
    // replace by 70 lines on two.
    markiere(1, 1, 2, 1);
    ASSERT_TRUE(erstelle_inhaltsverzeichnis());
    ASSERT_EQ(zeile(1) + zeile(2), "Teil 1\t2\rTeil 1\r");

    testboxen().antworten = {t_fehlerantwort::ja};
    ASSERT_TRUE(erstelle_inhaltsverzeichnis());
    // The page numbers must allow for the new length of the contents: two pages of them put "Teil
    // 1" on page 3, not on page 2 as before.
    EXPECT_EQ(zeile(1) + zeile(70) + zeile(71), "Teil 1\t3\rTeil 70\t4\rTeil 1\r");
    const std::vector<std::string> anfaenge = seitenanfaenge();
    ASSERT_EQ(anfaenge.size(), 4U);
    EXPECT_EQ(anfaenge[2], "Teil 1");
}

TEST(KeywordIndex, AnsweringNoKeepsTheOldIndexInFrontOfTheNew) {
    const Schreibfenster fenster("{W1}Apfel{w}\n{12}{W1}Birne{w}\n");
    ASSERT_TRUE(erstelle_stichwortverzeichnis());
    testboxen().antworten = {t_fehlerantwort::nein};
    ASSERT_TRUE(erstelle_stichwortverzeichnis());
    EXPECT_THAT(testboxen().hole(), ElementsAre(txt(Meldung::stichworte_ueberschreiben)));
    // The index stands behind the text, so a second one does not move any page and both list the
    // same numbers. Unlike with the contents, the kept one comes first.
    EXPECT_EQ(zeile(3) + zeile(4) + zeile(5) + zeile(6), "Apfel\t1\rBirne\t2\rApfel\t1\rBirne\t2\r");
    EXPECT_TRUE(absatz(3)->absatzlayout->beginnt_bereich && absatz(5)->absatzlayout->beginnt_bereich);
}

TEST(Contents, TabInAMarkedRunKeepsTheLineInTwoColumns) {
    const Schreibfenster fenster("{A1}1.\tErstens{a}\n");
    ASSERT_TRUE(erstelle_inhaltsverzeichnis());
    // The tab separates an entry from its page number, so one inside the heading is turned into a
    // space.
    EXPECT_EQ(zeile(1), "1. Erstens\t2\r");
}

TEST(Contents, CycleStopsItAndNoMarksGiveAMessage) {
    const Schreibfenster fenster("Text\n");
    // Finding no marks is told in a message but still counts as success, unlike the cycle below.
    EXPECT_TRUE(erstelle_inhaltsverzeichnis());
    EXPECT_THAT(testboxen().hole(), ElementsAre(txt(Meldung::keine_eintraege_gefunden)));

    g.dateiname = testdatei("EINS.MVK", dokument_als_bytes());
    // The document names itself as its successor, the shortest possible cycle. Without a check,
    // following the chain would not end.
    g.text_layout.folgedokument = "EINS.MVK";
    testboxen().antworten = {t_fehlerantwort::ja};
    EXPECT_FALSE(erstelle_inhaltsverzeichnis());
    EXPECT_EQ(testboxen().hole().back(), txt(Meldung::verkettung_mit_zyklus, g.dateiname));
}

}  // namespace
