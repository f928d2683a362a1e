// Start-up, shut-down, the menus, and several document windows.

#include <gmock/gmock.h>

#include <sys/stat.h>

#include <QMenuBar>
#include <QToolBar>
#include <filesystem>
#include <set>

#include "app/document_area.h"
#include "app/document_frame.h"
#include "app/document_ruler.h"
#include "app/main_window.h"
#include "app/operation.h"
#include "app/recent_files.h"
#include "app/start_up.h"
#include "base/locks.h"
#include "base/messages/commands.h"
#include "base/messages/document.h"
#include "document/config.h"
#include "document/modal_work.h"
#include "document/progress_dialog.h"
#include "edit/dispatcher.h"
#include "platform/file_system.h"
#include "platform/places.h"
#include "support/environment.h"
#include "support/program.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// A bare name is looked up in the test folder with the extension added. An existing klein.mvk wins
// with its lower-case spelling, while Brief, for which no file exists, gets .MVK. An absolute path
// that has an extension comes back unchanged.
TEST(StartUp, CommandLineNameIsCompleted) {
    testdatei("klein.mvk", "");
    EXPECT_EQ(vervollstaendige_dateinamen(Pfad("klein")), testordner() / "klein.mvk");
    EXPECT_EQ(vervollstaendige_dateinamen(Pfad("Brief")), testordner() / "Brief.MVK");
    EXPECT_EQ(vervollstaendige_dateinamen(Pfad("/ab/x.txt")), Pfad("/ab/x.txt"));

    // A name without a file is no reason to stop: after the message the program goes on with a
    // new, empty document, NEU_1.MVK.
    Programm programm(Pfad("fehlt"));
    EXPECT_THAT(testboxen().hole(), ElementsAre(txt(Meldung::dokument_existiert_nicht, testordner() / "fehlt.MVK")));
    EXPECT_EQ(g.dateiname.dateiname(), Pfad("NEU_1.MVK"));
}

TEST(StartUp, MissingTemporaryPathIsReplaced) {
    // The missing folder has to be in the settings file before Programm is constructed, because
    // start-up checks what it reads from there. Reading first keeps the other settings as they
    // were.
    lies_konfiguration();
    g_config.pfad_temp = testordner() / "weg";
    schreibe_konfiguration();
    Programm programm;
    EXPECT_THAT(testboxen().hole(), ElementsAre(txt(Meldung::temppfad_fehlt, testordner() / "weg")));
    EXPECT_EQ(g_config.pfad_temp, pfad_private());
}

// With the settings folder unwritable (a home that may only be read), the work files go to the system's temporary
// folder, and the message names that one rather than the folder that fails.
TEST(StartUp, TheMessageNamesTheTemporaryFolderReallyUsed) {
    // Nothing can be created below a regular file, whatever rights the user has. Taking away write
    // permission would not stop a test that runs as root.
    const Pfad heim = testdatei("heim", "");  // a file where the settings folder should be
    setenv("XDG_CONFIG_HOME", (heim / "config").c_str(), 1);
    Programm programm;
    ASSERT_THAT(testboxen().hole(),
                ElementsAre(AllOf(HasSubstr((heim / "config/morvek").text()), HasSubstr(pfad_system_temporaer().text()),
                                  Not(HasSubstr("Windows-Verzeichnis")))));
    EXPECT_EQ(g_config.pfad_temp, pfad_system_temporaer());
    EXPECT_TRUE(arbeitsdatei("$CLIP.MVK").text().starts_with(pfad_system_temporaer().text()));
}

