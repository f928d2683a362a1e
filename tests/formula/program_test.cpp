// Formulas, calculations and plots in the whole program: from the menu to the screen, the file and the paper.
#include "support/program.h"

#include <gmock/gmock.h>
#include <QTest>
#include "edit/commands/print.h"
#include "files/writer.h"
#include "graphics/ui/editor_window.h"
#include "layout/paper.h"
#include "layout/print_run.h"
#include "platform/canvas_widget.h"
#include "platform/clipboard.h"
#include "support/dialog_operator.h"
#include "support/environment.h"

namespace {

using testing::HasSubstr;

// Prints the current document to a PDF and returns the text found in it. The PDF is read only
// after drucken_endinit() has ended the job. The command names druck.pdf without its folder, so it
// has to run in testordner(). With -raw the text comes in the order in which it was written to the
// page.
std::string gedruckter_text() {
    g_PrinterObjekt().setze_datei(testordner() / "druck.pdf");
    EXPECT_TRUE(drucken_init(t_druckoptionen{}, false));
    drucke_dokument();
    drucken_endinit();
    return ausgabe_von("pdftotext -raw druck.pdf -");
}

TEST(FormulaInProgram, IsInsertedEditedAndShown) {
    Programm programm;
    // The first pass inserts a new formula, the second reopens it by a double click. Backspace
    // then takes away the "b" of "a+b", and typing "a+b" again leaves "a+a+b", which the printed
    // text has to show.
    for (const bool neu : {true, false}) {
        // The operator has to be waiting before the menu entry or the double click opens the
        // editor, since it does the typing and the closing.
        const Dialogbediener bediener([](Dialog& editor) {
            QWidget* const flaeche = &static_cast<EditorFenster*>(editor.fenster())->flaeche();
            QTest::keyClick(flaeche, Qt::Key_Backspace);
            QTest::keyClicks(flaeche, "a+b");
            editor.fenster()->close();
        });
        if (neu)
            programm.menue("Einfügen/Mathematische Formel");
        else
            programm.doppelklicke(programm.ort(1, 1) + QPoint(5, 0));
        EXPECT_TRUE(programm.zeigt_den_text());
    }
    // The blanks are optional because pdftotext may separate signs that are set apart.
    EXPECT_THAT(gedruckter_text(), testing::ContainsRegex("a ?\\+ ?a ?\\+ ?b"));

    // The formula alone goes to other programs as a picture, without text. Printing has put the first page's mark in
    // front of it, which the cursor passes.
    programm.taste("Ctrl+Home Ctrl+C");
    EXPECT_TRUE(zwischenablage_enthaelt(t_ablageformat::svg));
    EXPECT_FALSE(zwischenablage_enthaelt(t_ablageformat::text));
}

TEST(FormulaInProgram, F2AddsUpTheBlock) {
    Programm programm;
    programm.tippe("Summe 12,50 EUR 7,50");
    // F2 leaves the sum 12,50 + 7,50 = 20 on the clipboard. End drops the mark, so the paste lands
    // right behind "7,50" and replaces nothing.
    programm.taste("Shift+Home F2 End Ctrl+V");
    EXPECT_THAT(dokumenttext(), testing::StartsWith("Summe 12,50 EUR 7,5020"));
}

TEST(FormulaInProgram, TheInterpreterShowsAResultOrTheError) {
    Programm programm;
    const Dialogbediener bediener([](Dialog& dialog) {
        for (const auto& [ausdruck, antwort] : {std::pair{"1/3", "0,3333333"}, {"1/0", "Division durch Null"}}) {
            dialog.tippe("Formel:", ausdruck);
            dialog.druecke("Rechnen");
            // The answer, or the error text, takes the place of the expression in the same field.
            EXPECT_EQ(dialog.text("Formel:"), antwort);
        }
        dialog.druecke("Abbruch");
    });
    programm.menue("Extra/Formelinterpreter");
}

TEST(FormulaInProgram, APlotSurvivesSavingAndPrints) {
    Pfad datei;
    {
        // The block ends the first program before the second one opens the file, so the plot can
        // only come from the saved bytes.
        Programm programm;
        fuege_plot_ein(programm);
        datei = testdatei("PLOT.MVK", dokument_als_bytes());
    }
    const Programm programm(datei);
    EXPECT_THAT(gedruckter_text(), HasSubstr("y(t) = t*sin(t)"));
}

}  // namespace
