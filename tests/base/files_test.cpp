#include "base/files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QProcess>
#include <array>
#include <cerrno>
#include <filesystem>

#include "base/file_kinds.h"
#include "base/guards.h"
#include "base/locks.h"
#include "base/retry.h"
#include "platform/raw_file.h"
#include "support/environment.h"
#include "support/other_users.h"

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

TEST(Files, SafeWritingKeepsLinkAndModeAndMakesTheBackup) {
    const Pfad datei = testdatei(std::string(200, 'o') + "/Brief.mvk", "alt");
    fs::permissions(datei.utf8(), fs::perms(0640));
    fs::create_symlink(datei.utf8(), "link.mvk");
    EXPECT_TRUE(schreibe_datei_sicher(Pfad("link.mvk"), als_bytes("neu"), Sicherung::mit_backup));
    EXPECT_TRUE(fs::is_symlink("link.mvk"));
    EXPECT_EQ(dateiinhalt(datei), "neu");
    EXPECT_EQ(dateiinhalt(Pfad("link.BAK")), "alt");
    EXPECT_EQ(fs::status(datei.utf8()).permissions(), fs::perms(0640));
    EXPECT_EQ(liste_ordner(datei.ordner()).size(), 1U);
    EXPECT_EQ(Files_to_open(), 100);
}

// Fixed names match without regard to case, so "a.bak" is as much a backup as "a.BAK".
TEST(Files, ABackupIsNeverItsOwnBackup) {
    std::size_t dateien = 0;
    for (const char* name : {"a.BAK", "notiz.bak", "x.Bak"}) {
        const Pfad datei = testdatei(name, "alt");
        EXPECT_TRUE(schreibe_datei_sicher(datei, als_bytes("neu"), Sicherung::mit_backup));
        EXPECT_EQ(dateiinhalt(datei), "neu");
        EXPECT_EQ(liste_ordner(testordner()).size(), ++dateien) << name;
    }
}

TEST(Files, APartialWriteAsksAgainAndLeavesOldFileAndBackup) {
    const Pfad datei = testdatei("a.mvk", "alt");
    testdatei("a.BAK", "uralt");
    testboxen().antworten = {t_fehlerantwort::ja, t_fehlerantwort::nein};
    {
        rlimit vorher{};
        getrlimit(RLIMIT_FSIZE, &vorher);
        const rlimit knapp{1000, vorher.rlim_max};
        setrlimit(RLIMIT_FSIZE, &knapp);
        const AmEnde zurueck([&] { setrlimit(RLIMIT_FSIZE, &vorher); });
        EXPECT_THROW(std::ignore = schreibe_datei_sicher(datei, Bytes(5000), Sicherung::mit_backup), FatalerFehler);
    }
    EXPECT_THAT(testboxen().hole(),
                ElementsAre(HasSubstr("Dateizugriffsfehler"), HasSubstr(datei.text()), HasSubstr("Runtime-Error 6:")));
    EXPECT_EQ(dateiinhalt(datei), "alt");
    EXPECT_EQ(dateiinhalt(Pfad("a.BAK")), "uralt");
    EXPECT_EQ(liste_ordner(testordner()).size(), 2U);
}

