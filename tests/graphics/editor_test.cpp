/*
 * Drives the graphics editor through its real window with keys, clicks, drags and command numbers.
 * The fixture writes the given objects into a chain, opens an editor on it and offers short
 * helpers for input. While the window is open, tests look at its drawing; after it is closed, they
 * read the chain, which receives the changes. Dialogs need an operator set up before the step that
 * opens them. Coordinates of the mouse are pixels, those of the objects units, and pixel() and
 * rechteck() convert between them.
 */
#include <gtest/gtest.h>
#include <QApplication>

#include <QAction>
#include <QPlainTextEdit>
#include <QTest>

#include "base/messages/graphics.h"
#include "dialogs/character_table.h"
#include "document/config.h"
#include "graphics/exchange.h"
#include "graphics/model/container.h"
#include "graphics/ui/graphics_window.h"
#include "graphics/vector/storage.h"
#include "platform/canvas_widget.h"
#include "support/dialog_operator.h"
#include "support/environment.h"

namespace {

// At 100 % a pixel is 113 units.
constexpr i32 px = 113;

t_ausdehnung pixel(int x1, int y1, int x2, int y2) {
    return {x1 * px, y1 * px, x2 * px, y2 * px};
}

t_objektdatum rechteck(int x1, int y1, int x2, int y2) {
    return {t_rechteck_datum{pixel(x1, y1, x2, y2)}};
}

// A test may open several editors in turn. It has to close each one before it looks at the chain
// or opens the next, because closing writes the drawing back.
class GraphicsEditor : public testing::Test {
protected:
    void SetUp() override {
        // Settings are global and a test may change them, so each one starts from the defaults.
        // With the automatic grid off, objects land exactly where the mouse was.
        g_config.desktop.grafik = t_desktop().grafik;
        g_config.desktop.grafik.autoraster = false;
        leere_zwischenablage();
    }

    // Replaces the chain and the editor with new ones for the given objects. It waits for the
    // active window, since input would otherwise go astray.
    void oeffne(const t_grafikobjekte& objekte = {}) {
        kette = speichere_grafik(objekte);
        editor.emplace(43200, 21600, kette);
        editor->show();
        editor->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&*editor));
    }

    void taste(Qt::Key taste, Qt::KeyboardModifiers umschalter = {}) {
        QTest::keyClick(&editor->flaeche(), taste, umschalter);
    }
    void klick(QPoint punkt, Qt::KeyboardModifiers umschalter = {}) {
        QTest::mouseClick(&editor->flaeche(), Qt::LeftButton, umschalter, punkt);
    }
    void rechtsklick(QPoint punkt) { QTest::mouseClick(&editor->flaeche(), Qt::RightButton, {}, punkt); }

    // Drags along the given points, the first of which is also where the button goes down. The
    // moves are sent by hand so that they carry the left button as held, which marks them as part
    // of a drag.
    void ziehe(const std::vector<QPoint>& weg) {
        QTest::mousePress(&editor->flaeche(), Qt::LeftButton, {}, weg.front());
        for (const QPoint punkt : weg) {
            QMouseEvent bewegung(QEvent::MouseMove, punkt, punkt, Qt::NoButton, Qt::LeftButton, {});
            QCoreApplication::sendEvent(&editor->flaeche(), &bewegung);
        }
        QTest::mouseRelease(&editor->flaeche(), Qt::LeftButton, {}, weg.back());
    }

    const t_grafikobjekte& objekte() const { return editor->zeichnung().objekte(); }
    std::size_t aktive() const { return editor->zeichnung().aktive().size(); }
    // The newest object is the last in the list. std::get throws if it is of another type, so a
    // wrong tool fails the test at once.
    template <class Typ>
    Typ letztes() const {
        return std::get<Typ>(objekte().back().nutzlast);
    }

    // The editor works on this very chain, so it is declared first and outlives the editor.
    t_graphikkette kette;
    std::optional<TGrafikEd> editor;
};

