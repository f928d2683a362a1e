/*
 * Turns paragraphs of small documents into table rows and checks their height, the squeezing of
 * cells that are too high, the deletion of blocks and the replacement of breaks. Each test builds
 * a document first, then calls mache_tabellenzeile() with the first cell's paragraph and the
 * number of cells, and only then measures or edits. Messages shown on the way are collected by
 * testboxen().
 */
#include "layout/table_lines.h"

#include <gmock/gmock.h>

#include "laid_out.h"
#include "layout/gdi.h"

namespace {

TEST(TableLines, AreAsHighAsTheirHighestCellBelowTheBreaksOfTheFirst) {
    const Courierdokument dokument("{12}a\nb{10}c\n\nende");
    mache_tabellenzeile(1, 2);
    g.gdi->scale_to_twips();
    const t_tabellenzeilenmass bildschirm = formatiere_tabellenzeile(t_show::nur_formatieren);
    // The second cell has two lines, b and c, and the break before a takes one more on the screen:
    // 1702 + 2 * 1702. Paper leaves that one out.
    EXPECT_EQ(std::pair(bildschirm.oben, bildschirm.hoehe), std::pair(1702, 3 * 1702));
    EXPECT_EQ(formatiere_tabellenzeile(t_show::drucker).hoehe, 2 * 1702);
    EXPECT_EQ(Ermittle_dokumentenhoehe_zoll_ohne_last_para(), 3 * 1702);
}

TEST(TableLines, BreaksCountOnceHoweverOftenTheirParagraphIsLaidOut) {
    const Courierdokument dokument("{12}{12}a\nb\n\nende");
    mache_tabellenzeile(1, 2);
    g.gdi->scale_to_twips();
    for (int i = 0; i < 3; ++i)
        baue_zeilenbasis_auf(t_show::nur_formatieren);
    // Three passes over two breaks must still give two lines, not six.
    EXPECT_EQ(g_tabellen_freiraum_fuer_umbruch_zoll, 2 * 1702);
}

TEST(TableLines, OnlyACellThatIsTooHighOnPaperIsSqueezedAndReportedOnce) {
    const Courierdokument dokument(mal(68, "{10}") + "\n{E30}" + mal(39, "{10}") + "\n\nende");
    mache_tabellenzeile(1, 2);
    g.gdi->set_screen_zoom(10);
    for (int i = 0; i < 2; ++i)
        format_and_show_para(t_show::nur_formatieren);
    KooperateYield();
    EXPECT_THAT(testboxen().hole(), testing::ElementsAre(testing::HasSubstr("auf 18 Pt gesetzt")));
    EXPECT_EQ(ermittle_komplettes_absatzlayout(*absatz(1)->absatzlayout).zeilenabstand_zoll, 0);
    EXPECT_EQ(ermittle_komplettes_absatzlayout(*absatz(2)->absatzlayout).zeilenabstand_zoll, -2700);
}

TEST(TableLines, ABlockMayGoOnlyIfWholeLinesGo) {
    const Courierdokument dokument("vor\nab\n\ncd\n\nende");
    mache_tabellenzeile(2, 1);
    mache_tabellenzeile(4, 1);
    // Paragraphs 2 and 4 are cells, and the empty ones after them end their rows.
    const auto darf = [](int a, int b, int c, int d) {
        markiere(a, b, c, d);
        return Block_darf_geloescht_oder_ausgeschnitten_werden();
    };
    EXPECT_TRUE(darf(2, 1, 2, 2));
    EXPECT_TRUE(darf(1, 2, 4, 1));
    EXPECT_TRUE(darf(4, 1, 6, 2));
    // Ends inside the cell cd, so only a part of the second row would go.
    EXPECT_FALSE(darf(1, 2, 4, 2));
    EXPECT_FALSE(darf(2, 2, 6, 1));
}

TEST(TableLines, BreaksMayOnlyOpenTheFirstCell) {
    const Courierdokument dokument("{12}a{12}b{17}\n{12}c\n\nende");
    mache_tabellenzeile(1, 2);
    for (const int nummer : {1, 2}) {
        stelle_cursor(nummer);
        substituiere_evtl_umbrueche_und_tabs_wenn_tabelle(false);
    }
    EXPECT_EQ(dokumenttext(), "{12}a-b-\n-c\n\nende");
    // Three characters are replaced, but there is one message for each call and not for each
    // character.
    EXPECT_EQ(testboxen().hole().size(), 2);
}

}  // namespace
