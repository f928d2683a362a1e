// The cursor beside the page and column breaks that pagination and the user write into the text.

#include <gtest/gtest.h>

#include "base/character_classes.h"
#include "document/codes.h"
#include "document/config.h"
#include "document/cursor.h"
#include "document/layout_store.h"
#include "edit/commands/go_to.h"
#include "edit/dispatcher.h"
#include "edit/keyboard.h"
#include "edit/table_editing.h"
#include "layout/block_marking.h"
#include "layout/caret.h"
#include "layout/line.h"
#include "layout/viewport.h"
#include "support/environment.h"
#include "support/test_pages.h"
#include "support/test_window.h"

namespace {

using enum t_kommando;

// Runs the command and gives the whole text with "|" at the cursor. The document keeps its new
// state, so consecutive calls continue from where the last one ended.
std::string nach(t_kommando kommando) {
    ex(kommando);
    return text_mit_cursor();
}

// 50 paragraphs of eight lines, which wrap at blanks: seven pages that begin inside paragraphs.
std::string lange_absaetze() {
    std::string text;
    for (int absatz = 1; absatz <= 50; ++absatz) {
        for (int satz = 0; satz < 20; ++satz)
            text += "nicht mehr, nicht weniger. ";
        // The number makes each paragraph different, so that text typed into the wrong one shows
        // up in a comparison of the whole document.
        text += std::to_string(absatz) + "\n";
    }
    return text;
}

// A click there, finished as the end of every command finishes it: a click may hit a break line.
void klicke_hin(int absatz, int zeichen) {
    klicke(absatz, zeichen);
    Aktionen_nach_kommando();
}

// The characters just typed stand in the line that the caret is drawn in, and that line is in the window.
void erwarte_sichtbar_vor_dem_cursor(std::string_view getippt) {
    // Only the last typed character is looked at, so `getippt` must not be empty. The position in
    // front of the cursor is found by stepping over codes, not by subtracting one.
    const int davor = vorherige_zeichenposition(g.cur_para, g.zeichen_pos);
    // Ends the check if nothing stands in front of the cursor, since the next line reads the
    // character there.
    ASSERT_GE(davor, 1);
    EXPECT_EQ(g.cur_para->zeichen(davor), getippt.back());
    // The character must not be left in the line above the one the cursor counts as its own, and
    // that line must not be a break's.
    EXPECT_GE(davor, aktuelle_zeileninfo().erstes_zeichen);
    EXPECT_FALSE(aktuelle_zeileninfo().umbruchzeile);
    // The caret as drawn has to agree with the line position worked out anew from the cursor; the
    // two comparisons below then put it inside the window.
    EXPECT_EQ(g.caret_oben_zoll, Cursorzeile_oben_zoll());
    EXPECT_GE(g.caret_oben_zoll, g.fenster_oben_zoll);
    EXPECT_LE(g.caret_unten_zoll, g.fenster_unten_zoll);
}

// The character in front of the cursor, counted as a click counts it; with or without pagination's breaks.
int zeichen_vor_dem_cursor(bool mit_seiten) {
    // Counts from the paragraph's first position up to the cursor, without the cursor's own
    // character. A caller that wants to click on that character adds one.
    int zeichen = 0;
    for (int pos = erste_zeichenposition(g.cur_para); pos < g.zeichen_pos;
         pos = naechste_zeichenposition(g.cur_para, pos))
        zeichen += mit_seiten || !g_array_systemumbrueche[g.cur_para->zeichen(pos)] ? 1 : 0;
    return zeichen;
}

std::string ohne_seiten(std::string text) {
    // Removes the codes that pagination writes and leaves the user's own breaks, so that a
    // paginated text can be compared with one that never was.
    for (const std::string_view umbruch : {"{14}", "{15}", "{16}"})
        for (std::size_t stelle = text.find(umbruch); stelle != std::string::npos; stelle = text.find(umbruch))
            text.erase(stelle, umbruch.size());
    return text;
}

// From a page's top, reached by going to the page or by a click on its break line, and after none or one step back,
// the typed text lands where it lands from the same character without pages, and is shown there.
TEST(CursorAtBreaks, WhatIsTypedAfterStepsBackFromAPagesTopIsShownInTheWindow) {
    // Forty cases: two ways to the page's top, five steps and four pages. Each is played twice, in
    // a paginated document and in one without pages, and the two texts must agree.
    for (const bool klick : {false, true}) {
        for (const t_kommando schritt : {keines, links, wort_links, hoch, block_links}) {
            for (int seite = 2; seite <= 5; ++seite) {
                SCOPED_TRACE(testing::Message()
                             << (klick ? "click" : "go to") << ", " << static_cast<int>(schritt) << ", page " << seite);
                // These three outlive the inner block, whose window must be closed before the
                // second one is opened.
                std::string mit_seiten;
                int absatz = 0;
                int zeichen = 0;
                {
                    Schreibfenster fenster(lange_absaetze());
                    ex_goto_seite(seite);
                    Aktionen_nach_kommando();
                    ASSERT_EQ(g.seitenanzahl, 7);
                    // The page has to begin inside a paragraph and not at its start, otherwise the
                    // steps back would leave the paragraph at once.
                    ASSERT_GT(g.cur_zeile, 2);
                    absatz = g.cur_absatznummer;
                    // Without pagination's breaks, plus one: the number of the cursor's character
                    // in a document that has no pages. It has to be taken before the click and the
                    // step move the cursor.
                    zeichen = zeichen_vor_dem_cursor(false) + 1;
                    // With the breaks and without the plus one this is the character in front of
                    // the cursor, which is the page break itself, so the click lands on the
                    // break's line.
                    if (klick)
                        klicke_hin(absatz, zeichen_vor_dem_cursor(true));
                    if (schritt != keines)
                        ex(schritt);
                    EXPECT_TRUE(ist_cursorstelle(g.cur_para, g.zeichen_pos));
                    ex_text("#Q");
                    erwarte_sichtbar_vor_dem_cursor("#Q");
                    EXPECT_TRUE(fenster.zeigt_den_text());
                    // Taken while the window still exists; the page breaks are removed because the
                    // document to compare with has none.
                    mit_seiten = ohne_seiten(dokumenttext());
                }
                const Schreibfenster fenster(lange_absaetze());
                // The same character in the same paragraph, followed by the same step and the same
                // typing. No page break can influence this run.
                klicke_hin(absatz, zeichen);
                if (schritt != keines)
                    ex(schritt);
                ex_text("#Q");
                EXPECT_EQ(mit_seiten, dokumenttext());
            }
        }
    }
}

// Behind 55 lines a table of rows "A1" "B1", "A2" "B2" and so on: 12 rows reach the second page.
void schreibe_tabelle_ueber_den_seitenumbruch(int reihen = 12) {
    // The rows are added at the end of the text, one by one: two cells, filled from left to right.
    // Pagination comes last, as the breaks depend on the finished table.
    ex(textende);
    for (int reihe = 1; reihe <= reihen; ++reihe) {
        lege_neue_zeile_an(2);
        ex_text("A" + std::to_string(reihe));
        ex(absatz_vor);
        ex_text("B" + std::to_string(reihe));
    }
    ex(paginieren);
}

// The cell that the cursor stands in, as "B-1@2" (column B, the row above `reihe`, behind two characters), or the
// paragraph's text with "|" at the cursor when it is no cell with text.
std::string ort_in_tabelle(int reihe) {
    // Cuts the cursor's paragraph out of the marked text, drops its codes and measures the cursor
    // within the rest. With `reihe` 9, "{14}A8|" becomes "A8|", then column A, row 8 - 9 = -1 and
    // two characters in front: "A-1@2".
    const std::string text = text_mit_cursor();
    const std::size_t cursor = text.find('|');
    // In the first paragraph rfind finds nothing, and npos + 1 wraps to 0, the start of the text.
    const std::size_t anfang = text.rfind('\n', cursor) + 1;
    std::string absatz = text.substr(anfang, text.find('\n', cursor) - anfang);
    // The codes have to go before the cursor is measured, because only the row at the page's top
    // has a break in front of its text.
    for (std::size_t code = absatz.find('{'); code != std::string::npos; code = absatz.find('{'))
        absatz.erase(code, absatz.find('}', code) - code + 1);
    const std::size_t stelle = absatz.find('|');
    std::string zelle = absatz;
    zelle.erase(stelle, 1);
    // Numbered paragraphs and the empty ones that close a row are no cells with text; they are
    // returned with the cursor mark, so that both runs can still be compared.
    if (zelle.size() < 2 || (zelle[0] != 'A' && zelle[0] != 'B'))
        return absatz;
    const int abstand = std::stoi(zelle.substr(1)) - reihe;
    return zelle.substr(0, 1) + (abstand < 0 ? "" : "+") + std::to_string(abstand) + "@" + std::to_string(stelle);
}

// The paragraph's characters without its codes, breaks and end.
std::string klartext(const t_para* p) {
    std::string text = text_ohne_codes(p->text());
    // The cast matters where char is signed: umlauts would be negative there, count as less than a
    // blank and be erased with the control characters.
    std::erase_if(text, [](char zeichen) { return static_cast<unsigned char>(zeichen) < ' '; });
    return text;
}

int absatz_der_zelle(char spalte, int reihe) {
    // A character plus a string, so 'A' and 7 give "A7". The whole text is compared, so "A1" does
    // not find "A11"; a cell that does not exist gives 0.
    const std::string name = spalte + std::to_string(reihe);
    for (int nummer = 1; absatz(nummer); ++nummer)
        if (klartext(absatz(nummer)) == name)
            return nummer;
    return 0;
}

TEST(CursorAtBreaks, TheKeysInATableRowAtAPagesTopMoveAsInTheMiddleOfAPage) {
    Schreibfenster fenster(nummerierte_absaetze(55));
    schreibe_tabelle_ueber_den_seitenumbruch();
    ex_goto_seite(2);
    Aktionen_nach_kommando();
    const std::string erste_zelle = klartext(g.cur_para);
    ASSERT_EQ(erste_zelle[0], 'A');
    // The test relies on a page that begins exactly at a row, with the break as the first
    // character of its first cell.
    ASSERT_EQ(g.cur_para->zeichen(1), Steuerzeichen::system_seitenumbruch);
    const int oben = std::stoi(erste_zelle.substr(1));
    // The comparison uses rows two lower, up to `oben` + 2, and the table has 12.
    ASSERT_LE(oben, 10);

    // Each key from the row at the page's top and from the row above it, and from the same cells two rows lower.
    for (const t_kommando taste :
         {hoch, runter, links, rechts, wort_links, wort_rechts, zeilenanfang, zeilenende, absatz_vor, absatz_zurueck,
          tabellenzeilenanfang, tabellenzeilenende, block_hoch, block_runter, block_links, block_rechts}) {
        for (const int reihe : {oben, oben - 1}) {
            for (const char spalte : {'A', 'B'}) {
                for (const bool am_ende : {false, true}) {
                    SCOPED_TRACE(testing::Message() << static_cast<int>(taste) << " from " << spalte << reihe
                                                    << (am_ende ? " end" : " start"));
                    std::string ziel[2];
                    // The key is pressed in the row itself and then in the row two below, away
                    // from the page boundary. The results are relative to the starting row, so
                    // moving up one row reads the same in both, and a difference can only come
                    // from the break.
                    for (const int versatz : {0, 2}) {
                        // The block keys of the round before leave a block, which would change
                        // what the next key does.
                        deaktiviere_evtl_block(t_show::bildschirm);
                        const int nummer = absatz_der_zelle(spalte, reihe + versatz);
                        const t_para* zelle = absatz(nummer);
                        // The paragraph's end, or the column's letter: in the row at the page's
                        // top the break is character 1 of the first cell and the letter comes
                        // behind it, elsewhere the letter may be character 1.
                        const int zeichen = am_ende ? zelle->textlaenge()
                                                    : static_cast<int>(std::string(zelle->text()).find(spalte)) + 1;
                        klicke_hin(nummer, zeichen);
                        ex(taste);
                        ziel[versatz / 2] = ort_in_tabelle(reihe + versatz);
                        EXPECT_TRUE(ist_cursorstelle(g.cur_para, g.zeichen_pos));
                        EXPECT_FALSE(aktuelle_zeileninfo().umbruchzeile);
                    }
                    EXPECT_EQ(ziel[0], ziel[1]);
                }
            }
        }
    }
}

// Up, then "#T": it must stand at the start of row `zeile`'s first cell, in sight, with no message.
void tippe_nach_hoch_in_die_zeile(Schreibfenster& fenster, int zeile) {
    ex(hoch);
    ex_text("#T");
    // Fetching the messages also clears them. One would mean that the cursor had gone to a place
    // that takes no text, such as the paragraph closing a row.
    EXPECT_EQ(testboxen().hole(), std::vector<std::string>{});
    EXPECT_EQ(klartext(g.cur_para), "#TA" + std::to_string(zeile));
    erwarte_sichtbar_vor_dem_cursor("#T");
    EXPECT_TRUE(fenster.zeigt_den_text());
}

TEST(CursorAtBreaks, WhatIsTypedAfterUpFromAPagesTopInOrBehindATableGoesIntoTheRowAbove) {
    // Found in the first window and needed for the second, where it says how many rows fit on the
    // first page.
    int oben = 0;
    {
        Schreibfenster fenster(nummerierte_absaetze(55));
        schreibe_tabelle_ueber_den_seitenumbruch();
        ex_goto_seite(2);
        Aktionen_nach_kommando();
        // The text is the first cell of the row at the page's top; without its letter it gives the
        // row's number.
        oben = std::stoi(klartext(g.cur_para).substr(1));
        tippe_nach_hoch_in_die_zeile(fenster, oben - 1);
    }
    // The rows that fill the first page, and a paragraph behind them that opens the second.
    Schreibfenster fenster(nummerierte_absaetze(55));
    // One row fewer than reaches the second page, so the table ends with the first page and
    // "Danach" opens the next.
    schreibe_tabelle_ueber_den_seitenumbruch(oben - 1);
    ex(textende);
    ex_text("Danach");
    ex_goto_seite(2);
    Aktionen_nach_kommando();
    // Makes sure that the page boundary really lies behind the table before Up is tried across it.
    ASSERT_EQ(klartext(g.cur_para), "Danach");
    tippe_nach_hoch_in_die_zeile(fenster, oben - 1);
}

TEST(CursorAtBreaks, APageMarkAtTheTitleIsPassedAsWithoutPages) {
    // The same steps with and without a page mark must differ only in the mark itself, which
    // `marke` puts in front of the expected text.
    for (const bool paginiert : {false, true}) {
        const Schreibfenster fenster("{B1}Titel{b}\nzweite Zeile\n");
        if (paginiert)
            ex(paginieren);
        const std::string marke = paginiert ? "{14}" : "";
        EXPECT_EQ(nach(textanfang), marke + "{B1}|Titel{b}\nzweite Zeile\n");
        EXPECT_EQ(nach(zeilenende), marke + "{B1}Titel{b}|\nzweite Zeile\n");
        ex(textanfang);
        // Typed behind {B1} and not in front of it, so the new character is bold like the title.
        ex_text("X");
        EXPECT_EQ(text_mit_cursor(), marke + "{B1}X|Titel{b}\nzweite Zeile\n");
        // At the start of the text none of these keys has anywhere to go; the cursor must not slip
        // in front of the mark or the code.
        for (const t_kommando kommando : {links, links, hoch, wort_links, zeilenanfang, absatz_zurueck})
            EXPECT_EQ(nach(kommando), marke + "{B1}|XTitel{b}\nzweite Zeile\n");
        // Backspace has no text to delete here, and it must not take away the page mark or the
        // bold code either.
        ex(rueckschritt);
        EXPECT_EQ(text_mit_cursor(), marke + "{B1}|XTitel{b}\nzweite Zeile\n");
    }
}

// Each row clicks on a character (paragraph, character; a break counts as one) and presses a key.
struct t_fall {
    int absatz;
    int zeichen;
    // Tests that press a key of their own leave this field empty and do not read it.
    t_kommando kommando;
    const char* ergebnis;
};

TEST(CursorAtBreaks, TheKeysPassBreakLinesAsAnyOtherLine) {
    // Breaks count as characters: in paragraph 2 the mark is 1 and Z is 2; in paragraph 3 the
    // blank is 5, the mark 6 and v 7; in paragraph 4 the {12} is 5 and s is 6.
    const char* text = "{14}Eins\n{14}Zwei\nDrei {14}vier\nfünf{12}sechs\n";
    // A page mark is no stop of its own: Left from v passes mark and blank at once, and Backspace
    // there deletes the blank together with the mark. The user's {12} does count: the cursor can
    // stand in front of it, and Backspace behind it removes the break alone, giving "fünf|sechs".
    const t_fall faelle[] = {
        // a page's top at a paragraph's start
        {2, 2, links, "{14}Eins|\n{14}Zwei\nDrei {14}vier\nfünf{12}sechs\n"},
        {2, 2, hoch, "{14}|Eins\n{14}Zwei\nDrei {14}vier\nfünf{12}sechs\n"},
        {2, 2, zeilenanfang, "{14}Eins\n{14}|Zwei\nDrei {14}vier\nfünf{12}sechs\n"},
        {2, 2, zeilenende, "{14}Eins\n{14}Zwei|\nDrei {14}vier\nfünf{12}sechs\n"},
        {2, 2, absatz_zurueck, "{14}|Eins\n{14}Zwei\nDrei {14}vier\nfünf{12}sechs\n"},
        {2, 2, rueckschritt, "{14}Eins|Zwei\nDrei {14}vier\nfünf{12}sechs\n"},
        {2, 2, neuer_absatz, "{14}Eins\n{14}\n|Zwei\nDrei {14}vier\nfünf{12}sechs\n"},
        {2, 2, block_rechts, "{14}Eins\n{14}Z|wei\nDrei {14}vier\nfünf{12}sechs\n"},
        {2, 2, block_hoch, "{14}|Eins\n{14}Zwei\nDrei {14}vier\nfünf{12}sechs\n"},
        {2, 2, zeichen_vertauschen, "{14}Eins\n{14}|Zwei\nDrei {14}vier\nfünf{12}sechs\n"},
        // between paragraphs
        {1, 6, rechts, "{14}Eins\n{14}|Zwei\nDrei {14}vier\nfünf{12}sechs\n"},
        {1, 2, runter, "{14}Eins\n{14}|Zwei\nDrei {14}vier\nfünf{12}sechs\n"},
        {1, 2, absatz_vor, "{14}Eins\n{14}|Zwei\nDrei {14}vier\nfünf{12}sechs\n"},
        {1, 6, entfernen, "{14}Eins|Zwei\nDrei {14}vier\nfünf{12}sechs\n"},
        // a break inside a paragraph
        {3, 7, links, "{14}Eins\n{14}Zwei\nDrei| {14}vier\nfünf{12}sechs\n"},
        {3, 7, wort_links, "{14}Eins\n{14}Zwei\n|Drei {14}vier\nfünf{12}sechs\n"},
        {3, 7, hoch, "{14}Eins\n{14}Zwei\n|Drei {14}vier\nfünf{12}sechs\n"},
        {3, 7, zeilenende, "{14}Eins\n{14}Zwei\nDrei {14}vier|\nfünf{12}sechs\n"},
        {3, 7, rueckschritt, "{14}Eins\n{14}Zwei\nDrei|vier\nfünf{12}sechs\n"},
        {3, 1, runter, "{14}Eins\n{14}Zwei\nDrei {14}|vier\nfünf{12}sechs\n"},
        {3, 5, rechts, "{14}Eins\n{14}Zwei\nDrei {14}|vier\nfünf{12}sechs\n"},
        {3, 5, wort_rechts, "{14}Eins\n{14}Zwei\nDrei {14}|vier\nfünf{12}sechs\n"},
        {3, 5, entfernen, "{14}Eins\n{14}Zwei\nDrei|vier\nfünf{12}sechs\n"},
        {3, 7, zeichen_vertauschen, "{14}Eins\n{14}Zwei\nDreiv| {14}ier\nfünf{12}sechs\n"},
        // a break that the user put behind text is the end of the text's line, and Backspace takes it away
        {4, 6, rueckschritt, "{14}Eins\n{14}Zwei\nDrei {14}vier\nfünf|sechs\n"},
        {4, 6, links, "{14}Eins\n{14}Zwei\nDrei {14}vier\nfünf|{12}sechs\n"},
        {4, 1, zeilenende, "{14}Eins\n{14}Zwei\nDrei {14}vier\nfünf|{12}sechs\n"},
        {4, 4, rechts, "{14}Eins\n{14}Zwei\nDrei {14}vier\nfünf|{12}sechs\n"},
        {4, 5, rechts, "{14}Eins\n{14}Zwei\nDrei {14}vier\nfünf{12}|sechs\n"},
        {4, 5, runter, "{14}Eins\n{14}Zwei\nDrei {14}vier\nfünf{12}sech|s\n"},
        {4, 5, entfernen, "{14}Eins\n{14}Zwei\nDrei {14}vier\nfünf|sechs\n"},
        {4, 5, zeilenanfang, "{14}Eins\n{14}Zwei\nDrei {14}vier\n|fünf{12}sechs\n"},
        {4, 5, zeichen_vertauschen, "{14}Eins\n{14}Zwei\nDrei {14}vier\nfünf|{12}sechs\n"},
        {4, 6, zeichen_vertauschen, "{14}Eins\n{14}Zwei\nDrei {14}vier\nfünf{12}|sechs\n"},
        // the first page
        {1, 1, zeilenende, "{14}Eins|\n{14}Zwei\nDrei {14}vier\nfünf{12}sechs\n"},
        {1, 1, textanfang, "{14}|Eins\n{14}Zwei\nDrei {14}vier\nfünf{12}sechs\n"},
        {1, 2, links, "{14}|Eins\n{14}Zwei\nDrei {14}vier\nfünf{12}sechs\n"},
        {1, 2, hoch, "{14}|Eins\n{14}Zwei\nDrei {14}vier\nfünf{12}sechs\n"},
        {1, 2, rueckschritt, "{14}|Eins\n{14}Zwei\nDrei {14}vier\nfünf{12}sechs\n"},
        {2, 1, textende, "{14}Eins\n{14}Zwei\nDrei {14}vier\nfünf{12}sechs\n|"},
    };
    for (const t_fall& fall : faelle) {
        SCOPED_TRACE(testing::Message() << fall.absatz << ":" << fall.zeichen << " "
                                        << static_cast<int>(fall.kommando));
        // A new window for each row, since many of the keys change the text.
        const Schreibfenster fenster(text);
        klicke_hin(fall.absatz, fall.zeichen);
        EXPECT_EQ(nach(fall.kommando), fall.ergebnis);
        EXPECT_TRUE(ist_cursorstelle(g.cur_para, g.zeichen_pos));
        // The cursor may stand beside a break, but not in the line that the break itself occupies.
        EXPECT_FALSE(aktuelle_zeileninfo().umbruchzeile);
    }
}

TEST(CursorAtBreaks, WhatIsTypedAtTheEndOfALineBeforeTheUsersBreakIsShownThere) {
    for (const char* umbruch : {"{12}", "{17}"}) {
        Schreibfenster fenster(std::string("fünf") + umbruch + "sechs\n");
        klicke(1, 6);
        ex(links);
        // Kept before anything is typed, because g_zeile describes the line formatted last. The
        // caret has to stand at this right edge, and farther right once "XY" has been added.
        const i32 ende_der_zeile = g_zeile[4].x + g_zeile[4].breite;
        EXPECT_EQ(g_cur_x_zoll, ende_der_zeile);
        ex_text("XY");
        EXPECT_EQ(text_mit_cursor(), std::string("fünfXY|") + umbruch + "sechs\n");
        erwarte_sichtbar_vor_dem_cursor("XY");
        EXPECT_GT(g_cur_x_zoll, ende_der_zeile);
        EXPECT_TRUE(fenster.zeigt_den_text());
        // The break ends the first line of the text, so Up finds no line above and must leave the
        // cursor where it is.
        EXPECT_EQ(nach(hoch), std::string("fünfXY|") + umbruch + "sechs\n");
    }
}

TEST(CursorAtBreaks, ReturnBehindAPageMarkLeavesTheAreaStartWithTheText) {
    // With and without a page mark, Return in front of "Zwei" opens an empty paragraph. The start
    // of the area has to move with the text into paragraph 3 and must not stay on the empty one.
    for (const char* text : {"Eins\nZwei\n", "Eins\n{14}Zwei\n"}) {
        const Schreibfenster fenster(text);
        beginne_bereich_bei(2);
        // Character 1 is Z in the first text and the page mark in the second; both clicks must
        // lead to the same place.
        klicke_hin(2, 1);
        ex(neuer_absatz);
        EXPECT_FALSE(absatz(2)->absatzlayout->beginnt_bereich) << text;
        EXPECT_TRUE(absatz(3)->absatzlayout->beginnt_bereich) << text;
    }
}

// Pagination writes its own page marks in front of the user's break and beside it ({14}{12}, {14}{17}{14}): they do not
// stand in front of it on a page, so the first page stays as reachable as without them.
TEST(CursorAtBreaks, TheUsersBreakThatOpensTheDocumentLeavesItsFirstPageWithinReach) {
    for (const bool paginiert : {false, true}) {
        for (const char* umbruch : {"{12}", "{17}"}) {
            SCOPED_TRACE(std::string(umbruch) + (paginiert ? " paginated" : ""));
            Schreibfenster fenster(std::string(umbruch) + "Kapitel 2\n");
            if (paginiert)
                ex(paginieren);
            const std::string text = dokumenttext();
            // Splits the text at the user's break: `vorn` is what pagination put in front of it,
            // `u` the break with any marks up to "Kapitel". From "{14}{17}{14}Kapitel 2" come
            // "{14}" and "{17}{14}", and the expectations below are built from the two parts.
            const std::string vorn = text.substr(0, text.find(umbruch));
            const std::string u = text.substr(vorn.size(), text.find("Kapitel") - vorn.size());
            EXPECT_EQ(vorn, paginiert ? "{14}" : "");
            EXPECT_EQ(nach(textanfang), vorn + "|" + u + "Kapitel 2\n");
            for (const t_kommando kommando : {hoch, links, zeilenanfang, absatz_zurueck})
                EXPECT_EQ(nach(kommando), vorn + "|" + u + "Kapitel 2\n");
            // Down and Right step over the break and the marks beside it at once, and Up and Left
            // step back to the same place in front of it.
            EXPECT_EQ(nach(runter), vorn + u + "|Kapitel 2\n");
            EXPECT_EQ(nach(hoch), vorn + "|" + u + "Kapitel 2\n");
            EXPECT_EQ(nach(rechts), vorn + u + "|Kapitel 2\n");
            EXPECT_EQ(nach(links), vorn + "|" + u + "Kapitel 2\n");
            ex_text("Titelblatt");
            EXPECT_EQ(text_mit_cursor(), vorn + "Titelblatt|" + u + "Kapitel 2\n");
            erwarte_sichtbar_vor_dem_cursor("Titelblatt");
            // Return in front of the break ends the title's paragraph and carries the break into
            // the next one, and the cursor goes behind it, to the chapter.
            EXPECT_EQ(nach(neuer_absatz), vorn + "Titelblatt\n" + u + "|Kapitel 2\n");
            ex(hoch);
            ex(zeilenanfang);
            ex_text("Oben");
            EXPECT_EQ(text_mit_cursor(), vorn + "Oben|Titelblatt\n" + u + "Kapitel 2\n");
            EXPECT_TRUE(fenster.zeigt_den_text());
            // seitenanfaenge gives the text that each page begins with; its first entry shows that
            // what was typed really forms the first page.
            EXPECT_EQ(seitenanfaenge().front(), "ObenTitelblatt");
        }
    }
}

void tippe_vor_den_umbruch(int absatznummer, std::string_view ergebnis) {
    // Character 1 is the break or, after pagination, the mark in front of it. The typed text must
    // land in front of the user's break but behind that mark.
    klicke_hin(absatznummer, 1);
    ex_text("X");
    EXPECT_EQ(text_mit_cursor(), ergebnis);
    erwarte_sichtbar_vor_dem_cursor("X");
}

TEST(CursorAtBreaks, TheUsersBreakBehindATableLineOrAtAnAreaStartCanBeTypedInFrontOf) {
    {
        const Schreibfenster fenster("a\nb\nc\n{12}unten\n");
        // Makes the first three paragraphs one table row, so paragraph 4 has no ordinary text line
        // above it that could take what is typed in front of its break.
        for (int zelle = 1; zelle <= 3; ++zelle) {
            t_absatz_layout& layout = privates_layout(absatz(zelle));
            layout.zellenzahl = 3;
            layout.spalte = static_cast<u8>(zelle);
        }
        tippe_vor_den_umbruch(4, "a\nb\nc\nX|{12}unten\n");
    }
    {
        const Schreibfenster fenster("Eins\n{12}Zwei\n");
        beginne_bereich_bei(2);
        tippe_vor_den_umbruch(2, "Eins\nX|{12}Zwei\n");
    }
    {
        const Schreibfenster fenster("Eins\n{12}Zwei\n");
        beginne_bereich_bei(2);
        // Now a page mark precedes the break as well, and X has to go between the two.
        ex(paginieren);
        tippe_vor_den_umbruch(2, "{14}Eins\n{14}X|{12}Zwei\n");
    }
    // Elsewhere the line before the break is that place, and Return behind the break opens a line behind it.
    const Schreibfenster fenster("Eins\n{12}Zwei\n");
    klicke_hin(2, 1);
    // The same click leads behind the break here, so the break stays with the empty paragraph and
    // "Zwei" moves down.
    EXPECT_EQ(nach(neuer_absatz), "Eins\n{12}\n|Zwei\n");
}

TEST(CursorAtBreaks, AQuoteOpensAtTheStartOfALineBesideABreak) {
    // Directly behind a break a quote opens, although the character in front of it is no blank.
    // The last row is the counterpart: behind the v it closes.
    const t_fall faelle[] = {
        {2, 2, {}, "{14}Eins\n{14}„|Zwei\nDrei {14}vier\nfünf{12}sechs\n"},
        {3, 7, {}, "{14}Eins\n{14}Zwei\nDrei {14}„|vier\nfünf{12}sechs\n"},
        {4, 6, {}, "{14}Eins\n{14}Zwei\nDrei {14}vier\nfünf{12}„|sechs\n"},
        {3, 8, {}, "{14}Eins\n{14}Zwei\nDrei {14}v“|ier\nfünf{12}sechs\n"},
    };
    for (const t_fall& fall : faelle) {
        SCOPED_TRACE(testing::Message() << fall.absatz << ":" << fall.zeichen);
        const Schreibfenster fenster("{14}Eins\n{14}Zwei\nDrei {14}vier\nfünf{12}sechs\n");
        // The setting is global and outlives the window, so it is switched off again after the
        // loop for the tests that follow.
        g_config.typographische_anfuehrungszeichen = true;
        klicke_hin(fall.absatz, fall.zeichen);
        // Goes through the keyboard and not through ex_text, since the typed sign has to be turned
        // into a typographic one.
        Tastatur().zeichen('"');
        EXPECT_EQ(text_mit_cursor(), fall.ergebnis);
    }
    g_config.typographische_anfuehrungszeichen = false;
}

TEST(CursorAtBreaks, JoiningAcrossAPageBoundaryShowsTheJoin) {
    for (const t_kommando kommando : {entfernen, rueckschritt}) {
        SCOPED_TRACE(static_cast<int>(kommando));
        Schreibfenster fenster(nummerierte_absaetze(79));
        ex(paginieren);
        ex_goto_seite(2);
        const int oben = g.cur_absatznummer;
        ASSERT_EQ(absatz(oben)->zeichen(1), Steuerzeichen::system_seitenumbruch);
        // Delete joins from the end of the line above, Backspace from the page's top, where the
        // cursor already stands.
        if (kommando == entfernen) {
            klicke_hin(oben - 1, 1);
            ex(zeilenende);
        }
        ex(kommando);
        ex_text("X");
        // The mark stood between the two paragraphs and must not be left in the middle of the
        // joined one.
        EXPECT_EQ(std::string(g.cur_para->text()).find(Steuerzeichen::system_seitenumbruch), std::string::npos);
        erwarte_sichtbar_vor_dem_cursor("X");
        EXPECT_TRUE(fenster.zeigt_den_text());
        ex(paginieren);
        // At first page 2 began with "Zeile 62". Joined to "Zeile 61" it now belongs to the last
        // line of page 1, so the next page starts one paragraph later, with "Zeile 63".
        EXPECT_EQ(seitenanfaenge(), (std::vector<std::string>{"Zeile 1", "Zeile 63"}));
        EXPECT_NE(dokumenttext().find("Zeile 61XZeile 62\n"), std::string::npos);
    }
}

TEST(CursorAtBreaks, UndoBringsBackTheBreakThatDeletingTheBlankInFrontOfItTookAway) {
    for (const t_kommando kommando : {entfernen, rueckschritt}) {
        Schreibfenster fenster("Eins\nDrei {14}vier\n");
        // Delete starts on the blank, character 5, and Backspace behind the mark, on v, character
        // 7. Both remove the blank and the mark together.
        klicke_hin(2, kommando == entfernen ? 5 : 7);
        EXPECT_EQ(nach(kommando), "Eins\nDrei|vier\n");
        EXPECT_TRUE(fenster.zeigt_den_text());
        // Undo has to restore both and put the cursor back on the side it came from: in front of
        // the blank after Delete, behind the mark after Backspace.
        EXPECT_EQ(nach(rueckgaengig), kommando == entfernen ? "Eins\nDrei| {14}vier\n" : "Eins\nDrei {14}|vier\n");
    }
}

TEST(CursorAtBreaks, ASentenceBeginsBehindTheBreaksThatOpenItsParagraph) {
    const t_fall faelle[] = {
        {1, 4, {}, "{12}|Satz zwei.\n"},
        {2, 4, {}, "Eins\n{12}|Satz zwei.\n"},
        {1, 8, {}, "Eins{12}|Satz zwei.\n"},
        {1, 1, {}, "{12}|Satz zwei.\n"},
    };
    for (const t_fall& fall : faelle) {
        std::string text = fall.ergebnis;
        // The starting text is made from the expected one by putting a first sentence at the
        // cursor mark: "{12}|Satz zwei." becomes "{12}Satz eins. Satz zwei.".
        text.replace(text.find('|'), 1, "Satz eins. ");
        const Schreibfenster fenster(text);
        klicke_hin(fall.absatz, fall.zeichen);
        // The sentence must begin behind the break. If it took the break in, the deletion that
        // follows would remove it, and in the third row "Eins" must survive as well.
        ex(satz_markieren);
        EXPECT_EQ(nach(entfernen), fall.ergebnis);
    }
    for (const char* text : {"{12}\nZwei\n", "Eins\n{14}\nZwei\n"}) {
        const Schreibfenster fenster(text);
        // The paragraph with nothing but a break is the second one in the text that begins with
        // "Eins", otherwise the first. Character 2 is its end, and there is no sentence to mark.
        klicke_hin(*text == 'E' ? 2 : 1, 2);
        ex(satz_markieren);
        EXPECT_FALSE(Block_definiert()) << text;
    }
}

}  // namespace
