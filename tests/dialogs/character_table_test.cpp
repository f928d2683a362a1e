/*
 * Operates the character table by keys and clicks and checks which character and font it hands
 * back. The table opens without blocking its caller, so the fixture sets up the script first,
 * opens the table and then waits for it to close. The callbacks leave their results in wahl and
 * enden, which the tests read afterwards.
 */
#include "dialogs/character_table.h"

#include "dialogs/controls/font_sample.h"
#include "document/modal_work.h"
#include "platform/image.h"
#include "support/dialog_operator.h"
#include "support/test_canvas.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

class CharacterTable : public testing::Test {
protected:
    // The lock lasts as long as the table is open and has to be released before the choice is
    // delivered. The callbacks write into the fixture, hence the wait; if the table stays open,
    // qWaitFor times out and the test fails.
    void bediene(t_zeichentabelle_anwendung anwendung, std::function<void(Dialog&)> schritte) {
        const auto merke = [this](char zeichen, i32 schrift) {
            EXPECT_FALSE(RahmenSperre::aktiv());
            wahl = {zeichen, schrift};
        };
        const Dialogbediener bediener(std::move(schritte));
        Oeffne_zeichentabelle({merke, [this] { ++enden; }}, c_times, anwendung);
        EXPECT_TRUE(RahmenSperre::aktiv());
        EXPECT_TRUE(QTest::qWaitFor([] { return !zeichentabelle_ist_offen(); }));
        EXPECT_FALSE(RahmenSperre::aktiv());
    }

    std::optional<std::pair<char, i32>> wahl;
    // Goes up once after a character is sent, and stays zero when the window is closed without a
    // choice.
    int enden = 0;
};

TEST_F(CharacterTable, SendsTheCharacterInTheCompletedFont) {
    bediene(t_zeichentabelle_anwendung::text, [](Dialog& dialog) {
        Oeffne_zeichentabelle({}, c_symbol, t_zeichentabelle_anwendung::chemie);  // changes nothing
        // The typed character selects its own cell, 168. A row holds 32 characters, so Down leads
        // to 200.
        dialog.taste(Qt::Key_unknown, {}, "¨");
        dialog.taste(Qt::Key_Down);
        EXPECT_TRUE(dialog.zeigt("ANSI 200       Taste(n): Alt+0200"));
        dialog.tippe("Schrift", "courier n");
        // Escape in the font field returns to the table instead of closing it, and the completed
        // font is kept.
        dialog.taste(Qt::Key_Escape);
        EXPECT_TRUE(dialog.hat_fokus("Tabelle"));
        dialog.taste(Qt::Key_Return);
    });
    EXPECT_EQ(wahl, std::pair(char{200}, c_courier));
    EXPECT_EQ(enden, 1);
}

TEST_F(CharacterTable, NeverSelectsAControlCode) {
    bediene(t_zeichentabelle_anwendung::text, [](Dialog& dialog) {
        // The click selects the first cell, the blank at 32. Left, Up and a typed backspace would
        // lead below it and must leave the selection where it is.
        QTest::mouseClick(dialog.element("Tabelle"), Qt::LeftButton, {}, {1, 0});
        dialog.taste(Qt::Key_Left);
        dialog.taste(Qt::Key_Up);
        dialog.taste(Qt::Key_Backspace, {}, "\b");
        EXPECT_TRUE(dialog.zeigt("ANSI 32       Taste(n): Leertaste"));
        dialog.fenster()->close();
    });
    EXPECT_FALSE(wahl);
    EXPECT_EQ(enden, 0);
}

TEST_F(CharacterTable, AFormulaGetsABlankForItsTokenSeparator) {
    bediene(t_zeichentabelle_anwendung::formel, [](Dialog& dialog) {
        // The table shows 64, the "@", yet a formula receives a blank in its place.
        dialog.taste(Qt::Key_Left);
        EXPECT_TRUE(dialog.zeigt("ANSI 64       Taste(n): Strg+Alt+Q"));
        dialog.druecke("OK");
    });
    EXPECT_EQ(wahl, std::pair(' ', c_times));
}

// The preview is looked at in the picture of the whole window, where it is drawn at its place in the window.
TEST_F(CharacterTable, ThePreviewFillsItsHeightWithTheCharacter) {
    bediene(t_zeichentabelle_anwendung::text, [](Dialog& dialog) {
        dialog.taste(Qt::Key_unknown, {}, "|");
        const QList<QFrame*> rahmen = dialog.fenster()->findChildren<QFrame*>();
        // The preview is a QFrame among others, so the cast picks it out.
        const auto* vorschau = dynamic_cast<Schriftprobe*>(
            *std::ranges::find_if(rahmen, [](QFrame* r) { return dynamic_cast<Schriftprobe*>(r); }));
        const QRect innen = vorschau->contentsRect().translated(vorschau->mapTo(dialog.fenster(), QPoint()));
        const Rechteck strich =
            tinte(Bild(dialog.fenster()->grab().toImage()), {innen.left(), innen.top(), innen.right(), innen.bottom()});
        // The bar has to take up more than three quarters of the inner height: more than 30 pixels
        // out of 40.
        EXPECT_GT(strich.hoehe(), innen.height() * 3 / 4) << strich << " in " << innen.height();
        dialog.fenster()->close();
    });
}

}  // namespace
