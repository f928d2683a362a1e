/*
 * Tests the text layer, from code pages and case rules through stored strings and number parsing
 * to wildcards and character classes. The code page test takes its reference from the external
 * iconv program, the locale test builds its own German locale, and the remaining tests compare
 * with literals. Byte strings are in the internal 8-bit encoding, and the _t suffix turns a UTF-8
 * literal into it.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <set>

#include "base/bytes.h"
#include "base/character_classes.h"
#include "base/characters.h"
#include "base/string_editing.h"
#include "base/wildcard.h"
#include "support/environment.h"

using namespace std::string_literals;

namespace {

// Empty where iconv has no mapping.
std::vector<std::string> iconv_obere_haelfte(const std::string& von, const std::string& nach) {
    // One code per line, so that line n of the output belongs to code 128 + n.
    std::string codes;
    for (int code = 128; code < 256; ++code)
        codes += {static_cast<char>(code), '\n'};
    testdatei("codes", codes);
    // With -c an unmappable byte is dropped but its newline stays, which keeps the lines aligned.
    // iconv may still report failure after dropping something, and || true hides that exit status.
    std::istringstream ausgabe(ausgabe_von("iconv -c -f " + von + " -t " + nach + " codes || true"));
    std::vector<std::string> zeichen;
    for (std::string zeile; std::getline(ausgabe, zeile);)
        zeichen.push_back(zeile);
    return zeichen;
}

}  // namespace

TEST(CodePages, AgreeWithIconvAndLoseNoByte) {
    const auto unicode = iconv_obere_haelfte("CP1252", "UTF-8");
    const auto ansi = iconv_obere_haelfte("CP850", "CP1252");
    // The loop indexes both lists with code - 128, so a short list has to stop the test here.
    ASSERT_EQ(unicode.size(), 128U);
    ASSERT_EQ(ansi.size(), 128U);
    for (int code = 0; code < 256; ++code) {
        const std::string zeichen(1, static_cast<char>(code));
        // The round trip holds for all 256 codes, including those that iconv leaves empty and that
        // are therefore skipped in the comparisons below.
        EXPECT_EQ(von_utf8(zu_utf8(zeichen)), zeichen) << code;
        EXPECT_EQ(oem_to_ansi(ansi_to_oem(zeichen)), zeichen) << code;
        if (code >= 128 && !unicode[code - 128].empty()) {
            EXPECT_EQ(zu_utf8(zeichen), unicode[code - 128]) << code;
        }
        if (code >= 128 && !ansi[code - 128].empty()) {
            EXPECT_EQ(oem_to_ansi(zeichen), ansi[code - 128]) << code;
        }
    }
    EXPECT_EQ("Grüße €"_t, "Gr\xFC\xDF\x65 \x80");
    // The a and its combining diaeresis merge into one ä. Each character without a counterpart
    // becomes a single question mark, even the emoji with its four UTF-8 bytes.
    EXPECT_EQ(von_utf8("a\u0308 α 😀"), "ä ? ?"_t);
}

TEST(Characters, CaseAndBaseLetters) {
    // Upper and lower case are not exact inverses: ÿ becomes a plain Y, while Ÿ goes to ÿ. The
    // signs × and ÷ lie among the letters in the code page and must stay as they are.
    EXPECT_EQ(grosschreiben("straße àöÿ÷œ"_t), "STRAßE ÀÖY÷Œ"_t);
    EXPECT_EQ(kleinschreiben("ÄÞŸ×Š"_t), "äþÿ×š"_t);
    EXPECT_EQ(qy_strcmp("Äbc"_t, "äBC"_t), 0);
    EXPECT_EQ(qy_strcmp("abc", "ABD"), -1);
    EXPECT_EQ(qy_strcmp("abc", "ab"), 1);
    std::string text("\x01\x02ÆÇØæçøßÿ"_t);
    std::ranges::transform(text, text.begin(), convert_umlaut_zeichen);
    // Ø loses its stroke but the small ø is kept, as is ß.
    EXPECT_EQ(text, "- ACOacøßy"_t);
}

TEST(Strings, StoredStringsAreCutAndLeakNothing) {
    string_4 name = "Geheimnis";
    EXPECT_EQ(name, "Gehe");
    // The shorter value must also clear the rest of the buffer, or "ehe" from the first assignment
    // would show up in the written bytes.
    name = "A";
    ByteSchreiber schreiber;
    schreiber.text(name);
    EXPECT_EQ(schreiber.bytes, hex("01 41 00 00 00"));

    // The first length byte, 5, exceeds the capacity of 4. The second record has a valid length
    // but ends after two of its four character bytes.
    for (const Bytes& kaputt : {hex("05 41 41 41 41"), hex("01 41 00")})
        EXPECT_THROW(ByteLeser(kaputt).text(name), Formatfehler);
}

TEST(Strings, CompareGivesTheByteDifferenceAndNumbersAreNeverCut) {
    EXPECT_EQ(compare_data_pp("ABC", "ABCD"), -1);
    EXPECT_EQ(compare_data_pp("ABCD", "ABC"), 1);
    EXPECT_EQ(compare_data_pp("a", "c"), -2);
    // Bytes are compared unsigned; as a signed char 0xE4 would sort before 'a'.
    EXPECT_EQ(compare_data_pp("\xE4", "a"), 0xE4 - 'a');
    EXPECT_EQ(compare_data_pp("", ""), 0);
    EXPECT_EQ(F(-42, 5), "  -42");
    // The width is a minimum, so a longer number is written in full.
    EXPECT_EQ(F(12345, 3), "12345");
    EXPECT_EQ(str_l(7, 3), "007");
}

TEST(Strings, ValAcceptsOnlyPlainDecimals) {
    // Leading blanks and a plus sign are accepted, trailing blanks are not. A fraction is cut off
    // for integers (1.5 gives 1), and a lone minus counts as 0 while empty text gives no value.
    const std::pair<const char*, std::optional<i32>> faelle[] = {
        {" 12", 12},        {"+7", 7},     {"-", 0},  {"1.5", 1}, {"-2147483648", INT32_MIN},
        {"2147483648", {}}, {"12 ", {}},   {"", {}},  {"  ", {}}, {"1e3", {}},
        {"1,5", {}},        {"1.2.3", {}}, {"1-", {}}};
    for (const auto& [text, wert] : faelle)
        EXPECT_EQ(val<i32>(text), wert) << text;
    // i16 refuses -32768 although the type can hold it, whereas i32 above accepts its own smallest
    // value.
    EXPECT_EQ(val<i16>("-32768"), std::nullopt);
    EXPECT_EQ(val<u8>("256"), std::nullopt);
    EXPECT_EQ(val<double>("-.25"), -0.25);
    EXPECT_EQ(val<double>(std::string(400, '9')), std::nullopt);
}

TEST(Strings, NumbersDoNotDependOnTheLocale) {
    // German uses a decimal comma, which would show up in F() and val() if they followed the C
    // locale. LOCPATH makes glibc look for the freshly built locale in the test folder.
    ausgabe_von("localedef -i de_DE -f UTF-8 ./de_DE.UTF-8");
    setenv("LOCPATH", testordner().c_str(), 1);
    ASSERT_NE(std::setlocale(LC_NUMERIC, "de_DE.UTF-8"), nullptr);
    EXPECT_EQ(F(3.14159, 6, 2), "  3.14");
    EXPECT_EQ(F(-12345, 3), "-12345");
    // The zeros are padded in front of the minus sign.
    EXPECT_EQ(str_l(-5, 4), "00-5");
    EXPECT_EQ(val<double>("2.5"), 2.5);
    // The locale belongs to the whole process and would carry over into later tests.
    std::setlocale(LC_NUMERIC, "C");
    unsetenv("LOCPATH");
}

TEST(StringEditing, InsertedTextIsNotSearchedAgainButGapsAre) {
    std::string text = "a-b-c";
    // Searching the inserted "--" again would never come to an end.
    subst_c_durch_string(text, '-', "--");
    EXPECT_EQ(text, "a--b--c");
    // Removing the inner "ab" closes the gap to a new "ab", which has to go as well.
    loesche_teilstring(text = "aabb", "ab");
    EXPECT_EQ(text, "");
    entferne_schlabber(text = " \t x\x05y\t");
    EXPECT_EQ(text, " xy");
}

namespace {
struct Musterfall {
    std::string_view muster, text;
    bool passt;
};
}  // namespace

TEST(Wildcards, MatchWithoutCaseAndPunctuation) {
    // Blanks and punctuation are skipped, so "*rgmbh" fits "Maier GmbH". The pattern must cover
    // the whole text, and a character is used only once: "AB*B" needs a second B.
    for (auto [muster, text, passt] : {Musterfall{"MÜLL*"_t, "Müller GmbH"_t, true},
                                       {"M??ER", "Meier", true},
                                       {"M??ER", "Meyer-Kunz", false},
                                       {"*rgmbh", "Maier GmbH", true},
                                       {"A*B*C", "AXBYC", true},
                                       {"A*B*C", "ACB", false},
                                       {"A*B*C*D", "ACBD", false},
                                       {"AB*B", "AB", false},
                                       {"* *", "", true},
                                       {"", "", true},
                                       {"", "x", false}})
        EXPECT_EQ(wildcard_string_compare(muster, text), passt) << muster << " " << text;
}

TEST(Wildcards, ContainmentKnowsOrderAndAbsence) {
    // A leading ~ negates. "A*B" fails on "b a", where both parts occur in the wrong order, yet
    // passes on "b", where A does not occur.
    for (auto [muster, text, passt] : {Musterfall{"BRIEF", "Ein Brief", true},
                                       {"~KRANK", "gesund", true},
                                       {"~KRANK", "krank", false},
                                       {"A*B", "a b", true},
                                       {"A*B", "b a", false},
                                       {"A*B", "b", true},
                                       {"A*", "xa", true}})
        EXPECT_EQ(text_ist_enthalten(muster, text), passt) << muster << " " << text;
}

namespace {

// Lists the members in ascending code order, so the expected strings must be sorted by byte value
// too.
std::string mitglieder(const zeichenmenge& menge) {
    std::string zeichen;
    for (int code = 0; code < 256; ++code)
        if (menge[code])
            zeichen += static_cast<char>(code);
    return zeichen;
}

}  // namespace

TEST(CharacterClasses, HoldTheirFixedMembers) {
    const std::string buchstaben = "ABCDEFGHIJKLMNOPQRSTUVWXYZ_abcdefghijklmnopqrstuvwxyz";
    std::string wortzeichen = "\x01\x02\x05"
                              "0123456789" +
                              buchstaben + "\x8A\x8C\x9C\x9F";
    // The excluded codes are ×, ÷, ø and ý.
    for (int code = 192; code < 256; ++code)
        if (!IN_(code, 215, 247, 248, 253))
            wortzeichen += static_cast<char>(code);
    // The s suffix on the control characters keeps their leading \x00, at which a plain literal
    // would end.
    const std::pair<const zeichenmenge&, std::string> faelle[] = {
        {g_array_wortzeichen, wortzeichen},
        {g_array_zeilen_terminatoren, "\x0A\x0C\x0D\x0E\x0F\x10\x11"},
        {g_array_extensionszeichen, "\x09\x0A\x0B\x0C\x0D\x0E\x0F\x10\x11 "},
        {g_array_ascii_control, "\x00\x03\x04\x05\x06\x07\x08\x0B\x0C\x0D\x0E\x0F\x10\x11\x12\x13\x14\x16\x17\x18\x19"
                                "\x1A\x1B\x1C\x1D\x1E\x1F"s},
        {g_zeichen_show, "\x01\x02\x05\x09\x0A\x0B\x0C\x0E\x0F\x10\x11\x1C\x1D"},
    };
    int zeile = 0;
    for (const auto& [menge, erwartet] : faelle)
        EXPECT_EQ(mitglieder(menge), erwartet) << "row " << zeile++;

    // Control codes map to something displayable or to themselves: 1 and 5 become a hyphen, 13 and
    // 31 the paragraph sign 0xB6, while 3 stays 3.
    std::string gezeigt(g_map.begin(), g_map.begin() + 32);
    EXPECT_EQ(gezeigt, "\x00- \x03\x04- \x07\x08    \xB6    \x12\x13\x14\x15\x16\x17\x18\x19\x1A\x1B  \x1E\xB6"s);
}
