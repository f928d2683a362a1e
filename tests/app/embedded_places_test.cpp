// A formula in each place that can hold one: a table cell, a header, a footnote, a copied block. It is inserted with
// its editor, shown, printed, saved and loaded again there.

#include <gmock/gmock.h>
#include <QTest>

#include "app/recent_files.h"
#include "document/config.h"
#include "document/cursor.h"
#include "edit/dispatcher.h"
#include "graphics/model/container.h"
#include "graphics/ui/editor_window.h"
#include "graphics/vector/storage.h"
#include "layout/paragraph_graphic.h"
#include "platform/canvas_widget.h"
#include "support/dialog_operator.h"
#include "support/environment.h"
#include "support/program.h"
#include "support/test_pages.h"

namespace {

using testing::ContainsRegex;

void fuege_formel_ein(Programm& programm, const char* formel) {
    const Dialogbediener bediener([formel](Dialog& editor) {
        QWidget* const flaeche = &static_cast<EditorFenster*>(editor.fenster())->flaeche();
        QTest::keyClick(flaeche, Qt::Key_Backspace);
        QTest::keyClicks(flaeche, formel);
        editor.fenster()->close();
    });
    programm.menue("Einfügen/Mathematische Formel");
}

std::string gedruckter_text() {
    std::string text;
    for (const std::string& seite : pdf_seiten(drucke_pdf()))
        text += seite + "\n";
    return text;
}

void speichere_und_lade(Programm& programm, const QString& name) {
    g_config.dokumentinfo_erfragen = false;
    {
        const Dialogbediener dialog = waehle_datei(name);
        programm.taste("Ctrl+S");
    }
    ASSERT_THAT(testboxen().hole(), testing::IsEmpty());
    const Pfad datei = g.dateiname;
    programm.taste("Ctrl+Q");
    ASSERT_TRUE(lade_dokument(datei));
}

struct Ort {
    const char *name, *datei;
    void (*hinein)(Programm&);
    const char* tasten_hinaus;
};

const Ort c_orte[] = {
    {"table cell", "ZELLE",
     [](Programm& programm) {
         const Dialogbediener bediener([](Dialog& dialog) { dialog.druecke("OK"); });
         programm.menue("Tabelle/Neue Zeile");
     },
     "Ctrl+End"},
    {"header", "KOPF",
     [](Programm& programm) {
         aktueller_bereich().kopftext_hoehe = 2000;  // a zone that a line of formula fits
         programm.menue("Dokument/Kopftext");
     },
     "Ctrl+Q"},
    {"footnote", "FUSS",
     [](Programm& programm) {
         const Dialogbediener bediener([](Dialog& dialog) { dialog.druecke("OK"); });
         programm.menue("Dokument/Fußnote erzeugen");
     },
     "Ctrl+Q"},
};

TEST(EmbeddedPlaces, AFormulaIsShownPrintedSavedAndLoadedInEachPlace) {
    for (const Ort& ort : c_orte) {
        SCOPED_TRACE(ort.name);
        Programm programm;
        programm.tippe("Text ");
        ort.hinein(programm);
        fuege_formel_ein(programm, "p+q");
        EXPECT_TRUE(programm.zeigt_den_text());
        programm.taste(ort.tasten_hinaus);
        EXPECT_TRUE(programm.zeigt_den_text());
        EXPECT_THAT(gedruckter_text(), ContainsRegex("p ?\\+ ?q"));

        speichere_und_lade(programm, ort.datei);
        EXPECT_TRUE(programm.zeigt_den_text());
        EXPECT_THAT(gedruckter_text(), ContainsRegex("p ?\\+ ?q"));
        EXPECT_THAT(testboxen().hole(), testing::IsEmpty());
    }
}

TEST(EmbeddedPlaces, AMarkedBlockWithAFormulaIsCopiedWhole) {
    Programm programm;
    programm.tippe("Text ");
    fuege_formel_ein(programm, "r+s");
    programm.taste("Ctrl+End Return F8 Ctrl+C Ctrl+End Ctrl+V");
    EXPECT_TRUE(programm.zeigt_den_text());
    const std::string text = gedruckter_text();
    EXPECT_THAT(text, ContainsRegex("r ?\\+ ?s(.|\\n)*r ?\\+ ?s"));
    speichere_und_lade(programm, "BLOCK");
    EXPECT_EQ(gedruckter_text(), text);
}

}  // namespace

TEST(EmbeddedPlaces, ADrawingInATableCellIsCopiedSavedAndLoadedWhole) {
    const t_grafikobjekte quadrat{{t_rechteck_datum{{0, 0, 10800, 10800}}}};
    Programm programm;
    {
        const Dialogbediener bediener([](Dialog& dialog) { dialog.druecke("OK"); });
        programm.menue("Tabelle/Neue Zeile");
    }
    ASSERT_TRUE(erzeuge_graphik_mit_g_eff(
        {.unten = 10800, .rechts = 10800, .kette = erzeuge_graphikkette(speichere_grafik(quadrat, 10800, 10800))}));
    programm.taste("Right Left F8 Ctrl+C Ctrl+End Ctrl+V");
    EXPECT_TRUE(programm.zeigt_den_text());
    speichere_und_lade(programm, "ZEICHNEN");
    EXPECT_TRUE(programm.zeigt_den_text());
    int zeichnungen = 0;
    for (const t_para* p = g.erster_absatz; p; p = p->naechster)
        if (p->absatzlayout->hat_graphik) {
            ++zeichnungen;
            EXPECT_EQ(lade_grafik(kopiere_graphikkette(p->absatzlayout->graphik.kette)).objekte, quadrat);
        }
    EXPECT_EQ(zeichnungen, 2);
}
