/*
 * Checks how a paragraph is cut into lines and where its characters end up, in a type whose
 * characters are all c_zeichen wide. A Courierdokument sets up the text, and the later calls are
 * not handed it: they work on shared state such as g, g_eff and g_para_info. So a layout change
 * has to come after the document is built and before zeilen(), x_von() or zeileninfo() is asked
 * for the result. Tests with a graphic determine g_eff, alter it and write it back, in that order.
 */
#include "laid_out.h"

#include <gmock/gmock.h>
#include "document/page_geometry.h"
#include "layout/gdi.h"

namespace {

using testing::ElementsAre;
using Texte = std::vector<std::string>;

// 75 characters fit on a line in these tests, so x70 leaves five places before the text behind it
// must break.
const std::string x70 = mal(70, "x");

void richte_aus(t_formatierung ausrichtung) {
    aendere_absaetze(1, 1, Komponente::ausrichtung, [=](auto& layout) { layout.ausrichtung = ausrichtung; });
}

void setze_tab(t_tab_eintrag art, i32 position, char fuellzeichen = ' ') {
    aendere_absaetze(1, 1, Komponente::tabs,
                     [=](auto& layout) { insert_tab(art, fuellzeichen, position, layout.tabs); });
}

TEST(LineLayout, BreaksLines) {
    struct Fall {
        const char* name;
        std::string text;
        Texte erwartet;
    };
    // The hyphen of "abcde-f" would be the 76th character, so the cut comes before it. A break at
    // the third {5} would need 75 letters and a visible hyphen, so the second {5} is taken. Blanks
    // inside a field are no place to break: "ab " would still fit behind x70 and its blank, yet
    // the field moves whole. Of the field that is cut, "ghi" turns up in neither line.
    const Fall faelle[] = {
        {"after a blank", x70 + " abcde", {x70 + " ", "abcde\r"}},
        {"a blank hangs out", x70 + "abcde  f", {x70 + "abcde  ", "f\r"}},
        {"a long word is cut", x70 + "abcdefg", {x70 + "abcde", "fg\r"}},
        {"even at its only hyphen", x70 + "abcde-f", {x70 + "abcde", "-f\r"}},
        {"after a hyphen", x70 + "a-bcde", {x70 + "a-", "bcde\r"}},
        {"at the last soft hyphen that fits", x70 + "a{5}bc{5}de{5}f", {x70 + "a\5bc\5", "de\5f\r"}},
        {"never at a hard blank or minus", "a " + x70 + "{2}b{1}cd", {"a ", x70 + "\2b\1cd\r"}},
        {"a page break stands alone", "a{12}b{10}c", {"a", "\f", "b\n", "c\r"}},
        {"a field moves as a whole", x70 + " {$B:ab cd ef}", {x70 + " ", "ab cd ef\r"}},
        {"or is cut", x70 + "{$B:abcdefghi}j", {x70 + "abcdef", "j\r"}},
        {"hidden text is one mark", "a{$V:geheim}b", {"a\vb\r"}},
    };
    for (const auto& [name, text, erwartet] : faelle) {
        const Courierdokument dokument(text);
        EXPECT_EQ(zeilen(), erwartet) << name;
    }
}

TEST(LineLayout, ALineNeverHoldsMoreThan300Entries) {
    // 299 letters and the tab make 300 entries. No fill character follows the tab, although '.'
    // was asked for, and "ab" goes to the next line.
    const Courierdokument dokument("{E1}" + mal(299, "x") + "\tab");
    setze_tab(t_tab_eintrag::links, 60000, '.');
    EXPECT_THAT(zeilen(), ElementsAre(mal(299, "x") + "\t", "ab\r"));
}

TEST(LineLayout, AlignsWithoutTheTrailingBlanks) {
    const Courierdokument dokument("ab  ");
    richte_aus(t_formatierung::rechts);
    // c_rechts is the last position inside the margin, so the text ends at c_rechts + 1. The two
    // trailing blanks hang out beyond it and push the paragraph mark two characters further.
    EXPECT_EQ(x_von('b') + c_zeichen, c_rechts + 1);
    EXPECT_EQ(x_von('\r'), c_rechts + 1 + 2 * c_zeichen);
    richte_aus(t_formatierung::zentriert);
    // Centring leaves the blanks out too: the middle of the line falls between "a" and "b".
    EXPECT_EQ(x_von('b'), (c_links + c_rechts + 1) / 2);
}

TEST(LineLayout, JustifiesWithTheRemaindersInTheLaterGaps) {
    const Courierdokument dokument("a b c d");
    // The last line of a paragraph in blocksatz is not stretched, so "d" stays at its natural
    // place, six characters in. With austreibend it is stretched.
    richte_aus(t_formatierung::blocksatz);
    EXPECT_EQ(x_von('d'), c_links + 6 * c_zeichen);

    richte_aus(t_formatierung::austreibend);
    // The indent is added to c_rechts, so a negative one narrows the line. The last position
    // becomes c_links + 7 * c_zeichen + 9, which gives 7 characters and 10 units of room. Shared
    // among three gaps, 10 makes 3, 3 and 4, hence the offsets 3, 6 and 10 below.
    aendere_absaetze(1, 1, Komponente::rechter_einzug,
                     [](auto& layout) { layout.rechter_einzug_zoll = c_links + 7 * c_zeichen + 9 - c_rechts; });
    EXPECT_EQ(x_von('b'), c_links + 2 * c_zeichen + 3);
    EXPECT_EQ(x_von('c'), c_links + 4 * c_zeichen + 6);
    EXPECT_EQ(x_von('d'), c_links + 6 * c_zeichen + 10);
}

TEST(LineLayout, TabsPlaceTheirTextUnit) {
    struct Fall {
        t_tab_eintrag art;
        i32 position;
        i32 x;
    };
    using enum t_tab_eintrag;
    // The unit to be placed is "12,5", four characters that a change of format in the middle does
    // not split. A right tab ends it at the position, a decimal tab ends the two digits before the
    // comma there. At 2000 the right tab would need the text to begin before the end of "a", so it
    // follows one unit behind that. A strich entry is no stop, and the text goes on to the default
    // distance.
    for (auto [art, position, x] : {Fall{links, 20000, 20000},
                                    {rechts, 20000, 20001 - 4 * c_zeichen},
                                    {zentriert, 20000, 20000 - 2 * c_zeichen},
                                    {dezimal, 20000, 20001 - 2 * c_zeichen},
                                    {rechts, 2000, c_zeichen + 1},
                                    {strich, 2000, c_standardtab_zoll}}) {
        const Courierdokument dokument("a\t1{B1}2,5\tz");
        setze_tab(art, position);
        EXPECT_EQ(x_von('1'), c_links + x) << static_cast<int>(art);
    }
}

TEST(LineLayout, TabsFillAndStopAtTheIndentAndBearAnyDefaultDistance) {
    const Courierdokument dokument("a\tb\tc\td");
    // A default distance of 0 falls back to c_standardtab_zoll, as the place of "d" shows.
    g.text_layout.standardtab = 0;
    setze_tab(t_tab_eintrag::links, 7000, '.');
    aendere_absaetze(1, 1, Komponente::linker_einzug, [](auto& layout) { layout.linker_einzug_zoll = 3000; });
    EXPECT_THAT(zeilen(), ElementsAre("a\tb\t...c\td\r"));
    // The first line begins left of the indent, so the indent itself stops the first tab, before
    // the entry at 7000 is reached.
    EXPECT_EQ(x_von('b'), c_links + 3000);
    EXPECT_EQ(x_von('d'), c_links + 2 * c_standardtab_zoll);
    EXPECT_EQ(g_linker_einzug_min_absolut_zoll, c_links);
}

TEST(LineLayout, RaisedAndLoweredTextAndFormulasMakeRoom) {
    // Gives the overhang and the height of the first line.
    const auto masse = [](std::string_view text) {
        const Courierdokument dokument(text);
        baue_zeilenbasis_auf(t_show::nur_formatieren);
        return std::pair(zeileninfo(1).ueberhang, zeileninfo(1).hoehe);
    };
    const i32 hoehe = masse("a").second;
    // Reads the line that masse("a") has just measured. Another call of masse in between would
    // replace it.
    const i32 oberlaenge = zeileninfo(1).oberlaenge;
    EXPECT_EQ(hoehe, 1702);
    // Raising by 600 adds to the overhang and to the height, while lowering by 300 adds to the
    // height alone.
    EXPECT_EQ(masse("a{27}Y{132}{27}b"), std::pair(600, hoehe + 600));
    EXPECT_EQ(masse("a{27}Y{126}{27}b"), std::pair(0, hoehe + 300));
    // This formula rises 3000 above the base line, more than the ascent, and the difference is
    // overhang. The next one stays below the ascent, so the line keeps its own and gains only what
    // hangs below.
    EXPECT_EQ(masse("a{$X:045000500003000120000000000000000.Yl@}"), std::pair(3000 - oberlaenge, 5000));
    EXPECT_EQ(masse("a{$X:045000200000500120000000000000000.Yl@}"), std::pair(0, oberlaenge + 1500));
}

TEST(LineLayout, FlowsAroundTheGraphicAlikeAtEveryZoom) {
    const Courierdokument dokument(mal(60, "wort "));
    ermittle_effektives_absatzlayout(true);
    g_eff.hat_graphik = true;
    // Lines are 1702 high: the second and third overlap the range 2000 to 5100 and hold 8 words
    // instead of 15, while the fourth begins at 5106, below the graphic.
    g_eff.graphik = {.oben = 2000, .unten = 5100, .links = 0, .rechts = 30000};
    schreibe_effektives_absatzlayout(t_layout_anwendung::graphik, true);
    for (const int zoom : {30, 100, 400}) {
        g.gdi->set_screen_zoom(zoom);
        EXPECT_THAT(zeilen(), ElementsAre(mal(15, "wort "), mal(8, "wort "), mal(8, "wort "), mal(15, "wort "),
                                          mal(14, "wort ") + "\r"));
    }

    g.cur_para->setze_text("x\r");
    g.gdi->scale_to_twips();
    baue_zeilenbasis_auf(t_show::nur_formatieren);
    // One short line does not reach the foot of the graphic, so the graphic determines the height.
    EXPECT_EQ(g_para_info.hoehe, 5100);
}

// Set beside such a graphic, the text stood one character to a line over the graphic or in the next column.
TEST(LineLayout, TextWithoutRoomBesideTheGraphicGoesBelowIt) {
    struct Fall {
        const char* name;
        int spalten;
        i32 graphik_links;
        Texte zeilen;
    };
    const std::string sieben = mal(7, "wort ");
    // A column of the two holds 7 words and is narrower than the graphic. In the second case the
    // 500 units on the left are less than a character, and the room on the right is not used
    // either: the lines have their full 15 words, below the graphic.
    for (const auto& [name, spalten, graphik_links, erwartet] :
         {Fall{"wider than its column", 2, 0, {sieben, sieben, mal(6, "wort ") + "\r"}},
          Fall{"less than a character left of it", 1, 500, {mal(15, "wort "), mal(5, "wort ") + "\r"}}}) {
        SCOPED_TRACE(name);
        const Courierdokument dokument(mal(20, "wort "));
        aktueller_bereich().s_spalten = {static_cast<i16>(spalten), 4252};
        ermittle_effektives_absatzlayout(true);
        g_eff.hat_graphik = true;
        g_eff.graphik = {.oben = 0, .unten = 21600, .links = graphik_links, .rechts = 34560};
        schreibe_effektives_absatzlayout(t_layout_anwendung::graphik, true);

        EXPECT_THAT(zeilen(), testing::ElementsAreArray(erwartet));
        EXPECT_EQ(x_von('w'), c_links);
        EXPECT_GE(zeileninfo(1).y_korrigiert, g_formatiertes_layout.abstand_vor_zoll + 21600);
        // Pagination and printing add up the lines.
        i32 summe = 0;
        for (const t_zeileninfo& zeile : g_para_info_zeilenbasis)
            summe += liefere_zeilenhoehe_zoll(zeile).gesamt;
        EXPECT_EQ(summe, g_para_info.hoehe);
    }
}

// A paragraph that holds nothing but its graphic is as tall as the graphic, however wide the graphic is.
TEST(LineLayout, AnEmptyParagraphIsAsTallAsItsGraphicAlsoWhenNothingFitsBesideIt) {
    const auto hoehe = [](i32 rechts) {
        const Courierdokument dokument("");
        aktueller_bereich().s_spalten = {2, 4252};
        ermittle_effektives_absatzlayout(true);
        g_eff.hat_graphik = true;
        g_eff.graphik = {.oben = 0, .unten = 21600, .links = 0, .rechts = rechts};
        schreibe_effektives_absatzlayout(t_layout_anwendung::graphik, true);
        baue_zeilenbasis_auf(t_show::nur_formatieren);
        return g_para_info.hoehe;
    };
    EXPECT_EQ(hoehe(34560), hoehe(10000));
}

TEST(LineLayout, TextBeyondLine2048IsKeptAndReportedOnce) {
    // The first paragraph has 2047 breaks and thus exactly 2048 lines, the limit. The other two
    // have 2051.
    const Courierdokument dokument(mal(2047, "{10}") + "\n" + mal(2050, "{10}") + "\n" + mal(2050, "{10}"));
    for (const int nummer : {1, 2, 2, 3, 2, 3}) {
        stelle_cursor(nummer);
        Give_last_char_of_para();
        baue_zeilenbasis_auf(t_show::nur_formatieren);
        EXPECT_EQ(g_para_info.zeilen, 2048);
        EXPECT_TRUE(Is_last_line_of_para());
    }
    // The messages are held back until KooperateYield(). Paragraphs 2 and 3 are laid out several
    // times but give one message apiece, and paragraph 1 gives none.
    EXPECT_TRUE(testboxen().texte.empty());
    KooperateYield();
    const std::string meldung("Durch Ihren Formatierungsversuch enthält ein Absatz mehr als 2048 Zeilen"_t);
    EXPECT_THAT(testboxen().hole(), ElementsAre(meldung, meldung));
}

}  // namespace
