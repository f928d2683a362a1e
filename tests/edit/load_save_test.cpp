#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QTest>
#include <QTreeWidget>
#include <csignal>
#include <filesystem>
#include <fstream>

#include "base/character_classes.h"
#include "base/guards.h"
#include "base/messages/dialogs.h"
#include "base/messages/document_manager.h"
#include "base/messages/editing.h"
#include "base/messages/files.h"
#include "dialogs/password.h"
#include "document/config.h"
#include "edit/close_document.h"
#include "edit/commands/document_manager.h"
#include "edit/commands/load.h"
#include "edit/commands/save.h"
#include "edit/commands/tools.h"
#include "edit/dispatcher.h"
#include "files/writer.h"
#include "layout/new_document.h"
#include "platform/file_system.h"
#include "platform/raw_file.h"
#include "support/dialog_operator.h"
#include "support/environment.h"
#include "support/native_files.h"
#include "support/other_users.h"
#include "support/test_document.h"
#include "support/test_pages.h"

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr t_block_datei c_dokument = t_block_datei::dokument;

Dialogbediener tippe_kennwort(const QString& kennwort, const QString& knopf = "OK") {
    return Dialogbediener([=](Dialog& dialog) {
        dialog.tippe("Kennwort:", kennwort);
        dialog.druecke(knopf);
    });
}

class LoadAndSave : public testing::Test {
protected:
    void SetUp() override {
        g_config.dateimasken.fill(testordner() / "*.MVK");
        g_config.dokumentinfo_erfragen = g_config.autosave_nachfragen = false;
    }

    void TearDown() override {
        schliesse_alle();
        g_config = {};
    }

    static void schliesse_alle() {
        while (g_number_of_files > 0) {
            setze_g(slot_belegt(g_cur_file) ? g_cur_file : Give_next_file_index());
            gib_dokument_frei();
        }
    }

    static bool lade(const Pfad& datei) { return ex_laden(datei, c_dokument, t_show::nur_formatieren, true); }
    static void aendere() { insert_string_behind_p_pos_in_para(absatz(1), 0, "neu"); }

    const Pfad brief = testdatei("BRIEF.MVK", musterdatei());
};

TEST_F(LoadAndSave, RefusalsLeaveNoDocumentAndNoLock) {
    Dateisperre anderer_benutzer;
    const Pfad belegt = testdatei("BELEGT.MVK", musterdatei());
    ASSERT_TRUE(zq_teste_und_sperre_datei_dauerhaft(anderer_benutzer, belegt));
    ASSERT_TRUE(lade(brief));
    const std::pair<Pfad, const char*> faelle[] = {
        {brief, "bereits geladen"},
        {belegt, "von einem Benutzer bearbeitet"},
        {testdatei("LEER.MVK", ""), "e 0 und kann"},
        {testdatei("KURZ.MVK", musterdatei().substr(0, 1500)), "nicht kompatibel"},
        {testordner() / "FEHLT.MVK", "Zugriff auf"},
    };
    for (const auto& [datei, text] : faelle) {
        EXPECT_FALSE(lade(datei));
        EXPECT_THAT(testboxen().hole(), ElementsAre(HasSubstr(text)));
        EXPECT_EQ(zq_teste_datei_dauerhaft(datei), datei != brief && datei != belegt);
    }
    EXPECT_EQ(g_number_of_files, 1);
}

// The first user works with umask 077, so that his lock files are his alone.
TEST_F(LoadAndSave, AnotherUsersLockFileThatWeMayNotOpenRefusesDocumentAndAddresses) {
    if (!kann_als_andere_benutzer_handeln())
        GTEST_SKIP() << "only root can act as other users";
    const Pfad buero = geteilter_ordner("buero", 0, 02770);
    const Pfad geteilt = buero / "BRIEF.MVK";
    fs::copy_file(brief.utf8(), geteilt.utf8());
    for (const Pfad& datei : {geteilt, buero / "###BRIEF.MV$", buero / "##KUNDEN.DA$"}) {
        std::ofstream{datei.utf8(), std::ios::app};
        ASSERT_EQ(::chown(datei.c_str(), c_nutzer1, c_buero), 0);
        ::chmod(datei.c_str(), datei == geteilt ? 0660 : 0600);
    }
    g_config.pfad_datenbank = buero;
    const AlsBenutzer zweiter(c_nutzer2, 0077);
    EXPECT_FALSE(lade(geteilt));
    EXPECT_EQ(g_number_of_files, 0);
    Ex_adressverwaltung();
    EXPECT_THAT(testboxen().hole(), ElementsAre(txt(Meldung::datei_in_bearbeitung, geteilt),
                                                txt(Meldung::adressdaten_in_bearbeitung, buero)));
}

