/*
 * Checks how a paragraph gets its layout: from a local layout of its own, the style that one is
 * based on, and so on down to Normal. Reading fills the global g_eff with the result for the
 * current paragraph or marked block, and writing applies the components flagged there, creating or
 * sharing local layouts as needed. The remaining tests exchange, delete, merge and look up the
 * base layouts, and check that links and paragraphs follow.
 */
#include <gtest/gtest.h>

#include "document/effective_layout.h"
#include "support/test_document.h"

namespace {

std::vector<i32> positionen(const t_tabs& tabs) {
    std::vector<i32> liste;
    for (const t_tab& tab : tabs)
        liste.push_back(tab.position_zoll);
    return liste;
}

// Sets the left indent the way a dialog does. Reading comes first because it refills g_eff; the
// flag then limits the writing to this one component, so the others keep coming from the base.
void ruecke_ein(i32 einzug_zoll) {
    ermittle_effektives_absatzlayout(false);
    g_eff.linker_einzug_zoll = einzug_zoll;
    g_eff.gueltig = Komponente::linker_einzug;
    schreibe_effektives_absatzlayout(t_layout_anwendung::komponenten, false);
}

}  // namespace

TEST(Tabs, StaySortedAPointApartAndAtMostSixteen) {
    t_tabs tabs;
    for (const i32 position : {1150, 1000, 5100, 5000, 1300, 1299})
        insert_tab(t_tab_eintrag::links, ' ', position, tabs);
    EXPECT_EQ(positionen(tabs), (std::vector{1000, 1299, 1300, 5000}));
    for (int i = 1; i <= 20; ++i)
        insert_tab(t_tab_eintrag::links, ' ', 10000 * i, tabs);
    // Four stops were there already, so twelve of these twenty fit below the limit of sixteen, and
    // the last to get in is 12 * 10000.
    EXPECT_EQ(positionen(tabs).back(), 120000);
}

TEST(ParagraphLayouts, EachComponentComesFromTheNearestLayoutThatHasIt) {
    const Testdokument dokument;
    normal_layout()->abstand_vor_zoll = 300;
    t_absatz_layout* fussnote = lege_evtl_neues_layout_an("Fußnote"_t);
    fussnote->basiert_auf = lege_evtl_neues_layout_an("Stichwort");
    fussnote->zeichen.groesse = 8;
    setze_basislayout(fussnote, false);
    ruecke_ein(4000);
    insert_tab(t_tab_eintrag::dezimal, '.', 9000, g.cur_para->absatzlayout->tabs);

    ermittle_effektives_absatzlayout(false);
    EXPECT_EQ(g_eff.name, "Fußnote+1"_t);
    EXPECT_EQ(g_eff.linker_einzug_zoll, 4000);
    EXPECT_EQ(g_eff.abstand_vor_zoll, 300);
    EXPECT_EQ(g_eff.zeichen.groesse, 8);
    // Tab lists are merged along the chain, not replaced: 9000 is the paragraph's own, 32400 comes
    // from a base.
    EXPECT_EQ(positionen(g_eff.tabs), (std::vector{9000, 32400}));
    // Reading leaves nothing flagged, so a write without further changes would apply no component.
    EXPECT_TRUE(g_eff.gueltig.leer());
}

TEST(ParagraphLayouts, ParagraphsThatSharedALayoutShareTheNewOne) {
    const Testdokument dokument("a\nb\nc\nd");
    markiere(1, 1, 4, 1);
    ruecke_ein(1000);
    const i64 mit_einem_layout = g.b1_total_in_ram;
    ruecke_ein(2000);
    // The block ends before the first character of paragraph 4, which therefore keeps Normal. The
    // other three move together to one new layout, and the old one is released, as the equal
    // memory count shows.
    EXPECT_EQ(g.gemeinsame_layouts.layouts, std::vector{absatz(3)->absatzlayout});
    EXPECT_EQ(absatz(1)->absatzlayout->link_count, 3);
    EXPECT_EQ(absatz(4)->absatzlayout, normal_layout());
    EXPECT_EQ(g.b1_total_in_ram, mit_einem_layout);

    g.block = {};
    stelle_cursor(2);
    ruecke_ein(3000);
    ruecke_ein(3500);
    // Four indents have been set, yet the number is 3, so not every edit takes a new one.
    // Paragraph 2 has left the shared layout, and paragraph 1 keeps its 2000.
    EXPECT_EQ(liefere_kompletten_namen(*g.cur_para->absatzlayout), "Normal+3");
    EXPECT_EQ(absatz(1)->absatzlayout->linker_einzug_zoll, 2000);
}

TEST(ParagraphLayouts, ARemovalMarkerCancelsTheParagraphsOwnStop) {
    const Testdokument dokument;
    for (const t_tab_eintrag art : {t_tab_eintrag::rechts, t_tab_eintrag::geloescht}) {
        g_eff = {.gueltig = Komponente::tabs};
        insert_tab(art, ' ', 9000, g_eff.tabs);
        schreibe_effektives_absatzlayout(t_layout_anwendung::komponenten, false);
        // The second round puts a marker on the stop of the first. Normal has no stop at 9000 to
        // hold off, so neither the stop nor the marker is kept.
        EXPECT_EQ(g.cur_para->absatzlayout->tabs.anzahl, art == t_tab_eintrag::rechts ? 1 : 0);
    }
}

