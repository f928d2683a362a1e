/*
 * Plays one whole game in its window, from the opening question to the closing key, and checks
 * that the lock on the main frame lasts exactly as long as the window.
 */
#include <gmock/gmock.h>
#include <QApplication>
#include <QPointer>
#include <QTest>

#include "document/modal_work.h"
#include "game/game.h"
#include "game/ui/board_view.h"
#include "support/environment.h"

namespace {

TEST(GameWindow, PlaysByKeysAndMouseAndFreesTheFrame) {
    // The answer has to lie ready before the game starts, because the question comes up by itself.
    testboxen().antworten = {t_fehlerantwort::ja};
    Ex_vier_gewinnt();
    const QPointer<QWidget> fenster = QApplication::activeModalWidget();
    ASSERT_TRUE(QTest::qWaitFor([] { return testboxen().hole().size() == 1; }));
    EXPECT_TRUE(RahmenSperre::aktiv());

    Brettansicht* brett = nullptr;
    for (QObject* kind : fenster->children())
        brett = brett ? brett : dynamic_cast<Brettansicht*>(kind);
    // Twenty-one moves are the player's half of a board of 42 places. The message is only looked
    // for here, not fetched, so that it is still there for the check below.
    for (int zug = 0; zug < 21 && testboxen().texte.empty(); ++zug) {
        if (zug % 2)
            QTest::keyClick(fenster, '1');
        else
            QTest::mouseClick(brett, Qt::LeftButton, {}, {325, 100});
        QTest::keyClick(fenster, '?');  // ignored while the disc falls
        ASSERT_TRUE(QTest::qWaitFor([&] { return !brett->stein_faellt(); }, 60000));
    }
    EXPECT_THAT(testboxen().hole(), testing::ElementsAre("Sie haben leider verloren!"));
    EXPECT_EQ(testboxen().pieptoene, 0);
    // Once the game is over, a move is answered with a beep. The "?" pressed during the moves made
    // no sound.
    QTest::keyClick(fenster, '2');
    EXPECT_EQ(testboxen().pieptoene, 1);

    QTest::keyClick(fenster, Qt::Key_Escape);
    // The pointer turns null when the window is really deleted, not merely hidden.
    ASSERT_TRUE(QTest::qWaitFor([&] { return fenster.isNull(); }));
    EXPECT_FALSE(RahmenSperre::aktiv());
}

}  // namespace