TEST_F(GraphicsEditor, ARectangleSnapsToTheGridAndIsWrittenBackWithItsSize) {
    // Replaces the fixture's settings, which brings the automatic grid back.
    g_config.desktop.grafik = {.raster_zoll = 0};
    oeffne();
    taste(Qt::Key_F5);
    // The grid is 4251 units wide. 40 * 113 = 4520 goes to 4251, 150 * 113 = 16950 to 17004 and
    // 115 * 113 = 12995 to 12753.
    ziehe({{40, 40}, {150, 115}});
    editor->close();

    const Bytes datei = packe_container(kette, t_zeichnungsart::grafik).value();
    ASSERT_EQ(datei.size(), 296u);
    // The corners are stored as little-endian 32-bit numbers, both x values first: 4251, 17004,
    // 4251 and 12753.
    EXPECT_EQ(Bytes(&datei[273], &datei[289]), hex("9b100000 6c420000 9b100000 d1310000"));
    // The size reaches from the origin to the far corner, not merely across the rectangle.
    EXPECT_EQ(lies_grafikkopf(kette)->breite, 17004);
    EXPECT_EQ(lies_grafikkopf(kette)->hoehe, 12753);
}

TEST(GraphicExchange, AChainTooLargeToCountGoesNeitherToAFileNorToTheClipboard) {
    // Throws away messages left by earlier tests, as they are counted at the end.
    testboxen().hole();
    lege_in_zwischenablage(t_ablageformat::text, als_bytes("vorher"));
    // One block more than can be counted. Each holds a single byte, so the number of blocks is the
    // reason for the refusal and not the memory.
    const t_graphikkette zu_gross(c_hoechste_blockzahl + 1, Bytes(1));
    using enum t_zeichnungsart;
    EXPECT_FALSE(qy_save_grafik_in_clipp(zu_gross, grafik, {0, 0, 1000, 1000}, [](Zeichenkontext&) {}));
    EXPECT_FALSE(zeichnung_in_zwischenablage(grafik));
    // The bytes spell "vorher": a refused copy must not empty the clipboard first.
    EXPECT_EQ(lies_aus_zwischenablage(t_ablageformat::text), hex("766f72686572"));
    // Refused before the file dialog, which nobody here would answer.
    qy_save_grafik_in_datei(zu_gross, chemie);
    // One message for the clipboard and one for the file.
    EXPECT_EQ(testboxen().hole(), std::vector(2, txt(Meldung::grafik_zu_gross)));
}

TEST_F(GraphicsEditor, EachToolMakesItsObject) {
    oeffne();
    taste(Qt::Key_F1);
    // The first movement goes straight down and settles the direction. The later step to the side
    // changes only the length, so x stays 20.
    ziehe({{20, 20}, {20, 25}, {70, 90}});
    EXPECT_EQ(letztes<t_linien_datum>(),
              (t_linien_datum{.ecken = pixel(20, 20, 20, 90), .starrheit = t_starrheit::senkrecht}));

    taste(Qt::Key_F2);
    editor->fuehre_aus(137);
    editor->fuehre_aus(143);
    // A click without a drag makes no object, which the count at the end confirms.
    klick({5, 5});
    ziehe({{90, 20}, {30, 40}});
    EXPECT_EQ(letztes<t_linien_datum>(),
              (t_linien_datum{pixel(90, 20, 30, 40), t_strichenden::am_ende, {}, t_strichart::gestrichelt}));

    taste(Qt::Key_F4);
    // The first point is the centre. The mouse goes 50 pixels down, but the vertical radius stops
    // at 20, where the ellipse touches the upper edge of the drawing area.
    ziehe({{100, 20}, {70, 70}});
    EXPECT_EQ(letztes<t_ellipse_datum>().bogen, (t_bogen{{100 * px, 20 * px}, 30 * px, 20 * px}));

    taste(Qt::Key_F6);
    // Drawn from bottom to top, the corners are put in order. A width of one pixel is widened to
    // the least size of 450 units.
    ziehe({{10, 50}, {11, 10}});
    EXPECT_EQ(letztes<t_rechteck_datum>().ecken, (t_ausdehnung{10 * px, 10 * px, 10 * px + 450, 50 * px}));
    EXPECT_EQ(letztes<t_rechteck_datum>().eckenart, t_ecken::rund);

    taste(Qt::Key_F3);
    klick({1, 2});
    klick({3, 40});
    // The right click adds its own point and ends the polyline.
    rechtsklick({50, 6});
    EXPECT_EQ(letztes<t_streckenzug_datum>().punkte,
              (std::vector<t_x_y_datum>{{px, 2 * px}, {3 * px, 40 * px}, {50 * px, 6 * px}}));
    // Thirty points are the limit. The last of them ends the polyline without a right click.
    for (int i = 1; i <= 30; ++i)
        klick({5 * i, 10});
    EXPECT_EQ(letztes<t_streckenzug_datum>().punkte.size(), 30u);
    EXPECT_EQ(objekte().size(), 6u);
}

