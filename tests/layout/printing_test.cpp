/*
 * Prints documents and examines the result: the text and positions in the PDF, the files left
 * behind, the jobs a test print server received and the messages shown. drucke_pdf() covers the
 * plain case. Tests that cancel or answer for a file name build a Drucklauf, whose two callbacks
 * decide before a sheet whether to go on and which file a further job gets. Messages gather in
 * testboxen() until hole() takes them, so an expectation covers what has come since the last
 * hole(). Positions in the PDF are in points, while layout values have 150 units to a point.
 */
#include <gmock/gmock.h>

#include "base/messages/dialogs.h"
#include "base/messages/editing.h"
#include "base/messages/pages.h"
#include "base/units.h"
#include "document/effective_layout.h"
#include "document/page_geometry.h"
#include "edit/close_document.h"
#include "edit/commands/load.h"
#include "edit/commands/print.h"
#include "edit/dispatcher.h"
#include "edit/sub_documents.h"
#include "edit/table_editing.h"
#include "layout/gdi.h"
#include "layout/line.h"
#include "layout/paper.h"
#include "layout/print_state.h"
#include "platform/qt_text.h"
#include "support/dialog_operator.h"
#include "support/environment.h"
#include "support/print_server.h"
#include "support/test_document.h"
#include "support/test_pages.h"
#include "support/test_window.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>
#include <atomic>
#include <filesystem>
#include <thread>

