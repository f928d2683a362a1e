/*
 * Tests the dictionaries behind hyphenation and spell checking, from the in-memory word tree up to
 * the opened set of main and user dictionaries. The fixture points the program's path at the
 * folder with the shipped dictionaries, and tests that need broken or absent files point it at the
 * test folder instead. Opening reads g_config and reports problems through message boxes, so a
 * test sets the configuration first, then opens, and afterwards collects the boxes with
 * testboxen().hole().
 */
#include <sys/stat.h>

#include <filesystem>

#include <gmock/gmock.h>

#include "base/messages/proofing.h"
#include "document/config.h"
#include "platform/file_system.h"
#include "platform/places.h"
#include "proofing/dictionaries.h"
#include "proofing/proofing.h"
#include "proofing/word_tree.h"
#include "support/environment.h"
#include "support/native_files.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Makes a lookup result readable: separator bytes become '-', and a word that was not found
// becomes "?", which cannot be confused with a found one.
std::string mit_minus(const std::optional<std::string>& wort) {
    std::string text = zu_utf8(wort.value_or("?"));
    std::ranges::replace(text, Wb::trennmarke, '-');
    return text;
}

TEST(WordTree, WalksAHandMadeFile) {
    const Wortbaum baum = Wortbaum::aus_abbild(kleines_woerterbuch()).value();
    // A found word comes back with a mark after its last syllable too. Beginnings of words such as
    // ZU or ZUTATE are not words themselves. The byte \xFF stands in for a letter: ZUTA\xFF finds
    // ZUTAT, while plain ZUTA finds nothing.
    const std::pair<const char*, const char*> faelle[] = {
        {"ZUTAT", "ZU-TAT-"}, {"ZUTATEN", "ZU-TA-TEN-"},
        {"ZUM", "ZUM-"},      {"ZUTA\xFF", "ZU-TAT-"},
        {"ZUTA", "?"},        {"ZU", "?"},
        {"Z", "?"},           {"ZUTATE", "?"},
    };
    for (const auto& [wort, silben] : faelle)
        EXPECT_EQ(mit_minus(baum.suche(wort)), silben) << wort;
}

TEST(WordTree, DamageIsRefusedOrHarmless) {
    const std::string muster = kleines_woerterbuch();
    // An image that lacks its last byte is refused outright.
    EXPECT_FALSE(Wortbaum::aus_abbild(muster.substr(0, muster.size() - 1)));
    EXPECT_FALSE(Wortliste::aus_abbild("\2AB\5XY"));
    // One byte at a time is changed, from offset 10672 to the end. The image may be refused or
    // accepted; if accepted, the search must come to an end without crashing, and its answer is
    // ignored because a changed byte may well change it.
    for (std::size_t i = 10672; i < muster.size(); ++i) {
        for (const char wert : {0x00, 0x7F, 0xC0, 0xFF}) {
            if (const auto baum = Wortbaum::aus_abbild(std::string(muster).replace(i, 1, 1, wert)))
                baum->suche("ZUTATEN");
        }
    }
}

class Dictionaries : public testing::Test {
protected:
    void SetUp() override { ersetze_pfad_morvek(programmordner()); }
    // The tests change the global configuration, which would otherwise carry over into the next
    // one.
    void TearDown() override { g_config = {}; }

    // A set that cannot be opened makes value() throw, which fails the test at once.
    static Woerterbuecher oeffne() { return Woerterbuecher::oeffne(t_pruefung::trennen).value(); }
};

TEST_F(Dictionaries, HyphenateGermanWords) {
    const Woerterbuecher buecher = oeffne();
    for (const std::string getrennt :
         {"Sil-ben-tren-nung", "Über-ra-schung", "GRÖ-ßE", "ver-ste-hen", "Ca-fé", "Herbst"}) {
        // The expected result also supplies the input: it is converted to the program's character
        // set and its hyphens are taken out.
        std::string wort = von_utf8(getrennt);
        std::erase(wort, '-');
        EXPECT_EQ(mit_minus(buecher.trenne_wort(wort)), getrennt);
    }
    EXPECT_FALSE(buecher.kennt("Fenstr"));
    // The setting is changed before opening anew. Without the main dictionary opening still
    // succeeds, but even a common word is unknown.
    g_config.hauptwoerterbuch = false;
    EXPECT_FALSE(oeffne().kennt("Fenster"));
}

TEST_F(Dictionaries, SuggestWordsOneLetterAway) {
    const Woerterbuecher buecher = oeffne();
    // The cases cover a missing letter, a doubled one and one too many at the end. A word with
    // nothing near it gives an empty list.
    EXPECT_THAT(buecher.erzeuge_vorschlaege("Fenstr"), Contains("Fenster"));
    EXPECT_THAT(buecher.erzeuge_vorschlaege("größßer"_t), Contains("größer"_t));
    EXPECT_THAT(buecher.erzeuge_vorschlaege("Cafés"_t), Contains("Café"_t));
    EXPECT_THAT(buecher.erzeuge_vorschlaege("zx"), IsEmpty());
}

