/*
 * Runs cursor commands through the dispatcher on small documents and checks where they lead. Each
 * test opens a Schreibfenster on a text whose braces hold control codes, places the cursor with
 * klicke and issues commands with ex. The outcome is read from the text with "|" at the cursor,
 * from the global document state g, or by having the window confirm that it shows the text. That
 * state carries over from one command to the next, so within a test each expectation depends on
 * the commands before it.
 */
#include "edit/cursor_movement.h"

#include <gtest/gtest.h>

#include <random>

#include "edit/dispatcher.h"
#include "edit/table_editing.h"
#include "edit/typing.h"
#include "layout/line.h"
#include "layout/redisplay.h"
#include "layout/viewport.h"
#include "support/environment.h"
#include "support/test_pages.h"
#include "support/test_window.h"

namespace {

using enum t_kommando;

std::string nach(t_kommando kommando) {
    ex(kommando);
    return text_mit_cursor();
}

// The paragraph's own y plus the offset of the cursor's line within it, so it also holds for a
// paragraph of several lines.
i32 cursorzeile_y() {
    return g.absatz_y_zoll + aktuelle_zeileninfo().y;
}

TEST(CursorMovement, WordStopsLieAtWordsPunctuationAndTabs) {
    const Schreibfenster fenster("ab{B1}c{b}, de\tf\n");
    // Each halt starts from the one before. The codes {B1} and {b} do not split a word, so the
    // first jump passes "abc" as a whole.
    for (const char* halt : {"ab{B1}c{b}|, de\tf\n", "ab{B1}c{b}, |de\tf\n", "ab{B1}c{b}, de|\tf\n",
                             "ab{B1}c{b}, de\t|f\n", "ab{B1}c{b}, de\tf|\n", "ab{B1}c{b}, de\tf\n|"})
        EXPECT_EQ(nach(wort_rechts), halt);
    klicke(1, 6);
    EXPECT_EQ(nach(wort_links), "ab{B1}c{b}|, de\tf\n");
    EXPECT_EQ(nach(wort_links), "|ab{B1}c{b}, de\tf\n");
}

TEST(CursorMovement, BeepsAtBothEndsOfTheDocument) {
    const Schreibfenster fenster("a\n");
    for (const t_kommando kommando : {links, hoch, wort_links, seite_hoch, bildschirmanfang})
        EXPECT_EQ(nach(kommando), "|a\n");
    // Must itself stay silent, as the count below allows five beeps at the start and five at the
    // end.
    ex(textende);
    for (const t_kommando kommando : {rechts, runter, wort_rechts, seite_runter, bildschirmende})
        EXPECT_EQ(nach(kommando), "a\n|");
    EXPECT_EQ(testboxen().pieptoene, 10);
}

// The column survives a line too short for it: from behind "1234" the cursor goes to the end of
// "ab", yet the next line down is entered behind "ABCD", again four characters in.
TEST(CursorMovement, UpAndDownKeepTheColumnAcrossShortLines) {
    const Schreibfenster fenster("123456\nab{10}ABCDEFGH\n");
    klicke(1, 5);
    EXPECT_EQ(nach(runter), "123456\nab|{10}ABCDEFGH\n");
    EXPECT_EQ(nach(runter), "123456\nab{10}ABCD|EFGH\n");
    ex(hoch);
    EXPECT_EQ(nach(hoch), "1234|56\nab{10}ABCDEFGH\n");
}

TEST(CursorMovement, PagingKeepsTheCursorsPlaceInTheWindow) {
    const Schreibfenster fenster(nummerierte_absaetze(100));
    // Puts the cursor on the window's second line, which is why the page count below starts from 2
    // and the window's first line is later one paragraph less.
    ex(runter);
    const i32 y = cursorzeile_y();
    ex(seite_runter);
    const i32 eine_seite_weiter = g.cur_absatznummer;
    EXPECT_NEAR(eine_seite_weiter, 2 + g.fenster_unten_zoll / g_para_info.hoehe, 1);
    EXPECT_EQ(cursorzeile_y(), y);
    ex(bildschirmende);
    // Together these two bounds say that the cursor's line fits completely and that no further
    // line would fit below it.
    EXPECT_LE(cursorzeile_y() + g_para_info.hoehe, g.fenster_unten_zoll);
    EXPECT_GT(cursorzeile_y() + 2 * g_para_info.hoehe, g.fenster_unten_zoll);
    ex(bildschirmanfang);
    EXPECT_EQ(g.cur_absatznummer, eine_seite_weiter - 1);
    ex(seite_hoch);
    EXPECT_EQ(g.cur_absatznummer, 1);
    EXPECT_EQ(g.absatz_y_zoll, g.fenster_oben_zoll);
}

TEST(CursorMovement, TablesAreWalkedByColumnAndCell) {
    const Schreibfenster fenster("davor\n");
    lege_neue_zeile_an(3);
    lege_neue_zeile_an(3);
    klicke(3);  // the middle cell of the first line; each line has a closing cell
    // "davor" is paragraph 1, the table lines are 2 to 5 and 6 to 9, with 5 and 9 closing them. So
    // down from 3 gives 7, and going forward from 4 skips 5 and gives 6.
    const std::pair<t_kommando, int> schritte[] = {{runter, 7},
                                                   {hoch, 3},
                                                   {absatz_vor, 4},
                                                   {absatz_vor, 6},
                                                   {absatz_zurueck, 4},
                                                   {tabellenzeilenanfang, 2},
                                                   {tabellenzeilenende, 4},
                                                   {hoch, 1}};
    for (const auto& [kommando, ziel] : schritte) {
        ex(kommando);
        EXPECT_EQ(g.cur_absatznummer, ziel) << static_cast<int>(kommando);
    }
}

TEST(CursorMovement, ScrollingAndEditingLeaveNoRemainsInTheWindow) {
    std::string text;
    for (int i = 0; i < 12; ++i)
        text += "kurz\n" + std::string(70, 'x') + " {E18}groß{e} und " + std::string(40, 'y') + " weiter\n";
    Schreibfenster fenster(text, 150);
    lokales_layout(4, Komponente::abstand_vor).abstand_vor_zoll = 1000;
    lokales_layout(5, Komponente::abstand_nach).abstand_nach_zoll = 2500;
    klicke(7);
    lege_neue_zeile_an(2);
    klicke(1);

    // Repeated entries raise a command's share: runter is drawn about three times in 24.
    const std::array tasten{runter,         runter,         runter,           hoch,           hoch,
                            links,          rechts,         zeilenende,       wort_links,     wort_rechts,
                            seite_runter,   seite_hoch,     bildschirmanfang, bildschirmende, absatz_vor,
                            absatz_zurueck, text_einfuegen, text_einfuegen,   neuer_absatz,   rueckschritt,
                            rueckschritt,   entfernen,      entfernen,        rueckgaengig};
    // A fixed seed gives the same sequence on each run, so a reported step can be reached again.
    // An additional draw in the loop would change all the steps after it.
    std::mt19937 zufall(1);
    for (int schritt = 0; schritt < 600; ++schritt) {
        const t_kommando taste = tasten[zufall() % tasten.size()];
        g_ex.text = "ein Wort";
        // One step in four, on average, runs with insert mode off.
        g_insert = zufall() % 4 != 0;
        ex(taste);
        ASSERT_TRUE(fenster.zeigt_den_text()) << "step " << schritt << ", command " << static_cast<int>(taste);
        ASSERT_EQ(absatz(g.cur_absatznummer), g.cur_para);
    }
    // g_insert is global and would otherwise carry the last random mode into later tests.
    g_insert = true;
}

// Marking moves the cursor by characters before the window follows it; the window must not be scrolled aside
// meanwhile, or the lines drawn next stand at the new offset and all others at the old one.
TEST(CursorMovement, TheWindowScrollsAsideOnlyAsAWhole) {
    Schreibfenster fenster("kurz\n" + std::string(70, 'x') + "\nende\n");
    g.ansicht.zoom = 300;
    fenster.zeige_erstmals();
    // Within this test the name hides the command links.
    const i32 links = g.x_base_zoll;
    klicke(2, 71);
    // Without a sideways scroll here, the comparison after marking would prove nothing.
    ASSERT_GT(g.x_base_zoll, links);
    ex(absatz_markieren);
    EXPECT_EQ(g.x_base_zoll, links);
    EXPECT_TRUE(fenster.zeigt_den_text());
}

// Scrolling by a line moves the pixels; a line that this cuts at the window's top is then drawn anew there, since
// shapes are shaded a little differently where the image's edge cuts them.
TEST(CursorMovement, ALineCutByTheWindowsTopIsDrawnAnew) {
    // Hard hyphens show as rings near the top of their line.
    Schreibfenster fenster(nummerierte_absaetze(12, "{E30}a{1}b{1}c{1}d "), 310);
    for (int schritt = 0; schritt < 10; ++schritt) {
        ex(runter);
        // Checked after each step, because a later redraw could cover up a wrongly drawn line.
        ASSERT_TRUE(fenster.zeigt_den_text()) << "step " << schritt;
    }
}

}  // namespace
