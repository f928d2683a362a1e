/*
 * Runs path splitting, mask matching, file lookup, free space and the work folder's life cycle
 * against real files, links and processes. Relative names resolve against the test folder, so the
 * tests need it as working directory. The last test builds a folder of look-alikes, starts the
 * program's work folder twice in it and compares what is left.
 */
#include "platform/file_system.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QProcess>
#include <filesystem>
#include <fstream>

#include "platform/places.h"
#include "support/environment.h"

namespace fs = std::filesystem;
using testing::UnorderedElementsAre;

TEST(Path, SplitsIntoFolderNameAndExtension) {
    // A row holds path, folder, stem and extension, and the three parts joined give the path
    // again. The last dot of the file name splits, so a dot in the folder is no extension and "ü."
    // has the extension ".".
    const char* faelle[][4] = {
        {"/a.b/Brief.x.MVK", "/a.b/", "Brief.x", ".MVK"}, {"/a.b/README", "/a.b/", "README", ""}, {"ü.", "", "ü", "."}};
    for (const auto& [pfad, ordner, stamm, endung] : faelle) {
        EXPECT_EQ(Pfad(pfad).ordner().utf8(), ordner);
        EXPECT_EQ(Pfad(pfad).stamm().utf8(), stamm);
        EXPECT_EQ(Pfad(pfad).endung(), endung);
    }
    EXPECT_EQ(Pfad("x/../Größe.mvk").absolut(), testordner() / "Größe.mvk");
}

TEST(FileSystem, MasksIgnoreCase) {
    struct Fall {
        const char *name, *maske;
        bool passt;
    };
    // "*.*" also takes names without a dot, case is ignored for umlauts too, brackets stand for
    // themselves, and "?" needs a character, so "a?" does not take "a".
    for (auto [name, maske, passt] : {Fall{"brief.mvk", "*.MVK", true},
                                      {"README", "*.*", true},
                                      {"a.mvk.bak", "*.mvk", false},
                                      {"Öl1.txt", "öl?.*", true},
                                      {"[a].x", "[a].*", true},
                                      {"a", "a?", false}})
        EXPECT_EQ(passt_zur_maske(Pfad(name), Pfad(maske)), passt) << name << " " << maske;
}

TEST(FileSystem, StoredDosPathsAreFoundWithoutCaseOrBesideTheDocument) {
    const Pfad daten = testdatei("daten/Größe.txt", "");
    EXPECT_EQ(finde_gespeicherten_pfad(daten.utf8(), Pfad("/")), daten);
    EXPECT_EQ(finde_gespeicherten_pfad("DATEN\\GRÖßE.TXT"_t, testordner()), daten);
    // The old folder does not exist here, so the file is found by its bare name in the folder
    // passed as second argument.
    EXPECT_EQ(finde_gespeicherten_pfad("C:\\ALT\\GRÖßE.TXT"_t, daten.ordner()), daten);
    EXPECT_FALSE(datei_existiert(finde_gespeicherten_pfad("C:\\ALT\\NICHTS.TXT", daten.ordner())));
}

TEST(FileSystem, TheSameFileIsKnownUnderAnyName) {
    const Pfad datei = testdatei("a.mvk", "");
    fs::create_symlink("a.mvk", "link.mvk");
    EXPECT_TRUE(ist_dieselbe_datei(datei, Pfad("link.mvk")));
    EXPECT_FALSE(ist_dieselbe_datei(datei, testdatei("A.MVK", "")));
    // No file "neu" exists yet, so the two names must be matched as paths rather than through the
    // file on disk.
    EXPECT_TRUE(ist_dieselbe_datei(testordner() / "neu", Pfad("./neu")));
}

TEST(FileSystem, FreeSpaceAgreesWithDf) {
    const double frei = std::stod(ausgabe_von("df --output=avail -B1 . | tail -1"));
    // The folders in this path do not exist, yet the figure must be that of the file system they
    // would lie on. The tenth of tolerance allows for writes between the two readings.
    EXPECT_NEAR(static_cast<double>(zq_diskfree(Pfad("noch/nicht/da.mvk"))), frei, frei / 10);
}

