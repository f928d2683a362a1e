/*
 * Tests the board and the computer player without a window. Positions are written as strings of
 * column digits, which brett_nach() plays out in turn. The board tests count finished lines, while
 * the opponent tests ask for one move in a given position or play whole games against random
 * moves.
 */
#include "game/opponent.h"

#include <gmock/gmock.h>
#include <random>

namespace {

// Columns in turn, the player first.
Spielbrett brett_nach(std::string_view zuege) {
    // Columns count from 1. The result of mache_zug() is not looked at, so a string must not
    // overfill a column.
    Spielbrett brett;
    for (std::size_t i = 0; i < zuege.size(); ++i)
        brett.mache_zug(i % 2 ? t_stein::rechner : t_stein::spieler, zuege[i] - '0');
    return brett;
}

TEST(GameBoard, CountsLinesOfFour) {
    // Five in a row hold two lines of four, as in "112244553". In the last case three discs end
    // column 1 and two begin column 2, which must not run together into one line.
    const std::pair<std::string_view, int> faelle[] = {{"1212121", 1},     {"112244553", 2}, {"12233434474", 1},
                                                       {"76655454414", 1}, {"112233", 0},    {"7111171717272", 0}};
    for (const auto& [zuege, vierer] : faelle)
        EXPECT_EQ(brett_nach(zuege).vierer(t_stein::spieler), vierer) << zuege;
}

TEST(GameOpponent, WinsBeforeBlockingAndBlocksBeforeSearching) {
    // Both sides have three in a column. The computer takes its own win in 6 instead of blocking
    // 3.
    EXPECT_EQ(Rechnergegner().berechne_rechnerzug(brett_nach("1636363")), 6);
    EXPECT_EQ(Rechnergegner().berechne_rechnerzug(brett_nach("36363")), 3);
}

TEST(GameOpponent, SeesAnOpenThreeComing) {
    Rechnergegner gegner;
    gegner.setze_staerke(t_spielstaerke::schueler);
    // The player holds 3 and 4 in the bottom row. A third disc in 2 or 5 could leave both ends
    // open, so the answer has to take one of these.
    EXPECT_THAT(gegner.berechne_rechnerzug(brett_nach("334")), testing::AnyOf(2, 5));
}

TEST(GameOpponent, LowersItsDepthToTheBudgetAndCountsDown) {
    // Four plies take 2800 evaluations and three 399, so the beginner's 500 allow a limit of 4; then it grows by 1.
    Rechnergegner gegner;
    std::string anzeige;
    // The callback reports the columns still to be searched, from 7 down to 1.
    gegner.berechne_rechnerzug(brett_nach("4"), [&](int rest) { anzeige += std::to_string(rest); });
    EXPECT_EQ(anzeige, "7654321");
    EXPECT_EQ(gegner.suchtiefe(), 5);
}

TEST(GameOpponent, BeatsRandomPlayAtEveryLevel) {
    // The fixed seed gives the same games in each run.
    std::mt19937 zufall(3);
    for (const auto staerke : {t_spielstaerke::anfaenger, t_spielstaerke::schueler, t_spielstaerke::meister}) {
        Rechnergegner gegner;
        gegner.setze_staerke(staerke);
        Spielbrett brett;
        while (brett.vierer(t_stein::rechner) == 0) {
            // A full column refuses the disc, so another one is drawn.
            while (!brett.mache_zug(t_stein::spieler, static_cast<int>(zufall() % 7) + 1)) {
            }
            ASSERT_EQ(brett.vierer(t_stein::spieler), 0);
            ASSERT_TRUE(brett.mache_zug(t_stein::rechner, gegner.berechne_rechnerzug(brett)));
        }
    }
}

}  // namespace
