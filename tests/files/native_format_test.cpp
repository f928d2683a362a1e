/*
 * Assembles document files byte by byte and checks that the decoder loads sound ones, refuses
 * damaged ones and mends small inconsistencies, and that saving gives back the same bytes. The
 * datei_mit helpers build on each other: one puts header, text layout and base layouts in front of
 * the paragraphs, the others supply a single paragraph of a particular kind. The password tests
 * cover the scrambling routines and then a protected file on its way out and back in.
 */
#include "files/native_format.h"

#include <gmock/gmock.h>

#include "document/footnotes.h"
#include "document/graphic_header.h"
#include "files/scrambling.h"
#include "files/writer.h"
#include "support/environment.h"
#include "support/loaded_document.h"
#include "support/native_files.h"
#include "support/test_document.h"

namespace {

using testing::HasSubstr;
using testing::Not;

std::string gespeichert() {
    return std::string(als_text(dokument_als_bytes()));
}

// anzahl counts the layouts in addition to Normal, which is written here as number 1; hence anzahl
// + 1 in the header.
std::string datei_mit(std::string_view layouts, int anzahl, std::string_view absaetze) {
    return header_satz(anzahl + 1, 0, 0) + textlayout_satz() + basislayout_satz("Normal", 1, 0, 1) + layouts + absaetze;
}

std::string datei_mit_text(std::string_view text) {
    return datei_mit("", 0, absatz_satz(kopf_fuer_basislayout(1), text));
}

// A paragraph head of zeros refers to no base layout, and the paragraph's own layout record
// follows its text.
std::string datei_mit_lokalem(const Satz& layout) {
    return datei_mit("", 0, absatz_satz(Satz(8), "a\r") + layout);
}

// Word 6 of the paragraph head announces one footnote. Its record has 21 bytes: the identifier in
// the first 17, then the length of the text as a 4-byte number, followed by the text itself.
std::string datei_mit_fussnote(std::string_view text) {
    return datei_mit("", 0,
                     absatz_satz(kopf_fuer_basislayout(1).wort(6, 1), "a\r") +
                         Satz(21).text(0, c_musterfussnote).lang(17, std::ssize(text)) + text);
}

TEST(NativeFormat, HandMadeFileLoads) {
    const GeladenesDokument dokument(musterdatei());
    ASSERT_TRUE(dokument);
    EXPECT_EQ(dokumenttext(),
              "Grüße\na{B1}b{b}{E13}c{E27}d{e}\n{V1}Ziel{v}\nText{$F:0102199710203040S1#1#} {$t:2}\n\nEnde\n");
    EXPECT_FALSE(g.geaendert);
    EXPECT_EQ(g.text_layout.linker_rand, 10000);

    const t_absatz_layout titel = ermittle_komplettes_absatzlayout(*absatz(1)->absatzlayout);
    EXPECT_EQ(titel.zeichen.groesse, 18);
    EXPECT_EQ(titel.ausrichtung, t_formatierung::zentriert);
    // Two paragraphs with the same layout share one object, which counts its users.
    EXPECT_EQ(absatz(2)->absatzlayout, absatz(3)->absatzlayout);
    EXPECT_EQ(absatz(2)->absatzlayout->link_count, 2);
    EXPECT_EQ(absatz(2)->absatzlayout->tabs[0], (t_tab{21600, t_tab_eintrag::rechts, '.'}));

    EXPECT_EQ(als_text(absatz(4)->absatzlayout->bereich->text(t_dokumentenart::kopftext_gerade).value()),
              blockdatei("Kopf"));
    EXPECT_EQ(als_text(*fussnotendatei_im_hintergrund(c_musterfussnote)), blockdatei("Anmerkung"));
    EXPECT_EQ(als_text(kopiere_graphikkette(absatz(5)->absatzlayout->graphik.kette).at(1)), "xyz");
    // The table keeps its unused first entry, so the second one retains its index.
    EXPECT_FALSE(g.verweistabelle.at(0).benutzt);
    EXPECT_EQ(g.verweistabelle.at(1).absatz, absatz(3));
}

TEST(NativeFormat, SavingTheHandMadeFileGivesItsBytes) {
    const std::string muster = musterdatei();
    const GeladenesDokument dokument(muster);
    const std::string datei = gespeichert();
    // A plain comparison would print both files on failure; the message gives the first differing
    // offset instead.
    EXPECT_TRUE(datei == muster) << "from offset " << std::ranges::mismatch(datei, muster).in1 - datei.begin();
}

TEST(NativeFormat, EveryCutAndEveryChangedByteIsLoadedOrRefused) {
    const std::string muster = musterdatei();
    int ganze_absaetze = 0;
    // Just six of the shortened files decode; a cut at another place is refused. The full length
    // is left out of the loop.
    for (std::size_t laenge = 1; laenge < muster.size(); ++laenge)
        ganze_absaetze += dekodiere_dokument(als_bytes(muster).first(laenge)).has_value();
    EXPECT_EQ(ganze_absaetze, 6);

    for (std::size_t i = 0; i < muster.size(); ++i) {
        std::string datei = muster;
        // Even offsets have all bits inverted, odd ones the highest and the lowest. Loading may
        // succeed or fail, but it must not throw.
        datei[i] = static_cast<char>(datei[i] ^ (i % 2 == 0 ? 0xFF : 0x81));
        ASSERT_NO_THROW(benutze_datei(als_bytes(datei))) << "offset " << i;
    }
}

TEST(NativeFormat, DamageIsRefused) {
    const std::string absatz = absatz_satz(kopf_fuer_basislayout(1), "a\r");
    // Each round wraps the previous file as a footnote of a new one, which gives nine levels
    // around the innermost block file.
    std::string tief = blockdatei("a");
    for (int i = 0; i < 9; ++i)
        tief = datei_mit_fussnote(tief);

    // Each entry departs from a loadable file in one respect. The header is 174 bytes long, so the
    // first case can exchange it whole. In a cell layout byte 116 is the number of cells in the
    // line and byte 117 the column, so column 3 of 2 is impossible.
    const std::pair<const char*, std::string> faelle[] = {
        {"unknown version", header_satz(1, 0, 0, "V 5.0000") + datei_mit_text("a\r").substr(174)},
        {"no paragraph", datei_mit("", 0, "")},
        {"no Normal", header_satz(1, 0, 0) + textlayout_satz() + basislayout_satz("Titel", 1, 0, 1) + absatz},
        {"cycle", datei_mit(basislayout_satz("A", 2, 3, 0) + basislayout_satz("B", 3, 2, 0), 2, absatz)},
        {"unknown base", datei_mit(basislayout_satz("A", 2, 9, 0), 1, absatz)},
        {"name twice", datei_mit(basislayout_satz("Normal", 2, 1, 0), 1, absatz)},
        {"unknown layout", datei_mit("", 0, absatz_satz(kopf_fuer_basislayout(2), "a\r"))},
        {"area on a style",
         datei_mit("", 0, absatz_satz(kopf_fuer_basislayout(1).byte(5, 1), "a\r") + bereichs_satz())},
        {"17 tabs", datei_mit_lokalem(lokaler_satz(1, 1, 1).wort(130, 17))},
        {"column beyond its line", datei_mit_lokalem(lokaler_satz(1, 1, 1).byte(116, 2).byte(117, 3))},
        {"font 0", datei_mit_lokalem(lokaler_satz(1, 1, 1).wort(230, 1).lang(232, 0))},
        {"unknown code", datei_mit_text("\033Q1\033a\r")},
        {"open field", datei_mit_text(absatzbytes("{0}{27}$V{27}abc{13}"))},
        {"CR inside", datei_mit_text("a\rb\r")},
        {"damaged footnote", datei_mit_fussnote(blockdatei("a").substr(0, 900))},
        {"nested too deeply", tief},
    };
    // These two show that the helpers yield loadable files, so a refusal below comes from the
    // damage. Footnote text that is no block file at all is accepted, unlike a block file that
    // breaks off.
    ASSERT_TRUE(dekodiere_dokument(als_bytes(datei_mit_fussnote("roher \033 Text"))));
    ASSERT_TRUE(dekodiere_dokument(als_bytes(datei_mit_lokalem(lokaler_satz(1, 1, 1)))));
    for (const auto& [name, datei] : faelle)
        EXPECT_FALSE(dekodiere_dokument(als_bytes(datei))) << name;
}

TEST(NativeFormat, LostReferenceAndBrokenTableLineAreMended) {
    const auto zelle = [](int spalte, int zellen) {
        return absatz_satz(Satz(8), "x\r") + lokaler_satz(spalte, 1, 1).byte(116, zellen).byte(117, spalte);
    };
    // The reference claims to be in use but points to paragraph 99 of three, so it is marked
    // unused. The first cell belongs to a line of three cells whose others are absent and becomes
    // an ordinary paragraph; the next two form a complete line and stay cells.
    const GeladenesDokument dokument(header_satz(1, 0, 1) + textlayout_satz() + basislayout_satz("Normal", 1, 0, 0) +
                                     Satz(10).lang(4, 99).byte(9, 1) + zelle(1, 3) + zelle(1, 2) + zelle(2, 2));
    ASSERT_TRUE(dokument);
    EXPECT_FALSE(g.verweistabelle.at(0).benutzt);
    EXPECT_FALSE(absatz(1)->absatzlayout->ist_zelle());
    EXPECT_TRUE(absatz(3)->absatzlayout->ist_abschlusszelle());
    EXPECT_EQ(dokumenttext(), "x\nx\nx\n");
}

TEST(NativeFormat, ReferenceTableMayExceed64K) {
    Bytes datei;
    {
        const Testdokument dokument("a\nb\n");
        // An entry takes 10 bytes in the file, so 7000 of them make 70000, more than a 16-bit
        // length can express.
        g.verweistabelle.resize(7000);
        g.verweistabelle.back() = {absatz(2), 0, true};
        datei = dokument_als_bytes();
    }
    const GeladenesDokument dokument(datei);
    EXPECT_EQ(g.verweistabelle.at(6999).absatz, absatz(2));
}

TEST(Password, ScramblersKeepTheirConstants) {
    EXPECT_EQ(ermittle_kryptsumme("AB"), 65 + 2 * 66);
    // The string is also reversed: the first result byte comes from B with 2 * 37 + 91 added, the
    // second from A with 37 + 91.
    EXPECT_EQ(crypt_string("AB"), "\xE7\xC1");  // 66 + 74 + 91, 65 + 37 + 91
    Bytes text{0, 0, 255};
    crypt_para(text, 0x1205);
    // The added value grows by 37 per byte and the sum wraps at 256: 0 + 42, 0 + 79, and 255 + 116
    // = 371, which leaves 115.
    EXPECT_EQ(text, (Bytes{42, 79, 115}));
}

TEST(Password, FileHoldsNeitherTextNorPassword) {
    std::string datei;
    {
        const GeladenesDokument dokument(musterdatei());
        // Without a password the bytes of Grüße stand in the file as they are, so the later
        // searches can really find something.
        EXPECT_THAT(gespeichert(), HasSubstr(als_text(hex("47 72 FC DF 65 0D"))));
        g.kennwort = "SECHZEHN-ZEICHEN";
        datei = gespeichert();
        // Scrambling must work on a copy: after the save the open document still has its readable
        // text.
        EXPECT_EQ(als_notation(absatz(6)->text()), als_notation("Ende\r"));
    }
    for (const char* geheim : {"Ende", "Ziel", "xyz", "SECHZEHN"})
        EXPECT_THAT(datei, Not(HasSubstr(geheim)));

    const GeladenesDokument dokument(datei);
    // Taking the password out of g before saving again makes the next file a plain one, which must
    // equal the sample byte for byte.
    EXPECT_EQ(std::exchange(g.kennwort, {}), "SECHZEHN-ZEICHEN");
    EXPECT_TRUE(gespeichert() == musterdatei());
}

}  // namespace