TEST(Places, WorkFilesArePrivateAndRemoved) {
    const Pfad ordner = arbeitsdatei("$CLIP.MVK").ordner();
    EXPECT_EQ(fs::status(ordner.utf8()).permissions(), fs::perms::owner_all);
    EXPECT_TRUE(ist_arbeitsdatei(arbeitsdatei("$UNDO.MVK")));
    entferne_arbeitsordner();
    EXPECT_FALSE(datei_existiert(ordner));
}

TEST(Places, AStartRemovesTheWorkFoldersOfKilledProgramsOnly) {
    const Pfad basis = testordner() / "temp";
    const auto ordner = [&](const char* name) { return (basis / name).utf8(); };
    // Among them a user's own private folder of letters, and one that a program which takes no lock works in.
    for (const char* name : {"morvek-tot123", "morvek-lebt12", "morvek-notizen", "morvek-briefe/2026", "morvek-offen1",
                             "morvek-Kunden", "morvek-alt123", "fremd"})
        fs::create_directories(ordner(name));
    // These become private; the others keep the default permissions, which is what sets
    // "morvek-offen1" apart.
    for (const char* name : {"morvek-tot123", "morvek-lebt12", "morvek-briefe", "morvek-Kunden", "morvek-alt123"})
        fs::permissions(ordner(name), fs::perms::owner_all);
    for (const char* name : {"morvek-tot123/$CLIP.MVK", "morvek-tot123/.lock", "morvek-briefe/2026/x",
                             "morvek-offen1/y", "morvek-Kunden/MEIER.MVK", "morvek-alt123/$CLIP.MVK", "fremd/wertvoll"})
        std::ofstream(ordner(name)) << "Ablage";
    // Removing the dead folder must delete this link without following it, or "fremd/wertvoll"
    // would be lost.
    fs::create_symlink(ordner("fremd"), ordner("morvek-tot123/verweis"));
    fs::create_symlink(ordner("fremd"), ordner("morvek-link12"));
    QProcess lebendig;
    // With --no-fork and exec, one process holds the lock throughout, so killing it frees the
    // lock. The echo comes after locking, so its output shows that the lock is held.
    lebendig.start("flock", {"--no-fork", QString::fromStdString(ordner("morvek-lebt12/.lock")), "sh", "-c",
                             "echo; exec sleep 300"});
    ASSERT_TRUE(lebendig.waitForReadyRead());

    ASSERT_TRUE(lege_arbeitsordner_an(basis));
    const std::string eigener = arbeitsdatei("$CLIP.MVK").ordner().utf8();
    const auto namen = [&] {
        std::vector<std::string> namen;
        for (const Ordnereintrag& eintrag : liste_ordner(basis))
            namen.push_back(eintrag.pfad.dateiname().utf8());
        return namen;
    };
    // A folder that holds a folder, or that others may enter, is not one that the program made.
    EXPECT_THAT(namen(), UnorderedElementsAre("fremd", "morvek-lebt12", "morvek-link12", "morvek-notizen",
                                              "morvek-briefe", "morvek-offen1", "morvek-Kunden", "morvek-alt123",
                                              eigener.substr(eigener.size() - 14, 13)));
    EXPECT_TRUE(fs::exists(ordner("morvek-Kunden/MEIER.MVK")));
    // Looking at a folder that is not the program's must not leave a lock file behind in it.
    EXPECT_FALSE(fs::exists(ordner("morvek-Kunden/.lock")));
    EXPECT_TRUE(fs::exists(ordner("fremd/wertvoll")));
    EXPECT_FALSE(fs::exists(ordner("morvek-briefe/.lock")));

    // Our own folder is held for as long as it is ours, and goes when the program ends.
    QProcess zweiter;
    zweiter.start("flock", {"--nonblock", QString::fromStdString(eigener + ".lock"), "true"});
    ASSERT_TRUE(zweiter.waitForFinished());
    EXPECT_NE(zweiter.exitCode(), 0);
    lebendig.kill();
    // The lock is free once the process has ended, so the next start finds "morvek-lebt12"
    // abandoned.
    lebendig.waitForFinished();
    entferne_arbeitsordner();
    ASSERT_TRUE(lege_arbeitsordner_an(basis));
    EXPECT_FALSE(fs::exists(ordner("morvek-lebt12")));
    // Seven of the folders and links made above remain, plus the new work folder.
    EXPECT_EQ(namen().size(), 8U);
}
