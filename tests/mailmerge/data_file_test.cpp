/*
 * Reads small data files given as text, a line of field names and then lines of values, and writes
 * such lines back. analysiere_steuerdatei() returns names and records, or nothing along with a
 * message if the names are faulty. datenzeile() is its counterpart for writing, and
 * steuertext_aus_bytes() brings bytes of either code page to one text.
 */
#include "mailmerge/data_file.h"

#include "base/characters.h"
#include "support/environment.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;
using Werte = std::vector<std::string>;

TEST(DataFile, SplitsLinesIntoValues) {
    // After a closing quote, text that follows a space is dropped (x), but text directly behind
    // the quote begins a new value (b). An open quote runs to the end of the line. The literal
    // with \x1b is split because the b would otherwise count as a further hex digit.
    const std::pair<std::string_view, Werte> faelle[] = {{"a;b,c\td", {"a", "b", "c"}},
                                                         {"\"A, Einkauf\" x;  Ulm", {"A, Einkauf", "Ulm"}},
                                                         {"„a;b“;c"_t, {"a;b", "c"}},
                                                         {";;c", {"", "", "c"}},
                                                         {"a;", {"a"}},
                                                         {"\"a\"b", {"a", "b"}},
                                                         {"\"offen;x", {"offen;x"}},
                                                         {"a\x1b"
                                                          "b",
                                                          {"a b"}}};
    for (const auto& [zeile, werte] : faelle) {
        const auto daten = analysiere_steuerdatei("! Kommentar\n\n eins ;Zwei,drei\r\n"_t + zeile + "\n!x");
        EXPECT_THAT(daten->namen, ElementsAre("EINS", "ZWEI", "DREI"));
        EXPECT_THAT(daten->saetze, ElementsAre(werte)) << zeile;
    }
    // A value is cut after 64 characters.
    EXPECT_EQ(analysiere_steuerdatei("a\n" + std::string(70, 'x'))->saetze[0][0].size(), 64U);
}

TEST(DataFile, RefusesFaultyFieldNames) {
    std::string fuenfzig;
    // The semicolon at the end adds no name, so these are exactly 50; the x appended below is the
    // 51st.
    for (int i = 0; i < 50; ++i)
        fuenfzig += str1(i) + ';';
    EXPECT_TRUE(analysiere_steuerdatei(fuenfzig));

    // The second case collides because names are trimmed and put in capitals before they are
    // compared.
    const std::pair<std::string, const char*> faelle[] = {
        {fuenfzig + "x", "mehr als 50 Selektoren"}, {"name;Name ", "Der Eintrag \"NAME\""}, {"a;;b", "leeren Eintrag"}};
    for (const auto& [kopf, meldung] : faelle) {
        EXPECT_FALSE(analysiere_steuerdatei(kopf));
        EXPECT_THAT(testboxen().hole(), ElementsAre(HasSubstr(meldung)));
    }
}

TEST(DataFile, WrittenLinesReadBack) {
    const Werte werte = {"!a", "b, c; d", "5\" Disk", "x", ""};
    // Quotes stand where the line would read differently without them: a leading ! makes a
    // comment, separators split the value, and an empty value at the end would be lost.
    EXPECT_EQ(datenzeile(werte, Anfuehrung::falls_noetig), "\"!a\"\t\"b, c; d\"\t5' Disk\tx\t\"\"\r\n");
    for (const Anfuehrung anfuehrung : {Anfuehrung::immer, Anfuehrung::falls_noetig})
        EXPECT_THAT(analysiere_steuerdatei("a;b;c;d;e\n" + datenzeile(werte, anfuehrung))->saetze,
                    ElementsAre(Werte{"!a", "b, c; d", "5' Disk", "x", ""}));
}

TEST(DataFile, EitherCodePageIsRecognisedFromFewAccents) {
    for (const std::string_view text : {"MÜLLER"_t, "Ärger in Österreich"_t, "Straße"_t, "René"_t, "Köln"_t}) {
        EXPECT_EQ(steuertext_aus_bytes(als_bytes(text)), text);
        EXPECT_EQ(steuertext_aus_bytes(als_bytes(ansi_to_oem(text))), text);
    }
}
