/*
 * Checks how formula text, a row of tokens in prefix order that each end in "@", is read into a
 * t_stack and written back, and how single tokens in the older form are converted.
 */
#include "formula/stack.h"

#include <gtest/gtest.h>

namespace {

TEST(FormulaTokens, ReadsPrefixOrderAndWritesItBack) {
    const std::optional<t_stack> formel = t_stack::aus_text("!.@/Ta@/Tb@");
    ASSERT_TRUE(formel);
    EXPECT_EQ(formel->count(), 3);
    // Tokens count from 1: index 2 is the second of the three.
    EXPECT_EQ((*formel)[2].s.view(), "/Ta");
    EXPECT_EQ(formel->text(), "!.@/Ta@/Tb@");
}

TEST(FormulaTokens, RefusesAnythingButOneWholeFormula) {
    // "/Ta" lacks its closing "@", "frc@/Ta@" an operand, and "/Ta@/Tb@" is two formulas with
    // nothing to join them.
    for (const char* text : {"", "@", "/Ta", "/Tab@", "frc@/Ta@", "/Ta@/Tb@", "!.@@/Ta@", "xy@", ".T@", "LIA@/Ta@",
                             "L?A@", "ZBA@/Ta@", "T?@/Ta@"})
        EXPECT_FALSE(t_stack::aus_text(text)) << text;
}

TEST(FormulaTokens, ConvertsTheCharactersOfOlderVersions) {
    const std::pair<t_token, t_token> faelle[] = {
        {"a", "/Ta"},       {"+", ".Y+"},       {"1", ".T1"},         {"*a", "*Ta"},     {"\x8b", "/Ya"},
        {"\xfa", ".T\xab"}, {"\xf8", ".A\xb0"}, {"/E\x84", "/T\xe4"}, {".MD", ".Ac"},    {".MR", ".AR"},
        {".Mx", ".Tx"},     {".M=", ".Y="},     {".Sx", ".Ax"},       {".S\xf0", ".Y="}, {".S\xe1", ".Y\xb1"},
        {"LEC", "LEC"},     {"/Yx", "/Yx"},
    };
    // Tokens already in the new form, such as "/Yx", have to come back unchanged.
    for (const auto& [alt, neu] : faelle)
        EXPECT_EQ(konvertiere_zeichen_in_neue_form(alt).view(), neu.view()) << alt.view();
}

}  // namespace