TEST_F(LoadAndSave, TextFileKeepsItsFormatAndGetsABackup) {
    const Pfad datei = testdatei("NOTIZ.TXT", "Gr\x81\xE1"
                                              "e\r\n");
    ASSERT_TRUE(lade(datei));
    EXPECT_THAT(testboxen().hole(), ElementsAre(txt(Meldung::bleibt_dos_text, datei)));
    EXPECT_EQ(dokumenttext(), "Grüße\n");
    EXPECT_EQ(normal_layout()->zeichen.font, c_courier);

    EXPECT_EQ(ex_sichern(), t_sicherung::gescheitert);  // unchanged, and the answer is no
    aendere();
    EXPECT_EQ(ex_sichern(), t_sicherung::gesichert);
    EXPECT_FALSE(g.geaendert);
    EXPECT_THAT(dateiinhalt(datei), testing::StartsWith("neuGr\x81\xE1"
                                                        "e\r\n"));
    EXPECT_EQ(dateiinhalt(testordner() / "NOTIZ.BAK"), "Gr\x81\xE1"
                                                       "e\r\n");
}

// One line end stays one, an empty last line stays, and a missing line end may be added.
TEST_F(LoadAndSave, TextFileKeepsItsEnd) {
    using enum t_dateiformate;
    struct Fall {
        std::string datei;
        std::string gespeichert;
        std::optional<t_dateiformate> gespeichert_als = {};
    };
    const Fall faelle[] = {
        {"Zeile 1\r\nZeile 2\r\n", "neuZeile 1\r\nZeile 2\r\n"},
        {"Zeile 1\r\n\r\n", "neuZeile 1\r\n\r\n"},
        {"Zeile 1\r\nZeile 2", "neuZeile 1\r\nZeile 2\r\n"},
        {"Zeile 1\r\nx", "neuZeile 1\r\nx\r\n"},
        {"\r\n", "neu\r\n"},
        {"Gr\xFC\xDF"
         "e\r\n",
         "neuGr\xFC\xDF"
         "e\r\n"},
        {"Zeile 1\r\nZeile 2\r\n", "neuZeile 1\r\nZeile 2\r\n", dos_text_mit_umbruch},
        {"Zeile 1\r\n\r\n", "neuZeile 1\r\n\r\n", win_text_mit_umbruch},
    };
    for (const auto& [inhalt, gespeichert, format] : faelle) {
        SCOPED_TRACE(testing::PrintToString(inhalt));
        const Pfad datei = testdatei("ZEILEN.TXT", inhalt);
        ASSERT_TRUE(lade(datei));
        testboxen().hole();
        if (format) {
            g.dateiformat = *format;
            g.zeilenbreite = 40;
        }
        aendere();
        EXPECT_EQ(ex_sichern(), t_sicherung::gesichert);
        EXPECT_EQ(dateiinhalt(datei), gespeichert);
        schliesse_alle();
    }
}

// The DOS code page's box characters share their Windows codes with „ and ‘, which a DOS text writes as " and '.
TEST_F(LoadAndSave, ADosTextKeepsEveryByteAndTypedQuotesBecomeStraight) {
    using enum t_dateiformate;
    std::string alle_zeichen;
    for (int code = 0x20; code <= 0xFF; ++code)
        alle_zeichen += static_cast<char>(code);
    const std::string kasten = "\xDA\xC4\xC4\xBF Gr\x81\xE1"
                               "e\r\n\xB3\x8E\x99\xB3 Ma\xE1\r\n\xC8\xCD\xCD\xBC Ende\r\n";
    for (const std::string& inhalt : {kasten, alle_zeichen + "\r\n"}) {
        SCOPED_TRACE(testing::PrintToString(inhalt));
        const Pfad datei = testdatei("DOSBOX.TXT", inhalt);
        ASSERT_TRUE(ex_laden(datei, c_dokument, t_show::nur_formatieren, true, dos_text));
        testboxen().hole();
        aendere();
        EXPECT_EQ(ex_sichern(), t_sicherung::gesichert);
        EXPECT_EQ(dateiinhalt(datei), "neu" + inhalt);
        schliesse_alle();
    }

    const Pfad datei = testdatei("NOTIZ.TXT", "Gr\x81\xE1"
                                              "e\r\n");
    ASSERT_TRUE(lade(datei));
    testboxen().hole();
    insert_string_behind_p_pos_in_para(absatz(1), 0, "„a‘"_t);
    EXPECT_EQ(ex_sichern(), t_sicherung::gesichert);
    EXPECT_EQ(dateiinhalt(datei), "\"a'Gr\x81\xE1"
                                  "e\r\n");
}

