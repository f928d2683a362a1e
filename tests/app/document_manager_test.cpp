/*
 * Operates the document manager as a user would: it lists a folder tree, changes an author,
 * searches for that author and loads the document found. Each Dialogbediener is set up before the
 * action that opens its dialog, because its function has to be ready when the dialog appears.
 */
#include <gmock/gmock.h>

#include <QTreeWidget>

#include "document/config.h"
#include "support/dialog_operator.h"
#include "support/environment.h"
#include "support/native_files.h"
#include "support/program.h"

namespace {

void fuelle_information_aus(Dialog& verwaltung, const QString& knopf, const QString& verfasser) {
    const Dialogbediener bediener([&](Dialog& information) {
        information.tippe("Verfasser:", verfasser);
        information.druecke("OK");
    });
    verwaltung.druecke(knopf);
}

}  // namespace

TEST(DocumentManager, DescribesSearchesAndOpens) {
    testdatei("ablage/a.mvk", musterdatei());
    const Pfad tiefer = testdatei("ablage/tiefer/B.MVK", musterdatei());
    Programm programm;
    g_config.dateimaske(t_dateipfad_typ::dokumentmanager) = testordner() / "ablage/*.MVK";

    const Dialogbediener bediener([](Dialog& dialog) {
        auto* liste = dialog.fenster()->findChild<QTreeWidget*>();
        const auto waehle_letzte_zeile = [&] {
            liste->setCurrentItem(liste->topLevelItem(liste->topLevelItemCount() - 1));
        };
        // Nothing is selected yet, so a box appears and the dialog stays open for the next steps.
        dialog.druecke("Laden");
        EXPECT_THAT(testboxen().hole(), testing::ElementsAre("Kein gültiger Dateiname ausgewählt"_t));

        dialog.druecke("mit Unterverzeichnis");
        waehle_letzte_zeile();
        fuelle_information_aus(dialog, "Ändern", "Müller");
        EXPECT_EQ(liste->currentItem()->text(3), "Müller");
        // Two folders and two documents; the mask "*.MVK" also takes in a.mvk.
        EXPECT_EQ(liste->topLevelItemCount(), 4);

        // Part of the name in capitals is enough to find "Müller".
        fuelle_information_aus(dialog, "Suchen", "MÜLL");
        EXPECT_EQ(liste->topLevelItemCount(), 3) << "two folders and one document";
        waehle_letzte_zeile();
        dialog.druecke("Laden");
    });
    programm.menue("Datei/Dokumentenverwaltung");
    EXPECT_EQ(g.dateiname, tiefer);
    // The document holds the umlaut as the single byte 0x81, not as UTF-8.
    EXPECT_EQ(g.text_layout.info.autor, "M\x81ller");
}
