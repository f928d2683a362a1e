// Formulas on paper: they stand on the line's baseline and keep their characters as real text.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <QFile>
#include <regex>

#include "base/font_numbers.h"
#include "formula/formula.h"
#include "formula/formula_layout.h"
#include "support/environment.h"
#include "support/test_document.h"
#include "support/test_pages.h"
#include "support/test_window.h"

namespace {

// x = (-b ± sqrt(b² - 4ac)) / 2a; a sum with limits; an integral with limits; a 3 x 3 matrix in brackets.
// Each ends in an upright Times letter on the formula's baseline.
constexpr std::string_view c_formeln[] = {
    "!.@/Tx@!.@.Y=@!.@frc@!.@.Y-@!.@/Tb@!.@.Y\xb1@sr@!.@!^@/Tb@.T2@!.@.Y-@!.@.T4@!.@/Ta@/Tc@!.@.T2@/Ta@.Tq@",
    "!.@sum@/Tn@!.@/Ti@!.@.Y=@.T1@!^@/Ti@.T2@.Tq@",
    "!.@int@.T1@.T0@!.@!^@/Tx@.T2@!.@/Td@/Tx@.Tq@",
    "!.@[]@ZCC@/Ta@/Td@/Tg@/Tb@/Te@/Th@/Tc@/Tf@/Ti@.Tq@",
};

std::string formelfeld(std::string_view tokens) {
    t_stack formel = t_stack::aus_text(tokens).value();
    return "{$X:" + als_notation(make_formel_header(formel_layout(formel, 10)) + std::string(tokens)) + "}";
}

// The bottom of each word, in points: words of one font and size that share it share their baseline.
std::vector<std::pair<std::string, double>> unterkanten(const Pfad& pdf) {
    const std::string html = ausgabe_von("pdftotext -bbox '" + pdf.utf8() + "' -");
    const std::regex wort("yMax=\"([0-9.]+)\">([^<]+)<");
    std::vector<std::pair<std::string, double>> woerter;
    for (auto treffer = std::sregex_iterator(html.begin(), html.end(), wort); treffer != std::sregex_iterator();
         ++treffer)
        woerter.emplace_back((*treffer)[2], val<double>((*treffer)[1].str()).value());
    return woerter;
}

TEST(FormulaPrinting, ConstructsSitOnTheTextsBaseline) {
    Init_formeln();
    std::string text;
    for (const std::string_view tokens : c_formeln)
        text += "{T" + str1(c_times) + "}Vor " + formelfeld(tokens) + " q nach\n";
    const Schreibfenster fenster(text);
    const Pfad pdf = drucke_pdf();
    if (const QString ordner = qEnvironmentVariable("MORVEK_SCREENSHOTS"); !ordner.isEmpty())
        QFile::copy(QString::fromStdString(pdf.utf8()), ordner + "/formeln.pdf");

    const auto woerter = unterkanten(pdf);
    std::vector<double> zeilen;
    for (std::size_t i = 0; i + 1 < woerter.size(); ++i)
        if (woerter[i].first == "Vor")
            zeilen.push_back(woerter[i].second);
    ASSERT_EQ(zeilen.size(), std::size(c_formeln));
    for (std::size_t zeile = 0; zeile < zeilen.size(); ++zeile) {
        int am_ende = 0;  // the formula's own q, which pdftotext may join to its neighbours, and the text's q
        for (const auto& [wort, unten] : woerter)
            if (wort.ends_with("q") && std::abs(unten - zeilen[zeile]) < 0.05)
                ++am_ende;
        EXPECT_EQ(am_ende, 2) << "formula " << zeile;
    }
}

TEST(FormulaPrinting, GreekLettersAndFormulaSignsAreFoundInThePdfAsTheyAreShown) {
    Init_formeln();
    const auto font = [](std::int32_t nummer) { return "{T" + str1(nummer) + "}"; };
    const Schreibfenster fenster(
        font(c_times) + "Vor " + formelfeld("!.@.Ya@!.@.Yp@!.@.Yw@" + std::string(c_formeln[2])) + " nach\n" +
        font(c_times) + "Winkel " + font(c_symbol) + "a = p/2" + font(c_times) + " Grad\n" + font(c_mathe) +
        "\u00e9\u00e5\u00c7\u00d1 - 1\n" + font(c_mathe_1) + "\u00b0\u00d0\u00f0\n" + font(c_mathe) +
        "ACD\u00fd\u00b2.\n" + font(c_mathe_1) + "ABF\n");
    const std::string text = ausgabe_von("pdftotext -layout '" + drucke_pdf().utf8() + "' -");
    for (const std::string_view gezeigt : {"Vor \u03b1\u03c0\u03c9\u222bx", "dxq nach", "Winkel \u03b1 = \u03c0/2 Grad",
                                           "\u0393\u03a3\u0394\u03c8 \u2212 1", "\u2264\u2282\u2295",
                                           // Two codes of one sign, and characters beyond 16 bits.
                                           "\u2295\u2102\U0001D53B\u2295..", "\U0001D49C\u212C\u2131"})
        EXPECT_THAT(text, testing::HasSubstr(gezeigt));
}

}  // namespace
