// Formulas, reactions, plots, pictures and drawings in each place that can hold one: a table cell, a header, a
// footnote, a copied block. Each is inserted with its editor, shown, printed, saved and loaded again there.

#include <gmock/gmock.h>
#include <QPlainTextEdit>
#include <QTest>

#include <regex>

#include "app/recent_files.h"
#include "document/config.h"
#include "document/cursor.h"
#include "document/fields.h"
#include "edit/dispatcher.h"
#include "graphics/model/container.h"
#include "graphics/ui/editor_window.h"
#include "graphics/vector/storage.h"
#include "layout/formula_header.h"
#include "layout/paragraph_graphic.h"
#include "platform/canvas_widget.h"
#include "platform/qt_text.h"
#include "support/dialog_operator.h"
#include "support/environment.h"
#include "support/native_files.h"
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

// A ring with a hydroxy group beside it, placed with the keys and the mouse.
void fuege_reaktion_ein(Programm& programm) {
    const Dialogbediener bediener([](Dialog& editor) {
        QWidget* const flaeche = &static_cast<EditorFenster*>(editor.fenster())->flaeche();
        QTest::keyClick(flaeche, Qt::Key_F1);
        QTest::mouseClick(flaeche, Qt::LeftButton, {}, {6 * 16, 8 * 16});
        QTest::keyClick(flaeche, Qt::Key_Escape);
        QTest::mouseClick(flaeche, Qt::LeftButton, {}, {14 * 16, 8 * 16});
        QTest::keyClick(flaeche, Qt::Key_R, Qt::ControlModifier);
        QTest::keyClicks(flaeche, "OH");
        editor.fenster()->close();
    });
    programm.menue("Einfügen/Chemische Formel");
}

// A rectangle drawn with the mouse, and a text placed inside it.
void fuege_zeichnung_ein(Programm& programm) {
    const Dialogbediener bediener([](Dialog& editor) {
        QWidget* const flaeche = &static_cast<EditorFenster*>(editor.fenster())->flaeche();
        QTest::keyClick(flaeche, Qt::Key_F5);
        QTest::mousePress(flaeche, Qt::LeftButton, {}, {20, 20});
        QMouseEvent bewegung(QEvent::MouseMove, QPointF(120, 70), QPointF(120, 70), Qt::NoButton, Qt::LeftButton, {});
        QCoreApplication::sendEvent(flaeche, &bewegung);
        QTest::mouseRelease(flaeche, Qt::LeftButton, {}, {120, 70});
        QTest::keyClick(flaeche, Qt::Key_F7);
        {
            const Dialogbediener text([](Dialog& dialog) {
                dialog.fenster()->findChild<QPlainTextEdit*>()->insertPlainText("Skizze");
                dialog.druecke("OK");
            });
            QTest::mouseClick(flaeche, Qt::LeftButton, {}, {40, 35});
        }
        editor.fenster()->close();
    });
    programm.menue("Einfügen/Vektorgrafik");
}

void fuege_bild_ein(Programm& programm) {
    ausgabe_von("ppmpat -g2 -color rgb:20/60/c0,rgb:f0/f0/f0 60 40 | ppmtobmp >FOTO.BMP 2>/dev/null");
    // The editor asks for the file once it is on the screen, and closes itself after the preview.
    const Dialogbediener editor([](Dialog& fenster) {
        const Dialogbediener datei = waehle_datei(zu_qt(testordner() / "FOTO.BMP"));
        const Dialogbediener vorschau([](Dialog& dialog) { dialog.druecke("OK"); });
        EXPECT_TRUE(QTest::qWaitFor([&] { return !fenster.offen(); }, 10000));
    });
    programm.menue("Einfügen/Grafik");
}

