/*
 * Tests how dialog fields turn typed text into values: measures with units, text limited to a code
 * page, and completion from a list. Refused measures are checked through the message boxes that
 * the test environment collects.
 */
#include "dialogs/completion.h"
#include "dialogs/controls/lists.h"
#include "dialogs/measure_input.h"
#include "support/environment.h"

#include <gmock/gmock.h>
#include <QKeyEvent>

using testing::ElementsAre;
using testing::StartsWith;

TEST(MeasureInput, ReadsNumbersWithUnits) {
    // An inch is 10800 units, a point 150 and a "ze" 1800. Without a unit centimetres apply, so
    // -1,5 gives -1.5 / 2.54 * 10800 = -6378, rounded. What follows the unit is ignored, as in
    // "2CM3".
    const std::pair<const char*, i32> faelle[] = {{"2,5 cm", 10630}, {"12pt", 1800},       {"1\"", 10800},
                                                  {"1 zoll", 10800}, {"3 ze", 5400},       {"-1,5", -6378},
                                                  {"2CM3", 8504},    {"10000 pt", 1500000}};
    for (const auto& [text, wert] : faelle)
        EXPECT_EQ(konvertiere_numeingabe(text), wert) << text;
    // With true a bare number counts as points: 12 * 150 = 1800.
    EXPECT_EQ(konvertiere_numeingabe("12", true), 1800);
}

TEST(MeasureInput, NamesWhatIsWrong) {
    const std::pair<const char*, std::string_view> faelle[] = {
        {"  ", "Der Eintrag darf nicht leer"}, {"1.5", "Die Eingabe enthält"_t}, {"1,5,5", "Die Zeichenfolge"},
        {"CM2", "Die Zeichenfolge"},           {"-", "Die Zeichenfolge"},        {"1E2", "Die Zeichenfolge"},
        {"10001 pt", "Die eingegebene Zahl"}};
    for (const auto& [text, meldung] : faelle) {
        // The silent call comes first, so the single message found below also proves that it
        // raised none.
        EXPECT_FALSE(konvertiere_numeingabe(text, false, Massfehler::verschweigen)) << text;
        EXPECT_FALSE(konvertiere_numeingabe(text)) << text;
        EXPECT_THAT(testboxen().hole(), ElementsAre(StartsWith(std::string(meldung)))) << text;
    }
}

TEST(Fields, AnUntouchedMeasureIsNeitherRoundedNorRefused) {
    Massfeld feld(4273);
    EXPECT_EQ(feld.text(), "1 cm");
    // 4273 is returned although it exceeds the limit of 100, because the text was not changed.
    // Once edited, the text is converted anew and the limits apply.
    EXPECT_EQ(feld.lies(0, 100), 4273);
    feld.setText("1cm");
    EXPECT_EQ(feld.lies(0, 5000), 4252);
    EXPECT_FALSE(feld.lies(0, 100));
}

TEST(Fields, TextStaysWithinTheCodePage) {
    Textfeld feld("a\x05z");
    EXPECT_EQ(feld.wert(), "a\x05z");
    feld.selectAll();
    // The control character is dropped, while the Omega, which the code page lacks, becomes "?".
    feld.insert("Ä\x1bΩ€");
    EXPECT_EQ(feld.wert(), "Ä?€"_t);
    // Typed as pasted, also where mappable and unmappable characters arrive in one key.
    for (const QString text : {"a", "≈", "b", "x√€"}) {
        QKeyEvent taste(QEvent::KeyPress, text.size() == 1 ? int{text[0].unicode()} : int{Qt::Key_unknown}, {}, text);
        QApplication::sendEvent(&feld, &taste);
    }
    EXPECT_EQ(feld.wert(), "Ä?€a?bx?€"_t);
    EXPECT_EQ(testboxen().pieptoene, 0);

    // Construction and GetText use DOS codes, where 81 is "ü" and E1 is "ß"; text() gives Unicode.
    TOEMEdit dos("M\x81ller");
    EXPECT_EQ(dos.text(), "Müller");
    dos.insert("ß");
    EXPECT_EQ(dos.GetText(), "M\x81ller\xE1");
}

TEST(Completion, PrefersAPrefixThenTheEntryBefore) {
    const std::string namen[] = {"Arial", "Arial Black", "Courier New", "Times New Roman"};
    // Expects a sorted list. Among several matches the last wins, so "ari" gives 1; "B" matches
    // none and falls back to the entry before it, also 1; "Aaa" sorts before them all and gives 0.
    const std::pair<const char*, std::size_t> faelle[] = {{"ari", 1}, {"cou", 2}, {"B", 1}, {"Z", 3}, {"Aaa", 0}};
    for (const auto& [text, index] : faelle)
        EXPECT_EQ(passender_eintrag(namen, text), index) << text;
}
