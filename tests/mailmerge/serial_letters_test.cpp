/*
 * Prints form letters to a PDF and compares its words, and reads data files from plain text and
 * from documents. gedruckt() turns a control text into records, prints a letter for each and
 * returns the text of all pages. The other tests look at what lies around that: refusals with
 * their messages, progress texts and the state of the open documents afterwards.
 */
#include "mailmerge/serial_letters.h"

#include <gmock/gmock.h>

#include "base/messages/mailmerge.h"
#include "document/fields.h"
#include "edit/commands/print.h"
#include "files/writer.h"
#include "layout/fields.h"
#include "layout/paper.h"
#include "layout/print_run.h"
#include "support/environment.h"
#include "support/test_window.h"

using testing::ElementsAre;
using testing::HasSubstr;
using Werte = std::vector<std::string>;

namespace {

std::string feld(std::string_view name) {
    return als_notation(erzeuge_feld(t_system_tbs::serienbrief, name));
}

// The words of the PDF, with "|" behind each page.
std::string gedruckt(std::string_view steuertext) {
    g_PrinterObjekt().setze_datei(testordner() / "briefe.pdf");
    const std::optional<t_steuerdaten> daten = lies_steuerdatei(testdatei("daten.inf", steuertext));
    EXPECT_TRUE(drucken_init(t_druckoptionen{}, true));
    drucke_serienbriefe(daten.value());
    drucken_endinit();
    // The PDF is read after drucken_endinit(). tr makes each form feed a "|" and squeezes runs of
    // blanks and line ends to one blank, so line breaks do not matter in comparisons.
    return ausgabe_von("pdftotext -layout briefe.pdf - | tr '\\f' '|' | tr -s ' \\n' ' '");
}

TEST(SerialLetters, PrintOneLetterForEachRecord) {
    const Schreibfenster fenster(feld("Name!") + feld("ort"));
    g.text_layout.folgedokument = "WEITER.MVK";
    // The line "!x" gives no letter, the quotes keep the comma inside one value, and the missing
    // Ort of the second record prints as its name in question marks.
    EXPECT_EQ(gedruckt("Name;Ort\n\"Firma A, Einkauf\";Köln\n!x\nFirma B"_t), "Firma A, Einkauf Köln |Firma B ?ORT? |");
    EXPECT_THAT(testboxen().hole(), ElementsAre(txt(Meldung::serienbrief_ohne_verkettung)));
    EXPECT_EQ(g.text_layout.folgedokument, "WEITER.MVK");
    EXPECT_FALSE(g_selektoren);
}

TEST(SerialLetters, EveryLetterHasItsOwnPageBreaks) {
    const Schreibfenster fenster(nummerierte_absaetze(60) + feld("A") + " " + feld("A"));
    // Twice 50 characters do not fit on one line, so the long record pushes its letter onto a
    // second page: 1 + 2 + 1 pages in all.
    const std::string lang(50, 'x');
    const std::string text = gedruckt("A\nkurz\n" + lang + "\nkurz");
    EXPECT_EQ(std::ranges::count(text, '|'), 4);
    EXPECT_THAT(text, HasSubstr(lang + " |Zeile 1 "));
}

TEST(SerialLetters, ADocumentServesAsDataFileOnceItIsSaved) {
    const Testdokument daten("Name\tOrt\n{B1}„Meier, Eva“{b}\tKöln");
    const Pfad datei = testdatei("DATEN.MVK", dokument_als_bytes());
    // Set before the letter is opened, while g still stands for the data document.
    g.dateiname = datei;
    const Testdokument brief("Text");

    EXPECT_THAT(lies_steuerdatei(datei).value().saetze, ElementsAre(Werte{"Meier, Eva", std::string("Köln"_t)}));
    EXPECT_EQ(g_cur_file, brief.slot);
    EXPECT_EQ(g_number_of_files, 2);
    EXPECT_FALSE(g.geaendert);

    dokument_im_slot(daten.slot).geaendert = true;
    EXPECT_FALSE(lies_steuerdatei(datei));
    EXPECT_FALSE(lies_steuerdatei(testdatei("kopf.inf", "Name\n!nur der Kopf")));
    EXPECT_THAT(testboxen().hole(), ElementsAre(HasSubstr("Speichern Sie diese zuerst"), HasSubstr("keine\n")));
}

TEST(SerialLetters, TellsWhileTheDataFileIsCheckedAndMade) {
    lass_zeit_verfliegen();
    const Pfad datei = testdatei("daten.inf", "Name;Ort\nEva;Ulm\nKai");
    EXPECT_TRUE(lies_steuerdatei(datei));
    EXPECT_THAT(testboxen().fortschritte,
                ElementsAre(txt(Meldung::steuerdatei_wird_analysiert, datei), txt(Meldung::steuerdatei_wird_angelegt)));

    testboxen().fortschritte.clear();
    const Pfad kopf = testdatei("kopf.inf", "Name;Ort\n");
    EXPECT_FALSE(lies_steuerdatei(kopf));
    EXPECT_THAT(testboxen().fortschritte, ElementsAre(txt(Meldung::steuerdatei_wird_analysiert, kopf)));
}

TEST(SerialLetters, ADocumentIsReadWhileNoneIsOpen) {
    Pfad datei;
    {
        const Testdokument daten("Name\nEva");
        datei = testdatei("DATEN.MVK", dokument_als_bytes());
    }
    EXPECT_THAT(lies_steuerdatei(datei).value().saetze, ElementsAre(Werte{"Eva"}));
    // The document loaded for reading has been closed again.
    EXPECT_EQ(g_number_of_files, 0);
}

}  // namespace