// Settings that cannot be kept are no reason to end in the retry prompt: the program ends as always, and says so.
TEST(ShutDown, EndsCleanlyWhereTheSettingsCannotBeKept) {
    const Pfad cfg = pfad_private() / "MORVEK.CFG";
    // Four things that cannot be replaced by a plain settings file in the usual way: a folder, a
    // pipe, a link into a folder that does not exist, and a link to a device. Opening the pipe can
    // block for want of a partner, and reading the device never reaches an end, so these two also
    // show that neither start nor end hangs.
    const std::function<void()> ersatz[] = {
        [&] { ASSERT_TRUE(erzeuge_pfad(cfg)); },
        [&] { ASSERT_EQ(mkfifo(cfg.c_str(), 0600), 0); },
        [&] { std::filesystem::create_symlink("fehlt/MORVEK.CFG", cfg.utf8()); },
        [&] { std::filesystem::create_symlink("/dev/zero", cfg.utf8()); },
    };
    for (const auto& lege_an : ersatz) {
        // Clears the obstacle of the round before, since neither mkfifo nor create_symlink
        // replaces an existing name. A link is removed itself, not its target.
        std::filesystem::remove_all(cfg.utf8());
        lege_an();
        Pfad arbeitsordner;
        {
            Programm programm;
            // Asked for while the program runs, because the check that the folder is gone comes
            // after its end.
            arbeitsordner = arbeitsdatei("$CLIP.MVK").ordner();
            EXPECT_TRUE(programm.beende());
        }
        EXPECT_THAT(testboxen().hole(), ElementsAre(AllOf(HasSubstr(cfg.text()), EndsWith("nicht gesichert."))));
        EXPECT_FALSE(datei_existiert(arbeitsordner));
    }
}

TEST(ShutDown, StopsAtARefusalAndReopensTheDocumentsNextTime) {
    const Pfad eins = testdatei("EINS.TXT", "eins"), zwei = testdatei("ZWEI.TXT", "zwei");
    {
        Programm programm(eins);
        g_config.dokumente_wieder_oeffnen = true;
        programm.tippe("x");
        lade_dokument(zwei);
        // The documents are closed one after the other. The unchanged ZWEI.TXT goes without a
        // question, then EINS.TXT asks and the refusal stops the end. The list of open documents
        // still names both, as it was when the end began.
        testboxen().antworten = {t_fehlerantwort::abbruch};
        EXPECT_FALSE(programm.beende());
        EXPECT_THAT(g_config.offene_dokumente, ElementsAre(zwei, eins));
        EXPECT_EQ(g.dateiname, eins);

        // ZWEI.TXT was already closed when the refusal came, so it now heads the recent files and
        // can be fetched back from there.
        programm.menue("Datei/1");
        EXPECT_EQ(g.dateiname, zwei);
        testboxen().antworten = {t_fehlerantwort::nein};
        EXPECT_TRUE(programm.beende());
        // Documents that the next start reopens are not offered as recent files as well.
        EXPECT_THAT(g_config.pick_liste, IsEmpty());
    }
    Programm programm;
    EXPECT_EQ(g_number_of_files, 2);
    EXPECT_EQ(dokumenttext().substr(0, 4), "eins");
}

TEST(ShutDown, TheSessionEndAsksAsBeendenAndTheSystemsRequestAsksNothing) {
    const Pfad eins = testdatei("EINS.TXT", "eins"), zwei = testdatei("ZWEI.TXT", "zwei");
    const Pfad sperre = f_erzeuge_lock_fn(eins, t_lock_kind::dauerhaft);
    Programm programm(eins);
    g_config.dokumente_wieder_oeffnen = true;
    programm.tippe("x");
    lade_dokument(zwei);
    programm.tippe("y");
    // Drops the messages shown so far, so that the next check sees only those of the two calls
    // that follow.
    testboxen().hole();
    EXPECT_TRUE(programm.fenster().sitzung_endet(false));
    testboxen().antworten = {t_fehlerantwort::abbruch};
    EXPECT_FALSE(programm.fenster().sitzung_endet(true));
    // Covers both calls: a single question means that the call with false asked nothing, although
    // both documents are changed. Unlike Beenden above, the refusal leaves both open, as the front
    // one is asked about first.
    EXPECT_THAT(testboxen().hole(), ElementsAre(txt(Meldung::geaenderte_datei_speichern, zwei)));
    EXPECT_EQ(g_number_of_files, 2);

    bool geendet = false;
    programm.fenster().bei_ende = [&] { geendet = true; };
    // Both changes are dropped and the lock file goes, yet the list of open documents is kept for
    // the next start.
    programm.fenster().beende_ohne_fragen();
    programm.warte();
    EXPECT_TRUE(geendet);
    EXPECT_THAT(testboxen().hole(), IsEmpty());
    EXPECT_EQ(g_number_of_files, 0);
    EXPECT_EQ(dateiinhalt(eins), "eins");
    EXPECT_EQ(dateiinhalt(zwei), "zwei");
    EXPECT_FALSE(datei_existiert(sperre));
    EXPECT_THAT(g_config.offene_dokumente, ElementsAre(zwei, eins));
}

