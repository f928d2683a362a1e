#include "base/guards.h"

#include <gtest/gtest.h>
#include "document/references.h"
#include "edit/dispatcher.h"
#include "laid_out.h"
#include "layout/fields.h"
#include "support/test_window.h"

namespace {

std::string angezeigt(std::string_view feld) {
    const Courierdokument dokument(feld);
    std::string text = zeilen().front();
    text.pop_back();
    return text;
}

TEST(FieldTexts, ShowTheirValueOrAPlaceholderWhenThePayloadIsBad) {
    stelle_uhr({.jahr = 1997, .monat = 3, .tag = 5, .stunde = 9, .minute = 5});
    const std::pair<std::string_view, std::string_view> faelle[] = {
        {"{$Z:x}", "09:05"},
        {"{$N:x}", "TEST1.MVK"},
        {"{$S:x}", "\2S?\2"},
        {"{$C:0000300011}", "3"},
        {"{$C:0000301230}", "3.23"},
        {"{$C:0001210071}", "12.007"},
        {"{$C:9999999999}", "\2Z?\2"},
        {"{$C:0000300001}", "\2Z?\2"},
        {"{$F:0123456789012345S1#17#}", "17"},
        {"{$F:0123456789012345S1@*#}", "\2F?\2"},
        {"{$F:kurz}", "\2F?\2"},
        {"{$t:0}", "\2QT?\2"},
        {"{$s:x}", "\2QS?\2"},
        {"{$B:}", ">Unbekannter\2Serienselektor<"},
    };
    for (const auto& [feld, text] : faelle)
        EXPECT_EQ(angezeigt(feld), text) << feld;
}

// A footnote mark is set like the text in front of it: it stands raised or smaller only where the user made it so.
TEST(FieldTexts, AFootnoteMarkTakesTheCharacterLayoutInFrontOfIt) {
    struct Fall {
        std::string_view vorsatz;
        i32 vertikal;
        i32 breite;
    };
    for (const auto& [vorsatz, vertikal, breite] :
         {Fall{"", 0, c_zeichen}, {"{27}Y{132}{27}", -600, c_zeichen}, {"{E5}", 0, c_zeichen / 2}}) {
        const Courierdokument dokument("C" + std::string(vorsatz) + "{$F:0123456789012345S1#2#}");
        baue_zeilenbasis_auf(t_show::nur_formatieren);
        g.cur_zeile = 1;
        format_line();
        const t_zeileneintrag& marke = g_zeile[2];
        EXPECT_TRUE(marke.feldtext && marke.zeichen == '2') << vorsatz;
        EXPECT_EQ(marke.layout.vertikal_zoll, vertikal) << vorsatz;
        EXPECT_EQ(marke.breite, breite) << vorsatz;
    }
}

TEST(FieldTexts, SerialFieldsTakeTheLastMatchingSelector) {
    const t_selektor selektoren[] = {{"NAME", "alt"}, {"TITEL", ""}, {"NAME", "Meier"}};
    const Voruebergehend tabelle(g_selektoren, std::span(selektoren));
    EXPECT_EQ(ermittle_brieftext(" name! "), "Meier ");
    EXPECT_EQ(ermittle_brieftext("Titel!"), "");
    EXPECT_EQ(ermittle_brieftext("Ort"), "?Ort?");
}

TEST(FieldTexts, ReferencesAndPageFieldsFindTheirPages) {
    const Courierdokument dokument("{$t:1} {$s:1} {$S:x}\n{12}b\nc{12}d {V1}Zi{5}el{v}{12}{$S:x}");
    stelle_cursor(3);
    trage_verweis_ein();
    g.seitentabelle = {{.absatz = absatz(1), .absatznummer = 1, .seitennummer = 7},
                       {.absatz = absatz(2), .absatznummer = 2, .seitennummer = 8},
                       {.absatz = absatz(3), .absatznummer = 3, .zeile = 2, .seitennummer = 9},
                       {.absatz = absatz(3), .absatznummer = 3, .zeile = 4, .seitennummer = 10}};
    g.seitenanzahl = 4;
    EXPECT_EQ(zeilen().back(), "10\r");
    stelle_cursor(1);
    EXPECT_EQ(zeilen().front(), "Ziel 9 7\r");
}

// The first page's opening break stands in front of a target in the document's first paragraph, and counts as no
// page of its own.
TEST(FieldTexts, AReferenceShowsThePageOfItsTarget) {
    const Schreibfenster fenster("{V1}Ziel{v}\n" + nummerierte_absaetze(61) + "{V1}Dort{v}\n{$s:1} {$s:2}\n");
    for (const int ziel : {1, 63}) {
        stelle_cursor(ziel);
        trage_verweis_ein();
    }
    ex(t_kommando::paginieren);
    ASSERT_EQ(g.seitentabelle.size(), 2U);
    stelle_cursor(64);
    EXPECT_EQ(zeilen().front(), "1 2\r");
}

// Until the pages are counted anew, a page field shows the page that its paragraph was counted on, however the text
// above it grew or shrank meanwhile: lines of the window that were not drawn again show the same as drawn anew.
TEST(FieldTexts, APageFieldShowsInTheWindowWhatDrawingItAnewShowsUntilThePagesAreCountedAgain) {
    struct Fall {
        int absatz;
        int zeichen;  // a field counts as one
        t_kommando kommando;
    };
    // In the middle of the first page, at the second's top, and in front of it.
    for (const Fall fall : {Fall{30, 1, t_kommando::neuer_absatz},
                            {30, 1, t_kommando::rueckschritt},
                            {62, 2, t_kommando::neuer_absatz},
                            {62, 2, t_kommando::rueckschritt},
                            {61, 11, t_kommando::entfernen},
                            {61, 11, t_kommando::neuer_absatz}}) {
        SCOPED_TRACE(testing::Message() << fall.absatz << ":" << fall.zeichen << " "
                                        << static_cast<int>(fall.kommando));
        Schreibfenster fenster(nummerierte_absaetze(70, "{$S:x} Zeile "), 1200);
        ex(t_kommando::paginieren);
        klicke(fall.absatz, fall.zeichen);
        Aktionen_nach_kommando();
        ex(fall.kommando);
        EXPECT_TRUE(fenster.zeigt_den_text());
    }
}

}  // namespace
