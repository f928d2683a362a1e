// The formula editor as the user meets it: started on a field, driven by keys and the mouse.
#include <gmock/gmock.h>
#include <QApplication>
#include <QClipboard>
#include <QTest>

#include "formula/formula.h"
#include "graphics/ui/editor_window.h"
#include "layout/embedded.h"
#include "platform/canvas_widget.h"
#include "platform/clipboard.h"
#include "support/dialog_operator.h"
#include "support/environment.h"
#include "support/test_document.h"

namespace {

// A fixed field header shared by the tests here, which vary only the tokens behind it.
constexpr std::string_view c_alter_kopf = "000010000100001120000000000000000";

std::string formelfeld(std::string_view tokens) {
    return "{$X:" + c_alter_kopf + tokens + "}";
}

// Reads the field at the start of the current paragraph. value() throws if no field can be read
// there, so a test cannot go on with an empty one.
t_formelfeld gespeichert() {
    return lies_formelfeld(g.cur_para->text(), 1).value();
}

// Opens the editor on the field at the cursor, runs the steps in it and closes it. The operator is
// created first because starte_FED() is what brings up the window the steps work in. Closing is
// what writes a changed formula back, so tests look at the document after this returns.
void bearbeite(const std::function<void(EditorFenster&, QWidget*)>& schritte) {
    const Dialogbediener bediener([&](Dialog& dialog) {
        auto& fenster = static_cast<EditorFenster&>(*dialog.fenster());
        schritte(fenster, &fenster.flaeche());
        fenster.close();
    });
    starte_FED();
}

TEST(FormulaWindow, WritesBackWhatWasTypedAndNothingOtherwise) {
    Init_formeln();
    const Testdokument dokument(formelfeld(".Yl@") + "danach");
    bearbeite([](EditorFenster&, QWidget* flaeche) {
        QTest::keyClick(flaeche, Qt::Key_Backspace);
        QTest::keyClicks(flaeche, "a+b");
    });
    // Each "!." joins two operands, so three signs need two of them: "a" is joined with the pair
    // of "+" and "b".
    EXPECT_EQ(gespeichert().tokens, "!.@/Ta@!.@.Y+@/Tb@");
    // The stored size has to be that of the new tokens, not the one from the old header.
    EXPECT_EQ(gespeichert().masse, g_formelanzeige->messe(gespeichert().tokens, 12).masse);
    EXPECT_TRUE(g.geaendert && dokumenttext().ends_with("}danach"));

    // The flag is cleared by hand, so that the second visit, which types nothing, is judged on its
    // own.
    g.geaendert = false;
    bearbeite([](EditorFenster&, QWidget*) {});
    EXPECT_FALSE(g.geaendert);
}

TEST(FormulaWindow, KeepsTheBytesOfADamagedFormula) {
    // "frc" has only one of its operands here and the rest is no token. Opening and closing has to
    // leave these bytes alone.
    const Testdokument dokument(formelfeld("frc@/Ta@kaputt") + "x");
    bearbeite([](EditorFenster&, QWidget*) {});
    EXPECT_FALSE(g.geaendert);

    stelle_cursor(1, 2);
    // No operator is set up, because from this cursor position a message comes instead of the
    // editor.
    starte_FED();
    EXPECT_THAT(testboxen().hole(), testing::ElementsAre(testing::StartsWith("Eine Formel kann nur")));
}

TEST(FormulaWindow, AFormulaThatIsTooWideIsReportedOnceAndCanBeShrunk) {
    // With the "a" added below, the row holds 81 letters. The cursor starts at its end, so the
    // first Backspace takes the "a" and the second one "W", which leaves 79.
    std::string tokens;
    for (int i = 0; i < 80; ++i)
        tokens += "!.@/TW@";
    const Testdokument dokument(formelfeld(tokens + "/Ta@"));
    bearbeite([](EditorFenster&, QWidget* flaeche) {
        // The report waits until the window has first been painted.
        flaeche->repaint();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QTest::keyClick(flaeche, Qt::Key_Backspace);
        QTest::keyClick(flaeche, Qt::Key_Backspace);
    });
    // ElementsAre with a single matcher also fails on a second report, which the two deletions
    // could otherwise cause.
    EXPECT_THAT(testboxen().hole(), testing::ElementsAre(testing::HasSubstr("Formelausdehnung")));
    EXPECT_EQ(std::ranges::count(gespeichert().tokens, 'W'), 79);
}

TEST(FormulaWindow, MouseMarksAndCommandsInsert) {
    constexpr int cm_kopieren = 107, cm_naechste_taste_symbol = 111, cm_matrix = 160;
    const Testdokument dokument(formelfeld("!.@/Tm@!.@/Tw@/Tz@"));
    // The left click starts the mark and the right click extends it, so that "m" and "w" are both
    // marked. The "p" replaces them, and only "z" is left of the old formula.
    bearbeite([](EditorFenster& fenster, QWidget* flaeche) {
        // At 200 %, "m" and "w" are about 22 pixels wide each.
        QTest::mouseClick(flaeche, Qt::LeftButton, {}, {40, 45});
        QTest::mouseClick(flaeche, Qt::RightButton, {}, {62, 45});
        fenster.fuehre_aus(cm_kopieren);
        // The command holds for one key only: "p" becomes "/Yp", while "q" is an ordinary "/Tq"
        // again.
        fenster.fuehre_aus(cm_naechste_taste_symbol);
        QTest::keyClicks(flaeche, "pq");
        const Dialogbediener matrix([](Dialog& dialog) {
            // Nine rows are refused with the one message counted below. The dialog stays open, so
            // the same operator can correct the values and confirm again.
            dialog.tippe("Zeilen:", "9");
            dialog.druecke("OK");
            dialog.tippe("Zeilen:", "1");
            dialog.tippe("Spalten:", "2");
            dialog.druecke("Rund ( )");
            dialog.druecke("OK");
        });
        fenster.fuehre_aus(cm_matrix);
    });
    // The matrix of one row and two columns arrives with two empty cells, each written as "Nil".
    EXPECT_EQ(gespeichert().tokens, "!.@!.@/Yp@!.@/Tq@()@LBA@Nil@Nil@/Tz@");
    EXPECT_EQ(testboxen().hole().size(), 1);
    EXPECT_TRUE(zwischenablage_enthaelt(t_ablageformat::svg) && zwischenablage_enthaelt(t_ablageformat::png));
}

TEST(BlockCalculation, AddsUpWhatTheBlockShows) {
    struct Fall {
        std::string_view text;
        t_rechne art;
        std::string_view ergebnis;  // or a part of the message
    };
    // In the second case 1000 + 5 + 20 = 1025: the dot groups thousands, ",--" stands for no
    // cents, and the font commands between "2" and "0" do not split the 20. The third is 4 + 8 =
    // 12.
    for (const Fall& fall : {Fall{"Summe 12,50 EUR 7,50", t_rechne::einfach, "20"},
                             {"Miete 1.000,00 , Rest\n5,-- und {B1}2{b}0,- DM", t_rechne::einfach, "1025"},
                             {"sqrt 16 + 2^3", t_rechne::wissenschaftlich, "12"},
                             {"nur Worte", t_rechne::einfach, "keine Zahlen"},
                             {"1/0", t_rechne::einfach, "erfolgen:\nDivision durch Null"}}) {
        // The mark runs from behind the "99" to the start of the last paragraph. Neither "99" nor
        // "77" belongs to the block, and either would spoil the sum.
        const Testdokument dokument("99" + fall.text + "\n77");
        markiere(1, 3, g.absatzanzahl, 1);
        const t_cursor vorher = liefere_cursor();
        // Emptied so that the result of the case before cannot pass for this one.
        QApplication::clipboard()->clear();
        ex_berechne_blockausdruck(fall.art);
        // A case ends either with a silent result on the clipboard or with exactly one message.
        if (const std::vector<std::string> meldungen = testboxen().hole(); meldungen.empty())
            EXPECT_EQ(QApplication::clipboard()->text().toStdString(), fall.ergebnis);
        else
            EXPECT_THAT(meldungen, testing::ElementsAre(testing::HasSubstr(std::string(fall.ergebnis))));
        // Calculating only reads: the cursor stays where it was and the document does not count as
        // changed.
        EXPECT_TRUE(g.cur_para == vorher.absatz && g.zeichen_pos == vorher.zeichen_pos && !g.geaendert);
    }
}

}  // namespace
