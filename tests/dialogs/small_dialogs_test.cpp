/*
 * Runs the smaller dialogs, for input, document information, zoom, commands, options and picture
 * size, and checks what they hand back. The usual path is to create an operator, call the dialog
 * function and compare its return value and the variables it filled. bestaetige_mit covers the
 * plain case of filling in, clicking and pressing Return; longer sequences have their own lambda.
 * Where one test opens several dialogs, a new operator is created before each call while the
 * earlier ones still exist.
 */
#include "base/messages/dialogs.h"
#include "dialogs/command_dialogs.h"
#include "dialogs/document_info_dialog.h"
#include "dialogs/graphic_size_dialog.h"
#include "dialogs/input_dialogs.h"
#include "dialogs/option_dialogs.h"
#include "dialogs/zoom_dialogs.h"
#include "document/markers.h"
#include "platform/file_system.h"
#include "platform/qt_text.h"
#include "support/dialog_operator.h"
#include "support/environment.h"
#include "support/test_document.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::StartsWith;

namespace {

// Fills in the fields, clicks the boxes and presses Return.
Dialogbediener bestaetige_mit(std::vector<std::pair<QString, QString>> felder, QStringList klicks = {}) {
    return Dialogbediener([=](Dialog& dialog) {
        for (const auto& [name, text] : felder)
            dialog.tippe(name, text);
        for (const QString& name : klicks)
            dialog.druecke(name);
        dialog.taste(Qt::Key_Return);
    });
}

TEST(InputDialogs, ANumberOutOfRangeKeepsTheDialogOpen) {
    const Dialogbediener bediener([](Dialog& dialog) {
        EXPECT_TRUE(dialog.hat_fokus("Wert:"));
        dialog.tippe("Wert:", "33");
        dialog.druecke("OK");
        EXPECT_TRUE(dialog.offen() && dialog.hat_fokus("Wert:"));
        dialog.tippe("Wert:", "32");
        dialog.druecke("OK");
    });
    u16 spalten = 0;
    EXPECT_TRUE(eingabe_spaltenanzahl(spalten));
    EXPECT_EQ(spalten, 32);
}

TEST(InputDialogs, AFootnoteMarkIsTypedOrAutomatic) {
    std::string marke;
    const auto getippt = bestaetige_mit({{"Zeichen:", "*)"}});
    fussnote_dialog(marke);
    EXPECT_EQ(marke, "*)");
    // The box wins over the typed "x", and the mark from the first visit is replaced as well: an
    // empty string stands for automatic numbering.
    const auto automatisch = bestaetige_mit({{"Zeichen:", "x"}}, {"Automatisch numerieren"});
    fussnote_dialog(marke);
    EXPECT_EQ(marke, "");
}

TEST(InputDialogs, APasswordComesBackInDosCapitals) {
    std::string kennwort;
    const auto bediener = bestaetige_mit({{"Datei", "grün12345"}});
    EXPECT_TRUE(xlies_text_ein(kennwort, 7, "Kennwort", Meldung::dateiart_datei, 1037, true));
    // The limit of 7 leaves six characters, so "grün12345" ends after "12". 0x9A is the capital Ü
    // in the DOS character set.
    EXPECT_EQ(kennwort, "GR\x9AN12");
}

TEST(InputDialogs, ReferencesAreSortedByTextButKeepTheirNumbers) {
    const Testdokument dokument("{V1}Zebra{v} x\n{V1}Affe{v} x\n{V1}Maus{v} x");
    // Entering them in paragraph order gives Zebra number 1, Affe 2 and Maus 3. The list is sorted
    // by text, so its rows do not match the numbers: number 3 preselects the second row, and
    // choosing the last one returns 1.
    for (int nummer = 1; nummer <= 3; ++nummer) {
        stelle_cursor(nummer);
        trage_verweis_ein();
    }
    const Dialogbediener bediener([](Dialog& dialog) {
        EXPECT_EQ(dialog.eintraege("Querverweis"), QStringList({"Affe", "Maus", "Zebra"}));
        EXPECT_EQ(dialog.text("Querverweis"), "Maus");
        dialog.waehle("Querverweis", "Zebra");
        dialog.druecke("Gehe zu");
    });
    u16 nummer = 3;
    bool springen = false;
    EXPECT_TRUE(querverweisdialog(nummer, springen) && springen);
    EXPECT_EQ(nummer, 1);
}

TEST(InputDialogs, AnEmptyMarkerListCanOnlyBeCancelled) {
    const Dialogbediener bediener([](Dialog& dialog) {
        // With nothing to choose, Return must not close the dialog as if a marker had been picked;
        // Escape ends it and the call returns false.
        dialog.taste(Qt::Key_Return);
        EXPECT_TRUE(dialog.offen());
        dialog.taste(Qt::Key_Escape);
    });
    u16 nummer = 0;
    EXPECT_FALSE(marker_dialog(nummer));
}

TEST(DocumentInfo, MarksOnlyItsOwnDocumentAndLeavesTheNameAlone) {
    const Testdokument dokument;
    Pfad name("/tmp/Ω Grüße.mvk");
    t_dateidokument fremde;
    const auto suche = bestaetige_mit({{"Titel:", "Größe"}});
    oeffne_dateidoku(fremde, name, "", true);
    // ö is 0x94 and ß is 0xE1 in the DOS character set. The final e is written as \x65 because a
    // plain e would be read as another digit of the escape before it.
    EXPECT_EQ(fremde.titel, "Gr\x94\xE1\x65");
    EXPECT_EQ(name, Pfad("/tmp/Ω Grüße.mvk"));

    const auto unveraendert = bestaetige_mit({});
    oeffne_dateidoku(g.text_layout.info, name, "1.2.1997", false, [] {});
    // Covers two visits: the one to the foreign information, which was changed, and the one to the
    // document's own, confirmed without a change. Neither may mark the document.
    EXPECT_FALSE(g.geaendert);
    const auto veraendert = bestaetige_mit({{"Thema:", "x"}});
    oeffne_dateidoku(g.text_layout.info, name, "1.2.1997", false, [] {});
    EXPECT_TRUE(g.geaendert);
}

TEST(ZoomDialogs, PageWidthHoldsUntilAValueIsChosen) {
    t_zoomdaten zoom{100, true};
    const Dialogbediener seitenbreite([](Dialog& dialog) {
        EXPECT_FALSE(dialog.angekreuzt("Seitenbreite"));
        dialog.tippe("Zoom (%):", "9");
        dialog.druecke("OK");
        EXPECT_THAT(testboxen().hole(),
                    ElementsAre("Fehlerhafte Eingabe!\n\nTragen Sie eine Zahl\nzwischen 10 und 400 ein."));
        // The refused 9 is still in the field; choosing the page width overrides it, and OK takes
        // the 125 handed to the call.
        dialog.druecke("Seitenbreite");
        dialog.druecke("OK");
    });
    oeffne_zoomfenster_Mvk(zoom, 125);
    EXPECT_TRUE(zoom.prozent == 125 && zoom.seitenbreite);

    const Dialogbediener pfeiltaste([](Dialog& dialog) {
        // One step down from 125 selects 150. Choosing a value also ends the page width mode, so
        // the flag has to be off afterwards.
        dialog.taste(Qt::Key_Down);
        dialog.taste(Qt::Key_Return);
    });
    oeffne_zoomfenster_Mvk(zoom, 125);
    EXPECT_TRUE(zoom.prozent == 150 && !zoom.seitenbreite);

    u16 groesse = 12;
    const auto ungelistet = bestaetige_mit({{"Größe (Pt):", "7"}});
    oeffne_sizefenster(groesse);
    EXPECT_EQ(groesse, 7);
}

TEST(CommandDialogs, GiveWhatWasChosen) {
    char zeichen = 0;
    const auto vorgabe = bestaetige_mit({});
    oeffne_sonderzeichenfenster(zeichen);
    EXPECT_EQ(zeichen, 2);
    const auto spalte = bestaetige_mit({}, {"Harter Spaltenumbruch"});
    oeffne_umbruechefenster(zeichen);
    EXPECT_EQ(zeichen, 17);

    std::string feld;
    const auto eigener_name = bestaetige_mit({{"Selektorname:", "Straße!"}});
    oeffne_serienbrief_selektor_fenster(feld);
    EXPECT_EQ(feld, "Straße!"_t);
    const Dialogbediener abbruch([](Dialog& dialog) {
        dialog.tippe("Selektorname:", "Ort");
        dialog.druecke("Abbruch");
    });
    EXPECT_FALSE(oeffne_serienbrief_selektor_fenster(feld));
    // Cancelling returns false and also empties the string, which still held the name from the
    // previous call. A caller who needs the old name has to keep a copy.
    EXPECT_EQ(feld, "");
}

TEST(CommandDialogs, TheInterpreterStaysOpenWithItsResult) {
    const Dialogbediener bediener([](Dialog& dialog) {
        dialog.tippe("Formel:", "1");
        // Return calculates instead of closing, and the result goes back into the field as the
        // next formula: "1" becomes "1+", and "Rechnen" makes it "1++".
        dialog.taste(Qt::Key_Return);
        dialog.druecke("Rechnen");
        EXPECT_EQ(dialog.text("Formel:"), "1++");
        dialog.druecke("Abbruch");
    });
    Zq_calc([](std::string_view text) { return text + '+'; });
}

TEST(CommandDialogs, TheSystemInformationListsOpenDocuments) {
    const Testdokument dokument;
    g.dateiname = Pfad("/tmp/BRIEF.MVK");
    const Dialogbediener bediener([](Dialog& dialog) {
        EXPECT_EQ(dialog.eintraege("Systeminfo").back(), QString("\tBRIEF.MVK\t%1 Bytes").arg(g.b1_total_in_ram));
        dialog.druecke("OK");
    });
    oeffne_syteminfofenster();
}

TEST(OptionDialogs, StoreAtOk) {
    t_config konfiguration;
    // "Punkt" could mean the unit or the decimal separator. The checks below expect the click to
    // set the separator to '.' and the unit to stay pt.
    konfiguration.desktop.masseinheit = t_masseinheit::pt;
    const auto system = bestaetige_mit({}, {"Punkt", "Statuszeile zeigen"});
    konfigurationsfenster_optionen(konfiguration);
    EXPECT_EQ(konfiguration.desktop.masseinheit, t_masseinheit::pt);
    EXPECT_EQ(konfiguration.desktop.dezimaltrenner, '.');
    EXPECT_FALSE(konfiguration.statuszeile);

    const auto ohne_zeit = bestaetige_mit({{"Speicherzeit (min)", ""}}, {"Alte Dateien laden"});
    konfigurationsfenster_datei(konfiguration);
    // An emptied field must not come through as 0 minutes.
    EXPECT_EQ(konfiguration.autosave_minuten, 15);
    EXPECT_TRUE(konfiguration.dokumente_wieder_oeffnen);

    const auto ansicht = bestaetige_mit({}, {"Chemische Formeln"});
    konfigurationsfenster_darstellung(konfiguration.ansicht);
    // The expected value has defaults everywhere but in chemieformeln, so a click that altered
    // another display option would be noticed.
    EXPECT_EQ(konfiguration.ansicht, t_ansicht{.chemieformeln = false});

    const auto floskel = bestaetige_mit({{"Kürzel 10", "äbcde"}, {"Floskel 10", "Text"}});
    floskel_definition(konfiguration.floskeln);
    // The abbreviation is put into capitals and cut to three characters: "äbcde" becomes "ÄBC".
    // Number 10 is the last entry, hence back().
    EXPECT_EQ(konfiguration.floskeln.back(), (t_floskeleintrag{"ÄBC"_t, "Text"}));
}

TEST(OptionDialogs, PathsMustExistAndTheTemporaryOneBeWritable) {
    const Testdokument dokument;
    const Dialogbediener bediener([](Dialog& dialog) {
        dialog.tippe("Neue Dokumente:", zu_qt(testordner()));
        dialog.tippe("Temporärdateien:", "/gibt/es/nicht");
        dialog.druecke("OK");
        // This folder exists but cannot be written to, so it passes the first check and fails the
        // second. The two messages come in that order.
        dialog.tippe("Temporärdateien:", "/proc/self");
        dialog.druecke("OK");
        EXPECT_THAT(testboxen().hole(),
                    ElementsAre(StartsWith("Der eingegebene Pfad"), StartsWith("Zugriff auf Datei")));
        EXPECT_TRUE(dialog.hat_fokus("Temporärdateien:"));
        dialog.druecke("Abbruch");
    });
    const Pfad temp = g_config.pfad_temp;
    konfigurationsfenster_pfade();
    // The accepted folder is in place although the dialog ends with Abbruch, while the refused
    // temporary path leaves the old one. The paths are compared as files because the stored one
    // ends in a slash.
    EXPECT_TRUE(ist_dieselbe_datei(g_config.pfad_texte, testordner()) && g_config.pfad_texte.utf8().ends_with('/'));
    EXPECT_EQ(g_config.pfad_temp, temp);
}

TEST(GraphicSize, UntouchedValuesStayExact) {
    const Testdokument dokument;
    // 4273 is about 1,005 cm and -7 about -0,002 cm; read back from a field with two decimals,
    // both would change.
    i32 hoehe = 1080, breite = 118800, x = 4273, y = -7;
    const auto bediener = bestaetige_mit({});
    EXPECT_TRUE(oeffne_grafikfenster(hoehe, breite, x, y, nullptr));
    EXPECT_EQ(std::tuple(hoehe, breite, x, y), std::tuple(1080, 118800, 4273, -7));
}

TEST(GraphicSize, ScalesAndAlignsAPicture) {
    const Testdokument dokument;
    t_bildmasse bild{true, 64000, 48000, 300, 100};
    i32 hoehe = 5000, breite = 5000, x = 0, y = 0;
    const Dialogbediener bediener([&](Dialog& dialog) {
        // 8 zoll times 48000 / 64000 gives 6 zoll, or 15,24 cm. In internal units 86400 * 48000
        // does not fit into an i32, so the large picture also tests the range of the calculation.
        dialog.tippe("Breite", "8 zoll");
        dialog.druecke("B-Skalieren");
        EXPECT_EQ(dialog.text("Höhe"), "15,24 cm");

        // The open dialog works on this same object through the pointer, so the new size counts
        // for the next button. 640 points at 100 dpi and 50 % are 3,2 zoll or 34560, and 480 are
        // 25920; the expected sizes are one unit larger.
        bild.breite = 640;
        bild.hoehe = 480;
        const auto skalieren = bestaetige_mit({{"Erstellungsauflösung (dpi)", "100"}, {"Größe (%)", "50"}});
        dialog.druecke("Bitmap-Skalieren");
        // Triggers the last entry directly, without opening the menu, which would wait for input
        // of its own. Centring then puts half of the remaining width on the left: (68031 - 34561)
        // / 2 = 16735.
        static_cast<QPushButton*>(dialog.element("Ausrichtung"))->menu()->actions().back()->trigger();
        EXPECT_TRUE(dialog.zeigt("Ausrichtung: Zentriert"));
        dialog.druecke("OK");
    });
    oeffne_grafikfenster(hoehe, breite, x, y, &bild);
    EXPECT_EQ(std::tuple(hoehe, breite, x), std::tuple(25921, 34561, (68031 - 34561) / 2));
    EXPECT_EQ(bild.prozent, 50);
}

}  // namespace
