// Graphics in the whole program: the mouse, the menus, the clipboard, files and paper.
#include <gmock/gmock.h>

#include "base/messages/commands.h"
#include "document/document.h"
#include "edit/commands/print.h"
#include "graphics/import/import.h"
#include "graphics/vector/storage.h"
#include "layout/gdi.h"
#include "layout/paper.h"
#include "layout/paragraph_graphic.h"
#include "layout/print_run.h"
#include "support/dialog_operator.h"
#include "support/environment.h"
#include "support/program.h"

namespace {

// A black square of one inch in the top left corner of the frame.
const t_grafikobjekte c_quadrat{{t_rechteck_datum{{0, 0, 10800, 10800}}}};

// After the typing the cursor stands in the second paragraph, so the graphic lands where layout()
// looks for it. The frame is 43200 wide and 21600 high, 4 by 2 inches at 10800 units to the inch.
void fuege_graphik_ein(Programm& programm, const t_graphikkette& kette) {
    programm.tippe("oben\nunten");
    erzeuge_graphik_mit_g_eff({.unten = 21600, .rechts = 43200, .kette = erzeuge_graphikkette(kette)});
    programm.taste("Right Left");
}

// Returns a copy, so a caller can hold one state and compare it with the layout after later
// commands.
t_absatz_layout layout() {
    return *absatz(2)->absatzlayout;
}

// A point of the activated graphic's frame, in fractions of its sides.
QPoint rahmenpunkt(double x, double y) {
    // The fraction is interpolated between the frame's edges in layout units; x_base_zoll comes
    // off the horizontal value alone, before the conversion to device pixels.
    const auto [links, rechts, oben, unten] = g.graphik_maus;
    const Punkt punkt = g.gdi->geraet(static_cast<i32>(links + x * (rechts - links)) - g.x_base_zoll,
                                      static_cast<i32>(oben + y * (unten - oben)));
    return {punkt.x + 1, punkt.y + 1};
}

TEST(GraphicInProgram, IsMovedAndSizedByMouseAndDialogWithUndo) {
    Programm programm;
    fuege_graphik_ein(programm, speichere_grafik(c_quadrat));
    programm.menue("Bearbeiten/Grafik markieren");
    // The corner is pulled to half the width but to 0.3 of the height, and the frame still ends up
    // twice as wide as high: the proportions are kept and the width decides. The mouse moves in
    // whole pixels, hence the tolerance.
    programm.ziehe(programm.textfeld(), rahmenpunkt(1, 1), rahmenpunkt(0.5, 0.3));
    EXPECT_NEAR(layout().graphik.rechts, 21600, 300);
    EXPECT_NEAR(layout().graphik.unten, layout().graphik.rechts / 2, 2);

    // This drag, 20 pixels to the right and 10 up, moves the frame instead of sizing it. Upward
    // movement is stored as positive space.
    programm.ziehe(programm.textfeld(), rahmenpunkt(0, 0.3), rahmenpunkt(0, 0.3) + QPoint(20, -10));
    const t_absatz_layout angehoben = layout();
    EXPECT_EQ(angehoben.graphik.links, g.gdi->X_zoll(20));
    EXPECT_EQ(angehoben.graphik_freiraum_oben_zoll, g.gdi->Y_zoll(10));
    EXPECT_TRUE(programm.zeigt_den_text());

    {
        // The operator has to be in place before the menu command opens the dialog.
        const Dialogbediener bediener([](Dialog& dialog) {
            dialog.tippe("Höhe", "3 zoll");
            dialog.tippe("Vertikalverschiebung", "1 zoll");
            dialog.druecke("OK");
        });
        programm.menue("Layout/Grafikgröße");
    }
    // Height and shift add up in the lower edge: 3 * 10800 + 1 * 10800 = 43200. A single undo then
    // has to take back both entries.
    EXPECT_EQ(layout().graphik.unten, 43200);
    programm.taste("Ctrl+R");
    EXPECT_EQ(layout().graphik, angehoben.graphik);
    EXPECT_EQ(layout().graphik_freiraum_oben_zoll, angehoben.graphik_freiraum_oben_zoll);
}

TEST(GraphicInProgram, SurvivesDeletingCuttingAndPasting) {
    Programm programm;
    fuege_graphik_ein(programm, speichere_grafik(c_quadrat, 10800, 10800));
    // The second round starts from the graphic that the first one brought back, so a loss in
    // either way of restoring shows up.
    for (const auto& [weg, zurueck] : {std::pair{"Del", "Ctrl+R"}, {"Ctrl+X", "Ctrl+V"}}) {
        programm.menue("Bearbeiten/Grafik markieren");
        programm.taste(weg);
        EXPECT_FALSE(layout().hat_graphik) << weg;
        EXPECT_TRUE(programm.zeigt_den_text()) << weg;
        programm.taste(zurueck);
        EXPECT_EQ(lade_grafik(kopiere_graphikkette(layout().graphik.kette)).objekte, c_quadrat) << zurueck;
    }
    const Bild bild = Bild::aus_datei(lies_aus_zwischenablage(t_ablageformat::png).value());
    EXPECT_EQ(bild.pixel(100, 100), c_schwarz);
}

TEST(GraphicInProgram, FormattingKeysPassAnActivatedGraphicSilently) {
    Programm programm;
    fuege_graphik_ein(programm, speichere_grafik(c_quadrat));
    programm.menue("Bearbeiten/Grafik markieren");
    const t_absatz_layout vorher = layout();
    programm.taste("Ctrl+F Ctrl+K Ctrl+U Alt+L Alt+Z Alt+R Alt+B");
    EXPECT_THAT(testboxen().hole(), testing::IsEmpty());
    EXPECT_EQ(layout(), vorher);
    // This key does raise the message, which also proves that the empty list above meant silence.
    programm.taste("Ctrl+S");
    EXPECT_THAT(testboxen().hole(), testing::ElementsAre(txt(Meldung::nicht_auf_graphiken)));
}

TEST(GraphicInProgram, PrintsFacingAsOnTheScreenAndDrawingsAsVectors) {
    // White but for the top left pixel. Stretched over the frame, that pixel covers a quarter of
    // the width and half of the height, the same square inch as c_quadrat, so both cases share the
    // probes below.
    t_bmp_header bild = erzeuge_bmp_bereich(4, 2, 2);
    std::ranges::fill(bild.daten, 0xFF);
    bild.setze_pixel(0, 0, 0);
    const std::pair<t_graphikkette, bool> faelle[] = {{speichere_grafik(c_quadrat), false},
                                                      {speichere_bmp_grafik({t_art_der_graphik::bild, bild}), true}};
    for (const auto& [kette, gerastert] : faelle) {
        Programm programm;
        fuege_graphik_ein(programm, kette);
        g_PrinterObjekt().setze_datei(testordner() / "a.pdf");
        ASSERT_TRUE(drucken_init(t_druckoptionen{}, false));
        drucke_dokument();
        drucken_endinit();

        // The listing starts with two heading lines; whatever is left from the third on is a
        // raster image.
        EXPECT_EQ(ausgabe_von("pdfimages -list a.pdf | tail -n +3").empty(), !gerastert);
        // At 20 dpi, the frame of 80 x 40 pixels starts near (20, 23).
        const Bild seite = Bild::aus_datei(als_bytes(ausgabe_von("pdftoppm -r 20 -png a.pdf")));
        // The square covers about x 20 to 40 and y 23 to 43. The other two probes lie in the frame
        // below it and to its right, where a flipped or mirrored picture would be black.
        EXPECT_LT(seite.pixel(28, 30).rot, 64);
        EXPECT_EQ(seite.pixel(28, 58), c_weiss);
        EXPECT_EQ(seite.pixel(90, 30), c_weiss);
    }
}

}  // namespace
