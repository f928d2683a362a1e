/*
 * Checks the bookkeeping around paragraphs: memory counts, the tables and blocks that point to
 * paragraphs, the area the cursor stands in, and several open documents. The tests act on the
 * global g, which stands for the current document and changes when a Testdokument opens or closes
 * or a DokumentWechsel visits another slot. The last tests compute margins and range messages, in
 * units of which 10800 make an inch.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "document/effective_layout.h"
#include "document/markers.h"
#include "document/measures.h"
#include "document/page_geometry.h"
#include "support/environment.h"
#include "support/test_document.h"

namespace {

// Makes the paragraph start an area. It needs a layout of its own first, or the area would also
// begin at the other paragraphs that share the layout.
t_bereichs_layout* beginne_bereich(t_para* p) {
    t_absatz_layout& layout = privates_layout(p);
    layout.beginnt_bereich = true;
    return layout.bereich = create_new_bereichs_definition({});
}

}  // namespace

TEST(Paragraphs, MemoryIsCountedInBlocksOfEight) {
    const Testdokument dokument("1234567");
    // 256 for the layout Normal, 24 for the paragraph and 8 for the text: seven characters and the
    // CR just fill one block. An eighth character makes nine bytes and takes a second block.
    EXPECT_EQ(g.b1_total_in_ram, 256 + 24 + 8);
    insert_string_behind_p_pos_in_para(g.cur_para, 0, "");
    EXPECT_FALSE(g.geaendert);

    stelle_uhr({.jahr = 1997, .monat = 3, .tag = 5, .stunde = 9, .minute = 41});
    insert_string_behind_p_pos_in_para(g.cur_para, 7, "8");
    EXPECT_EQ(g.b1_total_in_ram, 256 + 24 + 16);
    stelle_uhr({.jahr = 1997, .monat = 3, .tag = 5, .stunde = 10, .minute = 0});
    delete_string_from_para(g.cur_para, 1, 1);
    EXPECT_EQ(g.b1_total_in_ram, 256 + 24 + 8);
    EXPECT_EQ(dokumenttext(), "2345678");
    // The document was already marked as changed at 9:41, so the deletion at 10:00 does not move
    // the time.
    EXPECT_EQ(g.aenderung_minute, 41);
}

TEST(Paragraphs, NothingPointsToAReleasedParagraphOrItsArea) {
    const Testdokument dokument("a\nb\nc");
    const i64 vorher = g.b1_total_in_ram;
    t_para* b = absatz(2);
    setze_kopf_fusstext(*beginne_bereich(b), t_dokumentenart::kopftext_gerade, Bytes(9));
    b->absatzlayout->hat_graphik = true;
    b->absatzlayout->graphik.kette = erzeuge_graphikkette({Bytes(202), Bytes(5)});
    markiere(1, 1, 2, 2);
    g.gesicherter_block = g.undo_block = g.block;
    trage_verweis_ein();
    g_marker_table = {{b, g_cur_file, 1}, {absatz(3), g_cur_file, 1}};
    g.seitentabelle = {{.absatz = b, .bereich = b->absatzlayout->bereich}};
    // Paragraph 3 lies in the area that paragraph 2 begins, so releasing 2 must also lead the
    // cursor back to the main area.
    stelle_cursor(3);

    unchain_and_free_para(b);

    EXPECT_FALSE(g.block.definiert() || g.gesicherter_block.definiert() || g.undo_block.definiert());
    EXPECT_FALSE(g.verweistabelle[0].benutzt);
    EXPECT_EQ(g_marker_table.size(), 1u);
    EXPECT_EQ(g.seitentabelle[0].absatz, nullptr);
    EXPECT_EQ(&aktueller_bereich(), &g.text_layout.bereich);
    // The count was taken before the area, its header text and the graphic were added. All of that
    // must be gone, along with 24 for the paragraph and 8 for its text.
    EXPECT_EQ(g.b1_total_in_ram, vorher - 32);
}

TEST(Cursor, FollowsTheAreaOnEveryWay) {
    const Testdokument dokument("1\n2\n3\n4\n5\n6\n7");
    const t_bereichs_layout* haupt = &g.text_layout.bereich;
    const t_bereichs_layout* zweiter = beginne_bereich(absatz(3));
    const t_bereichs_layout* dritter = beginne_bereich(absatz(6));
    for (const auto& [nummer, bereich] :
         {std::pair{7, dritter}, {5, zweiter}, {3, zweiter}, {2, haupt}, {4, zweiter}, {1, haupt}}) {
        // The areas cover 1 to 2, 3 to 5 and 6 to 7. The order jumps both ways across their
        // borders, since the area must be right whichever way the paragraph is reached.
        give_absatz_am_schnellsten(nummer);
        EXPECT_EQ(g.cur_para, absatz(nummer));
        EXPECT_EQ(g.cur_p_static_section, bereich) << nummer;
    }
}

TEST(References, EntriesAreReused) {
    const Testdokument dokument("a\nb\nc");
    for (const int nummer : {1, 2, 1}) {
        stelle_cursor(nummer);
        trage_verweis_ein();
    }
    entferne_verweise_auf(absatz(1));
    stelle_cursor(3);
    trage_verweis_ein();
    // Paragraph 1 was entered twice but has one entry. Once that is free, paragraph 3 takes it
    // over, so the table stays at two; numbers count from 1.
    EXPECT_EQ(g.verweistabelle.size(), 2u);
    EXPECT_EQ(suche_verweis_des_absatzes(absatz(3)), 1);
}

TEST(OpenDocuments, ClosingASubDocumentLeavesItsParentWhole) {
    const Testdokument vater("Vater");
    trage_verweis_ein();
    g.seitentabelle.resize(3);
    g_marker_table.push_back({g.cur_para, vater.slot, 1});
    {
        const Testdokument kopf("Kopf");
        g.dokumentenart = t_dokumentenart::kopftext_gerade;
        g.vater_slot = vater.slot;
        g_marker_table.push_back({g.cur_para, kopf.slot, 1});
        // A header has no pages of its own to show, so the table of its parent is used.
        EXPECT_EQ(sichtbare_seitentabelle().size(), 3u);
        EXPECT_EQ(datei_schon_geladen(Pfad("TEST1.MVK")), vater.slot);
        {
            const DokumentWechsel besuch(vater.slot);
            EXPECT_EQ(dokumenttext(), "Vater");
        }
        EXPECT_EQ(dokumenttext(), "Kopf");
    }
    EXPECT_EQ(g_number_of_files, 1);
    EXPECT_EQ(g_marker_table.size(), 1u);
    EXPECT_EQ(suche_verweis_des_absatzes(g.cur_para), 1);
    EXPECT_EQ(g.seitentabelle.size(), 3u);
}

TEST(PageGeometry, MarginsFallBackOnlyBeyondTheLimit) {
    const Testdokument dokument;
    g.text_layout.linker_rand = 40000;
    // A4 paper is 89291 units wide, so these margins leave exactly 10800 for the text, which is
    // still allowed. One more unit for the gutter and the left margin falls back to 2126, that is
    // 0,5 cm.
    g.text_layout.rechter_rand = 89291 - 40000 - 10800;
    EXPECT_EQ(linker_rand_zoll(), 40000);
    g.text_layout.bundsteg = 1;
    EXPECT_EQ(linker_rand_zoll(), 2126);
    EXPECT_EQ(oberer_rand_zoll(), 10630);

    t_bereichs_layout& bereich = aktueller_bereich();
    bereich.kopftext_hoehe = 9000;
    g_page_section = &bereich;
    EXPECT_EQ(F_oberer_rand_zoll(), 2126 + 9000);
    bereich.kopftext_hoehe = 130000;
    EXPECT_EQ(kopftext_hoehe_zoll(), 150);
}

TEST(PageGeometry, LandscapeMarginsAreTurnedAndTurnedBack) {
    // The long margins fit only along the long side of the paper.
    const t_text_layout gespeichert{
        .linker_rand = 1000, .rechter_rand = 2000, .oberer_rand = 50000, .unterer_rand = 60000};
    const t_bereichs_layout quer{.querformat = true};
    t_text_layout layout = gespeichert;
    // The old bottom margin becomes the left one and the old top margin the right one. Together
    // they take 110000 units, more than the 89291 of the short side, so a check against the wrong
    // side would spoil them.
    vertausche_raender_fuer_querdruck(true, quer, layout);
    EXPECT_EQ(std::tuple(layout.linker_rand, layout.rechter_rand, layout.oberer_rand, layout.unterer_rand),
              std::tuple(60000, 50000, 1000, 2000));
    vertausche_raender_fuer_querdruck(false, quer, layout);
    EXPECT_EQ(layout, gespeichert);
}

TEST(Measures, ARangeErrorNamesTheLimitsInAllUnits) {
    EXPECT_TRUE(teste_wertebereich_zahl_komplex(0, 1000, 1000));
    // A limit itself is within the range, even when the two limits are given in reverse order.
    EXPECT_TRUE(teste_wertebereich_zahl_komplex(500, 100, 500));
    EXPECT_FALSE(teste_wertebereich_zahl_komplex(0, 1000, 1001));
    EXPECT_THAT(testboxen().hole(),
                testing::ElementsAre("Wertebereich nur zwischen\n\n0 pt ... 6,31 pt\n0 cm ... 0,22 cm"
                                     "\n0 zoll ... 0,09 zoll\n0 ze ... 0,53 ze"));
}