// A file of no bytes cannot be opened, so a text without any line is one empty line.
TEST_F(LoadAndSave, AnEmptiedTextFileIsWrittenAsOneLineEndAndOpensAgain) {
    using enum t_dateiformate;
    for (const t_dateiformate format : {dos_text, dos_text_mit_umbruch, win_text, win_text_mit_umbruch}) {
        SCOPED_TRACE(static_cast<int>(format));
        const Pfad datei = testdatei("LEER.TXT", "\032");
        ASSERT_TRUE(lade(datei));
        ASSERT_EQ(g.absatzanzahl, 1);
        g.dateiformat = format;
        g.zeilenbreite = 40;
        g.geaendert = true;
        EXPECT_EQ(ex_sichern(), t_sicherung::gesichert);
        EXPECT_EQ(dateiinhalt(datei), "\r\n");
        schliesse_alle();
        testboxen().hole();
        EXPECT_TRUE(lade(datei));
        EXPECT_THAT(testboxen().hole(), ElementsAre(Not(HasSubstr("e 0 und kann"))));
        schliesse_alle();
    }
}

// Pagination writes the break that opens a page or column into its first paragraph, and so also into the empty one
// that closes a document. Plain text cannot carry such a break, and the closing paragraph stays no line of its own,
// also once the cursor has been there.
TEST_F(LoadAndSave, APageBeginningAtTheClosingParagraphAddsNoLineToATextFile) {
    using enum t_dateiformate;
    struct Fall {
        int zeilen;
        t_dateiformate format = dos_text;
        bool ans_ende = false;
        int spalten = 1;
    };
    for (const auto [zeilen, format, ans_ende, spalten] : {Fall{60},
                                                           {61},
                                                           {61, dos_text, true},
                                                           {62},
                                                           {122, dos_text, true},
                                                           {61, dos_text_mit_umbruch},
                                                           {61, win_text},
                                                           {61, dos_text, true, 2}}) {
        SCOPED_TRACE(testing::Message() << zeilen << (ans_ende ? " Ctrl+End" : "") << " " << spalten);
        std::string inhalt;
        for (int zeile = 1; zeile <= zeilen; ++zeile)
            inhalt += "Zeile " + std::to_string(zeile) + "\r\n";
        const Pfad datei = testdatei("ZEILEN.TXT", inhalt);
        ASSERT_TRUE(lade(datei));
        testboxen().hole();
        g.dateiformat = format;
        g.zeilenbreite = 40;
        g.text_layout.bereich.s_spalten.anzahl = spalten;
        aendere();
        const std::vector<std::string> seiten = seitenanfaenge();
        ASSERT_EQ(seiten.size(), static_cast<std::size_t>(1 + zeilen / (61 * spalten)));
        const char anfang = g.letzter_absatz->zeichen(1);  // of the closing paragraph
        ASSERT_EQ(anfang, zeilen % 61   ? c_eo_para
                          : spalten > 1 ? Steuerzeichen::system_spaltenumbruch
                                        : Steuerzeichen::system_seitenumbruch);
        if (ans_ende)
            ex(t_kommando::textende);
        EXPECT_EQ(ex_sichern(), t_sicherung::gesichert);
        EXPECT_EQ(dateiinhalt(datei), "neu" + inhalt);
        schliesse_alle();
    }
}

