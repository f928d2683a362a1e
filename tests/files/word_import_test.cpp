/*
 * Assembles Word and Write files in memory, imports them and compares the text, layouts, areas,
 * notes and pictures that come out. WordDatei holds the text and its property runs; bytes lays
 * them out in pages of 128 bytes, and laufseite packs one kind of run into a page. Positions in
 * the tables count from the start of the text or of the file, so the run lengths of a sample must
 * add up to the bytes of its text. Two full samples serve several tests, while smaller files pick
 * out sections, special bytes and size limits.
 */
#include <gmock/gmock.h>

#include "document/codes.h"
#include "document/fields.h"
#include "document/footnotes.h"
#include "files/insertion.h"
#include "files/word/import.h"
#include "support/environment.h"
#include "support/loaded_document.h"
#include "support/native_files.h"
#include "support/test_document.h"

namespace {

using testing::HasSubstr;

// A stretch of text, counted in bytes, with its raw property bytes; an empty string means default
// properties.
struct Lauf {
    std::size_t laenge;
    std::string eigenschaften = {};
};

// The parts of a file, each table on one page.
struct WordDatei {
    bool ist_write = false;
    std::string text = {};
    std::vector<Lauf> zeichen = {};
    std::vector<Lauf> absaetze = {};
    std::string fussnoten = {};
    std::vector<Lauf> abschnitte = {};
    std::string schriften_oder_info = {};

    std::string bytes() const {
        std::string datei(128, '\0');
        // Appends a part, fills up its last page and returns the page on which it starts. An empty
        // part adds nothing and returns the page that the next part will get, so an absent table
        // starts where its successor does.
        const auto haenge_an = [&](std::string_view teil) {
            const int seite = static_cast<int>(datei.size() / 128);
            datei += teil;
            datei.resize((datei.size() + 127) / 128 * 128);
            return seite;
        };
        Satz header(128);
        // The text starts at byte 128, right behind the header page, so its end is 128 plus its
        // length.
        header.wort(0, 0xBE31).wort(4, 0xAB00).lang(14, 128 + std::ssize(text));
        haenge_an(text);
        // The header gets no page number for the character runs; they are found on the page after
        // the text.
        haenge_an(laufseite(zeichen));
        // The order of the calls is the order of the pages: paragraph runs first, then footnotes.
        header.wort(18, haenge_an(laufseite(absaetze))).wort(20, haenge_an(fussnoten));

        Satz tabelle(128);
        std::string saetze;
        int ende = 0;
        tabelle.wort(0, static_cast<int>(abschnitte.size()));
        // A table entry takes 10 bytes from offset 4 on: the end of the section within the text,
        // and 6 bytes later the file offset of its properties. Lengths of 7, 7 and 6 give the ends
        // 7, 14 and 20.
        for (int platz = 4; const auto& [laenge, eigenschaften] : abschnitte) {
            // datei has not grown yet, so its size is where saetze will start. This must be
            // computed before saetze is appended below.
            tabelle.lang(platz, ende += static_cast<int>(laenge))
                .lang(platz + 6, std::ssize(datei) + std::ssize(saetze));
            saetze += static_cast<char>(eigenschaften.size()) + eigenschaften;
            platz += 10;
        }
        header.wort(22, haenge_an(saetze)).wort(24, haenge_an(abschnitte.empty() ? std::string_view() : tabelle));
        header.wort(26, haenge_an({}))
            .wort(28, haenge_an(schriften_oder_info))
            .wort(ist_write ? 96 : 106, haenge_an({}));
        // The header replaces the reserved first page at the end, when all page numbers are known.
        return datei.replace(0, 128, header);
    }

