/*
 * Opens documents, changes them and closes them, and checks what is asked, saved, handed to a
 * parent document or dropped. Closing acts on the current document, so the document made or
 * selected last is the one that is closed. Headers, footers and footnotes are documents of their
 * own, tied to their parent by its slot, and closing them on screen stores their text there
 * instead of in a file. The last test loads paragraph layouts from a whole and from a truncated
 * document.
 */
#include "edit/close_document.h"

#include <gmock/gmock.h>

#include "base/files.h"
#include "document/footnotes.h"
#include "edit/dispatcher.h"
#include "edit/typing.h"
#include "files/load_layouts.h"
#include "files/writer.h"
#include "layout/new_document.h"
#include "support/environment.h"
#include "support/test_document.h"
#include "support/test_pages.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// Turns the current document into a part of `vater`, so it must be called right after the part was
// created. Marking it as changed gives closing something to store.
void mache_zum_unterdokument(t_dokumentenart art, const Testdokument& vater) {
    g.dokumentenart = art;
    g.vater_slot = vater.slot;
    Set_file_changed();
}

}  // namespace

TEST(NewDocument, TheUserGetsSixAndFormattingASeventh) {
    for (int nummer = 1; nummer <= 6; ++nummer) {
        ex(t_kommando::neu);
        ASSERT_EQ(g_number_of_files, nummer);
        EXPECT_EQ(g.dateiname.dateiname().utf8(), "NEU_" + str1(nummer) + ".MVK");
    }
    // The user's seventh document is refused with a message and the count stays at six, while the
    // next call, made for formatting only, still gets one.
    ex(t_kommando::neu);
    EXPECT_EQ(g_number_of_files, 6);
    EXPECT_TRUE(ex_neue_datei(t_show::nur_formatieren));
    EXPECT_THAT(testboxen().hole(), ElementsAre(HasSubstr("maximal 6")));
    ASSERT_TRUE(ex_datei_schliessen(t_show::nur_formatieren));

    // As they were made, new documents are not worth a question.
    for (pop_file(0); g_number_of_files > 0; pop_file(0)) {
        Set_file_changed();
        ASSERT_TRUE(ex_datei_schliessen(t_show::bildschirm));
    }
    EXPECT_THAT(testboxen().hole(), IsEmpty());
}

TEST(CloseDocument, ANewDocumentAsksUnlessNothingWasDoneInIt) {
    // Each change touches another part of the document, so a check of the text alone would miss
    // those made in a header, a footnote, an area, a style or the layout.
    const std::pair<const char*, std::function<void()>> faelle[] = {
        {"nothing", [] {}},
        {"text", [] { do_normal_string("Hallo"); }},
        {"header", [] { schreibe_nebentext(t_dokumentenart::kopftext_gerade, "Wichtiger Kopftext\n"); }},
        {"footnote", [] { schreibe_fussnote("Anmerkung\n"); }},
        {"area", [] { beginne_bereich_bei(1).s_spalten.anzahl = 2; }},
        {"style", [] { lege_evtl_neues_layout_an("Zitat"); }},
        {"text layout", [] { g.text_layout.linker_rand += 100; }},
        {"document information", [] { g.text_layout.info.titel = "Bericht"; }},
    };
    for (const auto& [was, aenderung] : faelle) {
        ex(t_kommando::neu);
        ASSERT_EQ(g_number_of_files, 1);
        aenderung();
        Set_file_changed();
        // Drops messages that the change itself may have caused, so that only the question asked
        // on closing is counted.
        testboxen().hole();
        testboxen().antworten = {t_fehlerantwort::nein};
        EXPECT_TRUE(ex_datei_schliessen(t_show::bildschirm));
        EXPECT_EQ(testboxen().hole().size(), std::string_view(was) == "nothing" ? 0u : 1u) << was;
        EXPECT_EQ(g_number_of_files, 0) << was;
    }
}

TEST(CloseDocument, ChangesAreSavedDroppedOrKeptAsTheUserSays) {
    for (const t_fehlerantwort antwort : {t_fehlerantwort::abbruch, t_fehlerantwort::nein, t_fehlerantwort::ja}) {
        const Testdokument dokument("Text\n");
        // Taken before closing, because afterwards another document may be current.
        const Pfad datei = g.dateiname;
        Set_file_changed();
        testboxen().antworten = {antwort};
        // Only cancelling makes the call fail and leaves the slot in use, and only "yes" writes
        // the file; "no" closes without one.
        EXPECT_EQ(ex_datei_schliessen(t_show::bildschirm), antwort != t_fehlerantwort::abbruch);
        EXPECT_EQ(slot_belegt(dokument.slot), antwort == t_fehlerantwort::abbruch);
        EXPECT_EQ(lies_datei_falls_moeglich(datei).has_value(), antwort == t_fehlerantwort::ja);
    }
}

