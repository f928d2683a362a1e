/*
 * Runs macros from a written MAKRO.TXT and checks what they do to a document. A case opens a
 * writing window, puts the macro file in place, starts a macro by its name and then compares
 * document text, layout or character state with what is expected. The helpers share the globals
 * g_ex, g, g_eff and g_state with the editor, so a macro must have run before these are read.
 * Messages and beeps are collected by testboxen(), where an empty list means that the macro ran
 * through without a complaint.
 */
#include "edit/macro.h"

#include <QTest>

#include <gmock/gmock.h>

#include "base/characters.h"
#include "base/files.h"
#include "base/messages/editing.h"
#include "dialogs/character_table.h"
#include "document/codes.h"
#include "document/effective_layout.h"
#include "edit/dispatcher.h"
#include "edit/table_editing.h"
#include "layout/block_marking.h"
#include "layout/font_table.h"
#include "platform/places.h"
#include "support/dialog_operator.h"
#include "support/environment.h"
#include "support/test_document.h"
#include "support/test_pages.h"
#include "support/test_window.h"

namespace {

using testing::ElementsAre;

// The bytes go into the file unchanged, so the text must already be in a code page that the macro
// reader takes. Init_makros() comes after the write, so that it meets the new file. The path is
// returned for the test that deletes the file again.
Pfad schreibe_makrodatei(std::string_view inhalt) {
    const Pfad datei = pfad_private() / "MAKRO.TXT";
    EXPECT_TRUE(schreibe_datei(datei, Bytes(inhalt.begin(), inhalt.end())));
    Init_makros();
    return datei;
}

// The command takes no argument: the name travels in g_ex.makroname and must be set before ex() is
// called.
void starte(std::string_view name) {
    g_ex.makroname = name;
    ex(t_kommando::makro);
}

// The lines become the body of a single macro, Alt+F1. They are written here as UTF-8 and
// converted first, since command names such as LINKE_EINZÜGE_SIND contain umlauts.
void fuehre_aus(std::string_view zeilen) {
    schreibe_makrodatei("Alt+F1\n" + von_utf8(zeilen));
    starte("Alt+F1");
}

// The message quotes the faulty line whole, between > and <, so a trailing blank stays visible in
// it.
std::string fehler_in(std::string_view zeile) {
    return txt(Meldung::makro_fehlerhaft, ">" + zeile + "<");
}

// What ran before the bad line stays in the document; what follows it, here "nie", is not typed.
TEST(Macro, RunsUntilItsFirstBadLine) {
    const Schreibfenster fenster;
    // The header alt+f3 is found as Alt+F3, so case does not count. Indentation, a comment and an
    // empty line inside the macro are skipped.
    schreibe_makrodatei("Alt+F2\r\n\"nicht\"\r\nalt+f3\r\n  FETT\r\n* "
                        "Kommentar\r\n\r\n\"Hallo\"\r\nNEUER_ABSATZ\r\nLINIE 33\r\n\"nie\"\r\n");
    starte("Alt+F3");
    EXPECT_EQ(text_ohne_codes(absatz(1)->text()), "Hallo\r");
    EXPECT_TRUE(zeichenlayout_an(absatz(1), erste_zeichenposition(absatz(1))).stil.any(Stil::fett));
    EXPECT_EQ(g.cur_absatznummer, 2);
    EXPECT_THAT(testboxen().hole(), ElementsAre(fehler_in("LINIE 33")));

    // The macro types into paragraph 2, where the last one left the cursor. It ends at the next
    // header: "nicht" arrives, but nothing from alt+f3.
    starte("Alt+F2");
    EXPECT_EQ(text_ohne_codes(absatz(2)->text()), "nicht\r");
    starte("Alt+F4");
    EXPECT_THAT(testboxen().hole(), ElementsAre(txt(Meldung::makro_nicht_gefunden, "ALT+F4")));
}

TEST(Macro, ReadsBothCodePagesAndReportsAFileThatHasGone) {
    // Ö and Ä have different bytes in the two code pages. The height command is only recognised,
    // and Ä only typed correctly, if the reader tells which one the file uses. The control
    // character \x1B between the quotes shows up as an underscore.
    const std::string_view makro = "Strg+F1\nSCHRIFT_HÖHE_IST 14\n\"Ä\x1B\""_t;
    for (const std::string& inhalt : {std::string(makro), ansi_to_oem(makro)}) {
        const Schreibfenster fenster;
        const Pfad datei = schreibe_makrodatei(inhalt);
        // The name built from the key code must match the header Strg+F1 in the file.
        starte(ermittle_codestring_aus_ctrl_taste(t_log_taste::ctrl_f1));
        EXPECT_THAT(dokumenttext(), testing::StartsWith("{E14}Ä_"));
        loesche_datei(datei);
        // Init_makros() is not called again after the deletion, so starting a macro has to notice
        // by itself that the file is gone.
        starte("Strg+F1");
        EXPECT_THAT(testboxen().hole(), ElementsAre(txt(Meldung::keine_makrodatei, datei)));
    }
}

TEST(Macro, RefusesBadArguments) {
    const Schreibfenster fenster("Text\n");
    // Missing, out-of-range and unknown arguments all count as a bad line. So do a unit after the
    // number and a blank after FETT, although blanks before a command are allowed.
    for (const std::string_view zeile :
         {"LINIE", "ANSI_ZEICHEN 31", "FARBE_IST 16", "HOCHGESTELLT_UM 3 Pt", "ZEILEN_ABSTAND_IST 5", "FETT ",
          "SCHRIFT_FAMILIE_IST", "SCHRIFT_FAMILIE_IST Keine", "WENDE_ABSATZLAYOUT_AN Keines", "LADE_DATEI_AUS"}) {
        fuehre_aus(zeile);
        EXPECT_THAT(testboxen().hole(), ElementsAre(fehler_in(zeile)));
    }
    // These are well-formed numbers that do not fit the paragraph: each gives a beep instead of a
    // message, and the macro goes on. Three beeps show that the second and third line were still
    // reached.
    fuehre_aus("LINKE_EINZÜGE_SIND 450\nEINZUG_ERSTE_ZEILE_IST -60\nRECHTER_EINZUG_IST 450");
    EXPECT_EQ(testboxen().pieptoene, 3);
    EXPECT_THAT(testboxen().hole(), ElementsAre());
    EXPECT_FALSE(g.geaendert);
}

// Over a block, an indent must fit every marked paragraph that takes it, each with its own other indents; a table
// cell keeps its column. Without a block the cursor paragraph's own indents count. BBB's indents vary, a row of
// cells (paragraphs 3 to 6) stands between BBB and CCC, the left margin is 2,5 cm and the column 16 cm wide.
TEST(Macro, AnIndentFitsEveryParagraphThatItChanges) {
    using E = t_einzuege;
    // Macros give points, and a point is 150 units. So 227 becomes 34050, about 8 cm, and 340
    // becomes 51000, about 12 cm.
    constexpr i32 cm = 4252;
    // The left command moves the first line along with the other lines. Both values count from the
    // margin, not from each other, and a right indent is stored as a negative number.
    const auto linke = [](E& e) { e.links = e.erste_zeile = 227 * 150; };
    const auto erste = [](E& e) { e.erste_zeile = 227 * 150; };
    const auto rechte = [](E& e) { e.rechts = -340 * 150; };
    struct Fall {
        const char* zeile;  // eight or twelve centimetres
        void (*wirkung)(E&);
        int von, bis;  // the marked paragraphs; `bis` 0: the cursor in `von`
        E bbb;
        // False means that the command is refused as a whole: one beep, and not even the
        // paragraphs that had room are changed.
        bool gesetzt;
    };
    // 12 cm from the right leave 4 cm of the 16. BBB refuses if its lines, or just its first line,
    // begin at 5 cm, and accepts at 3 cm. 8 cm from the left with 10 cm on the right make 18 and
    // are refused; with 7 cm they make 15 and fit. A value of 600 is 90000 units, about 21 cm,
    // wider than the column.
    const Fall faelle[] = {
        // From a cell to the text after the table: the cell's own column does not count.
        {"RECHTER_EINZUG_IST 340", rechte, 4, 7, {}, true},
        {"RECHTER_EINZUG_IST 340", rechte, 7, 0, {}, true},
        {"RECHTER_EINZUG_IST 340", rechte, 4, 0, {}, false},
        {"RECHTER_EINZUG_IST 340", rechte, 1, 2, {5 * cm, 5 * cm, 0}, false},
        {"RECHTER_EINZUG_IST 340", rechte, 1, 2, {0, 5 * cm, 0}, false},
        {"RECHTER_EINZUG_IST 340", rechte, 1, 2, {3 * cm, 3 * cm, 0}, true},
        // BBB's lines would end before they begin.
        {"LINKE_EINZÜGE_SIND 227", linke, 1, 2, {0, 0, -10 * cm}, false},
        {"LINKE_EINZÜGE_SIND 227", linke, 1, 0, {0, 0, -10 * cm}, true},
        {"LINKE_EINZÜGE_SIND 227", linke, 1, 2, {0, 0, -7 * cm}, true},
        {"EINZUG_ERSTE_ZEILE_IST 227", erste, 1, 2, {0, 0, -10 * cm}, false},
        {"EINZUG_ERSTE_ZEILE_IST 227", erste, 1, 2, {2 * cm, 0, -7 * cm}, true},
        {"LINKE_EINZÜGE_SIND 227", linke, 1, 7, {}, true},
        {"LINKE_EINZÜGE_SIND 227", linke, 2, 5, {0, 0, -10 * cm}, false},
        // Over cells alone nothing changes, but the value must still fit a paragraph without indents.
        {"LINKE_EINZÜGE_SIND 227", linke, 3, 5, {}, true},
        {"LINKE_EINZÜGE_SIND 600", linke, 3, 5, {}, false},
    };
    for (const Fall& fall : faelle) {
        const Schreibfenster fenster("AAA\nBBB\nCCC\n");
        // The cursor must be in BBB so that the row lands behind it. BBB keeps number 2, and CCC
        // moves from 3 to 7.
        stelle_cursor(2);
        lege_neue_zeile_an(3);
        t_absatz_layout& bbb = lokales_layout(2, c_einzuege);
        bbb.linker_einzug_zoll = fall.bbb.links;
        bbb.erstzeileneinzug_zoll = fall.bbb.erste_zeile;
        bbb.rechter_einzug_zoll = fall.bbb.rechts;
        const auto einzuege = [] {
            std::vector<std::tuple<i32, i32, i32, bool>> alle;
            for (int nummer = 1; nummer <= 7; ++nummer) {
                const t_absatz_layout l = ermittle_komplettes_absatzlayout(*absatz(nummer)->absatzlayout);
                alle.emplace_back(l.linker_einzug_zoll, l.erstzeileneinzug_zoll, l.rechter_einzug_zoll, l.ist_zelle());
            }
            return alle;
        };
        // The expectation starts from the state before the macro, so paragraphs outside the range
        // are checked for staying as they were.
        auto erwartet = einzuege();
        if (fall.gesetzt) {
            // With `bis` 0 the maximum is `von`, and the loop covers the cursor paragraph alone.
            // Marked cells are passed over: of 4 to 7 only paragraph 7 changes.
            for (int nummer = fall.von; nummer <= std::max(fall.von, fall.bis); ++nummer) {
                auto& [links, erste_zeile, rechts, zelle] = erwartet[nummer - 1];
                E e{links, erste_zeile, rechts};
                if (!zelle || fall.bis == 0)
                    fall.wirkung(e);
                erwartet[nummer - 1] = {e.links, e.erste_zeile, e.rechts, zelle};
            }
        }
        stelle_cursor(fall.von);
        if (fall.bis != 0) {
            block_fundieren(0, t_show::nur_formatieren);
            // The block ends at the cursor, which therefore goes one paragraph further: for 1 to 2
            // it stands in 3, and BBB is marked whole.
            stelle_cursor(fall.bis + 1);
            block_definieren(t_show::nur_formatieren);
        }
        // Only the beeps of this macro count, hence the difference.
        const int pieptoene = testboxen().pieptoene;
        fuehre_aus(fall.zeile);
        const std::string name =
            std::string(fall.zeile) + " over " + std::to_string(fall.von) + "-" + std::to_string(fall.bis);
        EXPECT_EQ(testboxen().pieptoene - pieptoene, fall.gesetzt ? 0 : 1) << name;
        EXPECT_EQ(einzuege(), erwartet) << name;
        EXPECT_THAT(testboxen().hole(), ElementsAre()) << name;
    }
}

TEST(Macro, TypesMovesAndMarks) {
    // Written as Baustein.txt but loaded as BAUSTEIN.TXT in the last case.
    testdatei("Baustein.txt", "Stein");
    // In the expected text | is the cursor and a number in braces a control code; the codes stand
    // in the order of their commands, and TON adds nothing. In the second case the deletions leave
    // "ab |. Ef"; down goes to the end of the shorter "gh", left to "g|h", up to "a|b". In the
    // marking cases each ENTFERNEN removes what was just marked: "a", then "b ", then "cd. ".
    const std::pair<std::string, std::string> faelle[] = {
        {"ANSI_ZEICHEN "
         "228\nTABULATOR\nNEUE_ZEILE\nNEUE_SEITE\nNEUE_SPALTE\nWEICHES_TRENN_MINUS\nHARTES_MINUS\nHARTES_"
         "LEERZEICHEN\nTON",
         "ä\t{10}{12}{17}{5}{1}{2}|ab cd. Ef\ngh\n"},
        {"WORT_RECHTS\nRECHTS\nRÜCKSCHRITT\nENTFERNEN\nUNTEN\nLINKS\nOBEN", "a|b . Ef\ngh\n"},
        {"TEXTENDE\nABSATZ_ZURÜCK\nZEILENENDE\nWORT_LINKS", "ab cd. Ef\n|gh\n"},
        {"SEITE_RUNTER\nSEITE_HOCH\nBILDSCHIRM_ENDE\nBILDSCHIRM_ANFANG\nABSATZ_VOR\nTEXTANFANG\nZEILENANFANG",
         "|ab cd. Ef\ngh\n"},
        {"ZEICHEN_MARKIEREN\nENTFERNEN\nWORT_MARKIEREN\nENTFERNEN\nSATZ_MARKIEREN\nENTFERNEN", "|Ef\ngh\n"},
        {"ZEILE_MARKIEREN\nENTFERNEN\nABSATZ_MARKIEREN\nENTFERNEN", "|"},
        {"TEXT_MARKIEREN\n\"x\"", "x|\n"},
        {"RECHTS\nBLOCKANFANG\nWORT_RECHTS\nBLOCKENDE\nENTFERNEN", "a|cd. Ef\ngh\n"},
        {"LADE_TEXTBAUSTEIN_AUS " + (testordner() / "BAUSTEIN.TXT").utf8(), "Stein|ab cd. Ef\ngh\n"},
    };
    for (const auto& [zeilen, danach] : faelle) {
        const Schreibfenster fenster("ab cd. Ef\ngh\n");
        fuehre_aus(zeilen);
        EXPECT_EQ(text_mit_cursor(), danach) << zeilen;
        EXPECT_THAT(testboxen().hole(), ElementsAre());
    }
}

// Paragraph checks look at the layout passed in; character checks ignore it and read g_state,
// which holds the attributes at the cursor.
TEST(Macro, SetsEachParagraphAndCharacterAttribute) {
    using L = t_absatz_layout;
    // Exactly one tab may be set, at 10 points, which is 1500 units, with a blank as its fill
    // character.
    const auto tab = [](t_tab_eintrag art) {
        return [=](const L& l) { return l.tabs.anzahl == 1 && l.tabs[0] == t_tab{1500, art, ' '}; };
    };
    const auto rahmen = [](int wert) { return [=](const L& l) { return l.rahmen == wert; }; };
    const auto raster = [](int wert) { return [=](const L& l) { return static_cast<int>(l.schattierung) == wert; }; };
    const auto ausrichtung = [](int wert) {
        return [=](const L& l) { return static_cast<int>(l.ausrichtung) == wert; };
    };
    // All these strokes share one field, so a new one replaces the old: DURCHSTREICHEN followed by
    // UNTERSTREICHEN gives 1. The same command twice switches back to 0.
    const auto strich = [](int wert) {
        return [=](const L&) { return static_cast<int>(g_state.unterstreichung) == wert; };
    };
    // Indents are rounded to whole points: -9.6 becomes -10 and so -1500. The sign of the line
    // spacing tells its two kinds apart: ZEILEN_ABSTAND_IST 12 stores -1800,
    // ZEILEN_ZWISCHENRAUM_IST 12 stores 1800. Raised text is negative, lowered text positive.
    // Cases that expect 0 set another value first, as otherwise they would pass without any
    // effect.
    const std::pair<const char*, std::function<bool(const L&)>> faelle[] = {
        {"ZENTRIERT\nLINKSBÜNDIG", ausrichtung(0)},
        {"RECHTSBÜNDIG", ausrichtung(1)},
        {"ZENTRIERT", ausrichtung(2)},
        {"BLOCKSATZ", ausrichtung(3)},
        {"AUSTREIBEND", ausrichtung(4)},
        {"ZENTRIERT\nNORMAL", ausrichtung(0)},
        {"ZENTRIERT\nWENDE_ABSATZLAYOUT_AN Normal", ausrichtung(0)},
        {"SEITENUMBRUCH_VORHER", [](const L& l) { return l.seitenumbruch_vorher == boolean_3::ja; }},
        {"ABSATZ_NICHT_TRENNEN", [](const L& l) { return l.zusammenhalten == boolean_3::ja; }},
        {"MIT_NÄCHSTEM_ZUSAMMEN", [](const L& l) { return l.mit_naechstem == boolean_3::ja; }},
        {"AUFZÄHLUNG", [](const L& l) { return l.aufzaehlung == boolean_3::ja; }},
        {"NICHT_KORREKTURLESEN", [](const L& l) { return l.korrekturlesen == boolean_3::nein; }},
        {"KASTEN", rahmen(5)},
        {"TRENNKASTEN", rahmen(3)},
        {"TABELLENGITTER", rahmen(9)},
        {"INNENGITTER", rahmen(7)},
        {"LINIE 48", rahmen(48)},
        {"RASTER_HELL", raster(1)},
        {"RASTER_MITTEL", raster(2)},
        {"RASTER_DUNKEL", raster(3)},
        {"LINKE_EINZÜGE_SIND 20\nEINZUG_ERSTE_ZEILE_IST -9.6",
         [](const L& l) { return l.linker_einzug_zoll == 3000 && l.erstzeileneinzug_zoll == -1500; }},
        {"RECHTER_EINZUG_IST 10", [](const L& l) { return l.rechter_einzug_zoll == -1500; }},
        {"ABSTAND_VOR_ABSATZ_IST 432\nABSTAND_HINTER_ABSATZ_IST 2",
         [](const L& l) { return l.abstand_vor_zoll == 64800 && l.abstand_nach_zoll == 300; }},
        {"ZEILEN_ABSTAND_IST 12", [](const L& l) { return l.zeilenabstand_zoll == -1800; }},
        {"ZEILEN_ZWISCHENRAUM_IST 12", [](const L& l) { return l.zeilenabstand_zoll == 1800; }},
        {"LINKSBÜNDIGER_TABULATOR_AUF 10", tab(t_tab_eintrag::links)},
        {"RECHTSBÜNDIGER_TABULATOR_AUF 10", tab(t_tab_eintrag::rechts)},
        {"ZENTRIERTER_TABULATOR_AUF 10", tab(t_tab_eintrag::zentriert)},
        {"DEZIMAL_TABULATOR_AUF 10", tab(t_tab_eintrag::dezimal)},
        {"VERTIKAL_TABULATOR_AUF 10", tab(t_tab_eintrag::strich)},
        {"FETT\nKURSIV\nFETT", [](const L&) { return g_state.stil == t_stilmenge(Stil::kursiv); }},
        {"FETT\nSTANDARD", [](const L&) { return g_state.stil.leer(); }},
        {"INHALT\nINVERS", [](const L&) { return g_state.inhalt == boolean_3::ja && g_state.invers == boolean_3::ja; }},
        {"STICHWORT\nRAHMEN",
         [](const L&) { return g_state.stichwort == boolean_3::ja && g_state.rahmen == boolean_3::ja; }},
        {"UNTERSTREICHEN\nUNTERSTREICHEN", strich(0)},
        {"DURCHSTREICHEN\nUNTERSTREICHEN", strich(1)},
        {"WORT_UNTERSTREICHEN", strich(2)},
        {"DOPPELT_UNTERSTREICHEN", strich(3)},
        {"DURCHSTREICHEN", strich(4)},
        {"ÜBERSTREICHEN", strich(5)},
        {"FARBE_IST 4", [](const L&) { return g_state.farbe == 4; }},
        {"ABSTAND_SCHMALER_UM 2\nHOCHGESTELLT_UM 3",
         [](const L&) { return g_state.laufweite_zoll == -300 && g_state.vertikal_zoll == -450; }},
        {"ABSTAND_BREITER_UM 2\nTIEFGESTELLT_UM 3",
         [](const L&) { return g_state.laufweite_zoll == 300 && g_state.vertikal_zoll == 450; }},
        {"SCHRIFT_FAMILIE_IST Arial", [](const L&) { return g_state.font == suche_unikate_nummer("Arial"); }},
    };
    for (const auto& [zeilen, wirkung] : faelle) {
        const Schreibfenster fenster("Text\n");
        fuehre_aus(zeilen);
        // Must come before the check, which reads g_eff.
        ermittle_effektives_absatzlayout(true);
        EXPECT_TRUE(wirkung(g_eff)) << zeilen;
        EXPECT_THAT(testboxen().hole(), ElementsAre()) << zeilen;
    }
}

TEST(Macro, EndsWhenACommandFollowsTheCharacterTable) {
    const Schreibfenster fenster("Text\n");
    {
        // The operator has to exist before the macro opens the table, and until the table is
        // closed.
        const Dialogbediener bediener([](Dialog& dialog) {
            EXPECT_TRUE(dialog.hat_fokus("Tabelle"));
            dialog.druecke("Abbruch");
        });
        fuehre_aus("ZEICHENTABELLE Symbol\n\n* Leerzeilen und Kommentare sind erlaubt\nFETT");
        // The table may still be open when the macro call returns; waiting lets events run until
        // it has gone.
        EXPECT_TRUE(QTest::qWaitFor([] { return !zeichentabelle_ist_offen(); }));
    }
    // The blank line and the comment after the table command are accepted. FETT is what ends the
    // macro, and it is not carried out, so the style stays empty.
    EXPECT_THAT(testboxen().hole(), ElementsAre(txt(Meldung::makro_nach_zeichentabelle)));
    EXPECT_TRUE(g_state.stil.leer());
}

// The file's bytes are taken over as they are and written once for all names. Each macro gets a
// new window, so g.geaendert shows its own change and not that of the one before.
TEST(Macro, TheShippedMacrosRun) {
    schreibe_makrodatei(dateiinhalt(quellordner() / "data/MAKRO.TXT"));
    for (const char* name :
         {"$FLOSKEL_MAKRO_0", "$FLOSKEL_MAKRO_1", "$FLOSKEL_MAKRO_2", "Alt+F3", "Alt+F5", "Alt+F9"}) {
        const Schreibfenster fenster("Text\n");
        starte(name);
        EXPECT_TRUE(g.geaendert) << name;
        EXPECT_THAT(testboxen().hole(), ElementsAre()) << name;
    }
}

}  // namespace
