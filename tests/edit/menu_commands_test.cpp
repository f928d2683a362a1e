/*
 * Runs menu commands on small documents and compares the text, the cursor, the fields and the
 * message boxes that result. The commands work on the global state in g and g_ex, so a test first
 * builds a window or document and places the cursor or block before it calls one. Texts use a
 * notation in which braces hold codes and fields, and text_mit_cursor() shows the cursor as "|".
 * Where a command opens a dialog, a Dialogbediener has to exist beforehand to operate it.
 */
#include <gmock/gmock.h>

#include "base/messages/editing.h"
#include "base/messages/files.h"
#include "document/codes.h"
#include "document/fields.h"
#include "document/markers.h"
#include "document/references.h"
#include "document/statistics.h"
#include "edit/block_list.h"
#include "edit/commands/go_to.h"
#include "edit/commands/insert.h"
#include "edit/dispatcher.h"
#include "edit/table_editing.h"
#include "layout/formula_header.h"
#include "layout/line.h"
#include "support/dialog_operator.h"
#include "support/environment.h"
#include "support/test_pages.h"
#include "support/test_window.h"

namespace {

using testing::ElementsAre;

// Positions count from 1, and a field sits at a position whose character is 0. feld_an is asked
// only there, and an empty answer is skipped, so the result holds the fields in text order.
std::vector<t_feld> felder_des_absatzes(const t_para* p) {
    std::vector<t_feld> felder;
    for (int pos = 1; pos <= p->textlaenge(); ++pos)
        if (const std::optional<t_feld> feld = p->zeichen(pos) == 0 ? feld_an(p, pos) : std::nullopt)
            felder.push_back(*feld);
    return felder;
}

TEST(GoTo, APageThatBeginsInsideAParagraphComesToTheTopOfTheWindowAndIsTypedOn) {
    const Schreibfenster fenster(nummerierte_absaetze(58) + "a{10}b{10}c{10}d{10}e{10}f\n");
    ex_goto_seite(2);
    // The {14} is not in the text given to the window. It shows up where page 2 begins, in the
    // middle of the last paragraph, and the cursor stands right behind it.
    EXPECT_THAT(text_mit_cursor(), testing::EndsWith("c{10}{14}|d{10}e{10}f\n"));
    EXPECT_EQ(g.absatz_y_zoll + zeileninfo(g.cur_zeile - 1).y, g.fenster_oben_zoll);
    ex_text("#Q");
    EXPECT_THAT(text_mit_cursor(), testing::EndsWith("c{10}{14}#Q|d{10}e{10}f\n"));
    EXPECT_GE(g.caret_oben_zoll, g.fenster_oben_zoll);
    // Only the lines d, e and f follow the page break, so the request for page 3 ends in the last
    // paragraph.
    ex_goto_seite(3);
    EXPECT_TRUE(Is_last_para());
}

TEST(GoTo, TheNinthMarkerDropsTheOldestAndAMarkerSurvivesAShortenedParagraph) {
    const Schreibfenster fenster(nummerierte_absaetze(9));
    // The second 9 tries to set a marker where one already stands, which gives the single message.
    // The ninth marker has by then pushed out the one in paragraph 1, so the oldest left is in
    // paragraph 2.
    for (const int nummer : {1, 2, 3, 4, 5, 6, 7, 8, 9, 9}) {
        klicke(nummer, 7);
        Ex_set_marker();
    }
    EXPECT_THAT(testboxen().hole(), ElementsAre(txt(Meldung::marker_schon_gesetzt)));
    // The marker was set at position 7, but the paragraph now holds just "ab" and its end. The
    // jump therefore lands behind the "b" and not past the end of the text.
    absatz(2)->setze_text("ab\r");
    const Dialogbediener bediener([](Dialog& dialog) { dialog.druecke("OK"); });
    Ex_goto_marker();
    EXPECT_THAT(text_mit_cursor(), testing::StartsWith("Zeile 1\nab|\n"));
}

TEST(Statistics, CountsTheDocumentOrTheParagraphsOfTheBlock) {
    const Testdokument dokument("Eins {B1}zwei{b}. Drei vier.\nz.B. {$D:x}\nEnde");
    EXPECT_EQ(ermittle_statistik(), (t_statistik{22, 12, 7, 3, 3}));
    // The block starts inside "Eins" and ends at position 1 of paragraph 2. The counts still take
    // the whole first paragraph, whose four words of 4 letters make 16, and leave out the second.
    markiere(1, 3, 2, 1);
    EXPECT_EQ(ermittle_statistik(), (t_statistik{16, 6, 4, 2, 1}));
}

TEST(Fields, AreInsertedPrintedAndDeleted) {
    // A fixed clock makes the printed time and date predictable: 09:05 and 5. März 1997.
    stelle_uhr({.jahr = 1997, .monat = 3, .tag = 5, .stunde = 9, .minute = 5});
    const Schreibfenster fenster;
    g.dateiname = Pfad("/texte/BRIEF.MVK");
    using enum t_system_tbs;
    for (const t_system_tbs art : {zeit, datum, seite, zaehler, dateiname, versteckter_text}) {
        // The insert command takes no argument; it reads the kind of field from g_ex, so this must
        // be set before each call.
        g_ex.system_tbs = art;
        ex(t_kommando::feld_einfuegen);
        ex_text(";");
    }
    EXPECT_EQ(text_mit_cursor(), "{$Z:x};{$D:x};{$S:x};{$C:9999999999};{$N:x};{$V:Leerer V-Text};|\n");
    EXPECT_THAT(pdf_seiten(drucke_pdf()), ElementsAre("09:05;5. März 1997;1;1;BRIEF.MVK; ;"));
    for (int i = 0; i < 13; ++i)
        ex(t_kommando::entfernen);
    EXPECT_EQ(dokumenttext(), "\n");
}

TEST(Fields, RespectTheParagraphLimitAndTheClosingCell) {
    // The paragraph stops just short of the limit, and a date field needs more room than is left.
    // The command returns false and reports the limit.
    const Schreibfenster fenster(std::string(c_max_absatzlaenge - 10, 'x') + "\n");
    EXPECT_FALSE(ex_wende_system_tbs_an(t_system_tbs::datum));
    lege_neue_zeile_an(2);
    // The new line has its cells in paragraphs 2 and 3, so paragraph 4 is the closing cell, which
    // has to stay empty. Both the field and the character are refused there.
    klicke(4);
    EXPECT_FALSE(ex_wende_system_tbs_an(t_system_tbs::datum));
    EXPECT_FALSE(ex_wende_zeichentabelle_an('a', c_symbol));
    const std::string abschlusszelle = txt(Meldung::abschlusszelle_bleibt_leer);
    EXPECT_THAT(testboxen().hole(), ElementsAre(txt(Meldung::absatz_zu_lang, 10240), abschlusszelle, abschlusszelle));
}

// The fields whose content comes from a dialog; a dialog that yields nothing inserts nothing.
TEST(Fields, TakeWhatTheirDialogsGive) {
    const Schreibfenster fenster("{V1}Affe{v}\n{V1}Maus{v}\n{E11}x\n");
    // Each target has to be entered before a dialog can offer it. "Maus" is entered second, which
    // is why its reference field holds "2" further down.
    for (const int nummer : {1, 2}) {
        stelle_cursor(nummer);
        trage_verweis_ein();
    }
    klicke(3, 1);
    const auto fuege_ein = [](t_system_tbs art, std::function<void(Dialog&)> bedienung) {
        // The operator must live while the command runs and is gone when the lambda returns, so
        // each dialog is served by its own instructions.
        const Dialogbediener bediener(std::move(bedienung));
        ex_wende_system_tbs_an(art);
    };
    fuege_ein(t_system_tbs::fussnote_befehl, [](Dialog& dialog) { dialog.druecke("OK"); });
    fuege_ein(t_system_tbs::fussnote_befehl, [](Dialog& dialog) {
        dialog.druecke("Automatisch numerieren");
        dialog.tippe("Zeichen:", "a");
        dialog.druecke("OK");
    });
    fuege_ein(t_system_tbs::serienbrief, [](Dialog& dialog) {
        // A name of blanks alone inserts nothing, so the six calls leave five fields. The next
        // call shows that blanks around a real name are cut off.
        dialog.tippe("Selektorname:", "   ");
        dialog.druecke("OK");
    });
    fuege_ein(t_system_tbs::serienbrief, [](Dialog& dialog) {
        dialog.tippe("Selektorname:", " Name ");
        dialog.druecke("OK");
    });
    fuege_ein(t_system_tbs::verweis_befehl, [](Dialog& dialog) {
        dialog.waehle("Querverweis", "Maus");
        dialog.druecke("OK");
    });
    ex_wende_system_tbs_an(t_system_tbs::formel);

    const std::vector<t_feld> felder = felder_des_absatzes(absatz(3));
    ASSERT_EQ(felder.size(), 5u);
    EXPECT_THAT(felder[0].inhalt, testing::EndsWith("S1#\002F?\002#"));
    EXPECT_THAT(felder[1].inhalt, testing::EndsWith("S1@a@"));
    EXPECT_EQ(felder[2].inhalt, "Name");
    EXPECT_EQ(felder[3].art, t_system_tbs::verweis_text);
    EXPECT_EQ(felder[3].inhalt, "2");
    EXPECT_EQ(liefere_formel_header(felder[4].inhalt).groesse, 12);
    EXPECT_THAT(std::string(felder[4].inhalt), testing::EndsWith(".Yl@"));

    // Jumping to a reference inserts nothing.
    fuege_ein(t_system_tbs::verweis_befehl, [](Dialog& dialog) {
        dialog.waehle("Querverweis", "Affe");
        dialog.druecke("Gehe zu");
    });
    EXPECT_EQ(g.cur_absatznummer, 1);
    EXPECT_EQ(felder_des_absatzes(absatz(3)).size(), 5u);
}

TEST(CharacterTable, OnlyAnotherFontBringsCodes) {
    const Schreibfenster fenster("x\n");
    // The first call names the font already in use and adds a bare "a". The second names another
    // one, so its "b" is wrapped in {T...} and {t}.
    ex_wende_zeichentabelle_an('a', g_state.font);
    ex_wende_zeichentabelle_an('b', c_symbol);
    EXPECT_EQ(text_mit_cursor(), "a{T" + str1(c_symbol) + "}b{t}|x\n");
}

TEST(BlockList, AColumnBlockHasAPieceForEveryRowButNoneForBreaks) {
    const Schreibfenster fenster("abcdef\nx{10}{12}ABCDEF\n");
    klicke(1, 3);
    // The block is first extended as ordinary text, two rows down and two characters to the right,
    // and the last command turns it into a column block.
    for (const auto kommando : {t_kommando::block_runter, t_kommando::block_runter, t_kommando::block_rechts,
                                t_kommando::block_rechts, t_kommando::blockart_umschalten})
        ex(kommando);
    std::vector<std::string> stuecke;
    // The row with "x" is too short to reach the marked columns. It still gets a piece, with
    // anfang 0, shown here as an empty string, while the {12} adds no piece of its own.
    for (const t_blockstueck& stueck : Erzeuge_blockliste_aus_spaltenblock().stuecke)
        stuecke.push_back(
            stueck.anfang ? copy_in_para(absatz(stueck.absatznummer), stueck.anfang, stueck.ende - stueck.anfang) : "");
    EXPECT_THAT(stuecke, ElementsAre("cd", "", "CD"));
}

}  // namespace