TEST(CloseDocument, AHeaderGoesToItsParentWithItsLayoutsAndWithoutBreaks) {
    const Testdokument vater("Text");
    const Testdokument kopf("Ko{12}pf\n");
    mache_zum_unterdokument(t_dokumentenart::kopftext_gerade, vater);
    // The header uses a layout that its parent lacks, which must be handed over together with the
    // text.
    setze_layout_des_absatzes(g.cur_para, lege_evtl_neues_layout_an("Briefkopf"));

    ASSERT_TRUE(ex_datei_schliessen(t_show::bildschirm));
    EXPECT_EQ(g_cur_file, vater.slot);
    EXPECT_TRUE(g.geaendert);
    EXPECT_THAT(std::string(als_text(aktueller_bereich().text(t_dokumentenart::kopftext_gerade).value())),
                HasSubstr("Kopf\r"));
    EXPECT_NE(liefere_basislayout_nach_namen("Briefkopf"), nullptr);
    // Two messages: one about the page break, which is missing from the stored "Kopf", and one
    // about the header's area.
    EXPECT_THAT(testboxen().hole(), ElementsAre(HasSubstr("Seitenumbruch"), HasSubstr("Kopftextbereich")));
}

TEST(CloseDocument, AFooterTooLargeToStoreStaysOpen) {
    const Testdokument vater("Text");
    setze_kopf_fusstext(aktueller_bereich(), t_dokumentenart::fusstext_gerade, hex("616C74"));
    std::string text;
    // Seven paragraphs of 10000 characters, each within the limit for a paragraph, but together
    // too much for a footer.
    for (int i = 0; i < 7; ++i)
        text += std::string(10000, 'x') + "\n";
    const Testdokument fuss(text);
    mache_zum_unterdokument(t_dokumentenart::fusstext_gerade, vater);

    EXPECT_FALSE(ex_datei_schliessen(t_show::bildschirm));
    EXPECT_EQ(dokumenttext(), text);
    EXPECT_TRUE(g.geaendert);
    EXPECT_EQ(testboxen().hole().size(), 1u);
    // The parent must keep the footer it had before, since the new one could not be stored.
    EXPECT_EQ(hauptdokument().text_layout.bereich.text(t_dokumentenart::fusstext_gerade), hex("616C74"));
}

TEST(CloseDocument, EachFootnoteIsStoredUnderItsOwnKey) {
    const Testdokument vater("Text");
    const Testdokument erste("erste\n");
    mache_zum_unterdokument(t_dokumentenart::fussnote, vater);
    g.fussnote.zeitstempel = "1";
    const Testdokument zweite("nur gemessen\n");
    mache_zum_unterdokument(t_dokumentenart::fussnote, vater);
    g.fussnote.zeitstempel = "2";
    // The second footnote is closed for formatting only, so nothing may appear under its key, nor
    // may it disturb the first one, which is still open.
    ASSERT_TRUE(ex_datei_schliessen(t_show::nur_formatieren));

    // The first footnote is no longer current and has to be selected before it can be closed.
    setze_g(erste.slot);
    ASSERT_TRUE(ex_datei_schliessen(t_show::bildschirm));
    EXPECT_NE(fussnotendatei_im_hintergrund("1"), nullptr);
    EXPECT_EQ(fussnotendatei_im_hintergrund("2"), nullptr);
}

TEST(LoadLayouts, ComeFromANativeFileOnly) {
    const Testdokument ziel("Text");
    Bytes datei;
    {
        const Testdokument quelle;
        lege_evtl_neues_layout_an("Zitat");
        normal_layout()->zeichen.groesse = 14;
        datei = dokument_als_bytes();
    }
    // The first 1200 bytes are not a whole document. Loading must refuse them with a message and
    // leave the target unchanged.
    EXPECT_FALSE(lade_absatzlayouts(testdatei("HALB.MVK", Bytesicht(datei).first(1200))));
    EXPECT_THAT(testboxen().hole(), ElementsAre(HasSubstr("keine Absatzlayouts")));
    EXPECT_FALSE(g.geaendert);

    EXPECT_TRUE(lade_absatzlayouts(testdatei("GANZ.MVK", datei)));
    // The paragraph uses the normal layout, so it shows the size 14 set in the source. The chain
    // then holds the normal layout and "Zitat", and the normal one was replaced, not added a
    // second time.
    EXPECT_EQ(g.cur_para->absatzlayout->zeichen.groesse, 14);
    EXPECT_EQ(g.basislayouts.anzahl_in_kette(), 2);
}
