/*
 * Operates the dialogs for character, paragraph, frame and tab layout through their labels and
 * compares the layout or the document afterwards. A Dialogbediener receives the steps first, then
 * the dialog is opened by a direct call or by the editor command, and the results are checked once
 * it has closed. The LayoutDialogs tests hand over a layout and watch its gueltig set, which tells
 * what the visit changed. The block tests mark paragraphs in a Schreibfenster and read their
 * resolved indents back. Text is typed in cm, zoll or pt, while expected values stand in internal
 * units, 10800 to the zoll.
 */
#include "dialogs/layout_dialogs.h"
#include "document/config.h"
#include "document/paragraph_layout.h"
#include "edit/dispatcher.h"
#include "edit/format_actions.h"
#include "edit/table_editing.h"
#include "layout/block_marking.h"
#include "support/dialog_operator.h"
#include "support/environment.h"
#include "support/test_document.h"
#include "support/test_pages.h"
#include "support/test_window.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::StartsWith;

namespace {

// 10800 / 2.54 = 4251.97, rounded. Half of it, 2126, is what the tests use for 0,5 cm.
constexpr i32 c_ein_cm = 4252;

struct t_einzug {
    i32 links;
    i32 erste_zeile;
    bool operator==(const t_einzug&) const = default;
    // Lets a failed EXPECT_EQ print the pair as 4252/6378 instead of raw bytes.
    friend std::ostream& operator<<(std::ostream& aus, const t_einzug& e) {
        return aus << e.links << "/" << e.erste_zeile;
    }
};

void bestaetige(Dialog& dialog) {
    dialog.druecke("OK");
}

// Each test gets a new fixture, but within one test the layouts carry over from one dialog to the
// next. A loop that compares gueltig therefore has to consider what the previous round left
// behind.
class LayoutDialogs : public testing::Test {
protected:
    // The operator has to exist before the opening call and live until it returns, because the
    // steps run while the dialog is open. That is why it is a named local and not a temporary.
    void zeichendialog(std::function<void(Dialog&)> schritte) {
        const Dialogbediener bediener(std::move(schritte));
        oeffne_zeichenlayout_fenster(zeichen);
    }

    void absatzdialog(std::function<void(Dialog&)> schritte) {
        const Dialogbediener bediener(std::move(schritte));
        oeffne_absatzlayout_fenster(absatz);
    }

    // Static, so that step lambdas without a captured this can call it. The operator for the inner
    // dialog is created while the outer one's steps are still running, and those go on after the
    // inner dialog has closed.
    static void unterdialog(Dialog& dialog, const QString& knopf, std::function<void(Dialog&)> schritte) {
        const Dialogbediener bediener(std::move(schritte));
        dialog.druecke(knopf);
    }

