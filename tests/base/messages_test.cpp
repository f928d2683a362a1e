/*
 * Checks how message texts are filled in, and that a rejected number and a fatal error both leave
 * their text in testboxen().
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/fatal.h"
#include "base/messages/base.h"
#include "support/environment.h"

TEST(Messages, OnlyTheFirstPlaceholderIsReplacedAndLengthIsNoLimit) {
    const std::string lang = "@" + std::string(1000, 'x');
    // The second @ stays, and the 1001-character replacement arrives uncut.
    EXPECT_EQ(insert_string_for_a("a@b@", lang), "a" + lang + "b@");
    EXPECT_EQ(insert_string_for_a("ab", lang), "ab");
}

TEST(Messages, RangeCheckNamesItsLimits) {
    EXPECT_EQ(teste_wertebereich_ganze_zahl("720", 3, 720), 720);
    EXPECT_EQ(teste_wertebereich_ganze_zahl("12a", 3, 720), std::nullopt);
    // The box stems from "12a" alone, because 720 is the upper limit itself and still passes.
    EXPECT_THAT(testboxen().hole(),
                testing::ElementsAre("Fehlerhafte Eingabe!\n\nGeben Sie eine Zahl zwischen 3 und 720 an."));
}

TEST(FatalErrors, StopPaintingAndExplainThemselves) {
    EXPECT_THROW(interner_fehler_(Meldung::medium_voll, 7), FatalerFehler);
    EXPECT_FALSE(g_allow_paint);
    EXPECT_THAT(
        testboxen().texte.at(0),
        testing::StartsWith("Es ist ein interner Fehler (490) aufgetreten.\n\nEs fehlen auf dem Medium\n7 Bytes"));
}
