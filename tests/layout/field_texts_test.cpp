#include "base/guards.h"

#include <gtest/gtest.h>
#include "laid_out.h"
#include "layout/fields.h"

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

}  // namespace
