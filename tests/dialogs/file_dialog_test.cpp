/*
 * Tests the choice of a file name for loading and saving, including masks, file types, locks and
 * names outside the code page. A scripted operator is set up before the dialog opens and answers
 * it while zeige waits for the result. The outcome arrives in daten, and the file mask in the
 * global configuration carries over from one dialog to the next.
 */
#include "dialogs/file_dialog.h"

#include "base/locks.h"
#include "platform/file_system.h"
#include "platform/qt_text.h"
#include "support/dialog_operator.h"
#include "support/environment.h"
#include "support/test_document.h"

#include <QFileSystemModel>

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class FileDialog : public testing::Test {
protected:
    // Writes through the reference into the global configuration, so the dialog starts in the test
    // folder with this mask.
    FileDialog() { maske = testordner() / "*.MVK"; }

    bool zeige(t_laden_speichern richtung, t_ls_modus art = t_ls_modus::datei) {
        return show_ls_pic(daten, richtung, art, t_dateipfad_typ::dokument);
    }

    Testdokument dokument;
    Pfad& maske = g_config.dateimaske(t_dateipfad_typ::dokument);
    t_dateidaten daten;
};

TEST_F(FileDialog, LoadingFindsTheDefaultExtensionInAnyCase) {
    const Pfad datei = testdatei("Brief.mvk", "");
    // The name is typed in lower case and without an extension; the result has to carry the
    // spelling found on disk.
    const auto bediener = waehle_datei("brief");
    EXPECT_TRUE(zeige(t_laden_speichern::laden));
    EXPECT_EQ(daten.name, datei);
    EXPECT_EQ(maske, datei);
}

// "≈" has no place in the code page, whose form of the name shows it as "?", and yet it is no mask.
TEST_F(FileDialog, NamesThatTheCodePageCannotHoldOpenAndSave) {
    const Pfad vorhanden = testdatei("Größe≈.MVK", "");
    const auto laden = waehle_datei("Größe≈");
    EXPECT_TRUE(zeige(t_laden_speichern::laden));
    EXPECT_EQ(daten.name, vorhanden);

    // No such file exists yet, so the extension .MVK is added to the name as typed.
    const auto speichern = waehle_datei("Maß≈2");
    EXPECT_TRUE(zeige(t_laden_speichern::speichern));
    EXPECT_EQ(daten.name, testordner() / "Maß≈2.MVK");
}

TEST_F(FileDialog, ATypedMaskListsItsFilesAndIsNoName) {
    for (const t_laden_speichern richtung : {t_laden_speichern::laden, t_laden_speichern::speichern}) {
        const Dialogbediener bediener([](Dialog& dialog) {
            // The widget names here are those of Qt's own file dialog, so the steps depend on its
            // not being replaced by a native one.
            dialog.tippe("fileNameEdit", "*.csv");
            dialog.taste(Qt::Key_Return);
            // Return on a mask must filter the list and keep the dialog open. An ASSERT here
            // leaves the lambda, not the test.
            ASSERT_TRUE(dialog.offen());
            EXPECT_EQ(dialog.fenster()->findChild<QFileSystemModel*>("qt_filesystem_model")->nameFilters(),
                      QStringList("*.csv"));
            dialog.druecke("Abbruch");
        });
        EXPECT_FALSE(zeige(richtung));
    }
}

TEST_F(FileDialog, TheFileTypeGivesFormatExtensionAndLineWidth) {
    // Two operators are needed: this one answers the file dialog, and the next one the question
    // for the line width that this file type brings up.
    const auto datei = waehle_datei("Notiz", "Dos-Text + Zeilenwechsel");
    const Dialogbediener breite([](Dialog& dialog) {
        dialog.tippe("Wert:", "60");
        dialog.druecke("OK");
    });
    EXPECT_TRUE(zeige(t_laden_speichern::speichern));
    EXPECT_EQ(daten.name, testordner() / "Notiz.TXT");
    EXPECT_EQ(daten.format, t_dateiformate::dos_text_mit_umbruch);
    EXPECT_EQ(daten.zeilenbreite, 60);
    // The dialog settles the name but does not create the file.
    EXPECT_FALSE(datei_existiert(daten.name));

    // The next dialog starts with the type and name chosen last. Cancelling it has to clear the
    // name in daten, so that no earlier choice is taken for a new one.
    const Dialogbediener vorwahl([](Dialog& dialog) {
        EXPECT_EQ(dialog.text("fileTypeCombo"), "Dos-Text + Zeilenwechsel");
        EXPECT_EQ(dialog.text("fileNameEdit"), "Notiz.TXT");
        dialog.druecke("Abbruch");
    });
    EXPECT_FALSE(zeige(t_laden_speichern::speichern));
    EXPECT_TRUE(daten.name.empty());

    // The extension used last heads the list of types when loading too.
    const Dialogbediener letzte_endung_zuerst([](Dialog& dialog) {
        EXPECT_EQ(dialog.fenster()->windowTitle(), "Datei laden");
        EXPECT_EQ(dialog.eintraege("fileTypeCombo").first(2), QStringList({"(*.TXT)", "Morvek (*.mvk)"}));
        dialog.druecke("Abbruch");
    });
    zeige(t_laden_speichern::laden);
}

TEST_F(FileDialog, RefusesNamesThatMustNotBeWritten) {
    // Has to live until the end of the test, since the last step saves to the same name with the
    // lock still held.
    Dateisperre sperre;
    ASSERT_TRUE(zq_teste_und_sperre_datei_dauerhaft(sperre, testordner() / "FREMD.MVK"));
    // In turn a file locked by another user, a reserved name, and a name of 245 characters, which
    // .MVK lengthens to 249. A refusal has to give one message and leave the name empty.
    const std::pair<QString, const char*> faelle[] = {{"FREMD", "von einem Benutzer bearbeitet"},
                                                      {"neu_7", "ist reserviert"},
                                                      {QString(245, u'x'), "Zugriff auf Datei"}};
    for (const auto& [name, meldung] : faelle) {
        const auto bediener = waehle_datei(name);
        EXPECT_FALSE(zeige(t_laden_speichern::speichern));
        EXPECT_TRUE(daten.name.empty());
        EXPECT_THAT(testboxen().hole(), ElementsAre(HasSubstr(meldung)));
    }

    g.dateiname = testordner() / "FREMD.MVK";  // now the lock is this program's own
    const auto bediener = waehle_datei("FREMD");
    EXPECT_TRUE(zeige(t_laden_speichern::speichern));
}

}  // namespace