TEST(ShutDown, TheSystemsRequestWhileADialogWaitsEndsAtOnceAndLeavesNoLockFile) {
    const Pfad eins = testdatei("EINS.TXT", "eins");
    Programm programm(eins);
    programm.tippe("x");
    const Pfad ordner = arbeitsdatei("$CLIP.MVK").ordner();
    QDialog dialog(&programm.fenster());
    dialog.setModal(true);
    dialog.show();
    // With a dialog open inside a running operation the request cannot simply return to its
    // caller. It leaves by the exception, and by then the lock file and the work folder must be
    // gone.
    fuehre_vorgang_aus([&] { EXPECT_THROW(programm.fenster().beende_ohne_fragen(), FatalerFehler); });
    EXPECT_EQ(dateiinhalt(eins), "eins");
    EXPECT_FALSE(datei_existiert(f_erzeuge_lock_fn(eins, t_lock_kind::dauerhaft)));
    EXPECT_FALSE(datei_existiert(ordner));
}

TEST(RecentFiles, KeepTheLastEightAndDropWhatIsGone) {
    Programm programm;
    for (const char* name : {"1", "2", "3", "4", "5", "6", "7", "8", "A&B", "5", "NEU_2.MVK"})
        add_pick_liste(testordner() / name);
    // Eight names fill the list, and A&B pushes out 1, so 2 is last. The second 5 keeps its old
    // place and NEU_2.MVK is not entered; otherwise A&B would no longer be first.
    EXPECT_EQ(g_config.pick_liste.back(), testordner() / "2");
    // Qt takes a single & as the mark of a mnemonic, so one in a file name has to be doubled.
    EXPECT_TRUE(programm.menuepunkt("Datei/1")->text().endsWith("/A&&B"));
    programm.menue("Datei/1");
    EXPECT_THAT(testboxen().hole(), ElementsAre(txt(Meldung::dokument_existiert_nicht, testordner() / "A&B")));
    EXPECT_EQ(g_config.pick_liste.size(), 7U);
}

// Letters need to differ only within one menu, so each submenu starts with an empty set. The
// letters passed in count for the outermost level alone.
void pruefe_mnemonics(const QWidget& menue, std::set<QChar> vergeben = {}) {
    for (const QAction* punkt : menue.actions()) {
        if (const qsizetype stelle = punkt->text().indexOf('&'); stelle >= 0) {
            EXPECT_TRUE(vergeben.insert(punkt->text()[stelle + 1].toUpper()).second) << punkt->text().toStdString();
        }
        if (punkt->menu())
            pruefe_mnemonics(*punkt->menu());
    }
}

TEST(Menus, MnemonicsClashNeitherWithEachOtherNorWithCommands) {
    Programm programm;
    // Letters that commands already use together with Alt, such as Alt+J; a menu title with the
    // same mnemonic would compete for the key.
    pruefe_mnemonics(*programm.fenster().menuBar(), {'B', 'J', 'L', 'N', 'R', 'V', 'Y', 'Z'});
}

TEST(Menus, WithoutADocumentNoCommandReachesOne) {
    Programm programm;
    programm.taste("Ctrl+Q");
    EXPECT_EQ(programm.menuetitel(), QStringList({"Datei", "Extra", "Hilfe"}));
    // Keys, a direct command and the timer are all tried, since each reaches the command code by a
    // way of its own.
    programm.taste("Ctrl+S Ctrl+Q Ctrl+F F4 F8 F9 Alt+N Alt+Y Ctrl+F6 Alt+F1");
    ex(t_kommando::links);
    programm.fenster().EvTimer();
    EXPECT_THAT(testboxen().hole(), IsEmpty());

    programm.taste("Ctrl+N");
    programm.tippe("wieder da");
    EXPECT_EQ(programm.menuetitel().size(), 10);
    EXPECT_EQ(dokumenttext(), "wieder da\n");
}

