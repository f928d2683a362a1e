#include <gmock/gmock.h>

#include "base/messages/editing.h"
#include "base/messages/pages.h"
#include "base/units.h"
#include "document/page_geometry.h"
#include "edit/close_document.h"
#include "edit/commands/load.h"
#include "edit/dispatcher.h"
#include "edit/sub_documents.h"
#include "edit/table_editing.h"
#include "layout/gdi.h"
#include "layout/line.h"
#include "layout/paper.h"
#include "layout/print_state.h"
#include "support/environment.h"
#include "support/test_pages.h"
#include "support/test_window.h"

namespace {

using namespace testing;
using enum t_dokumentenart;

constexpr i32 c_ein_cm = 4252;

TEST(Printing, PagesBeginAtTheMarginsAndAnEmptyLastOneIsLeftOut) {
    const Schreibfenster fenster(nummerierte_absaetze(130) + "{12}\n");
    const Pfad pdf = drucke_pdf();
    EXPECT_THAT(pdf_seiten(pdf), ElementsAre(AllOf(StartsWith("Zeile 1 "), EndsWith("Zeile 61")),
                                             StartsWith("Zeile 62 "), StartsWith("Zeile 123 ")));
    for (const int seite : {1, 2, 3}) {
        EXPECT_NEAR(finde_im_pdf(pdf, seite, "Zeile").links, 70.9, 0.1);
        EXPECT_NEAR(finde_im_pdf(pdf, seite, "Zeile").oben, 70.9, 0.5);
    }
}

TEST(Printing, CopiesAndRangesComeInTheirOrder) {
    const Schreibfenster fenster("1{12}2{12}3\n");
    EXPECT_THAT(pdf_seiten(drucke_pdf({.seiten = {{1, 2}}, .kopien = 3})), ElementsAre("1", "1", "1", "2", "2", "2"));
    EXPECT_THAT(pdf_seiten(drucke_pdf({.seiten = {{2, 99}}, .kopien = 2, .sortieren = true})),
                ElementsAre("2", "3", "2", "3"));
    EXPECT_THAT(pdf_seiten(drucke_pdf({.rueckwaerts = true})), ElementsAre("3", "2", "1"));
}

TEST(Printing, HeadersAndFootersAreCutToTheirZonesAndFollowTheArea) {
    const Schreibfenster fenster("a{12}b\nc{12}d{12}e\n");
    aktueller_bereich().kopftext_hoehe = aktueller_bereich().fusstext_hoehe = c_ein_cm;
    schreibe_nebentext(kopftext_gerade, "Seite {$S:x}\nK2\nK3");
    schreibe_nebentext(fusstext_gerade, "F1\nF2\nF3");
    EXPECT_EQ(testboxen().hole().size(), 2u);

    t_bereichs_layout& bereich = beginne_bereich_bei(2);
    bereich.wechsel = t_bereichswechsel::gerade_seite;
    bereich.kopftextseiten = t_kopftextseiten::nicht_auf_erster;
    bereich.zweiseitig = true;
    schreibe_nebentext(kopftext_ungerade, "Rechts");
    g.text_layout.bundsteg = c_ein_zoll;

    const Pfad pdf = drucke_pdf();
    EXPECT_THAT(pdf_seiten(pdf),
                ElementsAre("Seite 1 K2 a F2 F3", "Seite 2 K2 b F2 F3", "", "c", "Rechts d", "Seite 6 K2 e F2 F3"));
    EXPECT_NEAR(finde_im_pdf(pdf, 1, "a").links - finde_im_pdf(pdf, 2, "b").links, 72, 0.1);
}

TEST(Printing, FootnotesStandAtTheFootOfTheirColumnsAlsoAfterSavingAndLoading) {
    const Pfad datei = testordner() / "noten.mvk";
    {
        const Schreibfenster fenster(nummerierte_absaetze(130, "z"));
        aktueller_bereich().s_spalten = {2, c_ein_cm};
        for (const auto& [nummer, text] :
             {std::pair{3, " Links"}, {4, " Darunter"}, {70, " Rechts"}, {125, " Hinten"}}) {
            klicke(nummer);
            schreibe_fussnote(text);
        }
        g.dateiname = datei;
        ex(t_kommando::speichern);
    }
    ASSERT_TRUE(ex_laden(datei, t_block_datei::dokument, t_show::nur_formatieren, false));
    const Pfad pdf = drucke_pdf();
    ex_datei_schliessen(t_show::nur_formatieren);

    EXPECT_THAT(pdf_seiten(pdf), ElementsAre(EndsWith(" 1 Links 2 Darunter 3 Rechts"), EndsWith("z130 4 Hinten")));
    const double letzte_zeile = (c_a4_hoehe_zoll - 10630) / 150.0 - 11.3;
    EXPECT_NEAR(finde_im_pdf(pdf, 1, "Darunter").oben, letzte_zeile, 0.7);
    EXPECT_NEAR(finde_im_pdf(pdf, 1, "Rechts").oben, letzte_zeile, 0.7);
    EXPECT_GT(finde_im_pdf(pdf, 1, "Rechts").links, 300);
}

TEST(Printing, AFootnoteIsEditedOnlyFromItsMark) {
    const Schreibfenster fenster("Text\n");
    EXPECT_FALSE(do_kopf_fusstext_fussnote(fussnote, nullptr, {}, t_show::bildschirm));
    EXPECT_THAT(testboxen().hole(), ElementsAre(txt(Meldung::cursor_nicht_vor_fussnote)));
    schreibe_fussnote("alt");
    ASSERT_TRUE(do_kopf_fusstext_fussnote(fussnote, nullptr, {}, t_show::bildschirm));
    EXPECT_EQ(dokumenttext(), "{$f:x}alt\n");
    EXPECT_FALSE(g.geaendert);
    ex_datei_schliessen(t_show::bildschirm);
}

TEST(Printing, ALandscapeAreaGoesIntoAJobAndAFileOfItsOwn) {
    const Schreibfenster fenster("hoch\nquer\n");
    beginne_bereich_bei(2).querformat = true;
    const Pfad erste = testordner() / "a.pdf";
    const Pfad zweite = testordner() / "a-2.pdf";
    g_PrinterObjekt().setze_datei(erste);
    {
        int gefragt = 0;
        Drucklauf lauf(
            {}, {[] { return true; }, [&](const Pfad& vorschlag) { return ++gefragt == 1 ? erste : vorschlag; }});
        t_ext ext;
        lauf.drucke_text(ext);
    }
    EXPECT_THAT(testboxen().hole(), ElementsAre(txt(Meldung::querdruckwechsel), txt(Meldung::querdruckwechsel)));
    EXPECT_THAT(pdf_seiten(erste), ElementsAre("hoch"));
    EXPECT_THAT(pdf_seiten(zweite), ElementsAre("quer"));
    EXPECT_THAT(ausgabe_von("pdfinfo " + zweite.utf8()), AllOf(HasSubstr("842 x 595"), HasSubstr("[2]")));

    markiere(1, 1, 2, 3);
    drucke_pdf({.block = true});
    EXPECT_THAT(testboxen().hole(), ElementsAre(txt(Meldung::block_quer_und_hoch)));
}

TEST(Printing, ABlockIsFedOntoAsManySheetsAsItNeeds) {
    const Schreibfenster fenster(nummerierte_absaetze(100, "z"));
    markiere(11, 2, 80, 3);
    EXPECT_THAT(pdf_seiten(drucke_pdf({.block = true})),
                ElementsAre(AllOf(StartsWith("11 z12"), EndsWith("z71")), EndsWith("z79 z8")));
}

TEST(Printing, AChainNumbersOnAndEndsAtACycle) {
    const Schreibfenster zweites("zwei {$S:x}\n");
    g.dateiname = testdatei("zwei.mvk", "");
    g.text_layout.folgedokument = "EINS.MVK";
    const int slot = g_cur_file;
    const Schreibfenster erstes("eins{12}mehr\n");
    const Pfad erste_datei = g.dateiname = testdatei("eins.mvk", "");
    g.text_layout.folgedokument = "zwei.mvk";

    testboxen().antworten = {t_fehlerantwort::ja};
    EXPECT_THAT(pdf_seiten(drucke_pdf()), ElementsAre("eins", "mehr", "zwei 3"));
    EXPECT_THAT(testboxen().hole(), ElementsAre(txt(Meldung::verkettete_dateien_drucken),
                                                txt(Meldung::verkettung_mit_zyklus, erste_datei)));
    setze_g(slot);
    EXPECT_THAT(pdf_seiten(drucke_pdf()), ElementsAre("zwei 1"));
}

TEST(Printing, FramesShadingAndFoldMarksArePrintedButNotTheScreenGrid) {
    const Schreibfenster fenster("\n");
    const auto gefaerbte_punkte = [] {
        const std::string bild = ausgabe_von("pdftoppm -gray -r 100 " + drucke_pdf().utf8());
        return std::ranges::count_if(bild.substr(bild.find("255\n") + 4), [](char grau) { return grau < 250; });
    };
    lege_neue_zeile_an(2);
    EXPECT_EQ(gefaerbte_punkte(), 0);
    const std::function<void()> schmuck[] = {
        [] { aktueller_bereich().falzmarke = true; },
        [] { lokales_layout(2, Komponente::rahmen).rahmen = Rahmen::gitter; },
        [] { lokales_layout(1, Komponente::rahmen).rahmen = Rahmen::kasten; },
        [] { lokales_layout(1, Komponente::schattierung).schattierung = t_schattierung::hell; },
    };
    for (const auto& ergaenze : schmuck) {
        const auto vorher = gefaerbte_punkte();
        ergaenze();
        EXPECT_GT(gefaerbte_punkte(), vorher + 30);
    }
}

TEST(Printing, LinesAndPagesBreakAlikeAtEveryZoom) {
    std::string absatz;
    for (int wort = 0; wort < 1200; ++wort)
        absatz += "w" + str1(wort * wort) + " ";
    std::vector<std::string> ausdrucke;
    for (const int zoom : {50, 400}) {
        const Schreibfenster fenster(absatz + "\n");
        g.gdi->set_screen_zoom(zoom);
        klicke(1);
        std::string bildschirm;
        for (const t_zeileninfo& zeile : g_para_info_zeilenbasis)
            bildschirm += absatz.substr(zeile.erstes_zeichen - 1, 5);
        std::string papier;
        std::istringstream zeilen(ausdrucke.emplace_back(ausgabe_von("pdftotext -raw " + drucke_pdf().utf8() + " -")));
        for (std::string zeile; std::getline(zeilen >> std::ws, zeile);)
            papier += zeile.substr(0, 5);
        EXPECT_EQ(papier, bildschirm);
    }
    EXPECT_EQ(ausdrucke[0], ausdrucke[1]);
}

TEST(Printing, AJobThatCannotBeStartedIsReported) {
    const Schreibfenster fenster("a{12}b\n");
    drucke_pdf({}, "fehlt/druck.pdf");
    EXPECT_THAT(testboxen().hole(), ElementsAre(txt(Meldung::druckerproblem, "PDF")));
    EXPECT_FALSE(g_druckabbruch);
}

}  // namespace