TEST_F(Dictionaries, DamagedMainDictionaryIsReportedAsDamaged) {
    const std::string wb_dat = dateiinhalt(programmordner() / "WB.DAT");
    const std::string fast_wb = dateiinhalt(programmordner() / "FAST.WB");
    ersetze_pfad_morvek(testordner());
    // The last line of the message depends on the check that was asked for, and hyphenation is
    // tried only with a damaged WB.DAT.
    const std::tuple<std::string_view, t_pruefung, std::string_view> faelle[] = {
        {"WB.DAT", t_pruefung::korrekturlesen, "Korrekturlesen ist unmöglich."_t},
        {"FAST.WB", t_pruefung::korrekturlesen, "Korrekturlesen ist unmöglich."_t},
        {"WB.DAT", t_pruefung::trennen, "Trennen unmöglich."_t},
    };
    for (const auto& [kaputt, pruefung, folge] : faelle) {
        Loesche_wb_daten();
        // Both sound files are written again in each round before one is overwritten, so just one
        // is damaged at a time.
        testdatei("WB.DAT", wb_dat);
        testdatei("FAST.WB", fast_wb);
        const Pfad datei = testdatei(kaputt, "\2AB\5XY");
        // The files count as present although one is useless: presence and content are judged
        // separately.
        EXPECT_TRUE(wb_dateien_vorhanden(pruefung));
        EXPECT_FALSE(Woerterbuecher::oeffne(pruefung)) << kaputt;
        EXPECT_THAT(testboxen().hole(), ElementsAre("Die Datei\n\"" + datei.text() +
                                                    std::string("\"\nist kein Wörterbuch!\n"_t) + std::string(folge)))
            << kaputt;
    }
}

// Only a dictionary that is not there is reported missing; one that is there but cannot be read is asked about
// again, and "Nein" ends the program as for any other file.
// A folder, a pipe or a link to nothing in its place is as good as no dictionary, and is told so the same way.
TEST_F(Dictionaries, AMainDictionaryThatIsNoFileIsMissing) {
    const std::string fast_wb = dateiinhalt(programmordner() / "FAST.WB");
    ersetze_pfad_morvek(testordner());
    testdatei("FAST.WB", fast_wb);
    const Pfad wb_dat = testordner() / "WB.DAT";
    // In turn nothing, a folder, a pipe and a link whose target does not exist. Opening a pipe for
    // reading blocks while nobody writes to it, so that case would hang if the kind of file were
    // not looked at first.
    const std::function<void()> ersatz[] = {
        [] {},
        [&] { ASSERT_TRUE(erzeuge_pfad(wb_dat)); },
        [&] { ASSERT_EQ(mkfifo(wb_dat.c_str(), 0600), 0); },
        [&] { std::filesystem::create_symlink("fehlt/WB.DAT", wb_dat.utf8()); },
    };
    for (const auto& lege_an : ersatz) {
        // Clears what the previous round put there; of a link this removes the link itself.
        std::filesystem::remove_all(wb_dat.utf8());
        lege_an();
        Loesche_wb_daten();
        EXPECT_FALSE(Woerterbuecher::oeffne(t_pruefung::korrekturlesen));
        EXPECT_THAT(testboxen().hole(), ElementsAre(txt(Meldung::korrektur_ohne_woerterbuch, wb_dat)));
    }
}

TEST_F(Dictionaries, UserDictionaryIsSearchedAndKeptSorted) {
    // The file may use '|' as well as the byte \5 between syllables.
    g_config.benutzerwoerterbuch = testdatei("MEIN.WBU", "MOR|VEK\nZAZ\5IR\n");
    Woerterbuecher buecher = oeffne();
    EXPECT_EQ(mit_minus(buecher.trenne_wort("Morvek")), "Mor-vek");
    EXPECT_THAT(buecher.erzeuge_vorschlaege("Morwek"), ElementsAre("Morvek"));

    // "Mor\5vek" is already there under its other separator. Adding it succeeds but leaves the old
    // entry as it is and makes no second one.
    EXPECT_TRUE(buecher.nimm_auf("Mor\5vek") && buecher.nimm_auf("Quä\5rz"_t));
    EXPECT_TRUE(buecher.kennt("quärz"_t));
    // The new word is stored in capitals, with \x8E for Ä, between its neighbours in order.
    // Rewriting also turns the line ends from \n into \r\n.
    EXPECT_EQ(dateiinhalt(g_config.benutzerwoerterbuch), "MOR|VEK\r\nQU\x8E\5RZ\r\nZAZ\5IR\r\n");
}

TEST_F(Dictionaries, UnsuitableUserDictionaryIsLeftOut) {
    Dateisperre anderer_benutzer;
    const Pfad belegt = testdatei("BELEGT.WBU", "A\r\n");
    // The lock is held until the end of the test, so the last case meets a file that is in use.
    ASSERT_TRUE(zq_teste_und_sperre_datei_dauerhaft(anderer_benutzer, belegt));
    const std::pair<Pfad, t_meldung> faelle[] = {
        {testdatei("BRIEF.MVK", musterdatei()), Meldung::kein_benutzerwoerterbuch},
        {testdatei("LEER.WBU", ""), Meldung::kein_benutzerwoerterbuch},
        {belegt, Meldung::benutzerwoerterbuch_belegt},
    };
    for (const auto& [datei, meldung] : faelle) {
        // Opening succeeds without the user dictionary and empties its entry in the configuration.
        // The message is therefore compared with the path kept in datei.
        g_config.benutzerwoerterbuch = datei;
        EXPECT_FALSE(oeffne().hat_benutzerwoerterbuch());
        EXPECT_TRUE(g_config.benutzerwoerterbuch.empty());
        EXPECT_THAT(testboxen().hole(), ElementsAre(txt(meldung, datei)));
    }
}

}  // namespace