TEST(Windows, SixTiledDocumentsEachShowTheirOwnText) {
    Programm programm;
    for (int i = 1; i <= 6; ++i) {
        programm.tippe(QString("Dokument %1").arg(i));
        programm.taste("Ctrl+N");
    }
    EXPECT_EQ(testboxen().hole().size(), 1U);
    // Taken before tiling as the measure: the zoom follows the window's width, so each tile must
    // come out below half of it.
    const int zoom = g.ansicht.zoom;
    programm.menue("Fenster/Nebeneinander");
    for (int i = 1; i <= 6; ++i) {
        programm.menue(QString("Fenster/%1").arg(i));
        EXPECT_EQ(dokumenttext(), "Dokument " + str1(i) + "\n");
        EXPECT_LT(g.ansicht.zoom, zoom / 2);
        EXPECT_TRUE(programm.zeigt_den_text());
    }
}

TEST(Windows, PageWidthZoomStopsAtFourHundred) {
    Programm programm;
    programm.fenster().resize(3800, 600);
    programm.warte();
    EXPECT_EQ(programm.anzeige("Zoom"), "400%");
}

TEST(Windows, HeaderWindowLocksItsParentUntilItCloses) {
    Programm programm;
    programm.tippe("Text");
    // Kept now, because rahmen() gives the header's frame once that window is open.
    TDokumentrahmen& haupt = programm.rahmen();
    programm.menue("Dokument/Kopftext");
    programm.tippe("Kopf");
    EXPECT_TRUE(programm.rahmen().isMaximized());
    EXPECT_FALSE(programm.menuepunkt("Dokument/Fußnote erzeugen")->isEnabled());
    // Changing windows has no effect here: the header remains the current document.
    programm.taste("Ctrl+F6");
    EXPECT_EQ(dokumenttext(), "Kopf\n");

    programm.taste("Ctrl+Q");
    programm.tippe("!");
    EXPECT_EQ(dokumenttext(), "Text!\n");
    EXPECT_TRUE(haupt.isMaximized());
    EXPECT_TRUE(aktueller_bereich().text(t_dokumentenart::kopftext_gerade));
    EXPECT_TRUE(programm.zeigt_den_text());
}

TEST(Windows, FullScreenHidesBarsAlsoForNewDocuments) {
    Programm programm;
    const auto sichtbare_leisten = [&] {
        return std::ranges::count_if(programm.fenster().findChildren<QToolBar*>(), &QWidget::isVisible);
    };
    programm.menue("Extra/Ganzer Bildschirm");
    programm.taste("Ctrl+N");
    EXPECT_EQ(sichtbare_leisten(), 0);
    EXPECT_FALSE(programm.rahmen().lineal().isVisible());
    EXPECT_TRUE(programm.menuepunkt("Extra/Ganzer Bildschirm")->isChecked());
    programm.menue("Extra/Ganzer Bildschirm");
    EXPECT_EQ(sichtbare_leisten(), 2);
    EXPECT_TRUE(programm.rahmen().lineal().isVisible());
}

TEST(ProgressDialog, CancelNeedsConfirmationAndKeepsTheFrameLockedToTheEnd) {
    const Testdokument erstes;
    TAbbruchDialog_ZQ dialog("Drucke @ ...", "/texte/BRIEF.MVK");
    EXPECT_EQ(dialog.text(), "Drucke BRIEF.MVK ...");
    { const TAbbruchDialog_ZQ innerer; }
    // The inner dialog has already ended, but drawing stays off as long as the outer one runs.
    EXPECT_FALSE(g.darf_zeichnen);

    // The first cancel is taken back with nein and work goes on; the second is confirmed. Even
    // then the lock holds until CmRegularEnd, as the work has yet to wind up.
    testboxen().antworten = {t_fehlerantwort::nein, t_fehlerantwort::ja};
    dialog.CmCancel();
    EXPECT_TRUE(dialog.Weiter());
    dialog.CmCancel();
    EXPECT_FALSE(dialog.Weiter());
    EXPECT_TRUE(RahmenSperre::aktiv());

    // Makes another document current before the end. Drawing must be allowed again in the document
    // where the dialog began, so that one is looked up by its slot and not through g.
    const Testdokument zweites;
    dialog.CmRegularEnd();
    EXPECT_FALSE(RahmenSperre::aktiv());
    EXPECT_TRUE(dokument_im_slot(erstes.slot).darf_zeichnen);
}

}  // namespace
