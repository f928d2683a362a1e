/*
 * Builds small folders on disk and checks how they are listed, how a document's information is
 * matched against a filter, and how that information is rewritten inside the file. namen flattens
 * a listing into paths relative to the test folder, so one comparison covers the order and the
 * kind of the entries.
 */
#include "files/document_list.h"

#include <gmock/gmock.h>

#include "platform/file_system.h"
#include "support/environment.h"
#include "support/native_files.h"

namespace {

using testing::ElementsAre;

std::vector<std::string> namen(const t_dokumentsuche& suche, bool weiter = true) {
    std::vector<std::string> ergebnis;
    // The callback decides whether the listing goes on; an entry without document information is
    // marked as a folder.
    for (const t_listenzeile& zeile : lies_directory(suche, [=] { return weiter; }))
        ergebnis.push_back(zeile.pfad.utf8().substr(testordner().utf8().size()) + (zeile.info ? "" : " (Ordner)"));
    return ergebnis;
}

TEST(DocumentList, ListsDocumentsAndFoldersButNoLinksOrStumps) {
    erzeuge_pfad(testordner() / "d/unter");
    testdatei("d/a.mvk", musterdatei());
    testdatei("d/kurz.MVK", musterdatei().substr(0, 600));
    testdatei("d/text.MVK", std::string(2000, 'x'));
    testdatei("d/a.BAK", musterdatei());
    testdatei("d/unter/B.MVK", musterdatei());
    ausgabe_von("ln -s .. d/unter/schleife");

    // kurz.MVK breaks off after 600 bytes and text.MVK holds no document, so neither is listed
    // although both names fit the pattern.
    t_dokumentsuche suche{testordner() / "d", Pfad("*.MVK"), false, {}};
    EXPECT_THAT(namen(suche), ElementsAre("/d (Ordner)", "/d/a.mvk", "/d/.. (Ordner)", "/d/unter (Ordner)"));
    suche.mit_unterverzeichnissen = true;
    EXPECT_THAT(namen(suche), ElementsAre("/d (Ordner)", "/d/a.mvk", "/d/unter (Ordner)", "/d/unter/B.MVK"));
    // Even a callback that refuses at once leaves the first folder with its file in the result;
    // only the descent into unter is missing.
    EXPECT_THAT(namen(suche, false), ElementsAre("/d (Ordner)", "/d/a.mvk"));
}

TEST(DocumentList, FilterIgnoresCaseAlsoOfUmlauts) {
    const t_dateidokument info = lies_dokumenteninfo(testdatei("A.MVK", musterdatei())).value();
    const auto passt = [&](std::string_view titel, std::string_view autor) {
        t_dateidokument filter;
        filter.titel = titel;
        filter.autor = autor;
        return passt_zum_filter(info, filter);
    };
    EXPECT_TRUE(passt("", ""));
    // \x9A is the capital Ü of the DOS code page. A leading ~, as below, turns the condition
    // round.
    EXPECT_TRUE(passt("R\x9A", "mei"));
    EXPECT_FALSE(passt("R\x9A", "~meier"));
    EXPECT_FALSE(passt("Brief", ""));
}

TEST(DocumentList, NewTitleChangesOnlyItsOwnBytes) {
    std::string erwartet = musterdatei().replace(174 + 624 + 20, 4, "Rest");  // behind the author's length
    const Pfad datei = testdatei("A.MVK", erwartet);
    t_dateidokument info = lies_dokumenteninfo(datei).value();
    info.titel = "Neu";
    ASSERT_TRUE(schreibe_dokumenteninfo(datei, info));
    // The title occupies the 80 bytes from 718 to 797. The author follows at 174 + 624 = 798, so
    // the filler at 818 must survive.
    EXPECT_TRUE(dateiinhalt(datei) == erwartet.replace(718, 80, Satz(80).text(0, "Neu")));
    EXPECT_EQ(liste_als_text({{Pfad("/t"), {}}, {Pfad("/t/A.MVK"), info}}), "/t/A.MVK\t Test\t Neu\t Meier\r\n");
}

}  // namespace
