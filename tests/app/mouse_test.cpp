// The mouse in the text and on the ruler, and the format bar.

#include <gmock/gmock.h>

#include <QScrollBar>

#include "app/document_frame.h"
#include "app/document_ruler.h"
#include "document/effective_layout.h"
#include "document/layout_store.h"
#include "support/environment.h"
#include "support/program.h"
#include "support/test_window.h"

namespace {

// One centimetre in the unit of the `_zoll` values, of which 10800 make an inch: 10800 / 2.54 is
// about 4252.
constexpr i32 c_cm = 4252;

std::string markierter_text() {
    if (!Block_definiert())
        return {};
    const t_block& block = g.block;
    std::string text;
    // Positions count from 1 and the end lies behind the last marked character. The end is cut
    // before the beginning, since both may lie in one paragraph: from 5 to 9 in "Ein Satz." the
    // first cut leaves "Ein Satz", the second "Satz".
    for (const t_para* p = block.anfang.absatz; p != block.ende.absatz; p = p->naechster)
        text += p->text();
    text += block.ende.absatz->text().substr(0, block.ende.pos - 1);
    return text.substr(block.anfang.pos - 1);
}

TEST(Mouse, ClicksAndDragsMarkWhatTheHelpSays) {
    Programm programm;
    programm.tippe("Ein Satz. Noch einer.\nzweiter Absatz");
    // A point in the left margin beside the second paragraph, where a click marks the line and
    // does not set the cursor.
    const QPoint rand(3, programm.ort(2, 1).y());

    // A little to the left of the boundary still counts as column 6, because the nearest boundary
    // is taken.
    programm.klicke(programm.ort(1, 6) - QPoint(3, 0));
    EXPECT_EQ(programm.anzeige("Absatz und Spalte"), "1:6");
    programm.klicke(programm.ort(2, 3), Qt::ShiftModifier);
    EXPECT_EQ(markierter_text(), "atz. Noch einer.\rzw");
    programm.doppelklicke(programm.ort(2, 3));
    EXPECT_THAT(markierter_text(), testing::StartsWith("zweiter"));
    programm.klicke(programm.ort(1, 13), Qt::ControlModifier);
    EXPECT_THAT(markierter_text(), testing::StartsWith("Noch einer."));
    programm.klicke(rand);
    EXPECT_THAT(markierter_text(), testing::StartsWith("zweiter Absatz"));
    // Dragged backwards, from 9 to 5: the block must still have its beginning before its end.
    programm.ziehe(programm.textfeld(), programm.ort(1, 9), programm.ort(1, 5));
    EXPECT_EQ(markierter_text(), "Satz");
    EXPECT_TRUE(programm.zeigt_den_text());

    // Below the text a click drops the marking and goes to the last paragraph, number 3, behind
    // the two typed ones.
    programm.klicke({500, 400});
    EXPECT_EQ(markierter_text(), "");
    EXPECT_EQ(g.cur_absatznummer, 3);
    EXPECT_TRUE(programm.zeigt_den_text());
    EXPECT_THAT(testboxen().hole(), testing::IsEmpty());
}

TEST(Mouse, WheelScrollsWithinTheTextAndLeavesTheCursor) {
    Programm programm(testdatei("LANG.TXT", nummerierte_absaetze(200)));
    programm.drehe_rad(-1);
    EXPECT_EQ(g.absatz_y_zoll, 0);

    // The wheel moves the view alone: the cursor stays in paragraph 1, whose top now lies more
    // than a window's height above the window. Typing then brings the view back to the cursor.
    programm.drehe_rad(20);
    EXPECT_EQ(g.cur_absatznummer, 1);
    EXPECT_LT(g.absatz_y_zoll, -g.fenster_unten_zoll);
    EXPECT_TRUE(programm.zeigt_den_text());
    programm.tippe("x");
    EXPECT_EQ(g.absatz_y_zoll, 0);
    EXPECT_TRUE(programm.zeigt_den_text());

    // Far more than the text is long. Scrolling must stop while text is still in view, so a click
    // near the top hits one of the last paragraphs and not the end itself.
    programm.drehe_rad(1000);
    programm.klicke({100, 20});
    EXPECT_GT(g.cur_absatznummer, 170);
    EXPECT_LT(g.cur_absatznummer, 200);
    EXPECT_TRUE(programm.zeigt_den_text());
}

TEST(Mouse, ScrollBarRunsTheMovementCommands) {
    Programm programm(testdatei("LANG.TXT", nummerierte_absaetze(200)));
    QScrollBar* balken = programm.rahmen().findChildren<QScrollBar*>().value(0);
    ASSERT_EQ(balken->orientation(), Qt::Vertical);
    balken->triggerAction(QScrollBar::SliderSingleStepAdd);
    EXPECT_EQ(g.cur_absatznummer, 2);
    EXPECT_EQ(balken->value(), 0);

    // While the slider is held, the cursor stays where it is; only letting go moves it. Position
    // 50 then means half of the 200 paragraphs, about number 100.
    balken->setSliderDown(true);
    balken->setSliderPosition(50);
    EXPECT_EQ(g.cur_absatznummer, 2);
    balken->setSliderDown(false);
    EXPECT_NEAR(g.cur_absatznummer, 100, 2);
    EXPECT_NEAR(balken->value(), 50, 1);
}

TEST(Ruler, DraggingSetsIndentsAndTabStopsOnTheGrid) {
    Programm programm;
    programm.tippe("Text");
    TDokumentLineal& lineal = programm.rahmen().lineal();
    // The upper strip, just below the scale, holds the marker of the first line; near the lower
    // edge lie the left and right markers and the tab stops.
    const auto oben = [&](i32 x) { return QPoint(lineal.pixel(x), TRuler::skalenbreite + 2); };
    const auto unten = [&](i32 x) { return QPoint(lineal.pixel(x), lineal.height() - 4); };

    // The extra 200 units are lost to the grid, so the first line lands on 1 cm. The left marker
    // then takes it along by 2 cm, which gives 3 cm. The right indent counts from the column's
    // right edge, hence 12 - 16 = -4 cm.
    programm.ziehe(lineal, oben(0), oben(c_cm + 200));
    programm.ziehe(lineal, unten(0), unten(2 * c_cm));
    programm.ziehe(lineal, unten(16 * c_cm), unten(12 * c_cm));
    EXPECT_EQ(g_eff.erstzeileneinzug_zoll, 3 * c_cm);
    EXPECT_EQ(g_eff.linker_einzug_zoll, 2 * c_cm);
    EXPECT_NEAR(g_eff.rechter_einzug_zoll, -4 * c_cm, 2);

    // Pressing and releasing on the same spot adds a stop, which the next drag moves. Pulled off
    // the ruler downwards, it is removed, and Ctrl+R brings it back.
    programm.ziehe(lineal, unten(5 * c_cm), unten(5 * c_cm));
    programm.ziehe(lineal, unten(5 * c_cm), unten(7 * c_cm));
    EXPECT_THAT(std::vector(g_eff.tabs.begin(), g_eff.tabs.end()), testing::ElementsAre(t_tab{7 * c_cm}));
    programm.ziehe(lineal, unten(7 * c_cm), unten(7 * c_cm) + QPoint(0, 30));
    EXPECT_EQ(g_eff.tabs.anzahl, 0);
    programm.taste("Ctrl+R");
    EXPECT_EQ(g_eff.tabs.anzahl, 1);
    EXPECT_TRUE(programm.zeigt_den_text());
}

namespace {

// Reads any paragraph by its number, with its layout fully resolved, whereas `g_eff` belongs to
// the place of the cursor.
t_einzuege einzuege_von_absatz(int nummer) {
    return einzuege_von(ermittle_komplettes_absatzlayout(*absatz(nummer)->absatzlayout));
}

// Three long paragraphs: in the second the right indent marker goes from 16 to 9 cm, in the first the left one from 0
// to 12 cm, where the cursor stays.
void lege_drei_absaetze_an(Programm& programm) {
    for (const char* wort : {"EINS ", "ZWEI ", "DREI "})
        programm.tippe(QString(wort).repeated(60) + "\n");
    TDokumentLineal& lineal = programm.rahmen().lineal();
    const auto unten = [&](i32 x) { return QPoint(lineal.pixel(x), lineal.height() - 4); };
    // The second paragraph is changed first, because the drop in the first has to be the last
    // command: that is the one that repeating picks up.
    programm.taste("Ctrl+Home Ctrl+Down");
    programm.ziehe(lineal, unten(16 * c_cm), unten(9 * c_cm));
    programm.taste("Ctrl+Home");
    programm.ziehe(lineal, unten(0), unten(12 * c_cm));
    ASSERT_EQ(einzuege_von_absatz(1), (t_einzuege{12 * c_cm, 12 * c_cm, 0}));
    ASSERT_NEAR(einzuege_von_absatz(2).rechts, -7 * c_cm, 2);
}

}  // namespace

// The left indent of the first paragraph does not fit the second, whose lines end at 9 cm: repeating its drop there is
// refused with a beep, and the menu says so beforehand. The third paragraph takes it.
TEST(Ruler, ADropIsRepeatedOnlyWhereItFits) {
    Programm programm;
    lege_drei_absaetze_an(programm);
    const t_einzuege zwei = einzuege_von_absatz(2);
    const auto wiederholen_erlaubt = [&] { return programm.menuepunkt("Bearbeiten/Wiederholen")->isEnabled(); };

    // The left indent of 12 cm would lie behind the end of the lines at 9 cm, so the second
    // paragraph must keep its indents.
    programm.taste("Ctrl+Down");
    EXPECT_FALSE(wiederholen_erlaubt());
    programm.taste("Ctrl+W");
    EXPECT_EQ(testboxen().pieptoene, 1);
    EXPECT_EQ(einzuege_von_absatz(2), zwei);

    programm.taste("Ctrl+Down");
    EXPECT_TRUE(wiederholen_erlaubt());
    programm.taste("Ctrl+W");
    EXPECT_EQ(einzuege_von_absatz(3), (t_einzuege{12 * c_cm, 12 * c_cm, 0}));
    EXPECT_EQ(testboxen().pieptoene, 1);
    EXPECT_THAT(testboxen().hole(), testing::ElementsAre());
    EXPECT_TRUE(programm.zeigt_den_text());
}

// The first paragraph's layout, copied, goes neither to the second by the menu nor by a repeat after it went to the
// third.
TEST(Ruler, ACopiedLayoutGoesOnlyWhereItFits) {
    Programm programm;
    lege_drei_absaetze_an(programm);
    const t_einzuege zwei = einzuege_von_absatz(2);
    const auto erlaubt = [&](const char* menuepunkt) { return programm.menuepunkt(menuepunkt)->isEnabled(); };

    programm.menue("Layout/Absatzlayout/Kopieren");
    // Applying in the third paragraph also makes this the command to repeat, which is then tried
    // in the second.
    programm.taste("Ctrl+Down Ctrl+Down");
    programm.menue("Layout/Absatzlayout/Anwenden");
    EXPECT_EQ(einzuege_von_absatz(3), (t_einzuege{12 * c_cm, 12 * c_cm, 0}));

    programm.taste("Ctrl+Up");
    EXPECT_FALSE(erlaubt("Layout/Absatzlayout/Anwenden"));
    EXPECT_FALSE(erlaubt("Bearbeiten/Wiederholen"));
    programm.taste("Ctrl+W");
    EXPECT_EQ(testboxen().pieptoene, 1);
    EXPECT_EQ(einzuege_von_absatz(2), zwei);
    EXPECT_THAT(testboxen().hole(), testing::ElementsAre());
}

// Pressing anywhere on a stop's mark takes that stop; elsewhere on the layout area a press adds one.
TEST(Ruler, ATabStopIsGrabbedWhereverItsMarkIsDrawn) {
    Programm programm;
    programm.tippe("Text");
    TDokumentLineal& lineal = programm.rahmen().lineal();
    const auto unten = [&](i32 x) { return QPoint(lineal.pixel(x), lineal.height() - 4); };
    const QColor tinte = lineal.palette().windowText().color();
    const auto tabs = [] { return std::vector(g_eff.tabs.begin(), g_eff.tabs.end()); };
    for (const t_tab_eintrag art : {t_tab_eintrag::links, t_tab_eintrag::rechts, t_tab_eintrag::zentriert,
                                    t_tab_eintrag::dezimal, t_tab_eintrag::strich}) {
        // A global that decides the kind of a newly set stop. It outlives this test and is
        // therefore put back at the end.
        g_neue_tabart = art;
        programm.ziehe(lineal, unten(5 * c_cm), unten(5 * c_cm));
        ASSERT_THAT(tabs(), testing::ElementsAre(t_tab{5 * c_cm, art}));

        const QImage bild = lineal.grab().toImage();
        const int mitte = lineal.pixel(5 * c_cm);
        std::vector<QPoint> marke;
        // Gathers the pixels in the ruler's ink within 12 pixels of the stop, below the scale and
        // without the lowest row. Their leftmost and rightmost points are then the extremes at
        // which the mark must still be caught.
        for (int x = mitte - 12; x <= mitte + 12; ++x)
            for (int y = TRuler::skalenbreite; y < lineal.height() - 1; ++y)
                if (bild.pixelColor(x, y) == tinte)
                    marke.emplace_back(x, y);
        ASSERT_FALSE(marke.empty());
        const auto [links, rechts] = std::ranges::minmax(marke, {}, &QPoint::x);
        for (const QPoint punkt : {links, rechts}) {
            const QPoint weg(lineal.pixel(8 * c_cm) - mitte, 0);
            programm.ziehe(lineal, punkt, punkt + weg);
            EXPECT_THAT(tabs(), testing::ElementsAre(t_tab{8 * c_cm, art}))
                << static_cast<int>(art) << " at " << punkt.x() - mitte;
            // Back to 5 cm, so that the other edge of the mark starts from the same place.
            programm.ziehe(lineal, punkt + weg, punkt);
        }
        programm.ziehe(lineal, unten(5 * c_cm), unten(5 * c_cm) + QPoint(0, 30));
        EXPECT_THAT(tabs(), testing::IsEmpty());
    }
    g_neue_tabart = t_tab_eintrag::links;
}

TEST(Ruler, MarkersStayInBoundsEvenWhenThereIsNoRoom) {
    // The column begins 2.5 cm from the edge of the paper (10630), is 16 cm wide (68031) and lies
    // on paper of 21 cm (89291). Results are positions from the beginning of the column.
    t_linealdaten daten{
        .layout = {}, .ursprung = -10000, .linker_rand = 10630, .papierbreite = 89291, .spaltenbreite = 68031};
    daten.layout.erstzeileneinzug_zoll = -c_cm;
    // No line may begin nearer than half a centimetre (2126) to the edge of the paper, which is -2
    // cm in the column. The first line hangs 1 cm to the left and moves along, so the left marker
    // stops at -1 cm.
    EXPECT_EQ(raste_ein(daten, t_linealmarke::linker_einzug, -50000), 2126 - 10630 + c_cm);
    EXPECT_EQ(raste_ein(daten, t_linealmarke::rechter_einzug, -50000), 2126);
    daten.layout.rechter_einzug_zoll = -80000;
    // The lines now end at 68031 - 80000 = -11969, left of the paper, so the bounds contradict
    // each other; the one at the paper's edge wins.
    EXPECT_EQ(raste_ein(daten, t_linealmarke::erste_zeile, 50000), 2126 - 10630);
    daten.einheit = t_masseinheit::zoll;
    // In inches the grid is another: 11500 goes to 12150, which is nine eighths of an inch.
    EXPECT_EQ(raste_ein(daten, t_linealmarke::tab, 11500), 12150);

    daten.layout.tabs.anzahl = c_max_tabs;
    EXPECT_FALSE(lasse_los(daten, {}, 11500, t_tab_eintrag::links, false));
}

// Over a block a marker keeps to the bounds of every marked paragraph that the drop changes, each with its own other
// indents; a table cell, whose indents a drop leaves alone, does not count. The first marked paragraph, whose indents
// the ruler shows, is unindented or a cell whose column ends at 3 cm; the others' lines end at 6 cm or begin at 10 cm.
TEST(Ruler, OverABlockMarkersKeepToEveryParagraphThatTheyChange) {
    const t_einzuege bis_6_cm{0, 0, 6 * c_cm - 68031};
    const t_einzuege ab_10_cm{10 * c_cm, 10 * c_cm, 0};
    struct Fall {
        t_linealmarke marke;
        i32 gezogen, zeige_erste_zeile;
        bool zelle_zeigt;
        // Without a value the ruler's own layout sets the bounds. An empty list means that a drop
        // changes none of the marked paragraphs, so no indents limit it.
        std::optional<std::vector<t_einzuege>> absaetze;
        i32 erwartet;
    };
    // Half a centimetre of line must remain. With lines ending at 6 cm the left marker stops at
    // 5.5 cm; if the first line stands 2 cm further right, it moves along, and the marker stops at
    // 3.5 cm. The right marker stops at 10.5 cm before lines that begin at 10 cm.
    const Fall faelle[] = {
        {t_linealmarke::linker_einzug, 10 * c_cm, 0, false, std::vector{t_einzuege{}, bis_6_cm}, 6 * c_cm - 2126},
        {t_linealmarke::linker_einzug, 10 * c_cm, 2 * c_cm, false, std::vector{t_einzuege{}, bis_6_cm},
         4 * c_cm - 2126},
        {t_linealmarke::erste_zeile, 10 * c_cm, 0, false, std::vector{t_einzuege{}, bis_6_cm}, 6 * c_cm - 2126},
        {t_linealmarke::rechter_einzug, 5 * c_cm, 0, false, std::vector{t_einzuege{}, ab_10_cm}, 10 * c_cm + 2126},
        {t_linealmarke::linker_einzug, 5 * c_cm, 0, false, std::vector{t_einzuege{}, ab_10_cm}, 5 * c_cm},
        {t_linealmarke::linker_einzug, 5 * c_cm, 0, true, std::vector{bis_6_cm}, 5 * c_cm},
        {t_linealmarke::linker_einzug, 10 * c_cm, 0, true, std::vector<t_einzuege>{}, 10 * c_cm},
        {t_linealmarke::linker_einzug, 10 * c_cm, 0, true, std::nullopt, 3 * c_cm - 2126},
    };
    for (const Fall& fall : faelle) {
        t_linealdaten daten{.layout = {},
                            .absaetze = fall.absaetze,
                            .ursprung = -10000,
                            .linker_rand = 10630,
                            .papierbreite = 89291,
                            .spaltenbreite = 68031};
        daten.layout.erstzeileneinzug_zoll = fall.zeige_erste_zeile;
        if (fall.zelle_zeigt)
            daten.layout.rechter_einzug_zoll = 3 * c_cm - 68031;
        EXPECT_EQ(raste_ein(daten, fall.marke, fall.gezogen), fall.erwartet)
            << static_cast<int>(fall.marke) << " to " << fall.gezogen;
    }
}

TEST(FormatBar, AppliesOnEnterOrTabAndIgnoresWhatItDoesNotKnow) {
    Programm programm;
    programm.tippe("abc");
    programm.taste("Shift+Home");
    const auto gib_ein = [&](const char* taste, const char* text) {
        programm.taste(taste);
        programm.tippe(text);
    };

    // The size 12 is taken; 800, the unknown font and the choice left with Esc must change nothing
    // after it.
    gib_ein("Alt+J", "12\n");
    gib_ein("Alt+J", "800\n");
    gib_ein("Alt+Y", "gibt es nicht\n");
    programm.taste("Alt+Y Down Down Esc");
    EXPECT_EQ(dokumenttext(), "{E12}abc{e}\n");
    EXPECT_EQ(programm.anzeige("Schriftgröße"), " 12");
    EXPECT_EQ(programm.anzeige("Schrift"), "Times New Roman");

    // The beginning of a name is enough to find the font, and Tab applies it and goes on to the
    // size, where the 7 is typed.
    gib_ein("Alt+Y", "aria\t7\n");
    EXPECT_EQ(programm.anzeige("Schrift"), "Arial");
    EXPECT_EQ(programm.anzeige("Schriftgröße"), "7");
    // The first character gets the standard font back and the second keeps Arial, so the field is
    // empty for a block with two fonts.
    programm.taste("Ctrl+Home Shift+Right Ctrl+Space Shift+Right");
    EXPECT_EQ(programm.anzeige("Schrift"), "");

    lege_evtl_neues_layout_an("Fußnote"_t);
    gib_ein("Alt+V", "fu\n");
    EXPECT_EQ(programm.anzeige("Absatzlayout"), "Fußnote");
    EXPECT_TRUE(programm.textfeld().hasFocus());
}

}  // namespace