// What a killed save leaves is cleared by the next save of that file, and of its backup. A temporary file that another
// program holds is still being written, and a name that merely looks alike is somebody else's: one of another form,
// or one of another file whose long name begins alike.
TEST(Files, ASaveClearsOnlyTheUnheldLeftoversOfItsOwnFile) {
    const std::string lang(240, 'l');
    const std::string zwilling = lang.substr(0, 239) + 'm';  // the same up to its last byte, beyond where names are cut
    std::string aehnlich = lang.substr(0, 199);              // a character crosses where the name is cut
    for (int i = 0; i < 20; ++i)
        aehnlich += "\xC3\xA4";  // ä
    const Pfad datei = testdatei("A.MVK", "alt");
    for (const std::string& name : {lang, aehnlich})
        testdatei(name, "alt");
    const auto nachbar = [](const std::string& name) { return temporaerer_nachbar(Pfad(name)).dateiname().utf8(); };
    const std::string rest_von_aehnlich = nachbar(aehnlich);
    EXPECT_TRUE(rest_von_aehnlich.starts_with(".morvek-" + lang.substr(0, 199) + "#")) << rest_von_aehnlich;
    // However few digits the random number has, it fills the random part.
    const std::pair<u64, std::string> zufallsteile[] = {
        {0, "0000000000000"}, {35, "000000000000z"}, {36, "0000000000010"}, {~u64{0}, "3w5e11264sgsf"}};
    for (const auto& [zufall, teil] : zufallsteile) {
        const std::string name = temporaerer_nachbar(Pfad("A.MVK"), zufall).dateiname().utf8();
        EXPECT_EQ(name, ".morvek-A.MVK~" + teil);
        testdatei(name, "liegengeblieben");
    }
    for (const std::string& name : {nachbar("A.MVK"), std::string(".morvek-A.BAK~0000000000000"),
                                    std::string(".morvek-A.BAK~3w5e11264sgsf"), nachbar(lang)})
        testdatei(name, "liegengeblieben");
    const std::vector<std::string> bleiben{".morvek-A.MVK~b~c",
                                           ".morvek-B.MVK~03k9x0qa7m2bz",
                                           ".morvek-03k9x0qa7m2bz",
                                           ".morvek-A.MVK~0000000000X00",
                                           ".morvek-A.MVK~",
                                           ".morvek-A.MVK~0000geh4lten0",
                                           ".morvek-A.MVK~kopie",
                                           ".morvek-A.MVK~3w5e11264sgsg",
                                           ".morvek-A.MVK~03k9x0qa7m2bz0",
                                           ".morvek-A.MVK~3k9x0qa7m2bz",
                                           ".morvek-" + lang.substr(0, 233) + "~03k9x0qa7m2bz",
                                           rest_von_aehnlich,
                                           nachbar(zwilling)};
    for (const std::string& name : bleiben)
        testdatei(name, "fremd");
    fs::create_symlink("opfer", ".morvek-A.MVK~000000000link");
    testdatei("opfer", "wertvoll");
    QProcess schreiber;
    schreiber.start("flock", {"--no-fork", ".morvek-A.MVK~0000geh4lten0", "sh", "-c", "echo; exec sleep 300"});
    ASSERT_TRUE(schreiber.waitForReadyRead());

    EXPECT_TRUE(schreibe_datei_sicher(datei, als_bytes("neu"), Sicherung::mit_backup));
    EXPECT_TRUE(schreibe_datei_sicher(Pfad(lang), als_bytes("neu")));
    schreiber.kill();
    schreiber.waitForFinished();
    const auto geschwister = [] {
        std::vector<std::string> namen;
        for (const Ordnereintrag& eintrag : liste_ordner(testordner()))
            if (eintrag.pfad.dateiname().utf8().starts_with(".morvek-"))
                namen.push_back(eintrag.pfad.dateiname().utf8());
        return namen;
    };
    std::vector<std::string> erwartet = bleiben;
    erwartet.push_back(".morvek-A.MVK~000000000link");
    std::ranges::sort(erwartet);
    EXPECT_EQ(geschwister(), erwartet);
    EXPECT_EQ(dateiinhalt(Pfad("opfer")), "wertvoll");
    EXPECT_EQ(dateiinhalt(Pfad(lang)), "neu");

    EXPECT_TRUE(schreibe_datei_sicher(Pfad(aehnlich), als_bytes("neu")));
    std::erase(erwartet, rest_von_aehnlich);
    EXPECT_EQ(geschwister(), erwartet);
    EXPECT_EQ(dateiinhalt(Pfad(aehnlich)), "neu");
}

// A save learns what closing its temporary file reports, and still holds it against the clearing of leftovers.
TEST(Files, AFileClosedForWritingStaysLockedUntilItIsClosed) {
    Rohdatei schreiber;
    ASSERT_EQ(schreiber.oeffne(Pfad("neu"), Zugriff::exklusiv), 0);
    ASSERT_TRUE(schreiber.sperre_gewiss());
    ASSERT_EQ(schreiber.schreibe(0, als_bytes("neu")), 0);
    EXPECT_EQ(schreiber.schliesse_schreibend(), 0);
    Rohdatei leser;
    ASSERT_EQ(leser.oeffne(Pfad("neu"), Zugriff::lesen), 0);
    EXPECT_TRUE(leser.ist_anderswo_gesperrt());
    schreiber.schliesse();
    EXPECT_FALSE(leser.ist_anderswo_gesperrt());
}

TEST(Files, TheRetryPromptRepeatsAndNamesAPathOfAnyLength) {
    const Pfad lang(std::string(300, 'x') + "/a.mvk");
    int versuche = 0;
    testboxen().antworten = {t_fehlerantwort::ja, t_fehlerantwort::ja};
    EXPECT_TRUE(pruefe_dateizugriff(lang, [&] { return std::array{ENOSPC, EFBIG, 0}.at(versuche++); }));
    EXPECT_EQ(versuche, 3);
    EXPECT_THAT(testboxen().hole(), ElementsAre(AllOf(HasSubstr(lang.text()), HasSubstr(" (No space left on device)")),
                                                HasSubstr(" (unknown error code: 27)")));
}

