/*
 * Follows a paragraph's graphic through pasting, editing, display, reading of old documents and
 * dragging with the mouse. The tests work on the global state g: a Testdokument supplies the
 * current paragraph, gib_dem_absatz hangs a graphic on it, and the helpers read its frame or the
 * colour it is shown in. Because the picture comes from a cache, several tests look at the
 * displayed colour before and after a change. Messages are collected by testboxen() and have to be
 * fetched before the next case, or they would be counted there.
 */
#include <gtest/gtest.h>
#include <QApplication>

#include <QCoreApplication>

#include "base/messages/graphics.h"
#include "document/document.h"
#include "document/effective_layout.h"
#include "document/graphic_cache.h"
#include "document/open_documents.h"
#include "document/page_geometry.h"
#include "edit/commands/load.h"
#include "graphics/display.h"
#include "graphics/graphic_kinds.h"
#include "graphics/graphics.h"
#include "graphics/pictures/storage.h"
#include "graphics/vector/storage.h"
#include "layout/embedded.h"
#include "layout/gdi.h"
#include "layout/graphic_frame.h"
#include "layout/paragraph_graphic.h"
#include "platform/clipboard.h"
#include "support/environment.h"
#include "support/native_files.h"
#include "support/test_document.h"

namespace {

const t_graphik& graphik() {
    return g.cur_para->absatzlayout->graphik;
}
t_x_y_datum rahmen() {
    return {graphik().rechts - graphik().links, graphik().unten - graphik().oben};
}
// The frame as the mouse drags it; the paragraph's own frame stays as it is until the drag is
// taken over.
t_x_y_datum gezogener_rahmen() {
    return {g.graphik_maus.rechts - g.graphik_maus.links, g.graphik_maus.unten - g.graphik_maus.oben};
}

// A single filled square, so that one pixel is enough to tell which chain is being shown: 0 is
// black and 15 is white.
t_graphikkette flaeche(u8 farbe) {
    return speichere_grafik({{t_rechteck_datum{.ecken = {0, 0, 9000, 9000}, .fuellfarbe = farbe}}});
}

// Needs a current paragraph. The frame is 43200 wide and 21600 high, twice as wide as high. A
// failed ASSERT leaves only this helper, and the calling test goes on.
void gib_dem_absatz(const t_graphikkette& kette) {
    Init_graphik();
    ASSERT_TRUE(erzeuge_graphik_mit_g_eff({.unten = 21600, .rechts = 43200, .kette = erzeuge_graphikkette(kette)}));
}

Farbe gezeigte_farbe() {
    return g_grafikanzeige->bitmap(50, 50, 1).pixel(20, 20);
}

TEST(ParagraphGraphic, APastedPictureGetsItsFrameAndDeletingGivesEverythingBack) {
    const Testdokument dokument("Text\n");
    const i64 bytes = g.b1_total_in_ram;
    // The picture keeps its proportions within 64800 by 21600: 400 x 100 pixels fill the width and
    // get 64800 / 4 = 16200 in height. At 1 x 900 the width would be 21600 / 900 = 24, so the
    // lower limit of 1080 takes over.
    const std::pair<t_x_y_datum, t_x_y_datum> faelle[] = {
        {{400, 100}, {64800, 16200}}, {{50, 100}, {10800, 21600}}, {{1, 900}, {1080, 21600}}};
    for (const auto& [pixel, groesse] : faelle) {
        lege_in_zwischenablage(t_ablageformat::dib, conv_bmp_to_dib(erzeuge_bmp_bereich(pixel.x, pixel.y, 0)));
        ASSERT_TRUE(binde_anwendung_ein(t_kommando::ablage_dib));
        EXPECT_EQ(ermittle_art_der_graphik(), t_art_der_graphik::bild);
        EXPECT_EQ(rahmen(), groesse);

        // A paragraph holds one graphic: the second paste is refused with a message and must leave
        // nothing behind, or the byte count below would not return to its start.
        EXPECT_FALSE(binde_anwendung_ein(t_kommando::ablage_dib));
        EXPECT_EQ(testboxen().hole(), std::vector{txt(Meldung::nur_eine_grafik)});
        Graphik_loeschen();
        EXPECT_TRUE(g.cur_para->absatzlayout->ist_normal());
        EXPECT_EQ(g.b1_total_in_ram, bytes);
    }

    // Content that does not match its clipboard format is reported once and leaves the paragraph
    // without a graphic.
    lege_in_zwischenablage(t_ablageformat::wmf, als_bytes("kein Bild"));
    EXPECT_FALSE(binde_anwendung_ein(t_kommando::ablage_metadatei));
    EXPECT_EQ(testboxen().hole().size(), 1u);
    EXPECT_EQ(ermittle_art_der_graphik(), t_art_der_graphik::keine);
}

TEST(ParagraphGraphic, OnlyAnEditThatChangesTheChainChangesTheDocumentAndItsPicture) {
    const Testdokument dokument("Text\n");
    gib_dem_absatz(flaeche(0));
    EXPECT_EQ(gezeigte_farbe(), c_schwarz);
    // The run without a change comes first, since both runs expect black at their start and the
    // second one turns the picture white.
    for (const bool aendern : {false, true}) {
        g.geaendert = false;
        // A copy of the registered kind in which only the edit step is replaced; the dereference
        // needs the kind to be registered already.
        t_grafikart art = *suche_grafikart(t_art_der_graphik::vektorgrafik);
        art.bearbeite = [&](i32, i32, t_graphikkette& kette) {
            if (aendern)
                kette = flaeche(15);
            // Even after the callback has put in the new chain, the old picture is still shown;
            // the new one appears only once the edit has returned.
            EXPECT_EQ(gezeigte_farbe(), c_schwarz);
        };
        melde_grafikart_an(t_art_der_graphik::vektorgrafik, art);
        ex_starte_graphikanwendung(0, t_art_der_graphik::vektorgrafik);
        EXPECT_EQ(g.geaendert, aendern);
        EXPECT_EQ(gezeigte_farbe(), aendern ? c_weiss : c_schwarz);
    }
}

TEST(ParagraphGraphic, TwoDocumentsWithTheSameTimeStampShowTheirOwnPictures) {
    t_graphikkette weiss = flaeche(15);
    const t_graphikkette schwarz = flaeche(0);
    // The first block carries the time stamp. With it shared, a cache that went by the stamp alone
    // would show the black picture in the second document.
    weiss.front() = schwarz.front();
    const Testdokument erstes;
    gib_dem_absatz(schwarz);
    EXPECT_EQ(gezeigte_farbe(), c_schwarz);
    const Testdokument zweites;
    gib_dem_absatz(weiss);
    EXPECT_EQ(gezeigte_farbe(), c_weiss);

    Schliesse_alle_graphiken_des_dokuments();
    // The key and the size are those under which the white picture was shown, so a width of zero
    // means that it has left the cache. The count below makes sure that the other document's
    // picture was not thrown out with it.
    EXPECT_FALSE(suche_bitmap({zweites.slot, graphik().kette, lies_grafikkopf(weiss)->zeitstempel}, {50, 50}).breite());
    EXPECT_GE(bitmap_anzahl(), 1u);
}

TEST(ParagraphGraphic, AnOldLinkIsReplacedByTheFileOrReported) {
    testdatei("bild.pcx", ausgabe_von("ppmmake black 8 4 | ppmtopcx 2>/dev/null"));
    testdatei("plot.hpg", "PD100,100,200,0;");
    testdatei("leer.hpg", "IN;SP1;PU0,0;");
    struct Fall {
        std::string name;
        std::optional<t_art_der_graphik> art;
        std::size_t meldungen;
    };
    // The old folder and the capitals of a DOS path must not keep the file from being found. A
    // device without end, like a missing file, has to end in one message instead of being read
    // forever.
    const Fall faelle[] = {{"C:\\ALT\\BILD.PCX", t_art_der_graphik::bild, 0},
                           {"PLOT.HPG", t_art_der_graphik::vektorgrafik, 0},
                           {"LEER.HPG", {}, 0},  // a plot that draws nothing is there all the same
                           {"FEHLT.PCX", {}, 1},
                           {"/dev/zero", {}, 1}};
    for (const auto& [name, art, meldungen] : faelle) {
        const Testdokument dokument;
        // Puts the document into the folder of the files written above.
        g.dateiname = testordner() / "ALT.MVK";
        gib_dem_absatz({kodiere(t_systemgrafik_header{.dateiname = name, .version = 3})});
        g.cur_para->absatzlayout->graphik_art = t_art_der_graphik::bild;  // what a chain of its own overrides
        g.geaendert = false;
        // Reading the graphic is what resolves the link. For a missing file or an empty plot no
        // header is left, so kopf is empty.
        const auto kopf = lies_grafikkopf(lies_aktuelle_graphik());
        // Delivers pending events first, so that a message still waiting in the queue is counted
        // for this case and not for the next.
        QCoreApplication::processEvents();
        EXPECT_EQ(kopf ? std::optional(kopf->art) : std::nullopt, art) << name;
        // What is left of a missing file is an empty drawing.
        EXPECT_EQ(ermittle_art_der_graphik(), art.value_or(t_art_der_graphik::vektorgrafik)) << name;
        EXPECT_EQ(testboxen().hole().size(), meldungen) << name;
        // Replacing the link does not count as an edit by the user.
        EXPECT_FALSE(g.geaendert);
    }
}

// Nothing is drawn here: the document is only read, or the block only inserted, and at once holds what it would save.
TEST(ParagraphGraphic, AnOldGraphicIsInThePresentFormAsSoonAsItIsRead) {
    Init_graphik();
    testdatei("plot.hpg", "PD100,100,200,0;");
    struct Fall {
        std::vector<std::string> graphik;
        std::optional<t_art_der_graphik> art;
        std::vector<std::string> meldungen = {};
    };
    const Fall faelle[] = {
        {{grafikkopf(t_art_der_graphik::vektorgrafik, 3, 0, "PLOT.HPG")}, t_art_der_graphik::vektorgrafik},
        {{grafikkopf(t_art_der_graphik::vektorgrafik, 3, 0, "FEHLT.PCX")},
         {},
         {txt(Meldung::verknuepfte_grafik_fehlt, "FEHLT.PCX")}},
        {altes_bild(), t_art_der_graphik::bild},
    };
    const auto pruefe = [](const t_para* absatz, const Fall& fall) {
        QCoreApplication::processEvents();
        EXPECT_EQ(testboxen().hole(), fall.meldungen);
        const auto kopf = lies_grafikkopf(absatz->absatzlayout->graphik.kette);
        EXPECT_EQ(kopf ? std::optional(kopf->art) : std::nullopt, fall.art);
        // Without a header there is no version to check, so the current one stands in and the
        // comparison holds.
        EXPECT_EQ(kopf ? kopf->version : t_systemgrafik_header::aktuelle_version,
                  t_systemgrafik_header::aktuelle_version);
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.graphik.front().size());
        const Pfad datei = testdatei("ALT.MVK", alte_datei(c_alte_versionen[2], {}, {}, fall.graphik));
        ASSERT_TRUE(ex_laden(datei, t_block_datei::dokument, t_show::nur_formatieren, true));
        pruefe(absatz(2), fall);
        EXPECT_FALSE(g.geaendert);
        // This document was loaded without a Testdokument to release it, so it is freed before the
        // block gets a document of its own.
        gib_dokument_frei();

        const Testdokument dokument("Text\n");
        g.dateiname = testordner() / "NEU.MVK";
        const Pfad baustein = testdatei("BAUSTEIN.MVK", alter_grafikbaustein(c_alte_versionen[2], fall.graphik));
        ASSERT_TRUE(ex_laden(baustein, t_block_datei::block, t_show::nur_formatieren, false));
        // Stops before pruefe reads the graphic of a paragraph that received none.
        ASSERT_TRUE(g.cur_para->absatzlayout->hat_graphik);
        pruefe(g.cur_para, fall);
    }
}