TEST(EffectiveLayouts, WhatDiffersOverTheBlockIsMixed) {
    const Testdokument dokument("a{I1}b{B1}c\n{I1}d{B1}{b}e\nf");
    privates_layout(absatz(2)).ausrichtung = t_formatierung::rechts;
    absatz(2)->absatzlayout->gueltig = Komponente::ausrichtung;

    markiere(1, 2, 2, 3);
    ermittle_effektives_absatzlayout(false);
    EXPECT_EQ(g_eff.ausrichtung, t_formatierung::gemischt);
    EXPECT_TRUE(g_eff.name_gemischt);
    EXPECT_FALSE(g_eff.linker_einzug_gemischt);
    // Within the block b is plain and c is bold, while italics hold throughout, so bold alone is
    // mixed.
    EXPECT_EQ(gemischte_attribute(ermittle_effektives_zeichenlayout()), Attribut::fett);
    EXPECT_FALSE(g_standard);

    // Ending at the first character of paragraph 3 leaves that paragraph out. In paragraph 2 the
    // {B1}{b} encloses no character and so mixes nothing.
    markiere(2, 1, 3, 1);
    ermittle_effektives_absatzlayout(false);
    EXPECT_EQ(g_eff.ausrichtung, t_formatierung::rechts);
    EXPECT_TRUE(gemischte_attribute(ermittle_effektives_zeichenlayout()).leer());
}

TEST(BaseLayouts, ACellKeepsItsPlaceAndAGraphicItsParagraph) {
    const Testdokument dokument;
    ruecke_ein(5000);
    t_absatz_layout& alt = *g.cur_para->absatzlayout;
    alt.zellenzahl = 3;
    alt.spalte = 2;
    alt.hat_graphik = true;
    alt.rechter_einzug_zoll = -700;
    alt.gueltig = c_einzuege | Komponente::rahmen;

    setze_basislayout(lege_evtl_neues_layout_an("Zitat"), true);
    const t_absatz_layout& neu = *g.cur_para->absatzlayout;
    EXPECT_TRUE(ist_lokal_oder_basislayout("Zitat"));
    EXPECT_EQ(std::tuple(neu.spalte, neu.hat_graphik, neu.linker_einzug_zoll, neu.rechter_einzug_zoll),
              std::tuple(2, true, 0, -700));
    // Both indents remain flagged, so that those of Zitat do not take over in the cell, while the
    // frame goes back to the style. The layout is fetched again above because the paragraph may
    // have a new one.
    EXPECT_EQ(neu.gueltig, c_einzuege);
}

TEST(BaseLayouts, TheUsersOfADeletedOneGoToItsOwnBase) {
    const Testdokument dokument("direkt\nlokal");
    t_absatz_layout* oben = lege_evtl_neues_layout_an("Oben");
    t_absatz_layout* mitte = lege_evtl_neues_layout_an("Mitte");
    t_absatz_layout* unten = lege_evtl_neues_layout_an("Unten");
    mitte->basiert_auf = oben;
    unten->basiert_auf = mitte;
    setze_layout_des_absatzes(absatz(2), mitte);
    privates_layout(absatz(2));
    // No paragraph has this style directly yet; use through a local layout or a derived style
    // counts as well.
    EXPECT_TRUE(basislayout_wird_noch_benutzt(mitte));
    setze_layout_des_absatzes(absatz(1), mitte);

    realisiere_layout_loeschen_am_text(mitte);
    EXPECT_FALSE(basislayout_wird_noch_benutzt(mitte));
    EXPECT_EQ(absatz(1)->absatzlayout, oben);
    // The three kinds of user are the paragraph itself, a local layout and a derived style. Each
    // must be linked to the next base, or it would point to a deleted layout.
    EXPECT_EQ(absatz(2)->absatzlayout->basiert_auf, oben);
    EXPECT_EQ(unten->basiert_auf, oben);
}

TEST(BaseLayouts, ForeignOnesAreMergedByName) {
    // Bases are given by chain number. Anhang names number 3, which comes after it in the list, so
    // the links can be resolved only once the later entries are known.
    const std::vector<t_absatz_layout> fremde{
        {.name = c_normal, .kettennummer = 1},
        {.name = "Anhang", .basiert_auf_number = 3, .kettennummer = 2},
        {.name = "Zitat", .basiert_auf_number = 1, .kettennummer = 3, .linker_einzug_zoll = 777},
    };
    for (const bool ersetzen : {false, true}) {
        const Testdokument dokument;
        t_absatz_layout* zitat = lege_evtl_neues_layout_an("Zitat");
        setze_basislayout(zitat, false);

        EXPECT_EQ(uebernimm_basislayouts(fremde, ersetzen), g.basislayouts.layouts);
        EXPECT_EQ(liefere_basislayout_nach_namen("Anhang")->basiert_auf, zitat);
        EXPECT_EQ(zitat->linker_einzug_zoll, ersetzen ? 777 : 0);
        // Replacing overwrites the style in place: the pointer stays good and the paragraph that
        // uses it stays linked.
        EXPECT_EQ(zitat->link_count, 1);
    }
}

TEST(BaseLayouts, AreFoundByTheirExactName) {
    using namespace std::string_view_literals;
    const Testdokument dokument;
    for (const std::string_view name : {"Zitat"sv, "Anhang"sv, "Überschrift"_t, "Inhalt"sv, "A"sv, "anhang"sv})
        lege_evtl_neues_layout_an(name);
    for (const t_absatz_layout* layout : g.basislayouts)
        EXPECT_EQ(liefere_basislayout_nach_namen(layout->name.view()), layout) << layout->name.view();
    // Near misses: nothing, a name cut short, one too long, and names that would sort behind and
    // before the existing ones.
    for (const char* fehlt : {"", "Anhan", "Anhangs", "Zz", "@"})
        EXPECT_EQ(liefere_basislayout_nach_namen(fehlt), nullptr) << fehlt;
    EXPECT_EQ(g.basislayouts.anzahl_in_kette(), 7);
}