TEST_F(GraphicsEditor, TextsAreTypedEditedAndPastedWithinTheirLimits) {
    oeffne();
    // Makes the operator's steps for one text: type it at the dialog's cursor and confirm.
    const auto tippe = [](const QString& text) {
        return [text](Dialog& dialog) {
            dialog.fenster()->findChild<QPlainTextEdit*>()->insertPlainText(text);
            dialog.druecke("OK");
        };
    };
    taste(Qt::Key_F7);
    {
        const Dialogbediener bediener(tippe("eins\nzwei"));
        klick({30, 30});
    }
    EXPECT_EQ(letztes<t_text_datum>().text, "eins\nzwei");

    // The text dialog has taken the focus, so the editor is made active again before more input.
    editor->activateWindow();
    editor->fuehre_aus(112);
    {
        const Dialogbediener bediener(tippe(QString(300, 'x')));
        QTest::mouseDClick(&editor->flaeche(), Qt::LeftButton, {}, {35, 35});
    }
    // Of the 300 letters, 243 fit behind the nine characters already there.
    EXPECT_EQ(letztes<t_text_datum>().text, "eins\nzwei" + std::string(243, 'x'));
    // A long line is not wrapped, and the box grows with it.
    EXPECT_GT(letztes<t_text_datum>().ecken.breite(), 100000);

    lege_in_zwischenablage(t_ablageformat::text, als_bytes("a\r\n" + std::string(300, 'b')));
    editor->fuehre_aus(24325);
    klick({10, 100});
    // The line end becomes a single "\n" and the text is cut at 254 characters.
    EXPECT_EQ(letztes<t_text_datum>().text, "a\n" + std::string(252, 'b'));
}

TEST_F(GraphicsEditor, SelectsByClickShiftClickAndBand) {
    oeffne({rechteck(10, 10, 50, 50), rechteck(10, 10, 90, 30), rechteck(100, 100, 120, 120)});
    // The point lies on the upper edges of two rectangles, and only the first in the list is
    // selected.
    klick({30, 10});
    ASSERT_EQ(aktive(), 1u);
    EXPECT_EQ(*editor->zeichnung().aktive().front(), objekte().front());
    // The command needs at least two selected objects.
    EXPECT_FALSE(editor->aktion(135)->isEnabled());
    klick({110, 100}, Qt::ShiftModifier);
    EXPECT_TRUE(editor->aktion(135)->isEnabled());
    // A selected object can be clicked anywhere inside, an unselected one only on its outline.
    // Both Shift clicks here are inside and take the selection away.
    klick({110, 110}, Qt::ShiftModifier);
    klick({30, 40}, Qt::ShiftModifier);
    EXPECT_EQ(aktive(), 0u);

    // The drag starts on the outline of an object that is not selected, so it draws a band and
    // does not move the object. The band need only touch a rectangle to select it, and it misses
    // the first.
    ziehe({{110, 100}, {80, 20}});
    EXPECT_EQ(aktive(), 2u);
    EXPECT_EQ(objekte().back(), rechteck(100, 100, 120, 120));
}