// A document keeps such a break when it is stored, and opens again with no closing paragraph added behind it.
TEST_F(LoadAndSave, APageBeginningAtTheClosingParagraphAddsNoParagraphToAStoredDocument) {
    std::string inhalt;
    for (int zeile = 1; zeile <= 61; ++zeile)
        inhalt += "Zeile " + std::to_string(zeile) + "\r\n";
    ASSERT_TRUE(lade(testdatei("ZEILEN.TXT", inhalt)));
    ASSERT_EQ(seitenanfaenge().back(), "");
    const int absaetze = g.absatzanzahl;
    const Pfad dokument = testordner() / "ZEILEN.MVK";
    ASSERT_TRUE(speichere_in({dokument}, c_dokument, t_show::nur_formatieren, false));
    schliesse_alle();
    testboxen().hole();

    ASSERT_TRUE(lade(dokument));
    EXPECT_EQ(g.absatzanzahl, absaetze);
}

TEST_F(LoadAndSave, WriteErrorLeavesTheOldFileWhole) {
    ASSERT_TRUE(lade(brief));
    aendere();
    g_config.backup = false;
    {
        rlimit vorher{};
        getrlimit(RLIMIT_FSIZE, &vorher);
        const rlimit knapp{1000, vorher.rlim_max};
        const auto behandlung = std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &knapp);
        const AmEnde zurueck([&] {
            setrlimit(RLIMIT_FSIZE, &vorher);
            std::signal(SIGXFSZ, behandlung);
        });
        EXPECT_THROW(ex_sichern(), FatalerFehler);  // "Nein" at the retry prompt
    }
    EXPECT_TRUE(dateiinhalt(brief) == musterdatei());
}

// Where only the backup's name is too long, the save is refused with the reason, by hand and by autosave alike: the
// document stays changed, its file as it was, and nothing is left beside it.
TEST_F(LoadAndSave, ASaveThatCannotSucceedIsRefusedAndTheDocumentStaysChanged) {
    const Pfad datei = testdatei(std::string(252, 'a') + ".t", "Alter Stand\r\n");
    ASSERT_TRUE(lade(datei));
    testboxen().hole();
    aendere();
    g_config.backup = true;
    const auto abgelehnt = testing::AllOf(HasSubstr("File name too long"), testing::EndsWith("nicht gespeichert."));
    EXPECT_EQ(ex_sichern(), t_sicherung::gescheitert);
    EXPECT_THAT(testboxen().hole(), ElementsAre(abgelehnt));
    EXPECT_TRUE(g.geaendert);

    g_config.autosave_minuten = 1;
    stelle_uhr({1997, 3, 5, 10, 0});
    aendere();
    stelle_uhr({1997, 3, 5, 11, 0});
    ex_autosave();
    EXPECT_THAT(testboxen().hole(), ElementsAre(abgelehnt));
    EXPECT_TRUE(g.geaendert);
    EXPECT_EQ(dateiinhalt(datei), "Alter Stand\r\n");
    EXPECT_EQ(liste_ordner(testordner()).size(), 2U);  // the file and the document of the fixture
}

// A "NEU_" name is reserved for new documents, but a file that somebody named so is still theirs: it is saved in place,
// and saving it under another name leaves it and its backup alone.
TEST_F(LoadAndSave, ALoadedFileWithANewDocumentsNameIsNeverRemoved) {
    for (const auto& [name, neuer_name] :
         {std::pair{"Berichte/Neu_Angebot.mvk", "ANGEBOT2"}, {"NEU_1.MVK", "BRIEF2"}}) {
        SCOPED_TRACE(name);
        const Pfad datei = testdatei(name, musterdatei());
        const Pfad backup = testdatei(backup_name(datei).utf8(), "alte Sicherung");
        ASSERT_TRUE(lade(datei));
        aendere();
        {
            const auto ziel = waehle_datei(neuer_name);
            ASSERT_EQ(ex_sichern_unter(c_dokument), t_sicherung::gesichert);
        }
        EXPECT_EQ(g.dateiname, datei.ordner() / (std::string(neuer_name) + ".MVK"));
        EXPECT_FALSE(zq_teste_datei_dauerhaft(g.dateiname));
        EXPECT_TRUE(zq_teste_datei_dauerhaft(datei));
        EXPECT_TRUE(dateiinhalt(datei) == musterdatei());
        EXPECT_EQ(dateiinhalt(backup), "alte Sicherung");

        schliesse_alle();
        ASSERT_TRUE(lade(datei));
        aendere();
        EXPECT_EQ(ex_sichern(), t_sicherung::gesichert);
        EXPECT_THAT(dateiinhalt(datei), HasSubstr("neuGr"));
        EXPECT_TRUE(dateiinhalt(backup) == musterdatei());
        schliesse_alle();
        EXPECT_THAT(testboxen().hole(), IsEmpty());
    }
}

