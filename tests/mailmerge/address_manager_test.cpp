/*
 * Operates the address manager's dialog as a user would and compares the customer files, the
 * exported files, the clipboard and the messages with what must result. The tests that open the
 * dialog do so through bediene(), whose steps run while Oeffne_addr() is at work. Checks inside
 * the steps see the open dialog; the files are mostly looked at after it has closed.
 * testboxen().hole() hands over the messages since its last call, so a check sees only what came
 * after the one before.
 */
#include "customer_folder.h"
#include "mailmerge/mailmerge.h"
#include "support/dialog_operator.h"
#include "support/other_users.h"

#include <unistd.h>

#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <filesystem>

#include <gmock/gmock.h>

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

namespace {

class AddressManager : public Kundenordner {
protected:
    // The operator has to exist before Oeffne_addr() opens the dialog and to live until that
    // returns. The Escape after the steps ends the dialog, and an edit still pending then is
    // stored: the name typed last in the first test is found in the files afterwards.
    static void bediene(const std::function<void(Dialog&)>& schritte) {
        const Dialogbediener bediener([&](Dialog& dialog) {
            schritte(dialog);
            dialog.taste(Qt::Key_Escape);
        });
        Oeffne_addr();
    }
};

const std::string c_kopfzeile = "Nummer\tVorname\tName\tZusatz\tStrasse\tOrt\tTelefon\tFax\tAnrede1\tAnrede2\tSonstiges"
                                "1\tSonstiges2\tSonstiges3\tGruppe\r\n";

// Three values at the start and eleven empty ones make up the 14 columns of the heading. A tab
// follows the last value too, unlike in the heading. The name goes in as it is, so a caller passes
// it with quotes already turned into apostrophes.
std::string kundenzeile(const std::string& nummer, const std::string& name) {
    std::string zeile = '"' + nummer + "\"\t\"\"\t\"" + name + "\"\t";
    for (int i = 0; i < 11; ++i)
        zeile += "\"\"\t";
    return zeile + "\r\n";
}

TEST_F(AddressManager, ANewCustomerIsEnteredOnceAndOnlyIfEdited) {
    bediene([](Dialog& dialog) {
        EXPECT_THAT(testboxen().hole(), ElementsAre("Kein weiterer Eintrag gefunden."));
        EXPECT_EQ(dialog.text("Name"), "Unbekannter Kunde");
        dialog.druecke("Einzelauswahl");  // nobody to export
        dialog.druecke("Aufnehmen");
        dialog.druecke("Aufnehmen");
        dialog.tippe("Name", "Erst*");
        // Has to be set up before the button below opens the second dialog.
        const Dialogbediener abbruch([](Dialog& kriterium) { kriterium.druecke("Abbruch"); });
        dialog.druecke("Suchkriterium");
        dialog.tippe("Name", "Müller");
    });
    // Two presses of Aufnehmen and two names in turn leave a single record. The ü is byte 0x81 in
    // the code page of the files.
    EXPECT_THAT(namen(), ElementsAre("M\x81ller/2"));
    EXPECT_EQ(kunden().at(0).gruppe, "A");
}

// A change that cannot reach the files is told as not stored, and the manager goes on without it.
TEST_F(AddressManager, ACustomerThatCannotBeStoredIsToldSoAndTheManagerGoesOn) {
    trage_ein({"A"});
    bediene([this](Dialog& dialog) {
        dialog.tippe("Name", "Neu");
        std::filesystem::remove(kundendatei(ordner).utf8());
        // A folder under the name of the data file makes writing fail for root as well, which
        // taking away permissions would not.
        std::filesystem::create_directory(kundendatei(ordner).utf8());
        // Leaving the edited customer is what makes the manager try to store it.
        dialog.druecke("Nächster (5)");
        const auto abgelehnt =
            AllOf(HasSubstr(kundendatei(ordner).text()), HasSubstr("Is a directory"), EndsWith("nicht gespeichert."));
        EXPECT_THAT(testboxen().hole(), ElementsAre(abgelehnt, "Kein weiterer Eintrag gefunden."));
        dialog.druecke("Aufnehmen");
        dialog.tippe("Name", "Neuer");
        dialog.druecke("Erster");  // and the first one cannot be read either
        EXPECT_THAT(testboxen().hole(), ElementsAre(abgelehnt, AllOf(HasSubstr(kundendatei(ordner).text()),
                                                                     Not(EndsWith("gespeichert.")))));
    });
    EXPECT_TRUE(std::filesystem::is_directory(kundendatei(ordner).utf8()));
}

// A folder where the data file should be keeps the manager shut, with the reason, and the program goes on.
TEST_F(AddressManager, AFolderInPlaceOfTheDataFileIsRefused) {
    std::filesystem::remove(kundendatei(ordner).utf8());
    std::filesystem::create_directory(kundendatei(ordner).utf8());
    // The first step that refuses ends the expression, so one message is expected and not two.
    EXPECT_FALSE(Konvertiere_datenbasis(ordner) && Serv_init_k_db(ordner));
    EXPECT_THAT(testboxen().hole(),
                ElementsAre(AllOf(HasSubstr(kundendatei(ordner).text()), HasSubstr("Is a directory"))));
}

// A database that another user made, in a folder where this one may only read: the manager says so at once, and
// offers nothing that would change it, so that no typing is lost at "Beenden". Root may write anywhere, so the test
// then runs as an ordinary user in a process of its own.
TEST_F(AddressManager, WhereTheDatabaseMayOnlyBeReadChangesAreRefusedFromTheStart) {
    trage_ein({"A"});
    const auto pruefe = [this] {
        bediene([this](Dialog& dialog) {
            EXPECT_THAT(testboxen().hole(), ElementsAre(AllOf(HasSubstr(ordner.text()), HasSubstr("nur gelesen"))));
            for (const char* knopf : {"Aufnehmen", "Löschen", "Datenimport"})
                EXPECT_FALSE(qobject_cast<QPushButton*>(dialog.element(knopf))->isEnabled()) << knopf;
            EXPECT_TRUE(qobject_cast<QPushButton*>(dialog.element("Einzelauswahl"))->isEnabled());
            // The typing must leave the field as it was, because the edit could not be stored
            // later.
            dialog.tippe("Name", "Neu");
            EXPECT_EQ(dialog.text("Name"), "A");
        });
        EXPECT_THAT(testboxen().hole(), ElementsAre());
    };
    if (geteuid() != 0) {
        std::filesystem::permissions(ordner.utf8(), std::filesystem::perms(0555));
        pruefe();
        // Gives the owner back the right to change the folder once the checks are done.
        std::filesystem::permissions(ordner.utf8(), std::filesystem::perms(0755));
        return;
    }
    // Another user must be able to pass through the folders above the test's own. The loop climbs
    // until a path has at most 5 characters, so it would stop at /tmp, which has 4, and leave that
    // folder's permissions alone.
    for (std::filesystem::path stufe = ordner.utf8(); stufe.string().size() > 5; stufe = stufe.parent_path())
        std::filesystem::permissions(stufe, std::filesystem::perms(0755));
    pruefe_als_niemand(pruefe);
    EXPECT_THAT(namen(), ElementsAre("A/1"));
}

TEST_F(AddressManager, DeletingMovesOnAndDecliningKeepsTheEdits) {
    trage_ein({"A", "B", "C"});
    // The answers are used up in order: the first deletion is confirmed, the second declined.
    testboxen().antworten = {t_fehlerantwort::ja, t_fehlerantwort::nein};
    bediene([](Dialog& dialog) {
        dialog.druecke("Löschen");
        dialog.tippe("Name", dialog.text("Name") + "b");
        dialog.druecke("Löschen");
        // After the declined deletion the manager has gone on to C all the same, with Bb stored.
        EXPECT_EQ(dialog.text("Name"), "C");
    });
    EXPECT_THAT(namen(), ElementsAre("Bb/2", "C/3"));
}

TEST_F(AddressManager, SingleExportsShareOneFile) {
    trage_ein({"A \"B\"", "K\x94ln"});
    bediene([](Dialog& dialog) {
        const auto datei = waehle_datei("Liste");
        dialog.druecke("Einzelauswahl");
        dialog.tippe("Ort", "Ulm");
        dialog.druecke("Nächster (5)");
        dialog.druecke("Einzelauswahl");
    });
    // The heading stands there once although two exports wrote to the file. Quotes inside a value
    // become apostrophes. The first line lacks Ulm because it was written before the place was
    // typed.
    EXPECT_EQ(dateiinhalt(ordner / "Liste.DB"), c_kopfzeile + kundenzeile("1", "A 'B'") + kundenzeile("2", "K\x94ln"));
    EXPECT_EQ(kunden().at(0).ort, "Ulm");
}

TEST_F(AddressManager, AGroupExportAsksBeforeOverwriting) {
    trage_ein({"Meier", "Abel", "Merk"});
    // The old content has no line end, so the export must add one before its first line.
    testdatei("Liste.DB", "Bisher");
    bediene([](Dialog& dialog) {
        const auto datei = waehle_datei("Liste");
        const Dialogbediener suche([](Dialog& kriterium) {
            // Upper and lower case count as the same: me* finds Meier and Merk but not Abel, hence
            // the 2 in the message.
            kriterium.tippe("Text", "me*");
            kriterium.druecke("OK");
        });
        dialog.druecke("Gruppenwahl");
        EXPECT_EQ(dialog.text("Name"), "Meier");
    });
    EXPECT_THAT(testboxen().hole(),
                ElementsAre(StartsWith("Die Datei existiert bereits"), "Es wurden\n2\nDatensätze geschrieben."_t));
    // No answer was prepared for the question, and then the old content stays and the new lines
    // follow it without a heading.
    EXPECT_EQ(dateiinhalt(ordner / "Liste.DB"), "Bisher\r\n" + kundenzeile("1", "Meier") + kundenzeile("3", "Merk"));
}

TEST_F(AddressManager, ImportsWithFreshNumbersAndEmptyMissingValues) {
    trage_ein({"Z"});
    // The numbers 77 and 78 are not taken over; the customers get 2 and 3, following the 1 of Z.
    // The question mark after Köln is dropped, !x is skipped as a comment, and the last line ends
    // before its place.
    testdatei("gut.inf", "Nummer;Name;Ort\n77;\"Firma A, Einkauf\";Köln?\n!x\n78;Firma B\n"_t);
    testdatei("falsch.inf", "Name;Land\nx;y\n");
    bediene([](Dialog& dialog) {
        for (const char* name : {"falsch", "gut"}) {
            const auto datei = waehle_datei(name);
            dialog.druecke("Datenimport");
        }
        EXPECT_EQ(dialog.text("Ort"), "Köln");
        dialog.druecke("Anschrift merken");
    });
    // LAND is no field of a customer, so falsch.inf is refused as a whole, while gut.inf is read
    // without a message.
    EXPECT_THAT(testboxen().hole(), ElementsAre(StartsWith("Der Eintrag \"LAND\"")));
    EXPECT_THAT(namen(), ElementsAre("Firma A, Einkauf/2", "Firma B/3", "Z/1"));
    EXPECT_EQ(kunden().at(1).ort, "");
    // Empty fields keep their lines in the copied address.
    EXPECT_EQ(QApplication::clipboard()->text(), "\nFirma A, Einkauf\n\n\nKöln\n");
}

}  // namespace
