/*
 * Runs the installer on small files packed with the mscompress tool and checks what it leaves on
 * disk. The fixture Setup lays out a disk folder and also plays the user, since it implements
 * Installationsanzeige and is passed to installiere() as *this. Message boxes take their replies
 * from testboxen().antworten, which a test fills before the call; hole() then yields the texts
 * shown since it was last called. Shell commands use relative names and so need the test folder as
 * working directory. Unpacking and the driver entry in SYSTEM.INI are tested without the fixture.
 */
#include "setup/installation.h"

#include <gmock/gmock.h>

#include "base/files.h"
#include "platform/places.h"
#include "setup/desktop.h"
#include "setup/expansion.h"
#include "setup/profile.h"
#include "support/environment.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr std::string_view c_fertig = "Morvek ist nun installiert!";

Bytes gepackt(std::string_view inhalt) {
    testdatei("roh", inhalt);
    // The steps are joined by && so that a failing mscompress makes ausgabe_von() throw instead of
    // returning an empty file.
    const std::string ausgabe = ausgabe_von("mscompress roh && cat roh_ && rm roh_");
    return {ausgabe.begin(), ausgabe.end()};
}

// mscompress garbles files of fewer than 16 bytes.
std::string inhalt_von(std::string_view quelle) {
    // The fixed part alone has 24 characters, which clears the limit of 16 for even the shortest
    // name. The name at the end makes every file's content different, so a file unpacked to the
    // wrong place is noticed.
    return "Dies ist der Inhalt von " + quelle;
}

class Setup : public testing::Test, public Installationsanzeige {
protected:
    Setup() {
        // The member disketten is declared further down but already has its value here, because
        // default member initializers run before the constructor's body.
        erzeuge_pfad(disketten);
        testdatei("disks/setup", "installer");
        for (const char* name :
             {"MORVEK.EX_", "mathe.tt_", "MATHE1.TT_", "UEBUNG.MV_", "HPGL.FN_", "MORVEK.HL_", "MAKRO.TX_"})
            lege_auf_diskette(name);
    }

    void lege_auf_diskette(std::string_view name) {
        EXPECT_TRUE(schreibe_datei(disketten / name, gepackt(inhalt_von(name))));
    }

    std::optional<Pfad> frage_zielordner() override {
        // A folder that cannot be prepared is reported to the installer as no choice at all.
        return bereite_zielordner_vor(ziel) ? std::optional(ziel) : std::nullopt;
    }
    void show_text(int, std::string_view) override {}
    void zeige_fortschritt(int erledigt, int gesamt) override { fortschritt = {erledigt, gesamt}; }

    const Pfad disketten = testordner() / "disks";
    // Blank, umlaut, quotes, comma, dollar, brackets and percent sign each need care in a
    // launcher, an INI file or a shell. A test may assign another folder before it installs.
    Pfad ziel = testordner() / "Büro \"1\", $(x) 100%)]";
    std::pair<int, int> fortschritt;
};

TEST(Expansion, UndoesMscompressAndRefusesDamage) {
    // The window of the SZDD format starts out filled with blanks, so leading blanks may be packed
    // as references to text that was never written. The numbers add at least 5000 characters, more
    // than the window's 4096, so it also wraps around.
    std::string inhalt = "      ";
    for (int i = 0; i < 5000; ++i)
        inhalt += std::to_string(i * i % 777);
    Bytes bytes = gepackt(inhalt);
    EXPECT_EQ(als_text(entpacke_szdd(bytes).value()), inhalt);
    // One missing byte must give no result rather than a shortened text.
    bytes.pop_back();
    EXPECT_FALSE(entpacke_szdd(bytes));
    EXPECT_FALSE(entpacke_szdd(hex("535a444488f0273341 00 ffffffff ff 41")));
    EXPECT_FALSE(entpacke_szdd(als_bytes("plain text, long enough for a header")));
}

