/*
 * Follows a plot from its stored record through sampling and drawing to its dialogs.
 * speichere_plot and lade_plot convert between the parameters and a chain of byte blocks,
 * taste_funktion_ab turns the parameters into curve pieces and ranges with the calculator's help,
 * and do_plot draws them and may correct the parameters it is given. The drawing tests look at
 * pixels, in one case at the places gnuplot prints for the same function. The dialog tests set up
 * their handlers before plot opens the window.
 */
#include <gmock/gmock.h>
#include <QApplication>
#include <cmath>
#include <sstream>

#include "formula/calculator.h"
#include "formula/plot/plot_drawing.h"
#include "formula/plot/plot_samples.h"
#include "formula/ui/editor_windows.h"
#include "layout/gdi.h"
#include "platform/canvas.h"
#include "support/dialog_operator.h"
#include "support/environment.h"

namespace {

xt_parameter explizit(std::string_view funktion, t_intervall bereich) {
    xt_parameter parameter;
    parameter.f_von_x = funktion;
    parameter.definitionsbereich = bereich;
    return parameter;
}

Bytes ausschnitt(const Bytes& bytes, std::size_t von, std::size_t anzahl) {
    return {bytes.begin() + von, bytes.begin() + von + anzahl};
}

TEST(PlotRecord, HasItsStoredLayout) {
    xt_parameter parameter;
    parameter.gleiche_skalierung = true;
    const t_graphikkette kette = speichere_plot(parameter);
    // The sizes are asserted first because ausschnitt reads at fixed positions without checking
    // the length.
    ASSERT_EQ(kette[0].size(), 202);
    ASSERT_EQ(kette[1].size(), 1142);
    EXPECT_EQ(ausschnitt(kette[0], 124, 3), hex("01 00 00"));
    EXPECT_EQ(ausschnitt(kette[1], 0, 4), hex("00 01 78 00"));
    EXPECT_EQ(ausschnitt(kette[1], 769, 2), hex("64 00"));
    EXPECT_EQ(ausschnitt(kette[1], 830, 8), hex("00 00 00 00 00 00 24 40"));
    EXPECT_EQ(ausschnitt(kette[1], 878, 10), hex("00 00 80 ff 64 cd cd c1 00 01"));
    EXPECT_EQ(lade_plot(kette), parameter);
}

TEST(PlotRecord, OldRecordsHoldSixByteReals) {
    // The length tells this form from the newer one of 1142 bytes, so a block one byte shorter is
    // refused. The first block may be empty.
    Bytes alt(1078);
    std::ranges::copy(hex("81 00 00 00 00 80  84 00 00 00 00 20"), alt.begin() + 771);
    EXPECT_EQ(lade_plot({{}, alt}).value().definitionsbereich, (t_intervall{-1, 10}));
    alt.pop_back();
    EXPECT_FALSE(lade_plot({{}, alt}));
}

TEST(PlotSamples, BreakOnlyWhereTheFunctionHasNoValue) {
    Init_zq_mathe();
    // 1/x has no value at 0 and falls into two pieces. Near 0, x^10 drops far below 10^-10, which
    // the calculator refuses as a result, and yet the curve must not break there.
    EXPECT_EQ(taste_funktion_ab(explizit("1/x", {-1, 1}), 200).value().stuecke.size(), 2);
    EXPECT_EQ(taste_funktion_ab(explizit("x^10", {-1, 1}), 200).value().stuecke.size(), 1);
    // Sampling sets x again and again but must not leave its last value behind in the calculator.
    EXPECT_EQ(berechne_string("x", t_rechne::wissenschaftlich), "0");

    const t_kurve konstant = taste_funktion_ab(explizit("5", {0, 10}), 200).value();
    EXPECT_EQ(konstant.x, (t_intervall{-0.5, 10.5}));
    // A constant curve has no height of its own, so the range reaches 1.05 to either side of 5
    // instead of being empty.
    EXPECT_EQ(konstant.y, (t_intervall{3.95, 6.05}));
}

TEST(PlotSamples, DamagedRecordsGiveNoCurve) {
    // Each entry spoils one field of a record that could be sampled before. An assignment is valid
    // input for the calculator but not as a function, and ln(-1-t) is well formed but has values
    // only for t below -1.
    const std::function<void(xt_parameter&)> schaeden[] = {
        [](auto& p) { p.x_von_t = "1+"; },
        [](auto& p) { p.y_von_t = "a:=3"; },
        [](auto& p) { p.x_von_t = "ln(-1-t)"; },
        [](auto& p) { p.funktionswerte = 0; },
        [](auto& p) {
            p.definitionsbereich = {3, 3};
        },
        [](auto& p) { p.definitionsbereich.bis = NAN; },
        [](auto& p) { p.definitionsbereich.von = -1e300; },
        [](auto& p) { p.y.schrittweite = NAN; },
    };
    for (const auto& schaden : schaeden) {
        xt_parameter parameter;
        parameter.parameterform = true;
        ASSERT_TRUE(taste_funktion_ab(parameter, 200));
        schaden(parameter);
        EXPECT_FALSE(taste_funktion_ab(parameter, 200)) << &schaden - schaeden;
    }
}

TEST(PlotDrawing, EqualScalingKeepsACircleRound) {
    xt_parameter kreis{.parameterform = true,
                       .x_von_t = "3+cos(t)",
                       .y_von_t = "3+sin(t)",
                       .definitionsbereich = {0, 6.3},
                       .x{},
                       .y{},
                       .ohne_gleichung = true,
                       .gleiche_skalierung = true};
    // This step would divide the axis into more than 10^12 parts. do_plot replaces it in the
    // record itself, which the last check reads back as 1.
    kreis.y.schrittweite = 1e-12;
    Leinwand leinwand(600, 300);
    TGdi gdi;
    gdi.mache_dc_fuer_zq_gdi_bekannt(leinwand.dc());
    do_plot(gdi, kreis, gdi.X_zoll(600), gdi.Y_zoll(300));

    const Bild bild = leinwand.bild();
    // Uniting a null rectangle with another yields the other one, so this grows into the bounding
    // box of the inked pixels.
    QRect tinte;
    for (int y = 0; y < 272; ++y)  // within the axes
        for (int x = 75; x < 600; ++x)
            if (bild.pixel(x, y) != c_weiss)
                tinte |= QRect(x, y, 1, 1);
    // At 112.5 units to a pixel, the margins of 1350 and 2700 units take 36 of the 300 pixels. The
    // remaining 264 hold the circle and 5 % of its size on both sides, and 264 / 1.1 = 240. The x
    // direction has more room but must use the same scale.
    EXPECT_NEAR(tinte.height(), 240, 3);
    EXPECT_NEAR(tinte.width(), 240, 3);
    EXPECT_EQ(kreis.y.schrittweite, 1);
}

TEST(PlotDrawing, ShowsTheWaitCursorWhileItSamplesAndDraws) {
    Leinwand leinwand(600, 300);
    std::vector<Qt::CursorShape> beim_zeichnen;
    leinwand.beobachte({.bereich_geaendert = [&](Rechteck) {
        const QCursor* cursor = QApplication::overrideCursor();
        beim_zeichnen.push_back(cursor ? cursor->shape() : Qt::ArrowCursor);
    }});
    TGdi gdi;
    gdi.mache_dc_fuer_zq_gdi_bekannt(leinwand.dc());
    xt_parameter parameter = explizit("sin(x)", {0, 10});
    do_plot(gdi, parameter, gdi.X_zoll(600), gdi.Y_zoll(300));
    // Each also holds for an empty list, so without this the next check could pass with nothing
    // drawn.
    ASSERT_FALSE(beim_zeichnen.empty());
    EXPECT_THAT(beim_zeichnen, testing::Each(Qt::WaitCursor));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// gnuplot's values of the same function, mapped to pixels as the layout of a plot says: the area begins 8100 units
// from the left and 1350 from the top, ends 1350 from the right and 2700 from the bottom, and its ranges reach 5 % of
// their length beyond the values and, in the explicit form, beyond the definition range.
TEST(PlotDrawing, AgreesWithGnuplot) {
    struct Fall {
        xt_parameter parameter;
        std::string gnuplot;  // prints the places, one "x y" a line
    };
    const Fall faelle[] = {
        {explizit("x*sin(x)", {-10, 10}), "set samples 400; plot [-11:11] x*sin(x)"},
        {{.parameterform = true,
          .x_von_t = "cos(3*t)",
          .y_von_t = "sin(2*t)",
          .funktionswerte = 400,
          .definitionsbereich = {0, 6.3}},
         "set parametric; set samples 400; plot [0:6.3] cos(3*t), sin(2*t)"},
    };
    constexpr int breite = 600, hoehe = 400;
    constexpr double pixel = 10800.0 / 96;
    for (const Fall& fall : faelle) {
        xt_parameter parameter = fall.parameter;
        parameter.ohne_gleichung = true;
        Init_zq_mathe();
        Leinwand leinwand(breite, hoehe);
        TGdi gdi;
        gdi.mache_dc_fuer_zq_gdi_bekannt(leinwand.dc());
        do_plot(gdi, parameter, gdi.X_zoll(breite), gdi.Y_zoll(hoehe));
        const Bild bild = leinwand.bild();

        std::vector<PunktF> punkte;
        // With set table, gnuplot prints the points instead of drawing them. The commands stand in
        // single quotes for the shell, so a case must not contain one.
        std::istringstream tabelle(ausgabe_von("gnuplot -e 'set table; " + fall.gnuplot + "'"));
        for (std::string zeile; std::getline(tabelle, zeile);) {
            std::istringstream werte(zeile);
            // On a blank line zeile[0] is the terminating null character and reading the numbers
            // fails, so the line is skipped like those starting with #.
            if (PunktF punkt; zeile[0] != '#' && werte >> punkt.x >> punkt.y)
                punkte.push_back(punkt);
        }
        // Without points minmax would have no element to return, and the loop below would find
        // nothing missed.
        ASSERT_GT(punkte.size(), 300);
        const auto bereich = [&](double PunktF::*achse) {
            const auto [kleinster, groesster] = std::ranges::minmax(punkte, {}, achse);
            const double rand = (groesster.*achse - kleinster.*achse) * 0.05;
            return t_intervall{kleinster.*achse - rand, groesster.*achse + rand};
        };
        // The explicit range -10 to 10 is 20 long, and 5 % of that adds 1 at each end. The curve
        // is expected right up to these wider limits.
        const t_intervall x = parameter.parameterform ? bereich(&PunktF::x) : t_intervall{-11, 11};
        const t_intervall y = bereich(&PunktF::y);
        const double links = 8100 / pixel, oben = 1350 / pixel;
        const double flaeche_x = (gdi.X_zoll(breite) - 9450) / pixel, flaeche_y = (gdi.Y_zoll(hoehe) - 4050) / pixel;

        int verfehlt = 0;
        for (const PunktF punkt : punkte) {
            const int px = static_cast<int>(links + (punkt.x - x.von) / x.laenge() * flaeche_x);
            // Pixel rows count downwards, so the upper end of the y range belongs to the top of
            // the area.
            const int py = static_cast<int>(oben + (y.bis - punkt.y) / y.laenge() * flaeche_y);
            bool getroffen = false;
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx)
                    getroffen |= bild.pixel(px + dx, py + dy) != c_weiss;
            verfehlt += !getroffen;
        }
        EXPECT_EQ(verfehlt, 0) << fall.gnuplot;
    }
}

TEST(PlotDialog, ChecksTheFormAndMovesARangeAsAWhole) {
    t_graphikkette kette;
    const Dialogbediener bediener([](Dialog& dialog) {
        const Dialogbediener formular([](Dialog& form) {
            const auto abgelehnt = [&](std::string_view meldung) {
                // A refused entry leaves the form open with exactly one message, so the next entry
                // can be typed into the same form.
                form.druecke("OK");
                EXPECT_THAT(testboxen().hole(), testing::ElementsAre(meldung));
            };
            form.tippe("F(x) =", "a := 3");
            abgelehnt("Syntax-Fehler");
            form.tippe("F(x) =", "x^2");
            form.tippe("<= x <=", "viel");
            abgelehnt("Ungültige Notation für Zahlen."_t);
            form.tippe("<= x <=", "0,05");
            abgelehnt("Wertebereich nur zwischen      0.100 .. 999999999.000");
            form.tippe("Definitionsbereich", "20");
            form.tippe("<= x <=", "30");
            form.druecke("OK");
        });
        dialog.druecke("Explizite");
        EXPECT_FALSE(dialog.element("Parameter")->isEnabled());
        // Leaving the outer dialog with Escape does not discard what the form's OK accepted: the
        // chain still receives the new function and range.
        dialog.taste(Qt::Key_Escape);
    });
    plot(kette);
    const xt_parameter ergebnis = lade_plot(kette).value();
    EXPECT_EQ(ergebnis.f_von_x.view(), "x^2");
    EXPECT_EQ(ergebnis.definitionsbereich, (t_intervall{20, 30}));
}

TEST(PlotDialog, LeavesAnUntouchedChainAlone) {
    // The last chain has the length of neither record form. Even such data must come back byte for
    // byte when OK is pressed without a change.
    for (const t_graphikkette& vorher : {t_graphikkette{}, speichere_plot({}), {Bytes(202), Bytes(17)}}) {
        t_graphikkette kette = vorher;
        const Dialogbediener bediener([](Dialog& dialog) { dialog.druecke("OK"); });
        plot(kette);
        EXPECT_EQ(kette, vorher);
    }
}

}  // namespace