TEST_F(GraphicsEditor, MovesAndSizesTheSelectedObjectWithinTheDrawingArea) {
    oeffne({rechteck(10, 10, 50, 50)});
    klick({20, 10});
    // Started inside the selected object, the drag moves it by 20 and 10 pixels.
    ziehe({{30, 30}, {50, 40}});
    EXPECT_EQ(objekte().front(), rechteck(30, 20, 70, 60));
    // Started on the corner, the drag sizes the object. The last step would carry the corner past
    // the opposite one, so the size before it stays.
    ziehe({{70, 60}, {110, 40}, {0, 0}});
    EXPECT_EQ(objekte().front(), rechteck(30, 20, 110, 40));

    // Moving 40 pixels to the left would put the edge at -10. The whole move is refused with a
    // message, not cut short at the border.
    ziehe({{60, 30}, {20, 30}});
    EXPECT_EQ(testboxen().hole(), std::vector{txt(Meldung::ausserhalb_der_zeichenflaeche)});
    EXPECT_EQ(objekte().front(), rechteck(30, 20, 110, 40));
}

TEST_F(GraphicsEditor, RightClickEditsArcEndsAndPolylinePoints) {
    oeffne({{t_streckenzug_datum{{{10 * px, 150 * px}, {50 * px, 150 * px}}}},
            {t_ellipse_datum{{{60 * px, 60 * px}, 40 * px, 40 * px}}}});
    // The right click on the outline starts the editing of the arc's ends, during which this
    // command is not offered.
    rechtsklick({20, 60});
    EXPECT_FALSE(editor->aktion(24326)->isEnabled());
    // Takes the arc's end at 0 degrees, to the right of the centre, and drops it straight below.
    // That is 90 degrees, as angles run clockwise. Only the direction counts: the 70 pixels do not
    // change the radius of 40.
    ziehe({{100, 60}, {60, 130}});
    EXPECT_DOUBLE_EQ(letztes<t_ellipse_datum>().bogen.anfangswinkel, 90);
    EXPECT_EQ(aktive(), 0u);

    rechtsklick({30, 150});
    // Only the point that is dragged moves, and the other end of the polyline stays.
    ziehe({{50, 150}, {70, 170}});
    EXPECT_EQ(objekte().front().als<t_streckenzug_datum>()->punkte.back(), (t_x_y_datum{70 * px, 170 * px}));
}