TEST_F(Setup, InstallsFilesFontsAndALauncherForAnyPath) {
    ASSERT_TRUE(installiere(disketten, *this));
    EXPECT_THAT(testboxen().hole(), ElementsAre(c_fertig));
    // Holds the last call of zeige_fortschritt(), so this checks that the count ends exactly at
    // its total.
    EXPECT_EQ(fortschritt, std::pair(12, 12));
    EXPECT_EQ(dateiinhalt(ziel / "morvek"), inhalt_von("MORVEK.EX_"));
    EXPECT_EQ(dateiinhalt(ziel / "TEXTE/UEBUNG.MVK"), inhalt_von("UEBUNG.MV_"));
    EXPECT_EQ(dateiinhalt(pfad_private() / "MAKRO.TXT"), inhalt_von("MAKRO.TX_"));
    // The pattern B* reaches the target folder without having to quote its name. Only the program
    // and the setup may be executable, not the data files beside them.
    EXPECT_EQ(ausgabe_von("find B* -type f -perm -u+x -printf '%f\\n' | sort"), "morvek\nsetup\n");
    EXPECT_EQ(lies_profil(pfad_private() / "WIN.INI", "extensions", "mvk"), (ziel / "morvek").utf8() + " ^.MVK");

    const Pfad starter = starter_ordner() / "morvek.morvek.morvek.desktop";
    // Two layers of escaping meet in the Exec line: a quote or dollar gets a backslash, which the
    // desktop file format doubles, and a percent sign is doubled because %f is a field code. So
    // $(x) 100% becomes \\$(x) 100%%.
    EXPECT_THAT(dateiinhalt(starter), HasSubstr(R"(/Büro \\"1\\", \\$(x) 100%%)]/morvek" %f)"));
    EXPECT_EQ(ausgabe_von("desktop-file-validate " + starter_ordner().utf8() + "/*.desktop"), "");
    EXPECT_THAT(dateiinhalt(pfad_benutzerdaten() / "mime/globs2"), HasSubstr("application/x-morvek:*.mvk\n"));
}

TEST_F(Setup, ASecondRunUpdatesButKeepsTheUsersFiles) {
    ASSERT_TRUE(installiere(disketten, *this));
    // The text "alt" marks the installed files, so that afterwards a replaced file can be told
    // from a kept one.
    for (const Pfad& datei : {ziel / "morvek", ziel / "HPGL.FNT", ziel / "MORVEK.HLP", ziel / "TEXTE/UEBUNG.MVK",
                              pfad_private() / "MAKRO.TXT"})
        EXPECT_TRUE(schreibe_datei(datei, als_bytes("alt")));
    // Only these three are now newer than the installed copies. The program is replaced even so,
    // the help file because it is newer, and the font stays because its source is not. The
    // exercise and the macros stay although theirs are newer.
    ausgabe_von("cd disks && touch -d tomorrow MORVEK.HL_ UEBUNG.MV_ MAKRO.TX_");
    ASSERT_TRUE(installiere(disketten, *this));
    EXPECT_EQ(dateiinhalt(ziel / "morvek"), inhalt_von("MORVEK.EX_"));
    EXPECT_EQ(dateiinhalt(ziel / "MORVEK.HLP"), inhalt_von("MORVEK.HL_"));
    for (const Pfad& datei : {ziel / "HPGL.FNT", ziel / "TEXTE/UEBUNG.MVK", pfad_private() / "MAKRO.TXT"})
        EXPECT_EQ(dateiinhalt(datei), "alt") << datei.utf8();
    EXPECT_THAT(testboxen().hole(), ElementsAre(c_fertig, c_fertig));
}

TEST_F(Setup, StopsAtAMissingOrDamagedProgramAndLeavesTheOldOne) {
    ASSERT_TRUE(installiere(disketten, *this));
    // Drops the success message of the first run, so that only the two failures are compared
    // below.
    testboxen().hole();
    const std::string meldung = "Fehler beim Auspacken von\n" + (disketten / "MORVEK.EX_").text();
    ausgabe_von("truncate -s -1 disks/MORVEK.EX_");
    EXPECT_FALSE(installiere(disketten, *this));
    loesche_datei(disketten / "MORVEK.EX_");
    EXPECT_FALSE(installiere(disketten, *this));
    EXPECT_THAT(testboxen().hole(), ElementsAre(meldung, meldung));
    EXPECT_EQ(dateiinhalt(ziel / "morvek"), inhalt_von("MORVEK.EX_"));
}

TEST_F(Setup, NeedsAnAbsolutePathSpaceAndTheSecondDisk) {
    // An empty path and a relative one are refused, and below /proc nobody can create a folder,
    // not even root.
    for (const char* pfad : {"", "relativ", "/proc/morvek"}) {
        EXPECT_FALSE(bereite_zielordner_vor(Pfad(pfad)));
        EXPECT_THAT(testboxen().hole(), ElementsAre(HasSubstr("kann nicht angelegt werden")));
    }
    // Six MByte are 6 * 1024 * 1024 = 6291456 bytes. One byte less is refused here; exactly that
    // many passes further down, where the installer gets as far as asking for the second disk.
    EXPECT_FALSE(installiere(disketten, *this, {.freier_platz = [](const Pfad&) { return 6291455; }}));
    EXPECT_THAT(testboxen().hole(), ElementsAre(HasSubstr("6 MByte")));

    loesche_datei(disketten / "MORVEK.HL_");
    // The first reply makes the installer look again. The file is still missing, so it asks once
    // more and the second reply gives up.
    testboxen().antworten = {t_fehlerantwort::ok, t_fehlerantwort::abbruch};
    EXPECT_FALSE(installiere(disketten, *this, {.freier_platz = [](const Pfad&) { return 6291456; }}));
    EXPECT_THAT(testboxen().hole(), ElementsAre(HasSubstr("zweite Diskette"), HasSubstr("zweite Diskette")));
}

TEST_F(Setup, BesideTheProgramItOnlySetsUpTheWorkstation) {
    for (const char* name : {"disks/morvek", "disks/MATHE.TTF", "disks/MATHE1.TTF"})
        testdatei(name, "im Netz");
    // No reply is queued, so the question is declined and nothing is set up. The same call
    // succeeds below once ja is queued.
    EXPECT_FALSE(installiere(disketten, *this));
    testboxen().antworten = {t_fehlerantwort::ja};
    EXPECT_TRUE(installiere(disketten, *this));
    EXPECT_THAT(testboxen().hole(), ElementsAre(HasSubstr("Netzwerk"), HasSubstr("Netzwerk"), c_fertig));
    EXPECT_FALSE(datei_existiert(ziel) || datei_existiert(pfad_private() / "MAKRO.TXT"));
    EXPECT_THAT(dateiinhalt(starter_ordner() / "morvek.morvek.morvek.desktop"), HasSubstr("/disks/morvek\""));
}

TEST_F(Setup, OnWindows3ItAddsTheExtensionAndOffersARestart) {
    ziel = testordner() / "alt";
    ausgabe_von("mkdir -p alt/SYS && touch alt/M4.EXE alt/SYS/WB.DAT alt/BRIEF.MVK");
    lege_auf_diskette("W32S.38_");
    // Two replies serve three boxes: the message c_fertig has only an OK button and takes none
    // from the queue.
    testboxen().antworten = {t_fehlerantwort::ja, t_fehlerantwort::ja};
    bool neu_gestartet = false;
    ASSERT_TRUE(installiere(disketten, *this, {.windows_95 = false, .neustart = [&] { neu_gestartet = true; }}));
    EXPECT_THAT(testboxen().hole(), ElementsAre(HasSubstr("(DOS)"), c_fertig, HasSubstr("neu gestartet")));
    EXPECT_TRUE(neu_gestartet);
    EXPECT_EQ(fortschritt, std::pair(26, 26));
    EXPECT_EQ(dateiinhalt(Pfad(lies_profil(pfad_private() / "SYSTEM.INI", "386Enh", "DEVICE").value())),
              inhalt_von("W32S.38_"));
    // The files of the DOS program are gone, while the user's own document in the same folder
    // survives.
    EXPECT_EQ(ausgabe_von("find alt -name M4.EXE -o -name WB.DAT -o -name BRIEF.MVK"), "alt/BRIEF.MVK\n");
}

TEST(SystemIni, GetsTheDriverOnceBehindEachHeader) {
    struct Fall {
        std::string vorher, nachher;
        bool gesichert;
    };
    const std::string zeile = "DEVICE=/sys/WIN32S/W32S.386\r\n";
    const std::string vorhanden = "[386enh]\r\ndevice = /SYS/win32s/w32s.386\r\n";
    // In the first case the device under [boot] does not count as present. In the second the entry
    // is recognised despite different case and blanks, and the file stays as it was. In the third
    // both headers get the line, also the one with blanks inside its brackets. SYSTEM.OLD is not
    // removed between the cases, so the one that expects it must come last.
    for (const Fall& fall :
         {Fall{"[386Enh]\r\n[boot]\r\ndevice=x\r\n", "[386Enh]\r\n" + zeile + "[boot]\r\ndevice=x\r\n", false},
          {vorhanden, vorhanden, false},
          {"[386Enh]\r\ndevice=a\r\n[ 386ENH ]\r\n", "[386Enh]\r\n" + zeile + "device=a\r\n[ 386ENH ]\r\n" + zeile,
           true}}) {
        const Pfad datei = testdatei("SYSTEM.INI", fall.vorher);
        erzeuge_eintrag_in_system_ini(testordner(), Pfad("/sys"));
        EXPECT_EQ(dateiinhalt(datei), fall.nachher);
        EXPECT_EQ(datei_existiert(testordner() / "SYSTEM.OLD"), fall.gesichert);
    }
}

}  // namespace