TEST(ParagraphGraphic, TheFrameKeepsItsProportionsAtCornersAndStaysWithinItsLimits) {
    const Testdokument dokument("Text\n");
    g.gdi = std::make_shared<TGdi>(150);  // 75 units a pixel
    gib_dem_absatz(flaeche(0));
    const t_maus_in_graphik start = g.graphik_maus = {.links = 7500, .rechts = 7500 + 43200, .oben = 0, .unten = 21600};
    // Handle 5 is a corner, 4 the right edge and 8 the left one. At the corner the larger pull
    // decides: x 300 gives 300 * 75 - 7500 = 15000 in width and half of that in height, while y
    // 200 gives 15000 in height and so 30000 in width. An edge leaves the height alone, and the
    // width stays between 1080 and 118800.
    const std::tuple<Punkt, int, t_x_y_datum> faelle[] = {
        {{300, 10}, 5, {15000, 7500}}, {{110, 200}, 5, {30000, 15000}}, {{300, 10}, 4, {15000, 21600}},
        {{900, 10}, 8, {1080, 21600}}, {{9000, 0}, 4, {118800, 21600}},
    };
    for (const auto& [punkt, griff, groesse] : faelle) {
        g.graphik_maus = start;
        stretch_box(punkt, griff);
        EXPECT_EQ(gezogener_rahmen(), groesse);
    }

    g.graphik_maus = start;
    // The frame starts at pixel 100,0. A point by that corner gives handle 1, one on the top edge
    // away from the handles gives the border, and one to the left of the frame gives nothing.
    EXPECT_EQ(liefere_maus_ueber_graphik({101, 1}), 1);
    EXPECT_EQ(liefere_maus_ueber_graphik({150, 2}), c_graphik_rand);
    EXPECT_EQ(liefere_maus_ueber_graphik({150, 50}), c_graphik_innen);
    EXPECT_EQ(liefere_maus_ueber_graphik({90, 50}), std::nullopt);

    // Above its paragraph, the graphic pushes the text down instead.
    move_box(-5000, -5000);
    // The order matters: the dragged frame first goes into the effective layout, and from there
    // into the paragraph.
    uebernimm_graphik_maus_in_g_eff();
    aendere_graphikausdehnung_nach_g_eff();
    // The left side is measured from the left margin, so a negative value reaches out into it. The
    // width of 43200 is kept, and the chain is taken from the graphic itself, so it is not tested
    // here.
    EXPECT_EQ(graphik(), (t_graphik{0, 21600, -linker_rand_zoll(), 43200 - linker_rand_zoll(), graphik().kette}));
    EXPECT_EQ(g.cur_para->absatzlayout->graphik_freiraum_oben_zoll, 64800);
}

}  // namespace