// A new document is never written under the name it was given, so a file that appears under that name is somebody's and
// stays when the document gets its own name. A file that already had a new document's name makes it take the next.
TEST_F(LoadAndSave, SaveAsOfANewDocumentMovesTheLockAndLeavesEveryFile) {
    g_config.pfad_texte = testordner();
    const Pfad fremd = testdatei("NEU_1.MVK", "fremd");
    ASSERT_TRUE(ex_neue_datei(t_show::nur_formatieren));
    const Pfad neuer_name = g.dateiname;
    EXPECT_EQ(neuer_name, testordner() / "NEU_2.MVK");
    testdatei(neuer_name.utf8(), "von anderswo");
    testdatei(backup_name(neuer_name).utf8(), "von anderswo");
    aendere();
    {
        const auto ziel = waehle_datei("ZIEL");
        ASSERT_EQ(ex_sichern(), t_sicherung::gesichert);
    }
    EXPECT_EQ(g.dateiname, testordner() / "ZIEL.MVK");
    EXPECT_FALSE(zq_teste_datei_dauerhaft(g.dateiname));
    EXPECT_EQ(dateiinhalt(neuer_name), "von anderswo");
    EXPECT_EQ(dateiinhalt(backup_name(neuer_name)), "von anderswo");
    EXPECT_EQ(dateiinhalt(fremd), "fremd");
    EXPECT_THAT(testboxen().hole(), IsEmpty());
}

// Only an empty new document closes without a question; a loaded file of one paragraph has the user's changes.
TEST_F(LoadAndSave, ClosingAsksAboutAChangedFileOfOneParagraphWhateverItsName) {
    // An empty DOS text file; a line end would be a line of its own.
    ASSERT_TRUE(lade(testdatei("Neu_Notiz.txt", "\032")));
    ASSERT_EQ(g.absatzanzahl, 1);
    testboxen().hole();
    aendere();
    testboxen().antworten = {t_fehlerantwort::abbruch};
    EXPECT_FALSE(ex_datei_schliessen(t_show::bildschirm));
    EXPECT_THAT(testboxen().hole(), ElementsAre(HasSubstr("wurde ge")));
    EXPECT_EQ(g_number_of_files, 1);
}

// A file named like its own backup is not backed up beside itself under the backup's spelling.
TEST_F(LoadAndSave, ABakFileGetsNoBackupOfItsOwn) {
    const Pfad datei = testdatei("notiz.bak", musterdatei());
    ASSERT_TRUE(lade(datei));
    aendere();
    EXPECT_EQ(ex_sichern(), t_sicherung::gesichert);
    EXPECT_THAT(dateiinhalt(datei), HasSubstr("neuGr"));
    EXPECT_FALSE(datei_existiert(testordner() / "notiz.BAK"));
}

// Loading clears away what a killed save of that file left, where the link leads and beside the backup, which is kept
// beside the link; but nothing that is still held, belongs to another file or merely looks alike.
TEST_F(LoadAndSave, LoadingClearsTheUnheldLeftoversOfAKilledSave) {
    const Pfad datei = testdatei("Berichte/BRIEF.MVK", musterdatei());
    const Pfad verweis = testordner() / "verweis.mvk";
    std::filesystem::create_symlink(datei.utf8(), verweis.utf8());
    const Pfad reste[] = {temporaerer_nachbar(datei), temporaerer_nachbar(testordner() / "verweis.BAK")};
    const Pfad bleiben[] = {datei.ordner() / ".morvek-BRIEF.MVK~0000geh4lten0",
                            temporaerer_nachbar(datei.ordner() / "BRIEFE.MVK"),
                            datei.ordner() / ".morvek-BRIEF.MVK~kopie", testordner() / ".morvek-verweis.BAK~kopie"};
    for (const Pfad& rest : {reste[0], reste[1], bleiben[0], bleiben[1], bleiben[2], bleiben[3]})
        testdatei(rest.utf8(), "liegengeblieben");
    Rohdatei schreiber;  // a save that is still going on
    ASSERT_EQ(schreiber.oeffne(bleiben[0], Zugriff::halten), 0);
    ASSERT_TRUE(schreiber.sperre_gewiss());

    ASSERT_TRUE(lade(verweis));
    for (const Pfad& rest : reste)
        EXPECT_FALSE(datei_existiert(rest)) << rest.utf8();
    for (const Pfad& rest : bleiben)
        EXPECT_TRUE(datei_existiert(rest)) << rest.utf8();
}