std::string gedruckter_text(const Pfad& pdf = drucke_pdf()) {
    std::string text;
    for (const std::string& seite : pdf_seiten(pdf))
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

int treffer(const std::string& text, const std::string& muster) {
    const std::regex ausdruck(muster);
    return static_cast<int>(std::distance(std::sregex_iterator(text.begin(), text.end(), ausdruck), {}));
}

// How often the object shows on the printed pages: by its text, or as a picture of its own.
struct Objekt {
    const char* name;
    void (*einfuegen)(Programm&);
    const char* gedruckter_text;  // a pattern; none for a picture
};

const Objekt c_objekte[] = {
    {"formula", [](Programm& programm) { fuege_formel_ein(programm, "p+q"); }, "p ?\\+ ?q"},
    {"reaction", fuege_reaktion_ein, "OH"},
    {"plot", fuege_plot_ein, "y\\(t\\) = t\\*sin\\(t\\)"},
    {"picture", fuege_bild_ein, nullptr},
    {"drawing", fuege_zeichnung_ein, "Skizze"},
};

int gedruckt(const Objekt& objekt) {
    const Pfad pdf = drucke_pdf();
    if (objekt.gedruckter_text)
        return treffer(gedruckter_text(pdf), objekt.gedruckter_text);
    return treffer(ausgabe_von("pdfimages -list " + pdf.utf8()), "\\n +[0-9]+ +[0-9]+ +image");
}

// What a reload must give again: the text, every graphic's stored chain, and the texts of headers and footnotes.
std::vector<std::string> inhalt() {
    std::vector<std::string> teile{dokumenttext()};
    for (const t_para* p = g.erster_absatz; p; p = p->naechster)
        if (p->absatzlayout->hat_graphik)
            for (const Bytes& stueck : kopiere_graphikkette(p->absatzlayout->graphik.kette))
                teile.emplace_back(als_text(stueck));
    for (const std::optional<Bytes>& text : aktueller_bereich().texte)
        if (text)
            teile.emplace_back(als_text(*text));
    for (const auto& [kennung, text] : g.fussnotentabelle)
        teile.push_back(kennung + std::string(als_text(text)));
    return teile;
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
         aktueller_bereich().kopftext_hoehe = 48000;  // a zone that two pictures fit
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

// Inside the place, the object is marked with all else there, copied and pasted at its end, so that two are printed.
TEST(EmbeddedPlaces, EachObjectIsCopiedShownPrintedSavedAndLoadedInEachPlace) {
    for (const Ort& ort : c_orte)
        for (const Objekt& objekt : c_objekte) {
            SCOPED_TRACE(std::string(objekt.name) + " in " + ort.name);
            Programm programm;
            programm.tippe("Text ");
            ort.hinein(programm);
            objekt.einfuegen(programm);
            EXPECT_TRUE(programm.zeigt_den_text());
            programm.taste("F8 Ctrl+C Ctrl+End Ctrl+V");
            EXPECT_TRUE(programm.zeigt_den_text());
            programm.taste(ort.tasten_hinaus);
            EXPECT_TRUE(programm.zeigt_den_text());
            EXPECT_EQ(gedruckt(objekt), 2);
            const std::vector<std::string> vorher = inhalt();

            speichere_und_lade(programm, QString(ort.datei) + QString::number(&objekt - c_objekte));
            EXPECT_TRUE(programm.zeigt_den_text());
            EXPECT_EQ(inhalt(), vorher);
            EXPECT_EQ(gedruckt(objekt), 2);
            EXPECT_THAT(testboxen().hole(), testing::IsEmpty());
        }
}

std::string bytes(std::string_view ziffern) {
    return std::string(als_text(hex(ziffern)));
}

// A drawing of the fourth version: a text in the DOS code page, and a line, in the short records of then.
std::vector<std::string> alte_zeichnung() {
    const std::string weiter = " efbeadde 00000000 78563412 ", ende = " efbeadde 00000000 00000000 ";
    return {grafikkopf(t_art_der_graphik::vektorgrafik, 4),
            bytes("01" + weiter + "e8030000 204e0000 e8030000 88130000 01 0c ff 02 ffffffff 01 84" + "00" + ende +
                  "e8030000 30750000 70170000 50460000 00 00")};
}

// A reaction of the third version: a ring, an arc with six-byte angles and a text in the old character code.
std::vector<std::string> alte_reaktion() {
    const auto knoten = [](std::string_view typ, bool folgt) {
        return std::string(typ) + " 01000000 00000000 0" + (folgt ? "1" : "0") + "000000 ";
    };
    return {grafikkopf(t_art_der_graphik::chemie, 3, 12),
            bytes(knoten("02", true) + "0400 0400 2A 7E 05" + knoten("06", true) +
                  "0a00 0800 0200 0100 870000000034 890000000034 00 01" + knoten("0B", false) +
                  "0800 0300 01 01000000 8480")};
}

struct AltesObjekt {
    Objekt objekt;
    std::string absatz;                // the text of the first paragraph; empty for the file's own
    std::vector<std::string> graphik;  // the blocks of the second; empty for a bare header
};

// All give an "ä" in the old character code, which must come out as that letter.
const AltesObjekt c_alte_objekte[] = {
    {{"formula", nullptr, "ä"},
     erzeuge_feld(t_system_tbs::formel, make_formel_header({1, 2, 3, 12}) + "!.@.E\x84@.Eb@") + "\r",
     {}},
    {{"drawing", nullptr, "ä"}, {}, alte_zeichnung()},
    {{"reaction", nullptr, "ä"}, {}, alte_reaktion()},
    {{"picture", nullptr, nullptr}, {}, altes_bild()},
};

// The first page as pdftoppm draws it, in grey.
std::string seitenbild() {
    return ausgabe_von("pdftoppm -r 40 -gray -singlefile " + drucke_pdf().utf8());
}

TEST(EmbeddedPlaces, ObjectsOfOlderVersionsAreShownPrintedAndSavedAsCurrent) {
    int gespeichert = 0;
    for (const AlteVersion& version : c_alte_versionen)
        for (const AltesObjekt& alt : c_alte_objekte) {
            SCOPED_TRACE(std::string(alt.objekt.name) + " of " + std::string(version.name));
            const Pfad datei = testdatei("ALT.MVK", alte_datei(version, {}, alt.absatz, alt.graphik));
            Programm programm(datei);
            EXPECT_TRUE(programm.zeigt_den_text());
            EXPECT_EQ(gedruckt(alt.objekt), 1);
            const std::vector<std::string> vorher = inhalt();
            const std::string seite = seitenbild();

            {
                const Dialogbediener dialog = waehle_datei("NEU" + QString::number(++gespeichert));
                programm.menue("Datei/Speichern unter");
            }
            EXPECT_EQ(dateiinhalt(g.dateiname).substr(22, 8), "V 4.5001");
            const Pfad neu = g.dateiname;
            programm.taste("Ctrl+Q");
            ASSERT_TRUE(lade_dokument(neu));
            EXPECT_TRUE(programm.zeigt_den_text());
            EXPECT_EQ(inhalt(), vorher);
            EXPECT_TRUE(seitenbild() == seite);
            // The file names a document to follow, which printing offers to print too.
            EXPECT_THAT(testboxen().hole(), testing::Each(testing::HasSubstr("verketteten Dateien")));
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
