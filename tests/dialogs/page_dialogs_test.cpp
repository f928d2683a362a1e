/*
 * Operates the dialogs for text layout and area layout and the page preview on a real editing
 * window. Each test prepares the window's state in g, registers the steps, runs the Ex_ command
 * that opens the dialog and compares the state afterwards. The layout tests check limits, exact
 * values and the moment of storing; the preview test drives the sheet by keys and looks at its
 * picture, its page label and the cursor left behind.
 */
#include "dialogs/page_dialogs.h"

#include <gmock/gmock.h>

#include <QLabel>
#include <QTest>

#include "dialogs/page_view.h"
#include "document/config.h"
#include "edit/commands/layout_commands.h"
#include "edit/commands/print.h"
#include "support/dialog_operator.h"
#include "support/environment.h"
#include "support/test_pages.h"
#include "support/test_window.h"

namespace {

TEST(TextLayoutDialog, ChecksLimitsAndKeepsUntouchedValuesExact) {
    const Schreibfenster fenster("Text\n");
    // 10001 units are about 2,352 cm, which two decimals cannot show. If OK read the untouched
    // field back, the margin would shift; the test expects 10001 again.
    g.text_layout.oberer_rand = 10001;
    const Dialogbediener bediener([](Dialog& dialog) {
        // The fields are put right one after the other: the OK in the second round passes the
        // corrected tab width and stops at the margin. That makes two messages in all. 9 cm
        // becomes 38268 and 15,9 cm becomes 67606.
        for (const auto& [feld, zu_viel, richtig] :
             {std::tuple{"Standard Tabs:", "9,01", "9"}, {"Linker Rand:", "16", "15,9"}}) {
            dialog.tippe(feld, zu_viel);
            dialog.druecke("OK");
            EXPECT_TRUE(dialog.offen() && dialog.hat_fokus(feld));
            dialog.tippe(feld, richtig);
        }
        dialog.druecke("OK");
    });
    Ex_textlayout();
    EXPECT_EQ(testboxen().hole().size(), 2u);
    EXPECT_EQ(g.text_layout.standardtab, 38268);
    EXPECT_EQ(g.text_layout.linker_rand, 67606);
    EXPECT_EQ(g.text_layout.oberer_rand, 10001);
    EXPECT_TRUE(g.geaendert);
}

TEST(TextLayoutDialog, TurnsTheMarginsOfALandscapeAreaAndKeepsTheGutter) {
    const Schreibfenster fenster("Text\n");
    t_text_layout& layout = g.text_layout;
    layout.bereich.querformat = true;
    // Four different values, so that a margin stored on the wrong side shows up in the comparison
    // of the whole layout.
    layout.linker_rand = 5000, layout.rechter_rand = 6000, layout.oberer_rand = 7000, layout.bundsteg = 3000;
    t_text_layout erwartet = layout;
    // On a landscape area the dialog's left margin is the stored lower one. The 1 Zoll typed as
    // "Linker Rand:" is therefore expected here, while linker_rand keeps its 5000. The default in
    // g_config is stored turned in the same way.
    erwartet.unterer_rand = 10800;
    // Answers the question raised by "Als Standard", so it has to be in place before the steps
    // run.
    testboxen().antworten = {t_fehlerantwort::ja};
    const Dialogbediener bediener([](Dialog& dialog) {
        dialog.tippe("Linker Rand:", "1 Zoll");
        dialog.druecke("Als Standard");
        dialog.druecke("OK");
    });
    Ex_textlayout();
    EXPECT_EQ(layout, erwartet);
    EXPECT_EQ(g_config.text_layout.bundsteg, 3000);
    EXPECT_EQ(g_config.text_layout.unterer_rand, 10800);
}

TEST(AreaDialog, LimitsTheColumnsAndStoresEverythingAtOk) {
    const Schreibfenster fenster("Text\n");
    // A copy of the present area in which just the expected changes are made. Comparing it as a
    // whole also catches a field the dialog altered without being asked.
    t_bereichs_layout erwartet = aktueller_bereich();
    erwartet.s_spalten = {5, 10800};
    // No step clicks for this; typing a start page has to be enough to end the running count.
    erwartet.seiten_fortlaufend = false;
    erwartet.startseite = 7;
    erwartet.seitennummernstil = static_cast<t_nummernart>(2);
    erwartet.zaehlerstil = t_zaehlerstil::x_01;
    erwartet.kopftext_hoehe = 4252;
    const Dialogbediener bediener([](Dialog& dialog) {
        EXPECT_FALSE(dialog.element("Bereichswechsel/Fortlaufend")->isEnabled());
        dialog.tippe("Seitennumerierung/Beginnen mit:", "7");
        dialog.druecke("I");
        dialog.druecke("x.01");
        // The inner dialog's OK hands 1 cm, 4252, to the area dialog. It must outlast the refused
        // OK that follows and reach the area with the accepted one.
        const Dialogbediener raender([](Dialog& zonen) {
            zonen.tippe("Kopftexthöhe:", "1");
            zonen.druecke("OK");
        });
        dialog.druecke("Ränder");
        dialog.tippe("Abstand:", "1 Zoll");
        dialog.tippe("Anzahl:", "6");
        dialog.druecke("OK");
        EXPECT_TRUE(dialog.offen() && dialog.hat_fokus("Anzahl:"));
        dialog.tippe("Anzahl:", "5");
        dialog.druecke("OK");
    });
    Ex_bereichslayout();
    EXPECT_EQ(aktueller_bereich(), erwartet);
}

TEST(PagePreview, TurnsPagesZoomsAndLeavesTheCursorOnThePageShown) {
    const Schreibfenster fenster(nummerierte_absaetze(130));
    const Dialogbediener bediener([](Dialog& dialog) {
        // The sheet is looked up as a plain QWidget by its object name and then cast without a
        // check, so "blatt" has to remain the name of a Seitenblatt.
        auto* const blatt = static_cast<Seitenblatt*>(dialog.fenster()->findChild<QWidget*>("blatt"));
        const auto taste = [&](Qt::Key key, Qt::KeyboardModifiers umschalter = {}) {
            QTest::keyClick(dialog.fenster(), key, umschalter);
        };
        // The canvas is drawn again when the page turns, so a separate copy is needed to compare
        // with.
        const QImage erste_seite = blatt->leinwand().qt().copy();
        taste(Qt::Key_End, Qt::ControlModifier);
        EXPECT_NE(blatt->leinwand().qt(), erste_seite);
        // Already on the last page: the key beeps and turns nothing. PageUp then leads to page 2,
        // so the document has three pages.
        taste(Qt::Key_PageDown);
        EXPECT_EQ(testboxen().pieptoene, 1);
        taste(Qt::Key_PageUp);
        const QLabel* const seitentext = dialog.fenster()->findChild<QLabel*>();
        EXPECT_EQ(seitentext->text(), "S2 (2) B1");
        // At the sheet's bottom left: x 10, its bottom 5 pixels above the sheet's bottom.
        EXPECT_EQ(seitentext->mapTo(blatt, QPoint(0, 0)), QPoint(10, blatt->height() - 5 - seitentext->height()));
        EXPECT_TRUE(seitentext->isVisibleTo(blatt));

        taste(Qt::Key_Z);
        EXPECT_FALSE(seitentext->isVisibleTo(blatt));
        // The same key now scrolls instead of turning pages: while zoomed it goes to the lower end
        // of the sheet.
        taste(Qt::Key_End, Qt::ControlModifier);
        EXPECT_EQ(blatt->ursprung().y(), blatt->rollweg().height());
        // Escape works in two stages, first leaving the zoom and then closing the preview.
        taste(Qt::Key_Escape);
        EXPECT_TRUE(dialog.offen() && !blatt->gezoomt());
        taste(Qt::Key_Escape);
    });
    Ex_page_preview();
    EXPECT_EQ(g.cur_absatznummer, 62);
}

}  // namespace
