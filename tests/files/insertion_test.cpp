/*
 * Inserts encoded documents and plain text at the cursor of a test document and compares the
 * resulting text, layouts, references, marked block and messages. Both insert helpers first decode
 * their input into a stored document and then hand it to the same insertion routine, which works
 * on the global state g. The limit behind the length tests is 10240 characters for a paragraph,
 * its closing CR included. What was inserted stays marked, which blocktext uses to read it back.
 */
#include "files/insertion.h"

#include <gmock/gmock.h>

#include "base/messages/files.h"
#include "document/footnotes.h"
#include "document/graphic_header.h"
#include "edit/table_editing.h"
#include "files/native_format.h"
#include "files/plain_text.h"
#include "files/snapshot.h"
#include "files/writer.h"
#include "support/environment.h"
#include "support/loaded_document.h"
#include "support/native_files.h"
#include "support/test_document.h"

namespace {

using testing::ElementsAre;

// The call to value() throws if the bytes do not decode, so false means that the insertion itself
// was refused.
bool fuege_ein(Bytesicht datei) {
    return fuege_am_cursor_ein(dekodiere_dokument(datei).value(), t_show::nur_formatieren);
}

bool fuege_text_ein(std::string_view text) {
    return fuege_am_cursor_ein(dekodiere_klartext(als_bytes(text), t_dateiformate::win_text), t_show::nur_formatieren);
}

std::string blocktext() {
    return als_klartext(markierter_block(), t_dateiformate::win_text);
}

TEST(Insertion, BlockAndSurroundingsKeepTheirCharacterLayout) {
    const Testdokument dokument("a{B1}bc{b}{$D:x}d\n{I1}xy{i}\n");
    // The end position is exclusive and a field counts as one character: the block holds the bold
    // c at 3 and the field at 4, but not the d at 5.
    markiere(1, 3, 1, 5);
    const Bytes block = block_als_bytes();
    g.block = {};
    stelle_cursor(2, 2);
    ASSERT_TRUE(fuege_ein(block));
    // The italic run of the target is closed around the bold c and opened again before y, so
    // neither side takes on the other's layout.
    EXPECT_EQ(dokumenttext(), "a{B1}bc{b}{$D:x}d\n{I1}x{B1}{i}c{b}{$D:x}{I1}y{i}\n");
    // A field appears as @ in plain text.
    EXPECT_EQ(blocktext(), "c@");
    EXPECT_EQ(Current_char(), 'y');
    EXPECT_TRUE(g.geaendert);
}

TEST(Insertion, ParagraphsJoinTheTextOnBothSides) {
    Bytes block;
    {
        // The source document is closed before the target is opened; just the encoded block
        // outlives this scope.
        const GeladenesDokument quelle(musterdatei());
        markiere(1, 3, 3, 3);
        block = block_als_bytes();
    }
    const Testdokument dokument("vornhinten\n");
    // The target already has a layout of this name, without character properties. The inserted
    // first paragraph takes the layout by name, and the target's own definition wins over the one
    // in the block.
    t_absatz_layout* eigener_titel = lege_evtl_neues_layout_an("Titel");
    stelle_cursor(1, 5);
    ASSERT_TRUE(fuege_ein(block));

    // The block runs from the ü of the first paragraph to the Zi of the third, so its ends join
    // vorn and hinten while the middle paragraph arrives whole.
    EXPECT_EQ(dokumenttext(), "vornüße\na{B1}b{b}{E13}c{E27}d{e}\n{V1}Zi{v}hinten\n");
    EXPECT_EQ(absatz(1)->absatzlayout, eigener_titel);
    EXPECT_EQ(eigener_titel->link_count, 1);
    EXPECT_TRUE(eigener_titel->zeichen.gueltig.leer());
    EXPECT_EQ(absatz(2)->absatzlayout->linker_einzug_zoll, 4252);
    EXPECT_EQ(absatz(3)->absatzlayout, normal_layout());
    EXPECT_EQ(g.cur_absatznummer, 3);
    EXPECT_EQ(blocktext(), "üße\r\nabcd\r\nZi"_t);
}

TEST(Insertion, WholeDocumentBringsAreaFootnoteAndANewGraphic) {
    const Testdokument dokument("Rest\n");
    ASSERT_TRUE(fuege_ein(als_bytes(musterdatei())));
    EXPECT_EQ(g.absatzanzahl, 9);
    EXPECT_EQ(g.bereichsanzahl, 2);
    // The inserted fourth paragraph brings an area, and the current area pointer must follow it.
    EXPECT_EQ(g.cur_p_static_section, absatz(4)->absatzlayout->bereich);
    EXPECT_TRUE(fussnotendatei_im_hintergrund(c_musterfussnote));
    EXPECT_NE(lies_grafikkopf(absatz(5)->absatzlayout->graphik.kette).value().zeitstempel, 77);
    EXPECT_TRUE(g.verweistabelle.empty());
}

TEST(Insertion, ReferenceFollowsItsTarget) {
    const Testdokument dokument("ab{V1}Ziel{v}\n");
    trage_verweis_ein();
    stelle_cursor(1, 2);
    ASSERT_TRUE(fuege_text_ein("x\r\n"));
    // The insert splits the paragraph between a and b. The target moves into the new second
    // paragraph, and the stored pointer has to move with it.
    EXPECT_EQ(g.verweistabelle.at(0).absatz, absatz(2));
}

TEST(Insertion, OverlongJoinsAreBroken) {
    const std::string lang(6000, 'x');
    const std::string alt(5000, 'a');
    // A join of 5000 and 6000 characters exceeds 10240 and gets a break, while 5000 and 1 fit. The
    // first case overflows on both sides, the second only in front, the third only behind.
    const std::pair<std::string, std::string> faelle[] = {
        {lang, alt + "\n" + lang + "\n" + alt + "\n"},
        {lang + "\r\ny", alt + "\n" + lang + "\ny" + alt + "\n"},
        {"y\r\n" + lang, alt + "y\n" + lang + "\n" + alt + "\n"},
    };
    for (const auto& [text, ergebnis] : faelle) {
        const Testdokument dokument(alt + alt + "\n");
        stelle_cursor(1, 5001);
        ASSERT_TRUE(fuege_text_ein(text));
        EXPECT_TRUE(dokumenttext() == ergebnis);
        // A break creates paragraphs after the cursor and the block were set, so pointer and
        // number must still name the same paragraph.
        EXPECT_EQ(g.cur_para, absatz(g.cur_absatznummer));
        EXPECT_EQ(g.block.anfang.absatz, absatz(g.block.anfang.absatznummer));
        // One message is enough even for the first case, which needs two breaks.
        EXPECT_THAT(testboxen().hole(), ElementsAre(txt(Meldung::umbruch_wird_eingefuegt, 10240)));
    }
}

// The reader cuts a line that no paragraph could hold, and the cut is a break like the one a join makes.
TEST(Insertion, AnOverlongLineIsBrokenWithAMessage) {
    // With its closing CR this line fills a paragraph to exactly 10240 characters; one more
    // character forces a break.
    const std::string voll(10239, 'x');
    std::string umbrueche;
    for (int i = 0; i < 50; ++i)
        umbrueche += "{10}";
    const struct {
        std::string text;
        std::string ergebnis;
        bool meldung;
    } faelle[] = {
        {voll, voll, false},
        {voll + "y", voll + "\ny", true},
        {voll + "yz\r\n", voll + "\nyz\n", true},
        {std::string(50, '\v') + "y", umbrueche + "\ny", false},
    };
    // A paragraph also takes no more than 50 line breaks. The last case is cut for that reason,
    // far below the length limit, and brings no message.
    for (const auto& fall : faelle) {
        const Testdokument dokument("");
        ASSERT_TRUE(fuege_text_ein(fall.text));
        EXPECT_TRUE(dokumenttext() == fall.ergebnis) << fall.text.size();
        const std::vector<std::string> meldungen = {txt(Meldung::umbruch_wird_eingefuegt, 10240)};
        EXPECT_EQ(testboxen().hole(), fall.meldung ? meldungen : std::vector<std::string>{}) << fall.text.size();
    }
}

TEST(Insertion, ACellIsNeverBrokenToMakeRoom) {
    const Testdokument dokument("oben");
    lege_neue_zeile_an(2);
    g.cur_para->ersetze(1, 0, std::string(10000, 'x'));
    g.zeichen_pos = 5;
    const std::string vorher = dokumenttext();
    // 10000 + 240 characters and the CR make 10241, one too many. The second attempt is short but
    // contains a paragraph end, which a cell cannot take. Both must leave the text untouched.
    EXPECT_FALSE(fuege_text_ein(std::string(240, 'y')));
    EXPECT_FALSE(fuege_text_ein("y\r\nz"));
    EXPECT_TRUE(dokumenttext() == vorher);
    EXPECT_THAT(testboxen().hole(),
                ElementsAre(txt(Meldung::absatz_zu_lang, 10240), txt(Meldung::absatzende_nur_vor_tabellenzeile)));
    // 239 characters reach the limit exactly, because textlaenge counts the CR: 10000 + 239 + 1 =
    // 10240.
    EXPECT_TRUE(fuege_text_ein(std::string(239, 'y')));
    EXPECT_EQ(absatz(2)->textlaenge(), 10240);
}

TEST(SubDocumentText, SurvivesTheWayThroughItsBlockFile) {
    Bytes text;
    {
        const Testdokument dokument("{B1}Seite{b} {$S:x}\nzwei\n");
        setze_layout_des_absatzes(absatz(1), lege_evtl_neues_layout_an("Kopftext"));
        text = text_als_blockbytes();
    }
    const Testdokument dokument;
    // The second argument names a layout, but the paragraph keeps the Kopftext that it brought
    // along in the block. Loading also leaves no block marked, and a block file cut to 500 bytes
    // is refused.
    ASSERT_TRUE(lade_unterdokument_text(text, "Fußtext"_t));
    EXPECT_EQ(dokumenttext(), "{B1}Seite{b} {$S:x}\nzwei\n");
    EXPECT_EQ(absatz(1)->absatzlayout->name.view(), "Kopftext");
    EXPECT_FALSE(Block_definiert());
    EXPECT_FALSE(lade_unterdokument_text(Bytesicht(text).first(500), "Kopftext"));
}

}  // namespace
