/*
 * Compares pictures of the window, and at the end a printed page, with what the layout should
 * produce. Most cases draw into a test canvas and compare two pictures pixel by pixel, so that a
 * partial redraw, another starting paragraph or a differently written text has to give the same
 * result as its counterpart. The others probe single pixels or the bounds of the ink. Drawing
 * starts from the cursor's paragraph and its height in the window, so both must be set to match
 * before a picture is taken.
 */
#include <gmock/gmock.h>
#include <random>

#include "base/guards.h"
#include "document/page_geometry.h"
#include "laid_out.h"
#include "layout/gdi.h"
#include "layout/print_state.h"
#include "layout/redisplay.h"
#include "platform/printer.h"
#include "support/test_canvas.h"

namespace {

constexpr int c_zeilenhoehe = 16;  // pixels
// The left margin in pixels: 113 units make a pixel at full size, and 10630 / 113 = 94.
constexpr int c_rand = c_links / 113;

// The canvas is first filled with magenta, so a spot that the redraw fails to paint stands out in
// a comparison.
Bild neu_gezeichnet(Testleinwand& fenster) {
    fenster.leinwand().loesche({255, 0, 255});
    format_and_show_all_visible();
    return fenster.bild();
}

Bild ohne_marken(std::string_view text) {
    const Courierdokument dokument(text);
    Testleinwand fenster(800, 60);
    g.einblenden = false;
    return neu_gezeichnet(fenster);
}

// Edits one paragraph 120 times at random places and checks after each step that the quick local
// redraw left the same pixels as drawing everything anew. The fixed seed repeats the same steps on
// each run.
TEST(Redisplay, TypingLeavesTheWindowAsAFullRedrawWould) {
    const Courierdokument dokument("oben\n" + mal(12, "Wort {B1}fett{b} und {E14}groß{e} ") + "\nunten\n" +
                                   mal(40, "ganz "));
    // Justified lines, a frame and space below make an edit reach beyond the changed character:
    // gaps shift, and the frame's lower edge moves with the number of lines.
    aendere_absaetze(2, 2, Komponente::ausrichtung | Komponente::rahmen | Komponente::abstand_nach, [](auto& layout) {
        layout.ausrichtung = t_formatierung::blocksatz;
        layout.rahmen = Rahmen::kasten;
        layout.abstand_nach_zoll = 500;
    });
    Testleinwand fenster(560, 110, 75);
    g.absatz_y_zoll = g.gdi->Y_zoll(5);
    format_and_show_all_visible();

    std::mt19937 zufall(4);
    for (int schritt = 0; schritt < 120; ++schritt) {
        stelle_cursor(2, 1 + zufall() % (Anzahl_reale_zeichen() - 1));
        format_and_show_para(t_show::nur_formatieren);
        const std::string_view eingaben[] = {"", "", "", "", "x", " ", "langeswort", "\n"};
        // Half of the eight entries are empty and mean a deletion. From step 60 on the first five
        // are drawn from, four deletions to one x, so the paragraph grows at first and then
        // shrinks again.
        const std::string_view eingabe = eingaben[zufall() % (schritt < 60 ? 8 : 5)];
        if (eingabe.empty())
            delete_string_from_para(g.cur_para, g.zeichen_pos, 1, schritt % 2);
        else
            insert_string_behind_p_pos_in_para(g.cur_para, g.zeichen_pos - 1, eingabe, schritt % 2);
        // Moves behind the inserted text, or stays after a deletion, and then leaves any control
        // characters, so that the local redraw starts from a valid cursor position.
        g.zeichen_pos = liefere_pos_ohne_steuerzeichen(g.zeichen_pos + static_cast<int>(eingabe.size()));
        show_local_if_possible(eingabe.empty() ? -1 : static_cast<int>(eingabe.size()));

        // Has to be taken first, since the full redraw paints over the same canvas. That redrawn
        // picture is also the start of the next step.
        const Bild getippt = fenster.bild();
        ASSERT_EQ(unterschied(getippt, neu_gezeichnet(fenster)), Rechteck{}) << schritt;
    }
}

TEST(Redisplay, AKeyDrawsOnlyItsLine) {
    const Courierdokument dokument(mal(30, "abcdef ") + "\nunten");
    Testleinwand fenster;
    // Ten words of 7 characters fill the first line, as an eleventh would end at column 76 of 75.
    // Character 80 is therefore in the second line, between the heights 16 and 32.
    stelle_cursor(1, 80);
    format_and_show_all_visible();
    // On an empty canvas the only ink is what the key draws. Its width of over 500 pixels shows
    // that the line was drawn, not just the new character.
    fenster.leinwand().loesche();
    insert_string_behind_p_pos_in_para(g.cur_para, g.zeichen_pos++ - 1, "x");
    show_local_if_possible(1);
    const Rechteck gezeichnet = tinte(fenster.bild());
    EXPECT_GE(gezeichnet.oben, c_zeilenhoehe);
    EXPECT_LE(gezeichnet.unten, 2 * c_zeilenhoehe);
    EXPECT_GT(gezeichnet.breite(), 500);
}

TEST(Redisplay, ThePictureIsTheSameFromWhicheverParagraphItIsBuilt) {
    const Courierdokument dokument("eins\n{12}a\nb{10}c\n\nvier");
    mache_tabellenzeile(2, 2);
    Testleinwand fenster(800, 120);
    stelle_cursor(1);
    g.absatz_y_zoll = g.gdi->Y_zoll(-7);
    const Bild von_oben = neu_gezeichnet(fenster);
    // The corner below the text is white, so the redraw also covers the part of the window without
    // paragraphs.
    EXPECT_EQ(von_oben.pixel(799, 119), c_weiss);
    for (const auto& [nummer, zeile] : {std::pair{2, 1}, {3, 1}, {4, 1}, {5, 4}}) {
        stelle_cursor(nummer);
        g.absatz_y_zoll = g.gdi->Y_zoll(zeile * c_zeilenhoehe - 7);
        EXPECT_EQ(unterschied(von_oben, neu_gezeichnet(fenster)), Rechteck{}) << nummer;
        // Drawing visits the neighbouring paragraphs and must return to the one it started from.
        EXPECT_EQ(g.cur_absatznummer, nummer);
    }
}

TEST(LineDisplay, InvertsTheBlockUpToTheWindowsEdgeWhereItGoesOn) {
    const Courierdokument dokument("abcd\nefgh");
    Testleinwand fenster(400, 40);
    const Bild vorher = neu_gezeichnet(fenster);
    markiere(1, 3, 2, 2);
    // The cursor is now in the second paragraph, so its height is one line further down; otherwise
    // the text would shift against the first picture.
    g.absatz_y_zoll = g.gdi->Y_zoll(c_zeilenhoehe);
    const Bild markiert = neu_gezeichnet(fenster);
    // The top pixel row shows the inversion without letters: it runs from the third character,
    // (10630 + 1800) / 113 = 110, to the window's edge. In the second line it ends behind the
    // first character, as the end of the block is exclusive.
    EXPECT_EQ(tinte(markiert, {0, 0, 400, 1}), (Rechteck{(c_links + 2 * c_zeichen) / 113, 0, 400, 1}));
    EXPECT_EQ(tinte(markiert, {0, 31, 400, 40}), (Rechteck{0, 31, (c_links + c_zeichen) / 113, 32}));
    EXPECT_EQ(unterschied(vorher, markiert).unten, 2 * c_zeilenhoehe);
}

TEST(LineDisplay, HyphenatesCkAndLeavesTrailingBlanksPlain) {
    const std::string vorn = mal(70, "x");
    // 70 letters, a blank, Zuk and the hyphen fill the 75 columns exactly. A ck divided at the
    // soft hyphen turns into k-k.
    EXPECT_EQ(unterschied(ohne_marken(vorn + " Zuc{5}ker"), ohne_marken(vorn + " Zuk-ker")), Rechteck{});
    // The word wraps, which leaves the formatted blank at the end of the line, where its formats
    // must not show.
    EXPECT_EQ(unterschied(ohne_marken(vorn + "{K1}{J1} {k}{j}abcdef"), ohne_marken(vorn + " abcdef")), Rechteck{});
}

TEST(LineDisplay, UnderlinesWordsButNeitherTheirGapsNorDescenders) {
    const Bild bild = ohne_marken("{27}U{2}{27}aa aga");
    const Rechteck strich = unterschied(bild, ohne_marken("aa aga"));
    ASSERT_EQ(strich.hoehe(), 1);
    std::string unter_den_zeichen;
    // A character is about 8 pixels wide, so this looks at the left edge of each. The blank and
    // the g must have no line.
    for (int i = 0; i < 6; ++i)
        unter_den_zeichen += bild.pixel(c_rand + 8 * i, strich.oben) == c_schwarz ? '_' : ' ';
    EXPECT_EQ(unter_den_zeichen, "__ _ _");
}

// For each of three one-line paragraphs: "o" for a line along its top, "u" along its bottom, "l" and "r".
std::string rahmenseiten(Testleinwand& fenster, int links, int rechts) {
    stelle_cursor(1);
    g.einblenden = false;
    const Bild bild = neu_gezeichnet(fenster);
    std::string seiten;
    for (int oben = 0; oben < 3 * c_zeilenhoehe; oben += c_zeilenhoehe) {
        // The letters come out in this order, so a complete frame reads oulr.
        const std::pair<char, Punkt> proben[] = {{'o', {links + 50, oben}},
                                                 {'u', {links + 50, oben + c_zeilenhoehe - 1}},
                                                 {'l', {links, oben + 8}},
                                                 {'r', {rechts, oben + 8}}};
        for (const auto& [name, punkt] : proben)
            if (bild.pixel(punkt.x, punkt.y) == c_schwarz)
                seiten += name;
        seiten += '|';
    }
    return seiten;
}

TEST(Frames, JoinWithTheirNeighbours) {
    struct Fall {
        u8 rahmen;
        const char* absaetze;
        const char* erste_spalte;
    };
    // Frames of a kind merge: a plain box over three paragraphs has its top on the first and its
    // bottom on the last, while the dividing box adds a line between them. In the table the
    // dividing box encloses the whole row, so the first cell lacks a right side.
    for (const auto& [rahmen, absaetze, erste_spalte] : {Fall{Rahmen::kasten, "olr|lr|ulr|", "olr|lr|ulr|"},
                                                         {Rahmen::trennkasten, "olr|olr|oulr|", "ol|ol|oul|"},
                                                         {Rahmen::gitter, "olr|olr|oulr|", "olr|olr|oulr|"},
                                                         {Rahmen::innengitter, "r|or|or|", "r|or|or|"},
                                                         {0x15, "o|o|o|", "o|o|o|"}}) {
        const auto rahme = [r = rahmen](auto& layout) { layout.rahmen = r; };
        const Courierdokument dokument(mal(9, "\n"));
        Testleinwand fenster(800, 60);
        aendere_absaetze(1, 3, Komponente::rahmen, rahme);
        EXPECT_EQ(rahmenseiten(fenster, (c_links - 450) / 113, (c_rechts + 450) / 113), absaetze) << +rahmen;

        aendere_absaetze(1, 9, Komponente::rahmen, rahme);
        // Two cells and the closing one use three paragraphs, so the nine make three rows.
        for (const int erste : {1, 4, 7})
            mache_tabellenzeile(erste, 2);
        Ermittle_dokumentenhoehe_zoll_ohne_last_para();  // gives every cell its width
        // Lines stand 450 outside the text. A cell is 18000 wide and the next starts at 18900, so
        // the right side of the first and the left side of the second fall on the same place.
        EXPECT_EQ(rahmenseiten(fenster, (c_links - 450) / 113, (c_links + 18450) / 113), erste_spalte) << +rahmen;
    }
}

TEST(Frames, ShadingLightensTheParagraphsColour) {
    const Courierdokument dokument("a");
    aendere_absaetze(1, 1, Komponente::schattierung,
                     [](auto& layout) { layout.schattierung = t_schattierung::dunkel; });
    Testleinwand fenster;
    // The probe lies to the right of the letter, on the shading alone: black lightened to about 70
    // % of 255.
    EXPECT_EQ(neu_gezeichnet(fenster).pixel(300, 8), (Farbe{178, 178, 178}));
}

TEST(LineDisplay, OnPaperColumnBreaksMoveOnAndAPageBreakEndsThePage) {
    const Courierdokument dokument("{12}li{5}nks{17}rechts{12}weiter");
    aktueller_bereich().s_spalten = {2, 1000};
    Drucker drucker;
    drucker.setze_datei(testordner() / "a.pdf");
    Druckauftrag auftrag(drucker, "", false);
    g.gdi->scale_to_twips();
    g.gdi->mache_dc_fuer_zq_gdi_bekannt(*auftrag.beginne_seite());

    // These guards put the global print state back at the end of the scope, so that later cases do
    // not inherit it.
    const Voruebergehend bereich(g_page_section, &aktueller_bereich());
    const Voruebergehend fertig(g_angeforderte_seiten_gedruckt, false);
    const Voruebergehend verschiebung(g_mehrspalten_verschiebung_zoll, 0);
    // The current page is also the last one wanted, so the page break in front of weiter finishes
    // the job. The break at the start opens the page and does not count as its end.
    g.aktuelle_seite = g_last_page_to_show = 2;
    g_ist_erste_zeile = true;
    g_page_y_zoll = 10630;
    format_and_show_para(t_show::drucker);
    auftrag.beende();

    EXPECT_TRUE(g_angeforderte_seiten_gedruckt);
    // Two columns were filled, but the height grew by one line, 227 twips of 7.5 units: the second
    // column starts again at the top.
    EXPECT_EQ(g_page_y_zoll, 10630 + 1702);
    EXPECT_THAT(ausgabe_von("pdftotext -layout a.pdf -"), testing::MatchesRegex("links +rechts\\s*"));
}

}  // namespace