// Two files share one backup name, and another program that backs up the other one makes its sibling before it can
// lock it; only under the backup's lock is an unlocked sibling surely a leftover. Loading never waits for that lock.
TEST_F(LoadAndSave, LoadingLeavesTheBackupsSiblingsWhileAnotherProgramHoldsItsLock) {
    const Pfad datei = testdatei("notiz.txt", "Notiz\r\n");
    const Pfad neu = temporaerer_nachbar(testordner() / "notiz.BAK");
    testdatei(neu.utf8(), "eben angelegt");
    Rohdatei andere_sicherung;  // of notiz.mvk
    ASSERT_EQ(andere_sicherung.oeffne(f_erzeuge_lock_fn(backup_name(datei).absolut(), t_lock_kind::temporaer),
                                      Zugriff::sperre),
              0);
    ASSERT_TRUE(andere_sicherung.sperre());

    ASSERT_TRUE(lade(datei));
    EXPECT_TRUE(datei_existiert(neu));
    schliesse_alle();

    andere_sicherung.schliesse();
    ASSERT_TRUE(lade(datei));
    EXPECT_FALSE(datei_existiert(neu));
}

TEST_F(LoadAndSave, TextBlockLeavesTheDocumentAsItIs) {
    ASSERT_TRUE(lade(brief));
    markiere(1, 2, 1, 4);
    {
        const auto datei = waehle_datei("BAUSTEIN");
        ASSERT_EQ(ex_sichern_unter(t_block_datei::block), t_sicherung::gesichert);
    }
    EXPECT_EQ(g.dateiname, brief);
    EXPECT_FALSE(g.geaendert);

    const Pfad baustein = testordner() / "BAUSTEIN.MVK";
    EXPECT_FALSE(ex_laden(baustein, t_block_datei::block, t_show::nur_formatieren, false));
    g.block = {};
    ASSERT_TRUE(ex_laden(baustein, t_block_datei::block, t_show::nur_formatieren, false));
    EXPECT_EQ(absatz(1)->text(), "Grürüße\r"_t);
}

TEST_F(LoadAndSave, PasswordIsConfirmedAskedAndProtectsTheBackup) {
    ASSERT_TRUE(lade(brief));
    {
        const Dialogbediener eingaben[] = {tippe_kennwort("a"), tippe_kennwort("b"), tippe_kennwort("geheim"),
                                           tippe_kennwort("geheim")};
        Passworteingabe();
    }
    testboxen().antworten = {t_fehlerantwort::ja};
    ASSERT_EQ(ex_sichern(), t_sicherung::gesichert);
    EXPECT_THAT(testboxen().hole(), ElementsAre(txt(Meldung::kennwort_nicht_bestaetigt), HasSubstr("BRIEF.BAK")));
    EXPECT_THAT(dateiinhalt(testordner() / "BRIEF.BAK"), Not(HasSubstr("Ende")));
    schliesse_alle();
    {
        const Dialogbediener eingaben[] = {tippe_kennwort("falsch"), tippe_kennwort("", "Abbruch")};
        EXPECT_FALSE(lade(brief));
    }
    EXPECT_THAT(testboxen().hole(), ElementsAre(txt(Meldung::kennwort_falsch)));
    const auto eingabe = tippe_kennwort("geheim");
    ASSERT_TRUE(lade(brief));
    EXPECT_EQ(absatz(6)->text(), "Ende\r");
}

TEST_F(LoadAndSave, AutosaveSavesMainDocumentsWhenTheirIntervalIsOver) {
    const auto takt_um = [](int stunde, int minute) {
        stelle_uhr({1997, 3, 5, stunde, minute});
        ex_autosave();
    };
    g_config.autosave_minuten = 5;
    stelle_uhr({1997, 3, 5, 10, 58});
    const Pfad kopftext = testdatei("KOPF.MVK", musterdatei());
    ASSERT_TRUE(lade(kopftext));
    g.dokumentenart = t_dokumentenart::kopftext_gerade;
    aendere();
    ASSERT_TRUE(lade(brief));
    aendere();
    const Testdokument aktuelles;

    takt_um(11, 2);
    g_config.autosave_nachfragen = true;
    takt_um(11, 3);  // the answer is no
    takt_um(11, 7);
    EXPECT_THAT(testboxen().hole(), ElementsAre(txt(Meldung::zeit_zum_speichern, brief)));
    EXPECT_TRUE(dateiinhalt(brief) == musterdatei());

    g_config.autosave_nachfragen = false;
    takt_um(11, 8);
    EXPECT_THAT(dateiinhalt(brief), HasSubstr("neuGr"));
    EXPECT_TRUE(dateiinhalt(kopftext) == musterdatei());
    EXPECT_EQ(g_cur_file, aktuelles.slot);
}

