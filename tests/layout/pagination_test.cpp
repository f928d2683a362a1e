/*
 * Checks where the pagination puts page and column breaks, how it numbers pages and footnotes, and
 * how it ends when it is stopped. A Schreibfenster holds the text, edits go through commands or
 * straight into the layout, and seitenanfaenge() then brings the pages up to date and returns the
 * text each begins with. Some tests call it just for that run and look at the marks in
 * dokumenttext() or at g.seitentabelle. Where the outcome of a run matters, paginiere_text() is
 * called directly. The expected numbers rest on 61 single lines filling a page.
 */
#include "layout/pagination.h"

#include <gmock/gmock.h>

#include <random>

#include "base/guards.h"
#include "base/messages/pages.h"
#include "document/effective_layout.h"
#include "document/fields.h"
#include "document/progress_dialog.h"
#include "edit/areas.h"
#include "edit/dispatcher.h"
#include "edit/table_editing.h"
#include "layout/line.h"
#include "layout/paragraph_format.h"
#include "layout/sub_texts.h"
#include "platform/file_system.h"
#include "support/environment.h"
#include "support/test_pages.h"
#include "support/test_window.h"

namespace {

using testing::ElementsAre;

// A paragraph of the lines "a", "b", ...
std::string zeilen(int anzahl) {
    // The letters follow from the index: zeilen(3) gives "a{10}b{10}c" and a paragraph end, three
    // lines in one paragraph. Up to 26 lines stay within the alphabet.
    std::string text = "a";
    for (int i = 1; i < anzahl; ++i)
        text += "{10}" + std::string(1, static_cast<char>('a' + i));
    return text + "\n";
}

std::vector<int> seitennummern() {
    std::vector<int> nummern;
    for (const t_page_info& seite : g.seitentabelle)
        nummern.push_back(seite.seitennummer);
    return nummern;
}

TEST(Pagination, FillsPagesWithoutCountingAsAChange) {
    const Schreibfenster fenster(nummerierte_absaetze(130));
    // Paragraph 70 lies between 62 and 122, hence page 2 below. The run leaves the cursor at the
    // first character of a paragraph, although it was set to the third.
    klicke(70, 3);
    EXPECT_THAT(seitenanfaenge(), ElementsAre("Zeile 1", "Zeile 62", "Zeile 123"));
    EXPECT_THAT(seitennummern(), ElementsAre(1, 2, 3));
    EXPECT_EQ(g.aktuelle_seite, 2);
    EXPECT_TRUE(Is_first_char_of_para());
    EXPECT_FALSE(g.geaendert);
}

TEST(Pagination, LeavesNoSingleLineOfAParagraphOnAPage) {
    struct Fall {
        int freie_zeilen, absatzzeilen;
        const char* zweite_seite;
    };
    // The paragraph follows 61 - freie_zeilen single lines. With 4 lines free and 5 needed, "e"
    // would stand alone, so "d" goes with it. With 2 free and 3 needed, either split leaves a
    // single line, and the whole paragraph moves. With 3 free and 4 needed, it is split two and
    // two.
    for (const Fall fall : {Fall{1, 5, "a"}, {2, 5, "c"}, {4, 5, "d"}, {2, 3, "a"}, {2, 4, "c"}, {3, 4, "c"}}) {
        const Schreibfenster fenster(nummerierte_absaetze(61 - fall.freie_zeilen) + zeilen(fall.absatzzeilen));
        EXPECT_THAT(seitenanfaenge(), ElementsAre("Zeile 1", fall.zweite_seite))
            << fall.freie_zeilen << " " << fall.absatzzeilen;
    }
}

TEST(Pagination, FollowsTheKeepRules) {
    // The changes add up, so the order of the steps matters. Three lines are free after 58
    // paragraphs, which splits the six lines at "d" until the paragraph must stay together.
    const Schreibfenster fenster(nummerierte_absaetze(58) + zeilen(6));
    EXPECT_THAT(seitenanfaenge(), ElementsAre("Zeile 1", "d"));
    lokales_layout(59, Komponente::zusammenhalten).zusammenhalten = boolean_3::ja;
    EXPECT_THAT(seitenanfaenge(), ElementsAre("Zeile 1", "a"));
    // Paragraph 57 clings to 58 and 58 to 59, so the chain moves as a whole and the page begins
    // with its first member.
    for (const int nummer : {57, 58})
        lokales_layout(nummer, Komponente::mit_naechstem).mit_naechstem = boolean_3::ja;
    EXPECT_THAT(seitenanfaenge(), ElementsAre("Zeile 1", "Zeile 57"));

    // From paragraph 10 on there are 49 single lines and the six of paragraph 59, so the second
    // page has room for the footnote as well. The mark stands behind "Zeile 10", which is why only
    // the beginning is compared.
    lokales_layout(10, Komponente::seitenumbruch_vorher).seitenumbruch_vorher = boolean_3::ja;
    klicke(10, 9);
    schreibe_fussnote("Auch mit einer Fußnote");
    EXPECT_THAT(seitenanfaenge(), ElementsAre("Zeile 1", testing::StartsWith("Zeile 10")));
}

TEST(Pagination, BreaksColumnsAndStartsAreas) {
    // With two columns, the first {17} leads to the second column and the second {17} to a new
    // page. "d" and 60 numbered lines then fill the first column of page 3.
    const Schreibfenster fenster("a{17}b{17}c{12}d\n" + nummerierte_absaetze(61) + "ungerade\nrömisch\n");
    g.text_layout.bereich.s_spalten.anzahl = 2;
    beginne_bereich_bei(63).wechsel = t_bereichswechsel::ungerade_seite;
    t_bereichs_layout& letzter = beginne_bereich_bei(64);
    letzter.wechsel = t_bereichswechsel::fortlaufend;
    letzter.s_spalten.anzahl = 1;
    // Numbering starts afresh at 10. The area begins a new page here even though its wechsel is
    // fortlaufend.
    letzter.seiten_fortlaufend = false;
    letzter.startseite = 10;

    seitenanfaenge();
    EXPECT_THAT(dokumenttext(), testing::StartsWith("{14}a{17}b{17}{14}c{12}d\n"));
    // The run writes its breaks into the text: {14} begins a page and {16} a column. "ungerade"
    // needs an odd page after page 3, so page 4 stays empty, for which {15} stands.
    EXPECT_THAT(dokumenttext(), testing::EndsWith("Zeile 60\n{16}Zeile 61\n{15}{14}ungerade\n{14}römisch\n"));
    EXPECT_THAT(seitennummern(), ElementsAre(1, 2, 3, 4, 5, 10));
}

TEST(Pagination, MovesATableLineWholeAndMakesRoomForItsFootnotes) {
    const Schreibfenster fenster(nummerierte_absaetze(58));
    klicke(58);
    // The new table line has two cells, which become paragraphs 59 and 60.
    lege_neue_zeile_an(2);
    absatz(59)->setze_text("links\r");
    absatz(60)->setze_text(absatzbytes("rechts{10}unten\n"));
    // The table line is two lines high because of the right cell: 58 + 2 = 60 still fits. The
    // footnote takes that room away, and the line moves with both cells instead of being split at
    // "unten".
    EXPECT_THAT(seitenanfaenge(), ElementsAre("Zeile 1"));
    klicke(60);
    schreibe_fussnote("Anmerkung");
    EXPECT_THAT(seitenanfaenge(), ElementsAre("Zeile 1", "links"));
}

TEST(Pagination, NumbersAnyNumberOfFootnotesInAParagraph) {
    const Schreibfenster fenster("Text\n");
    g.text_layout.bereich.fussnoten_fortlaufend = false;
    g.text_layout.bereich.fussnoten_start = 5;
    for (int i = 0; i < 40; ++i)
        schreibe_fussnote("n");
    seitenanfaenge();
    // 40 notes starting at 5 end at 5 + 39 = 44.
    EXPECT_THAT(dokumenttext(), testing::AllOf(testing::HasSubstr("S1#5#}"), testing::EndsWith("S1#44#}Text\n")));
}

TEST(Pagination, AFootnoteThatCannotBeOpenedCancelsTheRunAndThePrint) {
    const Schreibfenster fenster("Text\n");
    schreibe_fussnote("n");
    struct Verweigert final : Nebentexte {
        bool oeffne(t_dokumentenart, t_bereichs_layout&, const t_fussnoten_parameter&) override { return false; }
        void schliesse() override {}
    } verweigert;
    // Declared after verweigert, so the old pointer is back in g_nebentexte before the object it
    // replaced it with is destroyed.
    const Voruebergehend<Nebentexte*> ohne_texte(g_nebentexte, &verweigert);
    t_ext ext;
    EXPECT_EQ(paginiere_text(ext, t_show::nur_formatieren, false), t_paginierung::abgebrochen);
    EXPECT_FALSE(g.paginierung_gueltig);
    EXPECT_FALSE(datei_existiert(drucke_pdf()));
}

TEST(Pagination, ARunAfterAnEditGivesWhatAFullRunGives) {
    std::string text;
    for (int i = 0; i < 60; ++i)
        text += "Titel {$C:9999999999}\n" + zeilen(2 + i % 9);
    const Schreibfenster fenster(text);
    // A fixed seed makes a failure repeatable. The standard fixes the numbers of mt19937 but not
    // those of its distributions, hence the plain remainder.
    std::mt19937 zufall(5);
    // Gives 1 to absatzanzahl - 1, so the last paragraph is not picked. The document must have at
    // least two.
    const auto irgendwo = [&] { return 1 + static_cast<int>(zufall() % (g.absatzanzahl - 1)); };
    // Wraps an edit so that it does nothing while the cursor is in a table cell. Such a step still
    // compares the two runs.
    const auto ausserhalb_tabellen = [](auto aktion) {
        return [=] {
            if (!g.cur_para->absatzlayout->ist_zelle())
                aktion();
        };
    };
    const std::vector<std::function<void()>> aenderungen = {
        [] { ex_text("Wort "); },
        [] { ex_text("\n\n\n"); },
        [] { ex(t_kommando::neuer_absatz); },
        [] { ex(t_kommando::rueckschritt); },
        ausserhalb_tabellen([] { ex(t_kommando::absatz_markieren), ex(t_kommando::entfernen); }),
        ausserhalb_tabellen([] { ex_text("\f"); }),
        ausserhalb_tabellen([] { schreibe_fussnote("Eins\nZwei"); }),
        ausserhalb_tabellen([] { lege_neue_zeile_an(2); }),
        [] { lokales_layout(g.cur_absatznummer, Komponente::mit_naechstem).mit_naechstem = boolean_3::ja; },
        ausserhalb_tabellen([&] {
            // Draws from the same generator as the choice of edits, so adding or reordering edits
            // changes all later steps. The column count is written directly into the layout, hence
            // the explicit marking as changed after it.
            beginne_bereich_bei(g.cur_absatznummer).s_spalten.anzahl = 1 + zufall() % 2;
            set_all_to_next_section_changed(g.cur_para);
            Set_file_changed();
        }),
    };
    for (int schritt = 0; schritt < 150; ++schritt) {
        klicke(irgendwo());
        const std::size_t wahl = zufall() % aenderungen.size();
        aenderungen[wahl]();
        seitenanfaenge();
        // Copies the result of the partial run before the full run overwrites it. The text
        // contains the break marks, so it is compared as well as the page table. The next step
        // starts from the full run's result.
        const auto teilweise = std::pair(dokumenttext(), g.seitentabelle);
        Set_all_changed_paginierung_ungueltig();
        seitenanfaenge();
        ASSERT_EQ(teilweise.first, dokumenttext()) << "step " << schritt << ", edit " << wahl;
        ASSERT_TRUE(teilweise.second == g.seitentabelle) << "step " << schritt << ", edit " << wahl;
    }
}

TEST(Pagination, AnEditThatMovesNoPageExaminesOnlyItsNeighbourhood) {
    const Schreibfenster fenster(nummerierte_absaetze(1200));
    // Completes the first pagination before the counting starts, so that only the run after the
    // edit is counted.
    seitenanfaenge();
    klicke(700, 3);
    ex_text("x");
    int schritte = 0;
    const Voruebergehend zaehlen(TAbbruchDialog_ZQ::beobachter, [&](TAbbruchDialog_ZQ&) { ++schritte; });
    EXPECT_EQ(seitenanfaenge().size(), 20u);
    // 1200 paragraphs make 20 pages. The limit is one page's worth of lines, far below the number
    // of paragraphs.
    EXPECT_LE(schritte, 61);
}

TEST(Pagination, StopsAtThePageLimitAndWhenCancelled) {
    std::string seiten;
    // One break fewer than c_max_seiten gives exactly c_max_seiten pages, which is still allowed.
    // The "\f" typed below makes one too many.
    for (int i = 1; i < c_max_seiten; ++i)
        seiten += "{12}\n";
    const Schreibfenster fenster(seiten);
    EXPECT_EQ(std::ssize(seitenanfaenge()), c_max_seiten);
    ex_text("\f");
    t_ext ext;
    EXPECT_EQ(paginiere_text(ext, t_show::bildschirm, false), t_paginierung::abgebrochen);
    EXPECT_THAT(testboxen().hole(), ElementsAre(txt(Meldung::zu_viele_seiten, 1023)));

    // The answer has to be queued beforehand, because the question comes while the run is under
    // way.
    testboxen().antworten = {t_fehlerantwort::ja};
    const Voruebergehend abbruch(TAbbruchDialog_ZQ::beobachter, [](TAbbruchDialog_ZQ& dialog) { dialog.CmCancel(); });
    EXPECT_EQ(paginiere_text(ext, t_show::bildschirm, false), t_paginierung::abgebrochen);
    EXPECT_FALSE(g.paginierung_gueltig);
}

TEST(Pagination, WarnsOfALineHigherThanThePaper) {
    const Schreibfenster fenster("klein\n{E720}X{e}\n");
    t_ext ext;
    EXPECT_EQ(paginiere_text(ext, t_show::bildschirm, true), t_paginierung::gestoppt);
    EXPECT_THAT(testboxen().hole(), ElementsAre(txt(Meldung::seite_hoeher_als_papier, 2)));
    // Being stopped by this warning differs from being cancelled: the pagination remains valid.
    EXPECT_TRUE(g.paginierung_gueltig);
}

// A graphic 7.8 cm high, 10 cm wide, with the paragraph's text beneath it.
void setze_graphik(int absatznummer) {
    // The layout calls take no paragraph number and work on the paragraph at the cursor, so the
    // cursor must be set first.
    stelle_cursor(absatznummer);
    ermittle_effektives_absatzlayout(true);
    g_eff.hat_graphik = true;
    g_eff.graphik = {.oben = 0, .unten = 33165, .links = 0, .rechts = 42520};
    schreibe_effektives_absatzlayout(t_layout_anwendung::graphik, true);
}

// 61 lines fill a page; a graphic of 7.8 cm takes the room of 19.5 lines.
TEST(Pagination, APageThatBeginsWithAGraphicIsFilledAsFarAsItsTextAllows) {
    struct Fall {
        std::string oben;
        std::vector<int> graphiken;
        std::vector<std::string> seiten;
    };
    // 61 lines fit on a page but 62 do not. 42 lines beside the 19.5 of one graphic make 61.5, so
    // "Zeile 43" begins the next page, and after two graphics "Zeile 23" does. With 30 lines above
    // the graphic, 12 more follow it. Where {12} stands in the graphic's own paragraph, the
    // graphic belongs to the page after the break.
    const Fall faelle[] = {
        {nummerierte_absaetze(61, "Oben ") + "\n", {62}, {"Oben 1", "", "Zeile 43"}},
        {nummerierte_absaetze(61, "Oben ") + "\n\n", {62, 63}, {"Oben 1", "", "Zeile 23"}},
        {nummerierte_absaetze(30, "Oben ") + "\n", {31}, {"Oben 1", "Zeile 13"}},
        {nummerierte_absaetze(30, "Oben ") + "{12}\n", {31}, {"Oben 1", "", "Zeile 43"}},
        {nummerierte_absaetze(30, "Oben ") + "\n{12}\n", {32}, {"Oben 1", "", "Zeile 43"}},
        {nummerierte_absaetze(30, "Oben ") + "\n{12}Bild\n", {32}, {"Oben 1", "Bild", "Zeile 43"}},
    };
    for (const Fall& fall : faelle) {
        // Names the case by the last eight characters, so oben must have at least that many.
        SCOPED_TRACE(fall.oben.substr(fall.oben.size() - 8));
        Schreibfenster fenster(fall.oben + nummerierte_absaetze(70));
        for (const int absatz : fall.graphiken)
            setze_graphik(absatz);
        const std::vector<std::string> seiten = seitenanfaenge();
        EXPECT_EQ(std::vector(seiten.begin(), seiten.begin() + std::ssize(fall.seiten)), fall.seiten);
        const std::vector<std::string> gedruckt = pdf_seiten(drucke_pdf());
        ASSERT_EQ(gedruckt.size(), seiten.size());
        EXPECT_TRUE(gedruckt[fall.seiten.size() - 1].starts_with(fall.seiten.back()));

        // A run after an edit above or below the graphic gives the same pages.
        for (const int absatz : {5, g.absatzanzahl - 3}) {
            klicke(absatz);
            ex_text("x");
            EXPECT_EQ(seitenanfaenge(), seiten);
            Set_all_changed_paginierung_ungueltig();
            EXPECT_EQ(seitenanfaenge(), seiten);
        }
    }
}

}  // namespace