    // What the runs leave of the text has no properties.
    std::string laufseite(std::vector<Lauf> laeufe) const {
        // Entries of 6 bytes grow from the front, property records from the back, and the last
        // byte holds the number of entries.
        Satz seite(128);
        std::size_t ende = 0;
        std::size_t frei = 127;
        laeufe.push_back({text.size()});
        int anzahl = 0;
        for (const auto& [laenge, eigenschaften] : laeufe) {
            // Stops before the added rest run if the given runs already cover the text; an empty
            // text gets no entry at all.
            if (ende == text.size())
                break;
            ende = std::min(ende + laenge, text.size());
            // One byte more than the properties is reserved for their length. Four property bytes
            // on an empty page go to 127 - 5 = 122 and are recorded as 118, since offsets count
            // from byte 4; 0xFFFF stands for no properties.
            if (!eigenschaften.empty())
                seite.text(frei -= eigenschaften.size() + 1, eigenschaften);
            seite.lang(4 + 6 * anzahl, 128 + static_cast<i64>(ende));
            seite.wort(8 + 6 * anzahl++, eigenschaften.empty() ? 0xFFFF : static_cast<int>(frei) - 4);
        }
        return std::string(seite.lang(0, 128).byte(127, anzahl));
    }
};

std::string satz(const Satz& bytes) {
    return std::string(bytes);
}

std::string nebentext(Bytesicht text) {
    // Declared first and therefore destroyed last: the temporary document is gone before the
    // caller's document becomes the current one again.
    const DokumentWechsel zurueck;
    const Testdokument unterdokument;
    EXPECT_TRUE(lade_unterdokument_text(text, "Kopftext"));
    return dokumenttext();
}

// The text is in the DOS code page. Its paragraphs have 9, 16 and 13 bytes; the footnote text
// follows from 38 to 51, outside the paragraph runs. The footnote table links the mark at 22 to
// it. Control characters become a page number or a footnote mark only in runs whose byte 3 is 64.
WordDatei word_muster() {
    return {
        .text = "K\x99PFE \1\r\n"
                "Gr\x81\xE1"
                "e fett x2\5\r\n"
                "Mitte\tTab\x1F\7\r\n"
                "\5\tAnmerk\x81ng\r\n",
        .zeichen = {{6},
                    {1, satz(Satz(4).byte(3, 64))},
                    {8},
                    {4, satz(Satz(4).byte(1, 1).byte(3, 1))},
                    {2},
                    {1, satz(Satz(6).byte(5, 6))},
                    {1, satz(Satz(4).byte(3, 64))}},
        .absaetze = {{9, satz(Satz(17).byte(16, 6))},
                     {16},
                     {13, satz(Satz(26).byte(1, 1).wort(6, 720).wort(8, -360).wort(22, 1440).byte(24, 2 | 8))}},
        .fussnoten = satz(Satz(20).wort(0, 2).wort(2, 2).lang(4, 22).lang(8, 38).lang(12, 51).lang(16, 51)),
        .schriften_oder_info = satz(Satz(40).roh(18, "Titel").roh(24, "Autor").roh(30, "Thema")),
    };
}

// Here the text is in the Windows code page. The picture is a paragraph of 44 bytes: a record of
// 40 and 4 bytes of data. A font entry starts with its length, 7 for Arial and 13 for Courier New,
// which counts one byte before the name and one after it.
WordDatei write_muster() {
    const std::string bild =
        satz(Satz(44).wort(8, 100).wort(10, 2000).wort(12, 1000).wort(30, 40).lang(32, 4).wort(36, 500).wort(38, 1000));
    return {
        .ist_write = true,
        .text = "Seite \1\r\n" + "Grüße kursiv\r\n"_t + bild + "Ende\r\n",
        .zeichen = {{15, satz(Satz(3).byte(0, 1).byte(2, 20))},
                    {6, satz(Satz(3).byte(0, 1).byte(1, 1 << 2 | 2).byte(2, 20))}},
        .absaetze = {{9, satz(Satz(17).byte(16, 7))},
                     {14, satz(Satz(11).byte(0, 61).byte(1, 2).byte(2, 30).byte(10, 240))},
                     {44, satz(Satz(17).byte(16, 16))}},
        .schriften_oder_info = satz(Satz(30).wort(0, 2).wort(2, 7).roh(5, "Arial").wort(11, 13).roh(14, "Courier New")),
    };
}

TEST(WordImport, FixturesAreValidForAnIndependentReader) {
    // Needs the external program wps2text, which reads the same samples and so guards against an
    // error shared by fixture and importer.
    EXPECT_THAT(ausgabe_von("wps2text " + testdatei("WORD.TXT", word_muster().bytes()).utf8()), HasSubstr("fett x2"));
    EXPECT_THAT(ausgabe_von("wps2text " + testdatei("WRITE.WRI", write_muster().bytes()).utf8()),
                HasSubstr("Grüße kursiv"));
}

TEST(WordImport, WordKeepsFormatsHeaderAndFootnote) {
    const GeladenesDokument dokument(word_muster().bytes());
    ASSERT_TRUE(dokument);
    EXPECT_TRUE(g.name_erfragen);
    EXPECT_EQ(g.text_layout.info.autor.view(), "Autor");
    EXPECT_EQ(normal_layout()->zeichen.groesse, 12);

    const t_feld fussnote = naechstes_feld(absatz(2), t_system_tbs::fussnote).value();
    // The identifier is taken from the imported document, since the test cannot know it
    // beforehand; the field and the lookup of the note must agree on it.
    const std::string kennung(fussnote.inhalt.substr(0, 16));
    EXPECT_EQ(absatz(2)->text(), absatzbytes("Grüße {B1}{U\1}fett{b}{u} x{E7}") + "\033Y\x84\033" +
                                     absatzbytes("2{y}{e}{$F:" + kennung + "S1#\2F?\2#}{13}"));
    EXPECT_EQ(nebentext(*fussnotendatei_im_hintergrund(kennung)),
              als_notation(absatzbytes("{$f:x}{9}Anmerküng")) + "\n");

    // The control character 7 has no meaning here and is written out as its number.
    EXPECT_EQ(absatz(3)->text(), "Mitte\tTab\5<7>\r");
    const t_absatz_layout& layout = *absatz(3)->absatzlayout;
    EXPECT_EQ(layout.ausrichtung, t_formatierung::zentriert);
    // Lengths are multiplied by 7.5: 720 becomes 5400 and the tab at 1440 becomes 10800. The first
    // line is counted from the margin, not from the indent: 720 - 360 = 360 gives 2700.
    EXPECT_EQ(layout.linker_einzug_zoll, 5400);
    EXPECT_EQ(layout.erstzeileneinzug_zoll, 2700);
    EXPECT_EQ(layout.tabs[0], (t_tab{10800, t_tab_eintrag::rechts, '.'}));
    EXPECT_EQ(g.absatzanzahl, 4);

    // The header paragraph has moved into the header texts of both page kinds and leaves an empty
    // paragraph behind.
    EXPECT_EQ(absatz(1)->text(), "\r");
    EXPECT_EQ(g.text_layout.bereich.kopftext_hoehe, 6378);
    for (const int platz : {0, 1})
        EXPECT_EQ(nebentext(Bytes(g.text_layout.bereich.texte[platz].value())), "KÖPFE {$S:x}\n");
}

TEST(WordImport, WriteKeepsFontsAndPictureFrames) {
    const GeladenesDokument dokument(write_muster().bytes());
    ASSERT_TRUE(dokument);
    EXPECT_EQ(zeichenlayout_an(absatz(2), 1).font, c_helvetica);
    EXPECT_EQ(absatz(2)->text(),
              "Grüße \033I1\033"_t + make_long_esc('T', c_courier) + absatzbytes("{E10}kursiv{i}{t}{e}{13}"));
    EXPECT_EQ(absatz(2)->absatzlayout->ausrichtung, t_formatierung::rechts);
    // The horizontal scale of 500 per thousand halves the width of 2000, the height of 1000 stays.
    // With the factor 7.5 the left edge is 100 * 7.5 = 750 and the right one 750 + 7500 = 8250.
    EXPECT_EQ(absatz(3)->absatzlayout->graphik, (t_graphik{.oben = 0, .unten = 7500, .links = 750, .rechts = 8250}));
    EXPECT_EQ(absatz(4)->text(), "Ende\r");
    EXPECT_EQ(nebentext(Bytes(g.text_layout.bereich.text(t_dokumentenart::fusstext_gerade).value())), "Seite {$S:x}\n");
}

TEST(WordImport, SectionsBecomeAreasAndOnlyTheirMarkIsDropped) {
    // Byte 1 combines the kind of break, 3 for an odd page, with the number style in the bits
    // above it.
    const std::string zweispaltig = satz(Satz(27).byte(1, 3 | 1 << 3).wort(6, 5).byte(17, 2).wort(22, 720));
    // The last character of a section is its mark and disappears whatever it is, here a form feed
    // and then an X. The last section ends with the text and loses nothing.
    const GeladenesDokument dokument(
        WordDatei{.text = "eins\r\n\fzwei\r\nXdrei\r\n", .abschnitte = {{7}, {7, zweispaltig}, {6}}}.bytes());
    EXPECT_EQ(dokumenttext(), "eins\nzwei\ndrei\n");
    EXPECT_EQ(g.bereichsanzahl, 4);
    const t_bereichs_layout& bereich = *absatz(2)->absatzlayout->bereich;
    EXPECT_EQ(bereich.wechsel, t_bereichswechsel::ungerade_seite);
    EXPECT_EQ(bereich.seitennummernstil, t_nummernart::roemisch_gross);
    EXPECT_EQ(bereich.startseite, 5);
    EXPECT_EQ(bereich.s_spalten, (t_spalten{2, 5400}));
}

TEST(WordImport, SpecialBytesTabsAndFramesAreTakenAsTheyStand) {
    const std::string sonderzeichen = satz(Satz(4).byte(3, 64));
    const auto absatzsatz = [](int kopfzeilenart, int linien) {
        return satz(Satz(26).byte(16, kopfzeilenart).byte(17, linien).wort(22, 0).byte(24, 1));
    };
    // The table knows one footnote; the second mark stands behind it. Byte 255 is a special character that stands for
    // itself, and a hard blank only without the attribute.
    const WordDatei datei{
        .text = std::string("a\5b\5\0\033\xFF\r\ne\xFFns\r\nzwei\r\ndrei\r\nFn\r\n", 31),
        .zeichen = {{9, sonderzeichen}},
        .absaetze = {{9}, {6, absatzsatz(16 | 32, 1)}, {6, absatzsatz(16, 0)}, {6, absatzsatz(32, 1 | 8)}},
        .fussnoten = satz(Satz(20).wort(0, 2).wort(2, 2).lang(4, 1).lang(8, 27).lang(12, 32).lang(16, 31)),
    };
    const GeladenesDokument dokument(datei.bytes());
    ASSERT_TRUE(dokument);
    const t_feld fussnote = naechstes_feld(absatz(1), t_system_tbs::fussnote).value();
    // The second footnote mark has no entry in the table and becomes a placeholder text; NUL and
    // ESC become _.
    EXPECT_EQ(absatz(1)->text(), "a" + erzeuge_feld(t_system_tbs::fussnote, fussnote.inhalt) + "b[Anwendung]__\xFF\r");
    EXPECT_EQ(absatz(2)->text(), "e\2ns\r");
    EXPECT_EQ(nebentext(*fussnotendatei_im_hintergrund(fussnote.inhalt.substr(0, 16))), "Fn\n");

    // In byte 16 the value 16 asks for a box and 32 for the single lines of byte 17, where 1 is
    // left and 8 is below. Both can be combined, as in paragraph 2.
    const std::pair<int, u8> rahmen[] = {
        {2, Rahmen::trennkasten | Rahmen::links}, {3, Rahmen::trennkasten}, {4, Rahmen::links | Rahmen::unten}};
    for (const auto& [nummer, art] : rahmen) {
        const t_absatz_layout& layout = *absatz(nummer)->absatzlayout;
        EXPECT_EQ(layout.rahmen, art) << nummer;
        EXPECT_EQ(layout.tabs.anzahl, 1) << nummer;
        // A tab at position 0 is a real entry and must not be taken for the end of the list.
        EXPECT_EQ(layout.tabs[0], (t_tab{0, t_tab_eintrag::zentriert, ' '})) << nummer;
    }
}

TEST(WordImport, SizesAreBounded) {
    EXPECT_EQ(import_word(als_bytes(WordDatei{}.bytes())).value().absaetze.size(), 1U);
    // A paragraph holds 10239 characters and its CR, so 25000 are split into 10239, 10239 and
    // 4522.
    EXPECT_EQ(import_word(als_bytes(WordDatei{.text = std::string(25000, 'a')}.bytes())).value().absaetze.size(), 3U);
    const WordDatei riesiger_kopf{.text = std::string(90000, 'a'), .absaetze = {{90000, satz(Satz(17).byte(16, 6))}}};
    // A header text of 90000 characters has to be shortened to a size that fits into 16 bits.
    EXPECT_LE(import_word(als_bytes(riesiger_kopf.bytes())).value().text_layout->bereich.texte[0]->size(), 0xFFFFU);
}

TEST(WordImport, DamagedFilesAreNeverFatal) {
    for (const std::string& muster : {word_muster().bytes(), write_muster().bytes()}) {
        // A file cut to 300 bytes is refused outright, while single inverted bytes may load or not
        // as long as nothing is thrown.
        EXPECT_FALSE(import_word(als_bytes(muster).first(300)));
        for (std::size_t i = 0; i < muster.size(); ++i) {
            std::string datei = muster;
            datei[i] = static_cast<char>(~datei[i]);
            ASSERT_NO_THROW(benutze_datei(als_bytes(datei))) << "offset " << i;
        }
    }
}

}  // namespace
