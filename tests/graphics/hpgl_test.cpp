/*
 * Imports short HPGL plots and compares the resulting drawing objects with the expected strokes,
 * colours, line kinds and extents. The tests of single commands go through plotte, whose frame
 * fixes the scale, and beschreibung then writes the objects as text in plotter units. The label
 * test also switches the program folder, because the font is looked up there. The last two tests
 * import without the frame and check the scaling itself.
 */
#include "graphics/import/hpgl.h"

#include <gtest/gtest.h>

#include "base/messages/graphics.h"
#include "platform/places.h"
#include "support/environment.h"

namespace {

// A frame from (0,0) to (975,975) is drawn first, so that plotter units become ten internal units.
std::vector<t_grafiknutzlast> plotte(const std::string& befehle) {
    t_grafikobjekte objekte;
    Importfortschritt unsichtbar;
    // The frame takes 39/40 of the target: 10000 * 39 / 40 = 9750 internal units for 975 plotter
    // units, behind a margin of 300.
    EXPECT_TRUE(hpgl_import(als_bytes("PU0,0;EA975,975;" + std::string(200, ';') + befehle), 10000, 10000, objekte,
                            unsichtbar));
    std::vector<t_grafiknutzlast> daten;
    for (const t_objektdatum& objekt : objekte | std::views::drop(1))
        daten.push_back(objekt.nutzlast);
    return daten;
}

// Back in plotter units.
t_x_y_datum stelle(t_x_y_datum p) {
    // Internal y runs downward, plotter y upward: plotter point 100,100 lies at 1300,9050, and 975
    // - (9050 - 300) / 10 gives 100 again.
    return t_reellpunkt{(p.x - 300) / 10.0, 975 - (p.y - 300) / 10.0}.gerundet();
}

std::string beschreibung(const std::vector<t_grafiknutzlast>& objekte) {
    const auto punkt = [](t_x_y_datum p) { return str1(stelle(p).x) + "," + str1(stelle(p).y); };
    std::string text;
    for (const t_grafiknutzlast& objekt : objekte) {
        if (const auto* linie = std::get_if<t_linien_datum>(&objekt))
            text += punkt(linie->ecken.anfang()) + "-" + punkt(linie->ecken.ende()) + " ";
        if (const auto* e = std::get_if<t_ellipse_datum>(&objekt))
            text += "arc " + punkt(e->bogen.anfangspunkt()) + ">" + punkt(e->bogen.endpunkt()) + " ";
    }
    return text;
}

TEST(Hpgl, PenMovesAndArcs) {
    // An arc is kept clockwise as plotted, whichever way the pen went: AA with 90 degrees from
    // 100,100 ends at 110,90 but reads 110,90>100,100, and the next line still starts at 110,90.
    // Three points on one line give straight lines instead, a circle leaves the pen at its centre,
    // and unknown commands, a lone coordinate and device escapes draw nothing.
    const std::pair<std::string, std::string> faelle[] = {
        {"PU0,0;PD100,0,100,100;", "0,0-100,0 100,0-100,100 "},
        {"pa10,10;PD;PR10,0,0,+10", "10,10-20,10 20,10-20,20 "},
        {"PU50,50;CI25;PD60,60;", "arc 75,50>75,50 50,50-60,60 "},
        {"PU100,100;AA110,100,-90;PD0,0;", "arc 100,100>110,110 110,110-0,0 "},
        {"PU100,100;AA110,100,90;PD0,0;", "arc 110,90>100,100 110,90-0,0 "},
        {"PU100,100;AT110,110,120,100;PD0,0;", "arc 100,100>120,100 120,100-0,0 "},
        {"PU100,100;AT110,90,120,100;", "arc 120,100>100,100 "},
        {"PU0,0;AT10,0,20,0;", "0,0-20,0 0,0-10,0 "},
        {"IP;DI;CS;PD5,5;XY1,2;PD7", "0,0-5,5 "},
        {"\33.Y\33.I81;;17:\33.M500:IN;PD5,5;", "0,0-5,5 "},
    };
    for (const auto& [befehle, ergebnis] : faelle)
        EXPECT_EQ(beschreibung(plotte(befehle)), ergebnis) << befehle;
}

TEST(Hpgl, PensAndLineTypes) {
    const std::tuple<std::string, int, t_strichart> faelle[] = {
        {"", 1, t_strichart::durchgezogen},         {"SP1;LT5;", 0, t_strichart::gepunktet},
        {"SP2;LT-3;", 2, t_strichart::gestrichelt}, {"SP16;LT2;LT;", 1, t_strichart::durchgezogen},
        {"SP;", 0, t_strichart::durchgezogen},
    };
    for (const auto& [befehle, farbe, art] : faelle) {
        // Both at and get throw if the plot drew nothing or something other than a line, so such a
        // case fails here.
        const auto linie = std::get<t_linien_datum>(plotte(befehle + "PD9,9;").at(0));
        EXPECT_EQ(linie.strichfarbe, farbe) << befehle;
        EXPECT_EQ(linie.strichart, art) << befehle;
    }
}

TEST(Hpgl, LabelsAreStrokesOfTheFont) {
    ersetze_pfad_morvek(programmordner());
    // With SI2,1 the L is 40 wide and 20 high. The next one starts 60 to the right, and the line
    // feed returns to x 100 and goes down 40.
    EXPECT_EQ(beschreibung(plotte("PU100,100;SI2,1;LBLL\nL\3")),
              "100,120-100,100 100,100-140,100 160,120-160,100 160,100-200,100 100,80-100,60 100,60-140,60 ");
    EXPECT_EQ(beschreibung(plotte("PU100,100;DI0,1;DT#;LBL#PD0,0")), "80,100-100,100 100,100-100,120 100,130-0,0 ");
    EXPECT_TRUE(testboxen().texte.empty());

    ersetze_pfad_morvek(testordner());
    // Without the font the label must still be skipped up to its end sign, or the PD1,1 inside it
    // would be drawn.
    EXPECT_EQ(beschreibung(plotte("LBPD1,1\3PD5,5")), "0,0-5,5 ");
    EXPECT_EQ(testboxen().hole(), std::vector{txt(Meldung::hpgl_zeichensatz_fehlt, testordner() / "HPGL.FNT")});
}

TEST(Hpgl, FlatAndHugePlotsStayInsideTheTarget) {
    // The first plot has no height, the second has coordinates beyond 64 bits and the third has no
    // extent at all.
    for (const std::string_view plot :
         {"PD100,0,200,0;", "PD99999999999999999999,5,-88888888888,77777777777;", "PD0,0;"}) {
        t_grafikobjekte objekte;
        Importfortschritt unsichtbar;
        ASSERT_TRUE(hpgl_import(als_bytes(plot), 43200, 54000, objekte, unsichtbar));
        EXPECT_TRUE((t_ausdehnung{0, 0, 54000, 43200}.enthaelt(
            ermittle_maximale_ausdehnung(objekte, ermittle_maximale_ausdehnung_grafikobjekt))))
            << plot;
    }
}

TEST(Hpgl, AGnuplotLineRisesFromBottomLeftToTopRightOfTheTarget) {
    const std::string plot =
        ausgabe_von("gnuplot -e 'set term hpgl; unset key; unset tics; unset border; set samples 20; plot [0:1] x'");
    t_grafikobjekte objekte;
    Importfortschritt unsichtbar;
    ASSERT_TRUE(hpgl_import(als_bytes(plot), 43200, 54000, objekte, unsichtbar));
    // Twenty samples make 19 lines; the remaining object is the first one, which the loop skips.
    ASSERT_EQ(objekte.size(), 20u);
    for (const t_objektdatum& objekt : objekte | std::views::drop(1)) {
        const t_ausdehnung ecken = std::get<t_linien_datum>(objekt.nutzlast).ecken;
        EXPECT_GT(ecken.x2, ecken.x1);
        EXPECT_LT(ecken.y2, ecken.y1);
    }
    const t_ausdehnung alle = ermittle_maximale_ausdehnung(objekte, ermittle_maximale_ausdehnung_grafikobjekt);
    EXPECT_EQ(alle.x2, 300 + 54000 * 39 / 40);
    EXPECT_NEAR(alle.y1, 300, 1);
}

}  // namespace