    // Members are initialised in the order of their declaration, so the document is there before
    // normal_layout() is read. absatz is a copy; what a dialog writes into it does not reach the
    // normal layout itself.
    Testdokument dokument{"Text"};
    t_absatz_layout absatz = *normal_layout();
    t_zeichen_layout zeichen;
};

TEST_F(LayoutDialogs, MixedCharactersChangeOnlyWhereTouched) {
    setze_zeichenlayout_auf_gemischt(zeichen);
    // Emptied before the copy is taken, so that the whole layout can be compared after an OK
    // without input: neither a value nor a gueltig flag may have moved.
    zeichen.gueltig = {};
    const t_zeichen_layout gemischt = zeichen;
    zeichendialog([](Dialog& dialog) {
        for (const char* feld : {"Schrift", "Größe", "Farbe", "Abstand/um:", "Position/um:"})
            EXPECT_EQ(dialog.text(feld), "") << feld;
        EXPECT_EQ(dialog.zustand("Kursiv"), Qt::PartiallyChecked);
        EXPECT_FALSE(dialog.angekreuzt("Nicht unterstrichen"));
        dialog.druecke("OK");
    });
    EXPECT_EQ(zeichen, gemischt);

    zeichendialog([](Dialog& dialog) {
        // Two clicks lead from the mixed state to a definite "off". That differs from leaving the
        // box alone: kursiv becomes valid, and both the style bit and its mixed bit are gone.
        dialog.druecke("Kursiv");
        dialog.druecke("Kursiv");
        dialog.waehle("Farbe", "Auto");
        dialog.druecke("Hochgestellt");
        dialog.druecke("OK");
    });
    EXPECT_EQ(zeichen.gueltig, Attribut::kursiv | Attribut::farbe | Attribut::vertikal);
    EXPECT_FALSE((zeichen.stil | zeichen.stil_gemischt).any(Stil::kursiv));
    EXPECT_EQ(zeichen.farbe, c_farbe_standard);
    // 4 pt at 150 units to the point, negative for raised text. Choosing the position alone is
    // enough to set it; no distance is typed.
    EXPECT_EQ(zeichen.vertikal_zoll, -600);
}

// One dialog goes through two refusals and a final OK. Spacing is entered before the first refusal
// and must still be there at the end: "Schmaler" with 2 pt gives -2 * 150 = -300. The position is
// corrected to 0, which is what the layout had, so vertikal is missing from gueltig.
TEST_F(LayoutDialogs, ARefusedOkKeepsTheOtherInput) {
    zeichendialog([](Dialog& dialog) {
        dialog.druecke("Schmaler");
        dialog.tippe("Abstand/um:", "2");
        dialog.tippe("Größe", "721");
        dialog.druecke("OK");
        EXPECT_THAT(testboxen().hole(),
                    ElementsAre("Fehlerhafte Eingabe!\n\nGeben Sie eine Zahl zwischen 3 und 720 an."));
        EXPECT_TRUE(dialog.hat_fokus("Größe"));

        dialog.waehle("Größe", "12");
        dialog.tippe("Position/um:", "128");
        dialog.druecke("OK");
        EXPECT_TRUE(dialog.hat_fokus("Position/um:"));
        dialog.tippe("Position/um:", "0");
        // Typed in small letters, the name still has to be matched to the listed font,
        // c_helvetica.
        dialog.tippe("Schrift", "arial");
        dialog.druecke("OK");
    });
    EXPECT_EQ(zeichen.gueltig, Attribut::font | Attribut::groesse | Attribut::laufweite);
    EXPECT_EQ(zeichen.font, c_helvetica);
    EXPECT_EQ(zeichen.groesse, 12);
    EXPECT_EQ(zeichen.laufweite_zoll, -300);
}

TEST_F(LayoutDialogs, TheStandardFontSurvivesCancel) {
    // The answer has to be queued before the dialog opens, since the question appears in the
    // middle of the steps.
    testboxen().antworten = {t_fehlerantwort::ja};
    zeichendialog([](Dialog& dialog) {
        dialog.waehle("Schrift", "Arial");
        dialog.tippe("Größe", "13");
        dialog.druecke("Als Standard");
        dialog.druecke("Abbruch");
    });
    EXPECT_THAT(testboxen().hole(), ElementsAre(StartsWith("Soll die Schrift\nArial  13 Pt")));
    // The default is stored when the question is answered, not at OK. Abbruch then discards the
    // input for the edited layout, which stays as constructed, but does not take the default back.
    EXPECT_EQ(g_config.normal_layout.zeichen.font, c_helvetica);
    EXPECT_EQ(g_config.normal_layout.zeichen.groesse, 13);
    EXPECT_EQ(zeichen, t_zeichen_layout{});
}

TEST_F(LayoutDialogs, TheLeftIndentTakesTheFirstLineAlong) {
    absatz.linker_einzug_zoll = c_ein_cm;
    // The field shows the distance from the left indent, here 2126 or 0,5 cm, while the layout
    // stores the position. When the left indent becomes 10800, the untouched distance is added
    // again: 12926.
    absatz.erstzeileneinzug_zoll = c_ein_cm + 2126;
    // Right indents are stored negative but shown and typed positive. Typing 0,5 below therefore
    // repeats the present value, and rechter_einzug does not turn up in gueltig.
    absatz.rechter_einzug_zoll = -2126;
    absatzdialog([](Dialog& dialog) {
        EXPECT_EQ(dialog.fenster()->windowTitle(), "Absatzlayout: Normal");
        EXPECT_EQ(dialog.text("Erste Zeile"), "0,5 cm");
        dialog.tippe("Von links", "1 zoll");
        dialog.tippe("Von rechts", "0,5");
        dialog.tippe("Vor Absatz", "432");
        dialog.druecke("OK");
    });
    EXPECT_EQ(absatz.gueltig, Komponente::linker_einzug | Komponente::erstzeileneinzug | Komponente::abstand_vor);
    EXPECT_EQ(absatz.erstzeileneinzug_zoll, 10800 + 2126);
    absatzdialog([](Dialog& dialog) {
        EXPECT_EQ(dialog.text("Von links"), "2,54 cm");
        EXPECT_EQ(dialog.text("Vor Absatz"), "432 pt");
        dialog.druecke("Abbruch");
    });
    // gueltig still held three components from the first visit. A cancelled visit has to leave it
    // empty, or the caller would apply the old changes once more.
    EXPECT_TRUE(absatz.gueltig.leer());
}

// Gives the first two paragraphs these indents and marks both.
void markiere_mit_einzuegen(t_einzug aaa, t_einzug bbb) {
    for (const auto& [nummer, einzug] : {std::pair{1, aaa}, {2, bbb}}) {
        // Names both components whose values are written next, so the paragraph holds them itself.
        // The reference points into the document, so the assignments take effect there.
        t_absatz_layout& layout = lokales_layout(nummer, Komponente::linker_einzug | Komponente::erstzeileneinzug);
        layout.linker_einzug_zoll = einzug.links;
        layout.erstzeileneinzug_zoll = einzug.erste_zeile;
    }
    markiere(1, 1, 2, 2);
}

// Reads the paragraph's completed layout, so values it does not set itself are included. In this
// free function absatz() looks up a paragraph by number; within the LayoutDialogs tests the same
// name means the fixture's layout.
t_einzug einzug_von(int nummer) {
    const t_absatz_layout layout = ermittle_komplettes_absatzlayout(*absatz(nummer)->absatzlayout);
    return {layout.linker_einzug_zoll, layout.erstzeileneinzug_zoll};
}

i32 rechter_einzug_von(int nummer) {
    return ermittle_komplettes_absatzlayout(*absatz(nummer)->absatzlayout).rechter_einzug_zoll;
}

// The left indents differ, so the field is blank and "2" is typed for both. In the first case the
// distances are +2126 and -4252, which gives first lines at 8504 + 2126 = 10630 and 8504 - 4252 =
// 4252. In the second case both first lines stand at 2 cm, yet the field is blank as well, because
// the distances are +1 cm and -1 cm.
TEST(ParagraphDialogOverABlock, AnUntouchedFirstLineKeepsEachParagraphsDistanceFromItsLeftIndent) {
    struct Fall {
        t_einzug aaa, bbb;
        QString erste_zeile;  // typed, if not empty
        t_einzug neu_aaa, neu_bbb;
    };
    constexpr i32 cm = c_ein_cm, zwei = 8504;  // as "2" is read
    const Fall faelle[] = {
        {{cm, cm + cm / 2}, {3 * cm, 2 * cm}, "", {zwei, zwei + cm / 2}, {zwei, zwei - cm}},
        {{cm, 2 * cm}, {3 * cm, 2 * cm}, "", {zwei, zwei + cm}, {zwei, zwei - cm}},
        {{cm, cm + cm / 2}, {3 * cm, 2 * cm}, "0", {zwei, zwei}, {zwei, zwei}},
    };
    for (const Fall& fall : faelle) {
        const Schreibfenster fenster("AAA\nBBB\n");
        markiere_mit_einzuegen(fall.aaa, fall.bbb);
        const Dialogbediener bediener([&](Dialog& dialog) {
            EXPECT_EQ(dialog.text("Von links"), "");
            EXPECT_EQ(dialog.text("Erste Zeile"), "");
            dialog.tippe("Von links", "2");
            // An empty field and a typed "0" mean different things: empty keeps each distance, "0"
            // puts both first lines on the new left indent. The field must not be touched when the
            // case leaves it out.
            if (!fall.erste_zeile.isEmpty())
                dialog.tippe("Erste Zeile", fall.erste_zeile);
            dialog.druecke("OK");
        });
        ex(t_kommando::absatzlayout_dialog);
        EXPECT_EQ(einzug_von(1), fall.neu_aaa);
        EXPECT_EQ(einzug_von(2), fall.neu_bbb);
    }
}

// Only the dialog shows the first line as a distance from the left indent; a macro sets it where it stands.
TEST(ParagraphDialogOverABlock, AMacroSetsTheFirstLineWhereItStandsOverDifferingLeftIndents) {
    constexpr i32 cm = c_ein_cm;
    const Schreibfenster fenster("AAA\nBBB\n");
    markiere_mit_einzuegen({3 * cm, 3 * cm}, {cm, cm});
    // Despite the function's name the value lands in the first line: both end at 8504, while the
    // left indents stay at 3 cm and 1 cm. Taken as a distance, it would have given 5 cm and 3 cm.
    makro_setze_linken_einzug_1(2 * cm);
    EXPECT_EQ(einzug_von(1), (t_einzug{3 * cm, 2 * cm}));
    EXPECT_EQ(einzug_von(2), (t_einzug{cm, 2 * cm}));
}

// Each marked paragraph keeps its own first-line distance under a typed left indent, and its own left indent under a
// typed first line; so every one of them must stay on the paper and leave room for a line. The left margin is 2,5 cm
// and the column 16 cm wide.
TEST(ParagraphDialogOverABlock, TheIndentLimitsHoldForEveryMarkedParagraph) {
    // In each refused case one paragraph alone breaks the limit, so checking just one of the two
    // would not do. With "Erste Zeile" 13 the first paragraph would start at 1 + 13 = 14 cm, but
    // the second at 3 + 13 = 16 cm, where the column ends. With "Von rechts" 10 the second starts
    // at 10 cm and has 6 cm left.
    struct Fall {
        t_einzug aaa, bbb;
        const char* feld;
        const char* wert;
        std::optional<std::pair<t_einzug, t_einzug>> neu;  // none: refused
    };
    constexpr i32 cm = c_ein_cm;
    // Converts the way typed text is read, so the expected values are rounded like the dialog's
    // own.
    const auto in_cm = [](double wert) { return einheit_nach_intern(wert, t_masseinheit::cm); };
    const Fall faelle[] = {
        // The second first line would stand 2 cm beyond the paper's edge, the second 17 cm from the margin.
        {{cm, cm + cm / 2}, {3 * cm, 0}, "Von links", "-1,5", std::nullopt},
        {{cm, 0}, {3 * cm, 8 * cm}, "Von links", "12", std::nullopt},
        {{cm, cm + cm / 2},
         {3 * cm, 0},
         "Von links",
         "5",
         std::pair{t_einzug{in_cm(5), in_cm(5) + cm / 2}, t_einzug{in_cm(5), in_cm(5) - 3 * cm}}},
        // A typed first line stands at its distance from each paragraph's own left indent.
        {{3 * cm, 3 * cm}, {cm, cm}, "Erste Zeile", "-3,5", std::nullopt},
        {{cm, cm}, {3 * cm, 3 * cm}, "Erste Zeile", "13", std::nullopt},
        {{cm, 2 * cm},
         {3 * cm, 0},
         "Erste Zeile",
         "0,5",
         std::pair{t_einzug{cm, cm + in_cm(0.5)}, t_einzug{3 * cm, 3 * cm + in_cm(0.5)}}},
        {{2 * cm, 3 * cm},
         {2 * cm, cm},
         "Erste Zeile",
         "0,5",
         std::pair{t_einzug{2 * cm, 2 * cm + in_cm(0.5)}, t_einzug{2 * cm, 2 * cm + in_cm(0.5)}}},
        // A right indent leaves room for a line behind the latest start of each paragraph.
        {{cm, cm}, {10 * cm, 10 * cm}, "Von rechts", "10", std::nullopt},
        {{cm, cm}, {10 * cm, 10 * cm}, "Von rechts", "2", std::pair{t_einzug{cm, cm}, t_einzug{10 * cm, 10 * cm}}},
    };
    for (const Fall& fall : faelle) {
        const Schreibfenster fenster("AAA\nBBB\n");
        markiere_mit_einzuegen(fall.aaa, fall.bbb);
        const Dialogbediener bediener([&](Dialog& dialog) {
            dialog.tippe(fall.feld, fall.wert);
            dialog.druecke("OK");
            // An accepted OK has closed the dialog, so nothing more may be asked of it. After a
            // refusal it is still open and needs Abbruch, or the command would not return.
            if (fall.neu)
                return;
            EXPECT_THAT(testboxen().hole(), ElementsAre(StartsWith("Wertebereich nur zwischen"))) << fall.wert;
            EXPECT_TRUE(dialog.hat_fokus(fall.feld));
            dialog.druecke("Abbruch");
        });
        ex(t_kommando::absatzlayout_dialog);
        // A refused case expects the indents it started with, so the cancelled dialog is checked
        // for leaving the document alone too.
        const auto [neu_aaa, neu_bbb] = fall.neu.value_or(std::pair{fall.aaa, fall.bbb});
        EXPECT_EQ(einzug_von(1), neu_aaa) << fall.feld << " " << fall.wert;
        EXPECT_EQ(einzug_von(2), neu_bbb) << fall.feld << " " << fall.wert;
        EXPECT_THAT(testboxen().hole(), testing::IsEmpty());
    }
}

// The dialog leaves the indents of table cells as they are, which are their columns; so the limits come from the
// other marked paragraphs alone. The text paragraphs are 1, 2 and 7; the cells 3 to 5 stand from 0 to about 5,3 cm,
// on to 10,7 cm and on to the column's end, and 6 closes their row.
TEST(ParagraphDialogOverABlock, TheIndentLimitsComeOnlyFromTheParagraphsThatTakeTheIndents) {
    struct Fall {
        int von, bis;
        const char* feld;
        const char* wert;
        bool angenommen;
    };
    const Fall faelle[] = {
        {1, 7, "Von links", "8", true},
        {1, 7, "Von links", "15,7", false},
        {1, 7, "Erste Zeile", "8", true},
        {1, 7, "Von rechts", "8", true},
        {1, 7, "Von rechts", "-2,1", false},
        {4, 7, "Von links", "8", true},  // from the middle of the table
        {3, 7, "Von rechts", "8", true},
        {3, 7, "Von rechts", "-2,1", false},
        {1, 4, "Von links", "8", true},  // into the table
        {3, 6, "Von links", "8", true},  // only cells: nothing changes
        {3, 6, "Von links", "15,7", false},
        // The first paragraph's right indent of 3 cm moves neither limit for a right indent typed over both.
        {1, 2, "Von rechts", "-2,1", false},
        {1, 2, "Von rechts", "13", true},
    };
    constexpr i32 drei = 3 * c_ein_cm;
    constexpr i32 acht = 34016;  // as "8" is read; "13" is 55276
    for (const Fall& fall : faelle) {
        const Schreibfenster fenster("AAA\nBBB\nCCC\n");
        stelle_cursor(2);
        // The three cells and the closing one go in behind paragraph 2 and push CCC to number 7.
        // The two assertions below stop the test if this numbering differs, since the cases rely
        // on it.
        lege_neue_zeile_an(3);
        ASSERT_TRUE(absatz(3)->absatzlayout->ist_erste_zelle());
        ASSERT_TRUE(absatz(6)->absatzlayout->ist_abschlusszelle());
        lokales_layout(1, Komponente::rechter_einzug).rechter_einzug_zoll = -drei;
        lokales_layout(2, Komponente::linker_einzug | Komponente::erstzeileneinzug).erstzeileneinzug_zoll = c_ein_cm;
        // Taken after the preparation and before the block is marked. Expected values are derived
        // from these, so the cells' indents need not be written out.
        std::vector<t_einzug> vorher;
        std::vector<i32> vorher_rechts;
        for (int nummer = 1; nummer <= 7; ++nummer) {
            vorher.push_back(einzug_von(nummer));
            vorher_rechts.push_back(rechter_einzug_von(nummer));
        }
        stelle_cursor(fall.von);
        block_fundieren(0, t_show::nur_formatieren);
        // The block is closed from the paragraph behind the last one wanted, so for bis 7 the
        // cursor goes to paragraph 8.
        stelle_cursor(fall.bis + 1);
        block_definieren(t_show::nur_formatieren);

        const Dialogbediener bediener([&](Dialog& dialog) {
            dialog.tippe(fall.feld, fall.wert);
            dialog.druecke("OK");
            if (fall.angenommen)
                return;
            EXPECT_THAT(testboxen().hole(), ElementsAre(StartsWith("Wertebereich nur zwischen")))
                << fall.von << "-" << fall.bis << " " << fall.feld << " " << fall.wert;
            dialog.druecke("Abbruch");
        });
        ex(t_kommando::absatzlayout_dialog);
        EXPECT_THAT(testboxen().hole(), testing::IsEmpty())
            << fall.von << "-" << fall.bis << " " << fall.feld << " " << fall.wert;
        for (int nummer = 1; nummer <= 7; ++nummer) {
            // As string_view, == compares the text; two const char* would compare addresses. The
            // comparison with "13" below is written that way for the same reason.
            const std::string_view feld = fall.feld;
            const bool geaendert = fall.angenommen && nummer >= fall.von && nummer <= fall.bis &&
                                   !absatz(nummer)->absatzlayout->ist_zelle();
            t_einzug erwartet = vorher[nummer - 1];
            i32 erwartet_rechts = vorher_rechts[nummer - 1];
            if (geaendert && feld == "Von links")
                erwartet = {acht, acht + erwartet.erste_zeile - erwartet.links};
            if (geaendert && feld == "Erste Zeile")
                erwartet.erste_zeile = erwartet.links + acht;
            if (geaendert && feld == "Von rechts")
                erwartet_rechts = -(fall.wert == std::string_view("13") ? 55276 : acht);
            EXPECT_EQ(einzug_von(nummer), erwartet)
                << fall.von << "-" << fall.bis << " " << fall.feld << " " << fall.wert << ": paragraph " << nummer;
            EXPECT_EQ(rechter_einzug_von(nummer), erwartet_rechts)
                << fall.feld << " " << fall.wert << ": paragraph " << nummer;
        }
    }
}

// One bad value is typed per dialog, so the message and the focus can be traced to that field. The
// values lie just outside: 433 pt follows the 432 accepted above. Each round ends with Abbruch, so
// absatz is unchanged for the next.
TEST_F(LayoutDialogs, ParagraphValuesOutOfRangeAreRefused) {
    const std::pair<const char*, const char*> faelle[] = {{"Vor Absatz", "433"},  {"Erste Zeile", "-2,1"},
                                                          {"Von links", "15,7"},  {"Von rechts", "-2,1"},
                                                          {"Von rechts", "15,7"}, {"Wert", "217"}};
    for (const auto& fall : faelle) {
        absatzdialog([&](Dialog& dialog) {
            dialog.tippe(fall.first, fall.second);
            dialog.druecke("OK");
            EXPECT_THAT(testboxen().hole(), ElementsAre(StartsWith("Wertebereich nur zwischen"))) << fall.first;
            EXPECT_TRUE(dialog.hat_fokus(fall.first));
            dialog.druecke("Abbruch");
        });
    }
}

TEST_F(LayoutDialogs, MixedParagraphsChangeOnlyWhereTouched) {
    setze_absatzlayout_auf_gemischt(absatz);
    absatz.ausrichtung = t_formatierung::dezimal;
    absatzdialog([](Dialog& dialog) {
        for (const char* feld : {"Von links", "Von rechts", "Erste Zeile", "Vor Absatz", "Zeilen", "Wert"})
            EXPECT_EQ(dialog.text(feld), "") << feld;
        // Visiting the inner dialogs and confirming them untouched must not turn mixed frames or
        // characters into changes; the empty zeichen.gueltig below checks this.
        unterdialog(dialog, "Rahmen", bestaetige);
        unterdialog(dialog, "Zeichen", bestaetige);
        // The field was blank, so even a value equal to the first paragraph's counts as input.
        // Comparing with the old number alone would lose it for the other paragraphs.
        dialog.tippe("Von rechts", "0");  // what the first paragraph has
        dialog.druecke("OK");
    });
    EXPECT_EQ(absatz.gueltig, Komponente::rechter_einzug);
    EXPECT_TRUE(absatz.zeichen.gueltig.leer());
    EXPECT_EQ(absatz.ausrichtung, t_formatierung::dezimal);
}

// 3 LPI is 10800 / 3 = 3600, and 14 pt is 14 * 150 = 2100. A typed 14 turns negative under
// "Abstand"; under "Zwischenraum" and after "Einfach (6 LPI)" it stays positive.
TEST_F(LayoutDialogs, OnlyTheKindAbstandMakesATypedSpacingExact) {
    const std::tuple<const char*, QString, int> faelle[] = {{"Doppelt (3 LPI)", "", -3600},
                                                            {"Abstand", "14", -2100},
                                                            {"Zwischenraum", "14", 2100},
                                                            {"Einfach (6 LPI)", "14", 2100}};
    for (const auto& fall : faelle) {
        // The last two cases both end at 2100. Without the reset the last one would find its value
        // already there and report no change in gueltig.
        absatz.zeilenabstand_zoll = 0;
        absatzdialog([&](Dialog& dialog) {
            dialog.waehle("Zeilen", std::get<0>(fall));
            if (!std::get<1>(fall).isEmpty())
                dialog.tippe("Wert", std::get<1>(fall));
            dialog.druecke("OK");
        });
        EXPECT_EQ(absatz.zeilenabstand_zoll, std::get<2>(fall));
        EXPECT_EQ(absatz.gueltig, Komponente::zeilenabstand);
    }
}

TEST_F(LayoutDialogs, ASecondVisitToTheCharactersKeepsTheFirstOnesChanges) {
    absatzdialog([](Dialog& dialog) {
        for (const char* attribut : {"Invers", "Fett"})
            unterdialog(dialog, "Zeichen", [attribut](Dialog& zeichen) {
                zeichen.druecke(attribut);
                zeichen.druecke("OK");
            });
        dialog.druecke("OK");
    });
    EXPECT_EQ(absatz.zeichen.gueltig, Attribut::invers | Attribut::fett);
}

// The middle rows show the exclusion: with 0x10 set, clicking "oben" clears it, and clicking two
// lines on a box drops the box and leaves 0x60. In the last row a kind replaces the line that was
// set. gueltig names the frame only if the value really differs at the end.
TEST_F(LayoutDialogs, FrameKindsAndLinesExcludeEachOther) {
    const std::tuple<u8, QStringList, u8> faelle[] = {{0x30, {}, 0x30},
                                                      {0x30, {"Kein"}, 0},
                                                      {0x10, {"oben"}, 0},
                                                      {Rahmen::kasten, {"links", "unten"}, 0x60},
                                                      {0x80, {"Tabellengitter"}, Rahmen::gitter}};
    for (const auto& [vorher, klicks, nachher] : faelle) {
        t_absatz_layout layout;
        layout.rahmen = vorher;
        const Dialogbediener bediener([namen = klicks](Dialog& dialog) {
            for (const QString& name : namen)
                dialog.druecke(name);
            dialog.druecke("OK");
        });
        oeffne_umrahmungs_fenster(layout);
        EXPECT_EQ(layout.rahmen, nachher);
        EXPECT_EQ(layout.gueltig.any(Komponente::rahmen), vorher != nachher);
    }
}

TEST_F(LayoutDialogs, OnlyAnOlderTabLeavesADeletionMarker) {
    // 4272 is not exactly 1 cm but is listed as "1 cm". Typing "1" later gives 4252 and still has
    // to find this tab, 20 units away.
    insert_tab(t_tab_eintrag::rechts, '.', c_ein_cm + 20, absatz.tabs);
    absatzdialog([](Dialog& dialog) {
        unterdialog(dialog, "Tabulator", [](Dialog& tabs) {
            // A position close to a tab replaces it: 2,01 takes the place of 2, and 2,03 that of
            // 2,01, so one of the three remains. 3 is far enough away to be added.
            for (const char* position : {"2", "2,01", "2,03", "3"}) {
                tabs.tippe("Position", position);
                tabs.druecke("Setzen");
            }
            EXPECT_EQ(tabs.eintraege("Tabulatorliste"), QStringList({"1 cm .", "2,03 cm  ", "3 cm  "}));
            tabs.druecke("OK");
        });
        unterdialog(dialog, "Tabulator", [](Dialog& tabs) {
            for (const char* position : {"1", "3", "5"}) {
                tabs.tippe("Position", position);
                tabs.druecke("Löschen");
            }
            tabs.druecke("OK");
        });
        dialog.druecke("OK");
    });
    EXPECT_THAT(testboxen().hole(), ElementsAre("An der Postion \n5\nbefindet sich kein Tabulator"));
    // The tab at 4272 was there before the paragraph dialog opened, so its deletion leaves a
    // marker with the old position and fill character. The one at 3 cm was set and removed within
    // the same visit and vanishes without trace. 2,03 cm is 8631.496, hence 8631.
    EXPECT_EQ(absatz.tabs, (t_tabs{2, {t_tab{c_ein_cm + 20, t_tab_eintrag::geloescht, '.'}, t_tab{8631}}}));
    EXPECT_EQ(absatz.gueltig, Komponente::tabs);
}

}  // namespace