// A folder, pipe or device where a file is expected, a path that leads nowhere and a name too long are refused with
// a message that says why, never the prompt whose "Nein" ends the program; and waiting for a pipe's other end would
// stall the program for good, so the test ends itself if that happens.
TEST(Files, WhatRepeatingCannotMendIsRefusedWithAMessage) {
    alarm(20);
    const AmEnde kein_alarm([] { alarm(0); });
    ASSERT_TRUE(erzeuge_pfad(Pfad("ordner")));
    ASSERT_EQ(mkfifo("rohr", 0600), 0);
    fs::create_symlink("fehlt/ganz", "ins_leere");
    fs::create_symlink("/dev/zero", "geraet");
    const std::string zu_lang(256, 'n');
    struct Fall {
        const char* name;
        std::string grund;
    };
    for (const auto& [name, grund] :
         {Fall{"ordner", "Is a directory"}, Fall{"rohr", "Not a regular file"}, Fall{"geraet", "Not a regular file"},
          Fall{"ins_leere", "No such file"}, Fall{zu_lang.c_str(), "File name too long"}}) {
        const Pfad datei(name);
        EXPECT_FALSE(lies_datei(datei)) << name;
        EXPECT_FALSE(schreibe_datei_sicher(datei, als_bytes("neu"), Sicherung::mit_backup)) << name;
        EXPECT_FALSE(schreibe_datei(datei, als_bytes("neu"))) << name;
        file saetze;
        EXPECT_FALSE(saetze.reset_rewrite(datei)) << name;
        EXPECT_FALSE(saetze.offen());
        const auto meldung =
            AllOf(HasSubstr(datei.text()), HasSubstr(std::string("ist nicht möglich"_t)), HasSubstr(grund));
        EXPECT_THAT(testboxen().hole(), ElementsAre(meldung, meldung, meldung, meldung)) << name;
    }
    EXPECT_TRUE(ist_ordner(Pfad("ordner")));
    EXPECT_TRUE(fs::is_fifo("rohr"));
    EXPECT_FALSE(datei_existiert(Pfad("fehlt")));
    EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 4);  // nothing left beside them

    // Rights and read-only media are the same: only somebody else can change them.
    for (const int fehler : {EACCES, EPERM, EROFS}) {
        int versuche = 0;
        const FolgeEinerAblehnung folge("Nichts geschieht.");
        EXPECT_FALSE(pruefe_dateizugriff(Pfad("x"), [&] { return ++versuche, fehler; }));
        EXPECT_EQ(versuche, 1);
        EXPECT_THAT(testboxen().hole(),
                    ElementsAre(AllOf(Not(HasSubstr("Dateizugriffsfehler")), HasSubstr(fehlertext(fehler)),
                                      EndsWith("Nichts geschieht."))));
    }
}

// The backup's name is the document's with ".BAK", which may not fit where the document's does. The save is refused
// before the document's file changes, and what it began is gone.
TEST(Files, ABackupNameTooLongRefusesTheSaveAndKeepsTheFile) {
    const Pfad datei = testdatei(std::string(252, 'a') + ".t", "alt");
    EXPECT_FALSE(schreibe_datei_sicher(datei, als_bytes("neu"), Sicherung::mit_backup));
    // The message names the backup, whose name is the one that does not fit.
    EXPECT_THAT(testboxen().hole(),
                ElementsAre(AllOf(HasSubstr(backup_name(datei).text()), HasSubstr("File name too long"))));
    EXPECT_EQ(dateiinhalt(datei), "alt");
    EXPECT_EQ(liste_ordner(testordner()).size(), 1U);
    EXPECT_TRUE(schreibe_datei_sicher(datei, als_bytes("neu")));
    EXPECT_EQ(dateiinhalt(datei), "neu");
}

TEST(Files, RecordsAreReadWholeAndChangedInPlace) {
    const Pfad datei = testdatei("saetze", "aaabbbcc");
    file saetze;
    EXPECT_TRUE(saetze.reset_rewrite(datei, 3));
    saetze.seek(1);
    EXPECT_TRUE(saetze.blockwrite(als_bytes("xxx")));
    saetze.seek(0);
    EXPECT_EQ(als_text(saetze.blockread(9)), "aaaxxx");
    EXPECT_TRUE(saetze.eof());
    EXPECT_THAT(teile_in_zeilen("a\r\n\nb"), ElementsAre("a", "", "b"));
}