namespace {

namespace fs = std::filesystem;

using namespace testing;
using enum t_dokumentenart;

// 10800 units to the inch, divided by 2.54.
constexpr i32 c_ein_cm = 4252;

TEST(Printing, PagesBeginAtTheMarginsAndAnEmptyLastOneIsLeftOut) {
    // The final {12} opens a fourth page with nothing on it, which is not printed.
    const Schreibfenster fenster(nummerierte_absaetze(130) + "{12}\n");
    const Pfad pdf = drucke_pdf();
    EXPECT_THAT(pdf_seiten(pdf), ElementsAre(AllOf(StartsWith("Zeile 1 "), EndsWith("Zeile 61")),
                                             StartsWith("Zeile 62 "), StartsWith("Zeile 123 ")));
    for (const int seite : {1, 2, 3}) {
        // The margins are 2.5 cm: 2.5 / 2.54 * 72 = 70.9 points.
        EXPECT_NEAR(finde_im_pdf(pdf, seite, "Zeile").links, 70.9, 0.1);
        EXPECT_NEAR(finde_im_pdf(pdf, seite, "Zeile").oben, 70.9, 0.5);
    }
}

TEST(Printing, CopiesAndRangesComeInTheirOrder) {
    const Schreibfenster fenster("1{12}2{12}3\n");
    EXPECT_THAT(pdf_seiten(drucke_pdf({.seiten = {{1, 2}}, .kopien = 3})), ElementsAre("1", "1", "1", "2", "2", "2"));
    // The range reaches beyond the end and is cut to the last page. Sorted copies repeat the range
    // as a whole, unsorted ones repeat page by page.
    EXPECT_THAT(pdf_seiten(drucke_pdf({.seiten = {{2, 99}}, .kopien = 2, .sortieren = true})),
                ElementsAre("2", "3", "2", "3"));
    EXPECT_THAT(pdf_seiten(drucke_pdf({.rueckwaerts = true})), ElementsAre("3", "2", "1"));
}

TEST(Printing, HeadersAndFootersAreCutToTheirZonesAndFollowTheArea) {
    const Schreibfenster fenster("a{12}b\nc{12}d{12}e\n");
    // One centimetre has room for two lines of 1702 units. A header loses its last line, K3, and a
    // footer its first, F1, and a message comes for each of the two texts.
    aktueller_bereich().kopftext_hoehe = aktueller_bereich().fusstext_hoehe = c_ein_cm;
    schreibe_nebentext(kopftext_gerade, "Seite {$S:x}\nK2\nK3");
    schreibe_nebentext(fusstext_gerade, "F1\nF2\nF3");
    EXPECT_EQ(testboxen().hole().size(), 2u);

    t_bereichs_layout& bereich = beginne_bereich_bei(2);
    // The area must begin on an even page. "b" is on page 2, so page 3 is printed empty and "c"
    // comes on page 4.
    bereich.wechsel = t_bereichswechsel::gerade_seite;
    // Page 4 is the first of the area and bears neither header nor footer. On two-sided pages the
    // odd ones take their own texts: page 5 has "Rechts" and no footer, since none was written for
    // odd pages.
    bereich.kopftextseiten = t_kopftextseiten::nicht_auf_erster;
    bereich.zweiseitig = true;
    schreibe_nebentext(kopftext_ungerade, "Rechts");
    g.text_layout.bundsteg = c_ein_zoll;

    const Pfad pdf = drucke_pdf();
    EXPECT_THAT(pdf_seiten(pdf),
                ElementsAre("Seite 1 K2 a F2 F3", "Seite 2 K2 b F2 F3", "", "c", "Rechts d", "Seite 6 K2 e F2 F3"));
    // The gutter of one inch, 72 points, moves the text of page 1 but not that of page 2.
    EXPECT_NEAR(finde_im_pdf(pdf, 1, "a").links - finde_im_pdf(pdf, 2, "b").links, 72, 0.1);
}

// Beside a graphic as wide as its column, a caption stood one letter to a line over the next column.
TEST(Printing, ACaptionWithoutRoomBesideItsGraphicStandsBelowItInItsColumn) {
    const Schreibfenster fenster("Abendstimmung am Weiher\n" + nummerierte_absaetze(120, "z"));
    aktueller_bereich().s_spalten = {2, c_ein_cm};
    stelle_cursor(1);
    ermittle_effektives_absatzlayout(true);
    g_eff.hat_graphik = true;
    // Four inches are more than one of the two columns, so no room is left beside the graphic.
    g_eff.graphik = {.oben = 0, .unten = 2 * c_ein_zoll, .links = 0, .rechts = 4 * c_ein_zoll};
    schreibe_effektives_absatzlayout(t_layout_anwendung::graphik, true);

    const Pfad pdf = drucke_pdf();
    EXPECT_NEAR(finde_im_pdf(pdf, 1, "Abendstimmung").links, 70.9, 0.1);
    // The graphic is two inches high, 144 points, and begins at the top margin of 70.9.
    EXPECT_GT(finde_im_pdf(pdf, 1, "Abendstimmung").oben, 70.9 + 144 - 0.5);  // below the graphic
    EXPECT_THAT(pdf_seiten(pdf).front(), StartsWith("Abendstimmung am Weiher z1 z2"));
}

TEST(Printing, FootnotesStandAtTheFootOfTheirColumnsAlsoAfterSavingAndLoading) {
    const Pfad datei = testordner() / "noten.mvk";
    {
        // The window is closed at the end of this block, so that what is printed below comes from
        // the saved file.
        const Schreibfenster fenster(nummerierte_absaetze(130, "z"));
        aktueller_bereich().s_spalten = {2, c_ein_cm};
        for (const auto& [nummer, text] :
             {std::pair{3, " Links"}, {4, " Darunter"}, {70, " Rechts"}, {125, " Hinten"}}) {
            klicke(nummer);
            schreibe_fussnote(text);
        }
        g.dateiname = datei;
        ex(t_kommando::speichern);
    }
    ASSERT_TRUE(ex_laden(datei, t_block_datei::dokument, t_show::nur_formatieren, false));
    const Pfad pdf = drucke_pdf();
    ex_datei_schliessen(t_show::nur_formatieren);

    EXPECT_THAT(pdf_seiten(pdf), ElementsAre(EndsWith(" 1 Links 2 Darunter 3 Rechts"), EndsWith("z130 4 Hinten")));
    // Top of the last line above the bottom margin: 10630 units are 2.5 cm, 150 units make a
    // point, and 11.3 points are the height of a line. The last note of either column has to stand
    // there.
    const double letzte_zeile = (c_a4_hoehe_zoll - 10630) / 150.0 - 11.3;
    EXPECT_NEAR(finde_im_pdf(pdf, 1, "Darunter").oben, letzte_zeile, 0.7);
    EXPECT_NEAR(finde_im_pdf(pdf, 1, "Rechts").oben, letzte_zeile, 0.7);
    // A page is 595 points wide, so beyond 300 is the right-hand column.
    EXPECT_GT(finde_im_pdf(pdf, 1, "Rechts").links, 300);
}

TEST(Printing, AFootnoteIsEditedOnlyFromItsMark) {
    const Schreibfenster fenster("Text\n");
    // The cursor is not at a footnote mark, so the call fails with a message and opens nothing.
    EXPECT_FALSE(do_kopf_fusstext_fussnote(fussnote, nullptr, {}, t_show::bildschirm));
    EXPECT_THAT(testboxen().hole(), ElementsAre(txt(Meldung::cursor_nicht_vor_fussnote)));
    schreibe_fussnote("alt");
    ASSERT_TRUE(do_kopf_fusstext_fussnote(fussnote, nullptr, {}, t_show::bildschirm));
    // The note's text is now the current document. Opening it does not count as a change, and it
    // has to be closed again.
    EXPECT_EQ(dokumenttext(), "{$f:x}alt\n");
    EXPECT_FALSE(g.geaendert);
    ex_datei_schliessen(t_show::bildschirm);
}

TEST(Printing, ALandscapeAreaGoesIntoAJobAndAFileOfItsOwn) {
    const Schreibfenster fenster("hoch\nquer\n");
    beginne_bereich_bei(2).querformat = true;
    const Pfad erste = testordner() / "a.pdf";
    const Pfad zweite = testordner() / "a-2.pdf";
    g_PrinterObjekt().setze_datei(erste);
    {
        int gefragt = 0;
        // The first answer names the file that the first job already uses. It is not accepted, and
        // the question comes again, which is why the message appears twice. The second answer
        // takes the proposal, a-2.pdf.
        Drucklauf lauf(
            {}, {[] { return true; }, [&](const Pfad& vorschlag) { return ++gefragt == 1 ? erste : vorschlag; }});
        t_ext ext;
        lauf.drucke_text(ext);
    }
    EXPECT_THAT(testboxen().hole(), ElementsAre(txt(Meldung::querdruckwechsel), txt(Meldung::querdruckwechsel)));
    EXPECT_THAT(pdf_seiten(erste), ElementsAre("hoch"));
    EXPECT_THAT(pdf_seiten(zweite), ElementsAre("quer"));
    // A4 lying on its side, in points.
    EXPECT_THAT(ausgabe_von("pdfinfo " + zweite.utf8()), AllOf(HasSubstr("842 x 595"), HasSubstr("[2]")));

    // As the fuzz target prints: the file dialog's own proposal is taken.
    drucke_pdf();
    EXPECT_THAT(testboxen().hole(), ElementsAre(txt(Meldung::querdruckwechsel)));
    EXPECT_THAT(pdf_seiten(testordner() / "druck-2.pdf"), ElementsAre("quer"));

    // The block reaches from the upright area into the landscape one, which is refused with a
    // message.
    markiere(1, 1, 2, 3);
    drucke_pdf({.block = true});
    EXPECT_THAT(testboxen().hole(), ElementsAre(txt(Meldung::block_quer_und_hoch)));
}

TEST(Printing, ABlockIsFedOntoAsManySheetsAsItNeeds) {
    const Schreibfenster fenster(nummerierte_absaetze(100, "z"));
    // From the second character of "z11" up to, but not including, the third of "z80", hence "11"
    // at the start and "z8" at the end. The sheets are filled anew from the block's beginning: 61
    // lines, z11 to z71, stand on the first.
    markiere(11, 2, 80, 3);
    EXPECT_THAT(pdf_seiten(drucke_pdf({.block = true})),
                ElementsAre(AllOf(StartsWith("11 z12"), EndsWith("z71")), EndsWith("z79 z8")));
}

TEST(Printing, AChainNumbersOnAndEndsAtACycle) {
    const Schreibfenster zweites("zwei {$S:x}\n");
    g.dateiname = testdatei("zwei.mvk", "");
    // Written in capitals, yet eins.mvk is found. The two documents name each other and so form
    // the cycle.
    g.text_layout.folgedokument = "EINS.MVK";
    // Has to be noted before the next window is opened, which makes its own document the current
    // one.
    const int slot = g_cur_file;
    const Schreibfenster erstes("eins{12}mehr\n");
    const Pfad erste_datei = g.dateiname = testdatei("eins.mvk", "");
    g.text_layout.folgedokument = "zwei.mvk";

    testboxen().antworten = {t_fehlerantwort::ja};
    // "eins" has two pages, so the chained document goes on with 3. It points back to the first,
    // where printing ends with a message naming that file.
    EXPECT_THAT(pdf_seiten(drucke_pdf()), ElementsAre("eins", "mehr", "zwei 3"));
    EXPECT_THAT(testboxen().hole(), ElementsAre(txt(Meldung::verkettete_dateien_drucken),
                                                txt(Meldung::verkettung_mit_zyklus, erste_datei)));
    setze_g(slot);
    // Printed from its own window without a "ja" queued, the document comes alone and counts from
    // 1.
    EXPECT_THAT(pdf_seiten(drucke_pdf()), ElementsAre("zwei 1"));
}

TEST(Printing, FramesShadingAndFoldMarksArePrintedButNotTheScreenGrid) {
    const Schreibfenster fenster("\n");
    // Renders the print in grey at 100 dpi. The picture's header ends with the largest value, 255,
    // and a line break, and the pixels follow.
    const auto gefaerbte_punkte = [] {
        const std::string bild = ausgabe_von("pdftoppm -gray -r 100 " + drucke_pdf().utf8());
        return std::ranges::count_if(bild.substr(bild.find("255\n") + 4), [](char grau) { return grau < 250; });
    };
    lege_neue_zeile_an(2);
    // The document has no text, so a coloured pixel could come only from the grid of the empty
    // table line.
    EXPECT_EQ(gefaerbte_punkte(), 0);
    const std::function<void()> schmuck[] = {
        [] { aktueller_bereich().falzmarke = true; },
        [] { lokales_layout(2, Komponente::rahmen).rahmen = Rahmen::gitter; },
        [] { lokales_layout(1, Komponente::rahmen).rahmen = Rahmen::kasten; },
        [] { lokales_layout(1, Komponente::schattierung).schattierung = t_schattierung::hell; },
    };
    // The decorations stay in place and add up, so each step is compared with the count just
    // before it.
    for (const auto& ergaenze : schmuck) {
        const auto vorher = gefaerbte_punkte();
        ergaenze();
        EXPECT_GT(gefaerbte_punkte(), vorher + 30);
    }
}

TEST(Printing, LinesAndPagesBreakAlikeAtEveryZoom) {
    std::string absatz;
    // Squares give words of differing lengths, so that the line ends fall unevenly.
    for (int wort = 0; wort < 1200; ++wort)
        absatz += "w" + str1(wort * wort) + " ";
    std::vector<std::string> ausdrucke;
    for (const int zoom : {50, 400}) {
        const Schreibfenster fenster(absatz + "\n");
        g.gdi->set_screen_zoom(zoom);
        // Comes after the zoom is set, so that the lines read below are those laid out at that
        // zoom.
        klicke(1);
        std::string bildschirm;
        for (const t_zeileninfo& zeile : g_para_info_zeilenbasis)
            bildschirm += absatz.substr(zeile.erstes_zeichen - 1, 5);
        std::string papier;
        std::istringstream zeilen(ausdrucke.emplace_back(ausgabe_von("pdftotext -raw " + drucke_pdf().utf8() + " -")));
        // std::ws skips empty lines and the form feeds between pages, so what remains is one entry
        // for each printed line, to be compared with the screen by its first five characters.
        for (std::string zeile; std::getline(zeilen >> std::ws, zeile);)
            papier += zeile.substr(0, 5);
        EXPECT_EQ(papier, bildschirm);
    }
    EXPECT_EQ(ausdrucke[0], ausdrucke[1]);
}

TEST(Printing, AJobThatCannotBeStartedIsReported) {
    const Schreibfenster fenster("a{12}b\n");
    // The folder "fehlt" does not exist, so the file cannot be created.
    drucke_pdf({}, "fehlt/druck.pdf");
    EXPECT_THAT(testboxen().hole(), ElementsAre(txt(Meldung::druckerproblem, "PDF")));
    EXPECT_FALSE(g_druckabbruch);
}

// Prints the current document, cancelling before sheet `bis` when that is not 0, as the Esc key and "Ja" do.
void drucke_bis(int bis) {
    int blatt = 0;
    // With bis = 2 the first call compares 1 < 2 and goes on, the second compares 2 < 2 and
    // cancels, so one sheet has been printed by then.
    Drucklauf lauf({}, {[&] { return bis == 0 || ++blatt < bis; }, [](const Pfad& vorschlag) { return vorschlag; }});
    t_ext ext;
    lauf.drucke_text(ext);
}

std::vector<std::string> dateien_im_testordner() {
    std::vector<std::string> namen;
    for (const auto& eintrag : fs::directory_iterator(testordner().utf8()))
        namen.push_back(eintrag.path().filename());
    // A directory iterator gives its entries in no particular order.
    std::ranges::sort(namen);
    return namen;
}

// Of a file and, beside it, a link to it that is chosen for printing.
TEST(Printing, TheChosenFileIsReplacedOnlyByAWholePrint) {
    const Schreibfenster fenster(nummerierte_absaetze(130));
    const Pfad alt = testdatei("alt.pdf", "alt");
    // Rights that a newly created file would not usually get, so that the check after the print
    // shows they were kept.
    ASSERT_EQ(chmod(alt.c_str(), 0640), 0);
    fs::create_symlink("alt.pdf", (testordner() / "link.pdf").utf8());
    g_PrinterObjekt().setze_datei(testordner() / "link.pdf");

    // After the cancelled print the old contents are still there, and no half-written file lies
    // beside them.
    drucke_bis(2);
    EXPECT_EQ(dateiinhalt(alt), "alt");
    EXPECT_THAT(dateien_im_testordner(), ElementsAre("alt.pdf", "link.pdf"));
    EXPECT_THAT(testboxen().hole(), IsEmpty());

    drucke_bis(0);
    // The link itself stays, and the new pages are in the file it points to.
    EXPECT_TRUE(fs::is_symlink((testordner() / "link.pdf").utf8()));
    EXPECT_EQ(fs::status(alt.utf8()).permissions(), fs::perms(0640));
    EXPECT_THAT(pdf_seiten(alt),
                ElementsAre(StartsWith("Zeile 1 "), StartsWith("Zeile 62 "), StartsWith("Zeile 123 ")));
    EXPECT_THAT(dateien_im_testordner(), ElementsAre("alt.pdf", "link.pdf"));
}

TEST(Printing, ACancelInALaterJobLeavesTheEarlierJobsFileUnwrittenToo) {
    const Schreibfenster fenster("hoch\nquer{12}zwei\n");
    beginne_bereich_bei(2).querformat = true;
    g_PrinterObjekt().setze_datei(testordner() / "a.pdf");
    // Cancels before the third sheet, when the first job's page is done and the landscape job has
    // begun. No file may appear for either, so files are put in place only when the whole run
    // succeeds.
    drucke_bis(3);
    EXPECT_THAT(testboxen().hole(), ElementsAre(txt(Meldung::querdruckwechsel)));
    EXPECT_THAT(dateien_im_testordner(), IsEmpty());
}

// Opens the pipe for reading after some seconds and takes all that comes: a print that waits for a reader fails
// instead of waiting for good.
class Pipenleser {
public:
    explicit Pipenleser(const Pfad& pipe) {
        // Throws before the thread is started, so no running thread is left behind without a join.
        if (mkfifo(pipe.c_str(), 0600) != 0)
            throw std::runtime_error("no pipe");
        // Takes a copy of the path, since the thread runs on after the constructor's argument may
        // be gone.
        m_faden = std::thread([this, pipe] {
            // Waits 30 times 100 ms, about three seconds, and ends early once the object is being
            // destroyed. A print that does not touch the pipe is over long before.
            for (int zehntel = 0; zehntel < 30; ++zehntel) {
                if (m_fertig)
                    return;
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
            // Set before the pipe is opened, because the opening releases a waiting writer, and
            // the test may then ask for the flag at once.
            m_gebraucht = true;
            // Without O_NONBLOCK, opening a pipe for reading would itself wait for a writer, and
            // the destructor's join could hang.
            const int lesen = open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
            char puffer[65536];
            pollfd warten{lesen, POLLIN, 0};
            while (!m_fertig)
                if (poll(&warten, 1, 100) > 0 && read(lesen, puffer, sizeof puffer) <= 0)
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
            close(lesen);
        });
    }
    ~Pipenleser() {
        // The flag must be set before the join, since both loops of the thread end by it.
        m_fertig = true;
        m_faden.join();
    }

    bool gebraucht() const { return m_gebraucht; }

private:
    std::atomic<bool> m_fertig{false};
    std::atomic<bool> m_gebraucht{false};
    // Declared last, so that both flags exist before the thread can use them.
    std::thread m_faden;
};

TEST(Printing, APipeOrAFolderAsTheFileIsRefusedBeforeAnythingIsWritten) {
    const Schreibfenster fenster("a\n");
    const Pfad pipe = testordner() / "pipe.pdf";
    const Pipenleser leser(pipe);
    drucke_pdf({}, "pipe.pdf");
    // False means that the print came back before the reader had to open the pipe.
    EXPECT_FALSE(leser.gebraucht()) << "the print waited for a reader";
    fs::create_directory((testordner() / "ordner.pdf").utf8());
    drucke_pdf({}, "ordner.pdf");
    EXPECT_THAT(testboxen().hole(), ElementsAre(txt(Meldung::zugriff_nicht_moeglich, pipe),
                                                txt(Meldung::zugriff_nicht_moeglich, testordner() / "ordner.pdf")));
    EXPECT_FALSE(g_druckabbruch);
}

// The print server keeps the jobs that it receives.
TEST(PrintServer, AJobThatTheServerRefusesOrCannotReachIsReportedAndACancelledOneSendsNothing) {
    const Schreibfenster fenster(nummerierte_absaetze(130));
    Druckserver server;
    drucke_bis(0);
    ASSERT_EQ(server.auftraege().size(), 1U);
    // The whole document arrives as one job of three pages. The cancelled print after it leaves
    // the count at 1.
    EXPECT_THAT(pdf_seiten(server.auftraege()[0]), SizeIs(3));
    drucke_bis(2);
    EXPECT_EQ(server.auftraege().size(), 1U);
    EXPECT_THAT(testboxen().hole(), IsEmpty());

    // The order matters: the server first refuses a job while running, then is gone altogether.
    // Both give the same message with the name of the queue.
    server.verweigere();
    drucke_bis(0);
    server.beende();
    drucke_bis(0);
    EXPECT_THAT(testboxen().hole(), ElementsAre(txt(Meldung::druckerproblem, Druckserver::c_warteschlange),
                                                txt(Meldung::druckerproblem, Druckserver::c_warteschlange)));
    EXPECT_EQ(server.auftraege().size(), 1U);
}

// The pages wait in the temporary folder, which other users share, for the end of the print.
TEST(PrintServer, TheWaitingPagesAreTheUsersAlone) {
    const Schreibfenster fenster(nummerierte_absaetze(130));
    Druckserver server;
    // With this mask new files would usually be readable by others, so rights of 0600 show that
    // they are set on purpose. The mask holds for the whole process and is put back below.
    const mode_t bisher = umask(022);
    std::vector<fs::perms> rechte;
    {
        Drucklauf lauf({}, {[&] {
                                // Runs before a sheet is printed, while the pages are waiting. All
                                // entries of the temporary folder are recorded, so nothing else
                                // may lie there.
                                for (const auto& eintrag : fs::directory_iterator(QDir::tempPath().toStdString()))
                                    rechte.push_back(eintrag.status().permissions());
                                return true;
                            },
                            [](const Pfad& vorschlag) { return vorschlag; }});
        t_ext ext;
        lauf.drucke_text(ext);
    }
    umask(bisher);
    // Each() also holds for an empty list, so the list must be shown to have entries.
    EXPECT_THAT(rechte, AllOf(Not(IsEmpty()), Each(fs::perms::owner_read | fs::perms::owner_write)));
    EXPECT_EQ(server.auftraege().size(), 1U);
}

// With a printer chosen, the dialog's PDF file is beside the document as well, and a pipe there is not opened.
TEST(PrintServer, TheDialogProposesThePdfFileBesideTheDocumentAndRefusesAPipe) {
    const Schreibfenster fenster("a\n");
    Druckserver server;
    const Pfad pipe = testordner() / "pipe.pdf";
    const Pipenleser leser(pipe);
    QString vorschlag;
    bool blieb_offen = false;
    // The print system's own question whether to replace the file is not answered.
    QTimer nein;
    // The question is modal and runs an event loop of its own, in which the timer still fires.
    // Every 10 ms it rejects such a box if one is open, otherwise the click on Ok would not
    // return.
    QObject::connect(&nein, &QTimer::timeout, [] {
        if (auto* const frage = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            frage->reject();
    });
    nein.start(10);
    {
        const Dialogbediener bediener([&](Dialog& dialog) {
            dialog.waehle("printers", dialog.eintraege("printers").back());
            // Read before the pipe's name is typed over it.
            vorschlag = dialog.text("filename");
            dialog.tippe("filename", zu_qt(pipe));
            static_cast<QDialog*>(dialog.fenster())
                ->findChild<QDialogButtonBox*>()
                ->button(QDialogButtonBox::Ok)
                ->click();
            // The click is handled before it returns, so this tells whether the dialog refused the
            // file and stayed open. The reject() after it closes the dialog, and drucken_init()
            // gives false.
            blieb_offen = dialog.offen();
            static_cast<QDialog*>(dialog.fenster())->reject();
        });
        EXPECT_FALSE(drucken_init(false));
    }
    EXPECT_EQ(vorschlag, zu_qt(g.dateiname.mit_endung(".pdf")));
    EXPECT_TRUE(blieb_offen);
    EXPECT_FALSE(leser.gebraucht()) << "the dialog waited for a reader";
    EXPECT_THAT(testboxen().hole(), ElementsAre(txt(Meldung::zugriff_nicht_moeglich, pipe)));
    EXPECT_THAT(server.auftraege(), IsEmpty());
}

}  // namespace
