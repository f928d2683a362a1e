/*
 * Lays out formulas given in their text form and checks the sizes, boxes and ink that result.
 * gesetzt parses and lays out in one step; the tests then read the root, whose box covers the
 * whole formula, or index 1, the last element of the text. The drawing test goes on to paint the
 * formula on a canvas and looks at its pixels.
 */
#include "base/font_numbers.h"

#include <gmock/gmock.h>
#include "formula/formula_drawing.h"
#include "formula/formula_layout.h"
#include "formula/measures.h"
#include "layout/font_cache.h"
#include "layout/gdi.h"
#include "platform/canvas.h"

namespace {

t_stack gesetzt(std::string_view text, int groesse = 12) {
    t_stack formel = t_stack::aus_text(text).value();
    formel_layout(formel, groesse);
    return formel;
}

std::string wiederholt(std::string_view text, int anzahl) {
    std::string ergebnis;
    while (anzahl-- > 0)
        ergebnis += text;
    return ergebnis;
}

TEST(FormulaLayout, OperatorsGetSpaceOnlyAtFullSize) {
    const i32 plus = liefere_formelfont(c_symbol, 12).breite('+');
    // The operator gets a third of its width on each side, rounded down before it is doubled: a
    // width of 500 gives 166 * 2 = 332 extra units, not 333.
    EXPECT_EQ(gesetzt(".Y+@").wurzel().width, plus + plus / 3 * 2);
    EXPECT_EQ(gesetzt("!^@/Tx@.Y+@")[1].width, liefere_formelfont(c_symbol, 9).breite('+'));
    EXPECT_EQ(gesetzt(".T+@").wurzel().width, liefere_formelfont(c_times, 12).breite('+'));
}

TEST(FormulaLayout, SizesStepDownInScriptsAndInnerFractions) {
    // Sizes step from 12 to 9 to 7 and stay at 7 in a third nested superscript.
    const std::pair<std::string_view, int> groesse_des_letzten[] = {
        {"frc@Nil@Nil@", 12},      {"frc@Nil@frc@Nil@Nil@", 9},        {"!^@Nil@frc@Nil@Nil@", 9},
        {"!^@Nil@!_@Nil@Nil@", 7}, {"!^@Nil@!^@Nil@!^@Nil@Nil@", 7},   {"sum@Nil@Nil@Nil@", 12},
        {"!^{@Nil@Nil@", 12},      {"!.@frc@Nil@Nil@frc@Nil@Nil@", 12}};
    for (const auto& [text, groesse] : groesse_des_letzten)
        EXPECT_EQ(gesetzt(text)[1].size, groesse) << text;
}

// At 12 points an empty slot is a square of 1995 units with its baseline at 1605, and the axis lies 535 above that.
// At 9 points the square has 1492 units.
TEST(FormulaLayout, BoxesOfTheConstructs) {
    struct Fall {
        std::string_view text;
        i32 breite, hoehe, basis;
    };
    // A fraction of two empty slots is 2 * 1995 = 3990 high, and with its bar on the axis the
    // baseline is at 1995 + 535 = 2530. A superscript rises 495 above its base, which moves height
    // and baseline alike: 1995 + 495 = 2490 and 1605 + 495 = 2100.
    for (const Fall& fall : {Fall{"Nil@", 1995, 1995, 1605},
                             {"nil@", 0, 1995, 1605},
                             {"frc@Nil@Nil@", 2594, 3990, 2530},
                             {"sr@Nil@", 3231, 2295, 1905},
                             {"box@Nil@", 3195, 3195, 2205},
                             {"TD@Nil@", 3000, 2295, 1905},
                             {"->@Nil@", 1995, 2660, 2270},
                             {"!^@Nil@Nil@", 3487, 2490, 2100},
                             {"!^_@Nil@Nil@Nil@", 3487, 2984, 2100},
                             {"![@Nil@Nil@Nil@", 3487, 2834, 2100},
                             {"!^{@Nil@Nil@", 1995, 4387, 3997},
                             {"ZBC@Nil@Nil@Nil@Nil@Nil@Nil@", 4987, 5985, 3527}}) {
        const t_stack formel = gesetzt(fall.text);
        const t_stack_entry& box = formel.wurzel();
        EXPECT_EQ(std::tuple(box.width, box.height, box.baseline), std::tuple(fall.breite, fall.hoehe, fall.basis))
            << fall.text;
    }
}

TEST(FormulaLayout, SurvivesAnyNesting) {
    for (const char* knoten : {"->@", "()@", "sr@", "!^@Nil@", "!.@/Ta@"}) {
        // Each piece leaves its last slot open, so 3000 of them form a tree of that depth, which a
        // single Nil@ closes. A size that had wrapped round to a small number would fail the
        // check.
        t_stack formel = t_stack::aus_text(wiederholt(knoten, 3000) + "Nil@").value();
        EXPECT_TRUE(ist_zu_gross(formel_layout(formel, 72))) << knoten;
    }
}

// The rows of pixels with ink in the sign's part of the box form one run.
TEST(FormulaDrawing, TallSignsHaveNoGaps) {
    // The nil@ rows give height but have no width, so the ink comes from the sign around them.
    const std::string hoch = "ZAE@" + wiederholt("nil@", 5);
    for (const int groesse : {8, 12, 36})
        for (const std::string& text :
             {"()@" + hoch, "[]@" + hoch, "{}@" + hoch, "||@" + hoch, "sr@" + hoch, std::string("int@nil@nil@nil@")}) {
            const t_stack formel = gesetzt(text, groesse);
            TGdi gdi(150);
            Leinwand leinwand(gdi.geraet_x(formel.wurzel().width) + 4, gdi.geraet_y(formel.wurzel().height) + 4);
            gdi.mache_dc_fuer_zq_gdi_bekannt(leinwand.dc());
            draw_formel(gdi, formel, 0, 0, Leerstellen::verbergen);

            const Bild bild = leinwand.bild();
            std::string zeilen;
            for (int y = 0; y < bild.hoehe(); ++y) {
                int tinte = 0;
                for (int x = 0; x < bild.breite(); ++x)
                    tinte += 255 - bild.pixel(x, y).rot;
                // White adds 0 and full black 255, so a row with nothing but faint smoothing
                // counts as blank.
                zeilen += tinte > 60 ? '#' : ' ';
            }
            // The pattern has to match the whole string, so a blank row inside the sign fails. The
            // counted repetition needs POSIX expressions, as gtest's own simple syntax has none.
            EXPECT_THAT(zeilen, testing::MatchesRegex(" *#{20,} *")) << text << " at " << groesse;
        }
}

}  // namespace