// The question must not come in mid-word, where the next blank would answer it.
TEST_F(LoadAndSave, AutosaveWaitsUntilTheKeyboardRests) {
    i64 uhr = 100000;
    ersetze_stoppuhr([&] { return uhr; });
    g_config.autosave_minuten = 1;
    g_config.autosave_nachfragen = true;
    ASSERT_TRUE(lade(brief));
    stelle_uhr({1997, 3, 5, 10, 0});
    aendere();
    stelle_uhr({1997, 3, 5, 10, 5});
    QWidget fenster;
    QTest::keyClick(&fenster, Qt::Key_A);
    uhr += c_tastenruhe_ms - 1;
    ex_autosave();
    EXPECT_THAT(testboxen().hole(), IsEmpty());
    uhr += 1;
    ex_autosave();
    EXPECT_THAT(testboxen().hole(), ElementsAre(txt(Meldung::zeit_zum_speichern, brief)));

    // Withdrawn by the user's typing, the question comes again at the next rest, and the pass ends there: a
    // second question now would take the same keys.
    const Pfad zweiter = testdatei("ZWEI.MVK", musterdatei());
    ASSERT_TRUE(lade(zweiter));
    stelle_uhr({1997, 3, 5, 10, 6});
    aendere();
    stelle_uhr({1997, 3, 5, 10, 9});
    testboxen().ungebetene_zurueckziehen = 1;
    ex_autosave();
    EXPECT_THAT(testboxen().hole(), ElementsAre(txt(Meldung::zeit_zum_speichern, brief)));
    ex_autosave();
    EXPECT_THAT(testboxen().hole(),
                ElementsAre(txt(Meldung::zeit_zum_speichern, brief), txt(Meldung::zeit_zum_speichern, zweiter)));
}

TEST_F(LoadAndSave, AutosaveAsksForTheNameOfAnImportedDocument) {
    const std::string quelle(Satz(128).wort(0, 0xBE31).wort(4, 0xAB00).lang(14, 128));
    const Pfad datei = testdatei("WORD.TXT", quelle);
    ASSERT_TRUE(lade(datei));
    chain_para2_behind_para1(absatz(1), liefere_normal_para());
    stelle_uhr({1997, 3, 5, 10, 0});
    aendere();
    stelle_uhr({1997, 3, 5, 11, 0});
    const Dialogbediener vorschlag([](Dialog& dialog) {
        EXPECT_EQ(dialog.text("fileNameEdit"), "WORD.MVK");
        dialog.druecke("Abbruch");
    });
    ex_autosave();
    EXPECT_EQ(dateiinhalt(datei), quelle);
}

TEST_F(LoadAndSave, ManagerChangesFiltersAndLoads) {
    testdatei("ZWEITER.MVK", musterdatei());
    const Dialogbediener manager([](Dialog& dialog) {
        auto* liste = dialog.fenster()->findChild<QTreeWidget*>();
        dialog.druecke("Laden");  // the folder is selected
        const auto setze_titel = [&](const QString& knopf, const QString& titel) {
            const Dialogbediener info([&](Dialog& felder) {
                felder.tippe("Titel:", titel);
                felder.druecke("OK");
            });
            dialog.druecke(knopf);
        };
        liste->setCurrentItem(liste->topLevelItem(2));
        setze_titel("Ändern", "Mahnung für Bär");
        setze_titel("Suchen", "BÄR");
        EXPECT_EQ(liste->topLevelItem(1)->text(2), "Mahnung für Bär");
        liste->setCurrentItem(liste->topLevelItem(1));
        dialog.druecke("Laden");
    });
    Dateimanager();
    EXPECT_THAT(testboxen().hole(), ElementsAre(txt(Meldung::kein_dateiname_ausgewaehlt)));
    EXPECT_EQ(g.dateiname, testordner() / "ZWEITER.MVK");
}

}  // namespace