TEST_F(GraphicsEditor, CopyChangesNothingAndPastePutsTheCornerOnTheGrid) {
    oeffne({rechteck(10, 20, 50, 50), rechteck(200, 200, 210, 210), rechteck(20, 10, 30, 30)});
    const t_graphikkette vorher = kette;
    // The band takes in the first and the third rectangle, which together cover 40 by 40 pixels.
    // The second lies far outside.
    ziehe({{5, 5}, {60, 60}});
    taste(Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(zwischenablage_enthaelt(t_ablageformat::svg));
    editor->close();
    // Copying must not count as a change, so the chain keeps its bytes on closing.
    EXPECT_EQ(kette, vorher);

    oeffne();
    taste(Qt::Key_V, Qt::ControlModifier);
    // The click at 9040 and 7910 units goes to the nearest grid point, 2 * 4251 = 8502 both ways,
    // even though the automatic grid is off. The two rectangles keep their places relative to each
    // other.
    klick({80, 70});
    EXPECT_EQ(aktive(), 2u);
    EXPECT_EQ(ermittle_maximale_ausdehnung(objekte(), ermittle_maximale_ausdehnung_grafikobjekt),
              pixel(0, 0, 40, 40).verschoben({8502, 8502}));
}

TEST_F(GraphicsEditor, ACharacterFromTheTableIsPlacedByTheNextClick) {
    oeffne();
    const Dialogbediener bediener([](Dialog& tabelle) { tabelle.druecke("OK"); });
    editor->fuehre_aus(107);
    // The table has to be gone before the click, which is meant for the drawing.
    ASSERT_TRUE(QTest::qWaitFor([] { return !zeichentabelle_ist_offen(); }));
    klick({80, 70});
    ASSERT_EQ(aktive(), 1u);
    EXPECT_EQ(letztes<t_text_datum>().text.size(), 1u);
}

TEST_F(GraphicsEditor, DeletingInTheMiddleOfADragEndsItAndCanBeUndone) {
    oeffne({rechteck(10, 10, 50, 50)});
    klick({20, 10});
    QTest::mousePress(&editor->flaeche(), Qt::LeftButton, {}, {30, 30});
    // The object disappears while the button is still down. The release that follows must neither
    // move anything nor bring the object back.
    taste(Qt::Key_Delete);
    QTest::mouseRelease(&editor->flaeche(), Qt::LeftButton, {}, {60, 60});
    EXPECT_TRUE(objekte().empty());
    taste(Qt::Key_R, Qt::ControlModifier);
    // The object returns to its old place, untouched by the unfinished drag.
    EXPECT_EQ(objekte(), t_grafikobjekte{rechteck(10, 10, 50, 50)});
}

TEST_F(GraphicsEditor, BorderShapeAndOrderCommandsActOnTheSelectionAndAreWrittenBack) {
    constexpr int kreise_runden = 104, nach_vorn = 122, rahmen = 144, bezier = 153, kurve = 154;
    const std::vector<t_x_y_datum> punkte{{0, 0}, {30 * px, 40 * px}, {60 * px, 0}};
    oeffne({{t_ellipse_datum{{{100 * px, 100 * px}, 15 * px, 10 * px}}}, {t_streckenzug_datum{punkte}}});
    editor->fuehre_aus(112);
    // All objects are selected, but each command acts only on those it suits. The ellipse of 15 by
    // 10 becomes a circle with the smaller radius, the border goes from both objects, and of the
    // two curve shapes the last one chosen replaces the other.
    for (const int befehl : {kreise_runden, rahmen, kurve, bezier})
        editor->fuehre_aus(befehl);
    EXPECT_FALSE(editor->aktion(rahmen)->isChecked());
    EXPECT_FALSE(editor->aktion(kurve)->isChecked());
    EXPECT_TRUE(editor->aktion(bezier)->isChecked());

    // A click on an empty place ends the selection. The next one hits the ellipse at its new
    // radius of 10, so the commands below leave the polyline alone.
    klick({200, 200});
    klick({110, 100});
    // The command switches the border, so the ellipse has its own again.
    editor->fuehre_aus(rahmen);
    editor->fuehre_aus(nach_vorn);
    editor->close();
    const t_grafikobjekte erwartet{
        {t_streckenzug_datum{.punkte = punkte, .randart = t_randart::ohne_rand, .form = Form::bezier}},
        {t_ellipse_datum{{{100 * px, 100 * px}, 10 * px, 10 * px}}}};
    // The ellipse now comes last in the list, which means in front.
    EXPECT_EQ(lade_grafik(kette).objekte, erwartet);
}

TEST_F(GraphicsEditor, ColourDialogChangesOnlyWhatWasChosen) {
    oeffne({{t_rechteck_datum{.ecken = pixel(1, 1, 9, 9), .strichfarbe = 1}},
            {t_rechteck_datum{.ecken = pixel(1, 1, 9, 9), .strichfarbe = 2}}});
    editor->fuehre_aus(112);
    // Only the pattern is touched. The line colours 1 and 2 differ, and both have to survive the
    // OK.
    const Dialogbediener bediener([](Dialog& dialog) {
        dialog.waehle("Rasterwert", "Transparent");
        dialog.druecke("OK");
    });
    editor->fuehre_aus(103);
    EXPECT_EQ(letztes<t_rechteck_datum>(),
              (t_rechteck_datum{.ecken = pixel(1, 1, 9, 9), .muster = t_fuellung::transparent, .strichfarbe = 2}));
}

TEST_F(GraphicsEditor, TheDrawingIsReplacedOnlyByAFileThatWasReadAndConfirmed) {
    const t_grafikobjekte zeichnung{rechteck(10, 10, 50, 50)};
    oeffne(zeichnung);
    const Bytes gra = packe_container(speichere_grafik({rechteck(1, 2, 3, 4)}), t_zeichnungsart::grafik).value();
    const Pfad gif = testdatei("a.gif", ausgabe_von("ppmmake red 8 4 | pamtogif 2>/dev/null"));
    const auto antwort = [](const char* knopf) { return [knopf](Dialog& dialog) { dialog.druecke(knopf); }; };

    editor->lade_datei(testdatei("brief.txt", "Sehr geehrte Damen und Herren"), false);
    // The whole file has 296 bytes, so this one breaks off within the rectangle's data. Both files
    // are refused with a message and without a question, as no operator is there to answer one.
    editor->lade_datei(testdatei("kurz.gra", Bytesicht(gra).first(280)), false);
    EXPECT_EQ(testboxen().hole().size(), 2u);
    {
        // A picture would replace the drawing, so it is asked about first. Cancelling leaves the
        // drawing as it was.
        const Dialogbediener bediener(antwort("Abbruch"));
        editor->lade_datei(gif, false);
    }
    EXPECT_EQ(objekte(), zeichnung);

    // With true, the objects of the file join those already there, at the end and without a
    // question.
    editor->lade_datei(testdatei("a.gra", gra), true);
    EXPECT_EQ(objekte(), (t_grafikobjekte{zeichnung.front(), rechteck(1, 2, 3, 4)}));

    const Dialogbediener bediener(antwort("OK"));
    editor->lade_datei(gif, false);
    // A picture is no drawing of objects: the editor closes and the chain holds the bitmap, 8
    // pixels wide.
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(lade_bmp_grafik(kette).value().satz.breite, 8);
}

// A plot's objects are vector objects like those of a drawing file: kept, the drawing takes them at its end.
TEST_F(GraphicsEditor, APlotJoinsAKeptDrawingOrReplacesItAndIsCountedOnlyWhenItDrawsSomething) {
    const t_objektdatum alt = rechteck(10, 10, 50, 50);
    for (const bool behalten : {false, true}) {
        // Deleted before the plot comes, and brought back after it.
        oeffne({alt, rechteck(60, 60, 70, 70)});
        klick({65, 60});
        taste(Qt::Key_Delete);
        // The pen is down for two strokes, so two line objects are counted. The undo step from the
        // deletion has to survive the loading.
        editor->lade_datei(testdatei("linien.plt", "IN;PU0,0;PD100,0,100,100;"), behalten);
        EXPECT_EQ(testboxen().hole(), std::vector{txt(Meldung::hpgl_objekte_importiert, 2)});
        ASSERT_EQ(objekte().size(), behalten ? 3u : 2u);
        EXPECT_EQ(objekte().front() == alt, behalten);
        EXPECT_EQ(aktive(), 0u);
        const t_grafikobjekte geladen = objekte();
        taste(Qt::Key_R, Qt::ControlModifier);
        // The rectangle deleted before the plot comes back in both modes, as one object more.
        EXPECT_EQ(objekte().size(), geladen.size() + 1) << behalten;
        // Undoing has selected the rectangle, so this command deletes it again and the saved
        // drawing matches the loaded one.
        editor->fuehre_aus(24326);
        editor->close();
        EXPECT_EQ(lade_grafik(kette).objekte, geladen) << behalten;

        // The first text only moves the raised pen, the second holds no command. Neither draws
        // anything, so no message about imported objects appears.
        for (const char* leer : {"IN;SP1;PU0,0;", "1,2,3,4,5"}) {
            oeffne({alt});
            const t_graphikkette vorher = kette;
            editor->lade_datei(testdatei("leer.plt", leer), behalten);
            EXPECT_EQ(objekte(), behalten ? t_grafikobjekte{alt} : t_grafikobjekte{}) << leer << behalten;
            EXPECT_TRUE(testboxen().hole().empty()) << leer;
            ASSERT_TRUE(editor->isVisible());
            editor->close();
            // A kept drawing is left unchanged to the byte, whereas a replaced one is saved as
            // empty.
            EXPECT_EQ(kette == vorher, behalten) << leer;
        }
    }
}

}  // namespace
