#include "customer_folder.h"
#include "mailmerge/mailmerge.h"
#include "support/dialog_operator.h"

#include <QApplication>
#include <QClipboard>

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::StartsWith;

namespace {

class AddressManager : public Kundenordner {
protected:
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
        const Dialogbediener abbruch([](Dialog& kriterium) { kriterium.druecke("Abbruch"); });
        dialog.druecke("Suchkriterium");
        dialog.tippe("Name", "Müller");
    });
    EXPECT_THAT(namen(), ElementsAre("M\x81ller/2"));
    EXPECT_EQ(kunden().at(0).gruppe, "A");
}

TEST_F(AddressManager, DeletingMovesOnAndDecliningKeepsTheEdits) {
    trage_ein({"A", "B", "C"});
    testboxen().antworten = {t_fehlerantwort::ja, t_fehlerantwort::nein};
    bediene([](Dialog& dialog) {
        dialog.druecke("Löschen");
        dialog.tippe("Name", dialog.text("Name") + "b");
        dialog.druecke("Löschen");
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
    EXPECT_EQ(dateiinhalt(ordner / "Liste.DB"), c_kopfzeile + kundenzeile("1", "A 'B'") + kundenzeile("2", "K\x94ln"));
    EXPECT_EQ(kunden().at(0).ort, "Ulm");
}

TEST_F(AddressManager, AGroupExportAsksBeforeOverwriting) {
    trage_ein({"Meier", "Abel", "Merk"});
    testdatei("Liste.DB", "Bisher");
    bediene([](Dialog& dialog) {
        const auto datei = waehle_datei("Liste");
        const Dialogbediener suche([](Dialog& kriterium) {
            kriterium.tippe("Text", "me*");
            kriterium.druecke("OK");
        });
        dialog.druecke("Gruppenwahl");
        EXPECT_EQ(dialog.text("Name"), "Meier");
    });
    EXPECT_THAT(testboxen().hole(),
                ElementsAre(StartsWith("Die Datei existiert bereits"), "Es wurden\n2\nDatensätze geschrieben."_t));
    EXPECT_EQ(dateiinhalt(ordner / "Liste.DB"), "Bisher\r\n" + kundenzeile("1", "Meier") + kundenzeile("3", "Merk"));
}

TEST_F(AddressManager, ImportsWithFreshNumbersAndEmptyMissingValues) {
    trage_ein({"Z"});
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
    EXPECT_THAT(testboxen().hole(), ElementsAre(StartsWith("Der Eintrag \"LAND\"")));
    EXPECT_THAT(namen(), ElementsAre("Firma A, Einkauf/2", "Firma B/3", "Z/1"));
    EXPECT_EQ(kunden().at(1).ort, "");
    EXPECT_EQ(QApplication::clipboard()->text(), "\nFirma A, Einkauf\n\n\nKöln\n");
}

}  // namespace