TEST(FileKinds, AreToldByHeaderThenByUmlauts) {
    using enum t_dateiformate;
    const auto kopf = [](std::string anfang, char bei_96 = 0) {
        anfang.resize(128);
        anfang[96] = bei_96;
        return anfang;
    };
    const std::string word("\x31\xBE\0\0\0\xAB", 6);
    const std::pair<std::string, t_dateiformate> faelle[] = {{kopf("\x06MORVEK"), morvek},
                                                             {"\x06MORVEK", dos_text},
                                                             {kopf(word), word_dos},
                                                             {kopf(word, 1), t_dateiformate::write},
                                                             {"Gr\xFC\xDF", win_text},
                                                             {"Gr\x81\xE1", dos_text},
                                                             {"\xFC\x81", dos_text},
                                                             {"\x93\x81", win_text},
                                                             {std::string(16384, 'x') + "\xFC", dos_text}};
    for (const auto& [inhalt, format] : faelle)
        EXPECT_EQ(dateiformat(als_bytes(inhalt)), format) << inhalt.substr(0, 8);
}

TEST(FileKinds, BackupNameFoldsOnlyTheNameOnANetworkDrive) {
    const Pfad datei("/srv/Müll/Übung ßæ.mvk");
    EXPECT_EQ(backup_name(datei, false).utf8(), "/srv/Müll/Übung ßæ.BAK");
    EXPECT_EQ(backup_name(datei, true).utf8(), "/srv/Müll/Ubung _a.BAK");
    EXPECT_EQ(backup_name(Pfad("/srv/A.BAK"), true).utf8(), "/srv/A.BAK");
}

TEST(LockFile, NameFitsEightDotThree) {
    for (auto [datei, sperre] : {std::pair{"/a/BRIEF.MVK", "/a/###BRIEF.MV$"},
                                 {"ABCDEFGH.MVK", "#BCDEFGH.MV$"},
                                 {"README", "##README.$"},
                                 {"LANGERNAME.HTML", "#LANGERNAME.$HTML"},
                                 {"Übungen1.a", "#bungen1.a$"}})
        EXPECT_EQ(f_erzeuge_lock_fn(Pfad(datei), t_lock_kind::dauerhaft).utf8(), sperre);
}

TEST(LockFile, AnotherProcessHoldsItUntilItIsKilled) {
    const Pfad brief("BRIEF.MVK");
    QProcess anderer;
    anderer.start("flock", {"--no-fork", "###BRIEF.MV$", "sh", "-c", "echo; exec sleep 300"});
    ASSERT_TRUE(anderer.waitForReadyRead());
    Dateisperre sperre;
    EXPECT_FALSE(zq_teste_datei_dauerhaft(brief));
    EXPECT_FALSE(zq_teste_und_sperre_datei_dauerhaft(sperre, brief));

    anderer.kill();
    anderer.waitForFinished();
    EXPECT_TRUE(zq_teste_und_sperre_datei_dauerhaft(sperre, brief));
    EXPECT_FALSE(zq_teste_datei_dauerhaft(brief));
    zq_gib_datei_frei(sperre);
    EXPECT_TRUE(liste_ordner(testordner()).empty());
}

TEST(LockFile, HarmsNoFileAndIsSkippedWhereItCannotBeMade) {
    const Pfad fremd = testdatei("#######A.MV$", "wertvoll");
    fs::create_symlink("opfer", "#######B.MV$");
    for (const char* name : {"A.MVK", "B.MVK", "/proc/C.MVK"}) {
        Dateisperre sperre;
        EXPECT_TRUE(zq_teste_und_sperre_datei_dauerhaft(sperre, Pfad(name)));
    }
    EXPECT_EQ(dateiinhalt(fremd), "wertvoll");
    EXPECT_FALSE(ist_file_gelockt(Pfad("opfer")));
    EXPECT_FALSE(datei_existiert(Pfad("opfer")));
    EXPECT_TRUE(testboxen().texte.empty());
}

TEST(LockFile, TemporaryLockWaitsForOthersButNotForItself) {
    QProcess anderer;
    anderer.start("flock", {"!!!!!!!A.MV$", "sh", "-c", "echo; sleep 0.3; touch fertig"});
    ASSERT_TRUE(anderer.waitForReadyRead());
    const Dateisperre sperre = zq_warte_und_sperre_datei_temporaer(Pfad("A.MVK"));
    EXPECT_TRUE(datei_existiert(Pfad("fertig")));
    EXPECT_TRUE(sperre.gehalten());
    EXPECT_FALSE(zq_warte_und_sperre_datei_temporaer(Pfad("A.MVK")).gehalten());
    anderer.waitForFinished();
}

