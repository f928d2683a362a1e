/*
 * Feeds tables of expressions to the calculator and compares the text it shows, where an error
 * message takes the place of a result. The rows of a table run in order on one calculator state,
 * so a row can read variables and the last result left by earlier rows. The syntax errors go
 * through rechne instead, which also returns a failure flag.
 */
#include "formula/calculator.h"

#include <gtest/gtest.h>

#include "support/environment.h"

namespace {

using Faelle = std::initializer_list<std::pair<std::string_view, std::string_view>>;

void erwarte(Faelle faelle) {
    Init_zq_mathe();
    for (const auto& [ausdruck, ergebnis] : faelle)
        EXPECT_EQ(berechne_string(ausdruck, t_rechne::wissenschaftlich), ergebnis) << ausdruck;
}

TEST(Calculator, GroupsByPrecedence) {
    // Powers group from the left, so 2^3^2 is 8^2 = 64, and they bind tighter than a leading
    // minus. True is -1 and false 0, a closing parenthesis may be missing at the end, and numbers
    // separated by blanks are multiplied.
    erwarte({{"1+2*3", "7"},
             {"2^3^2", "64"},
             {"-2^2", "-4"},
             {"2^-1*4", "2"},
             {"2*(3+4", "14"},
             {"sqrt 4*2", "4"},
             {"8-2-1", "5"},
             {"3^2=9", "-1"},
             {"1+1<>2", "0"},
             {"2<=1+1", "-1"},
             {"not 0", "-1"},
             {"7 mod 4+1", "4"},
             {"-7 div 2", "-3"},
             {"6 and 3 or 8", "10"},
             {"6 xor 3", "5"},
             {"1 2 (3)", "6"},
             {"200*5%", "10"}});
}

TEST(Calculator, CutsResultsToNineCharacters) {
    // Digits past the ninth character are cut, not rounded, so 2/3 ends in 6; the minus sign is
    // not counted.
    erwarte({{"1/3", "0,3333333"},
             {"-2/3", "-0,6666666"},
             {"1,5*100", "150"},
             {"-0", "0"},
             {"0*-1", "0"},
             {"(0.1+0.7)*10=8", "-1"},
             {"999999998+1", "999999999"}});
}

TEST(Calculator, KnowsItsFunctions) {
    erwarte({{"exp 1", "2,7182818"},     {"ln e", "1"},
             {"log 1000", "3"},          {"abs -3", "3"},
             {"(-2)^3", "-8"},           {"sin(pi/6)", "0,5"},
             {"cos 1", "0,5403023"},     {"tan 1", "1,5574077"},
             {"cot 1", "0,6420926"},     {"arcsin .5", "0,5235987"},
             {"arccos .5", "1,0471975"}, {"arctan 2", "1,1071487"},
             {"arccot 2", "0,4636476"},  {"sinh 1", "1,1752011"},
             {"cosh 1", "1,5430806"},    {"tanh 1", "0,7615941"},
             {"coth 1", "1,3130352"},    {"arsinh 1", "0,8813735"},
             {"arcosh 2", "1,3169578"},  {"artanh .5", "0,5493061"},
             {"arcoth 2", "0,5493061"},  {"tanh 99", "1"},
             {"exp -99", "0"},           {"rnd 1", "0"},
             {"rnd 6<6", "-1"}});
}

TEST(Calculator, NamesWhatWentWrong) {
    constexpr auto bereich = "Bereichsüberschreitung"_t;
    // The 0,4 after mod loses its fraction and so divides by zero. 10^-10 is refused as too small,
    // while exp -99 above gives a plain 0.
    erwarte({{"1/0", "Division durch Null"},
             {"0^-1", "Division durch Null"},
             {"1 mod 0,4", "Division durch Null"},
             {"10^10", bereich},
             {"10^-10", bereich},
             {"999999999+1", bereich},
             {"exp 999", bereich},
             {"0^0", "Unerlaubtes Argument bei ^"},
             {"(-2)^0,5", "Unerlaubtes Argument bei ^"},
             {"sqrt -1", "Unerlaubtes Argument bei SQRT"},
             {"log 0", "Unerlaubtes Argument bei LN oder LOG"},
             {"tan(pi/2)", "Unerlaubtes Argument bei TAN"},
             {"arcsin 1", "Unerlaubtes Argument bei ARCSIN"},
             {"arcoth 1", "Unerlaubtes Argument bei ARCOTH"},
             {"rnd -1", "Unerlaubtes Argument bei RND"}});
    for (const char* ausdruck : {"", "1E5", "1+", "*1", "1)", "()", "2(3)", "1.2.3", "1234567890", "1?", "2*A:=3",
                                 "A:=B:=3", "A:=", "1:=2", "ORT"}) {
        const t_rechenergebnis ergebnis = rechne(ausdruck, t_rechne::wissenschaftlich);
        EXPECT_TRUE(ergebnis.fehler && ergebnis.text == "Syntax-Fehler") << ausdruck;
    }
}

TEST(Calculator, AllowsThirtyTwoParenthesesWhateverIsPending) {
    std::string tief;
    for (int i = 0; i < 32; ++i)
        tief += "1+1*--(";
    // Each level adds 1 to the value inside it, so 32 levels around 1 give 33, and one more
    // parenthesis is refused. The joined strings are temporaries that live until erwarte returns,
    // which is as long as the views in the table are read.
    erwarte({{tief + "1", "33"}, {tief + "(1", "Syntax-Fehler"}});
}

TEST(Calculator, KeepsVariablesAndTheLastResult) {
    // The failed b:=1/0 changes neither b nor x, so the last row is -5 + -10 + 0, with the unknown
    // name counting as 0.
    erwarte({{"a:=2*pi", "6,2831853"},
             {"A/2", "3,1415926"},
             {"b := -5", "-5"},
             {"x*2", "-10"},
             {"b:=1/0", "Division durch Null"},
             {"b+x+unbekannt", "-15"}});
}

TEST(Calculator, TellsTheTime) {
    stelle_uhr({1997, 3, 5, 9, 5});
    erwarte({{"zeit ", "09:05"}});
}

}  // namespace