// An office: two users of one group and a folder that only the group may enter, whose files stay in the group.
class SharedFolder : public testing::Test {
protected:
    void SetUp() override {
        if (!kann_als_andere_benutzer_handeln())
            GTEST_SKIP() << "only root can act as other users";
        buero = geteilter_ordner("buero", 0, 02770);
        brief = buero / "BRIEF.MVK";
    }

    // The permanent lock of BRIEF.MVK, held by a program of the first user until it is killed.
    void sperre_als_erster(QProcess& halter, mode_t umask) const {
        starte_als(halter, c_nutzer1, umask, buero, "flock",
                   {"--no-fork", "###BRIEF.MV$", "sh", "-c", "echo; exec sleep 300"});
        ASSERT_TRUE(halter.waitForReadyRead());
    }

    Pfad buero;
    Pfad brief;
};

TEST_F(SharedFolder, AnotherUsersLockHoldsWhateverHisUmask) {
    // A lock file that the second user may not even open could still be held: nobody can tell, so it counts as held.
    for (auto [umask, danach_frei] : {std::pair{0022, true}, {0002, true}, {0077, false}}) {
        QProcess halter;
        sperre_als_erster(halter, umask);
        {
            const AlsBenutzer zweiter(c_nutzer2, 0022);
            Dateisperre sperre;
            EXPECT_FALSE(zq_teste_datei_dauerhaft(brief)) << umask;
            EXPECT_FALSE(zq_teste_und_sperre_datei_dauerhaft(sperre, brief)) << umask;
            EXPECT_FALSE(sperre.gehalten());
        }
        halter.kill();
        halter.waitForFinished();
        {
            const AlsBenutzer zweiter(c_nutzer2, 0022);
            Dateisperre sperre;
            EXPECT_EQ(zq_teste_und_sperre_datei_dauerhaft(sperre, brief), danach_frei) << umask;
            EXPECT_EQ(sperre.gehalten(), danach_frei) << umask;
        }
        fs::remove(f_erzeuge_lock_fn(brief, t_lock_kind::dauerhaft).utf8());
    }
}

// Left by the first user's program, killed while it saved under umask 077: nobody can hold it for longer than a save.
TEST_F(SharedFolder, ATemporaryLockThatWeMayNotOpenIsNotWaitedForEver) {
    const Pfad sperrdatei = f_erzeuge_lock_fn(brief, t_lock_kind::temporaer);
    {
        const AlsBenutzer erster(c_nutzer1, 0077);
        ASSERT_TRUE(schreibe_datei(sperrdatei, Bytes{}));
    }
    lass_zeit_verfliegen();
    const AlsBenutzer zweiter(c_nutzer2, 0022);
    const Dateisperre sperre = zq_warte_und_sperre_datei_temporaer(brief);
    EXPECT_FALSE(sperre.gehalten());
    EXPECT_TRUE(datei_existiert(sperrdatei));
}

TEST_F(SharedFolder, OurLockFileGrantsTheFolderGroupWhatTheFolderDoes) {
    for (auto [ordnermodus, sperrmodus] : {std::pair{02770, 0660}, {02750, 0640}, {0700, 0600}}) {
        const Pfad ordner = geteilter_ordner("eigen" + std::to_string(ordnermodus), c_nutzer1, ordnermodus);
        const Pfad datei = ordner / "BRIEF.MVK";
        const AlsBenutzer erster(c_nutzer1, 0077);
        Dateisperre sperre;
        ASSERT_TRUE(zq_teste_und_sperre_datei_dauerhaft(sperre, datei));
        EXPECT_EQ(fs::status(sperre.sperrdatei().utf8()).permissions(), fs::perms(sperrmodus)) << ordnermodus;
    }
    // Where the group may make files, it can test the lock while the first user holds it.
    Dateisperre erste;
    {
        const AlsBenutzer erster(c_nutzer1, 0077);
        ASSERT_TRUE(zq_teste_und_sperre_datei_dauerhaft(erste, brief));
    }
    const AlsBenutzer zweiter(c_nutzer2, 0077);
    Dateisperre zweite;
    EXPECT_FALSE(zq_teste_und_sperre_datei_dauerhaft(zweite, brief));
    EXPECT_FALSE(zq_teste_datei_dauerhaft(brief));
}
