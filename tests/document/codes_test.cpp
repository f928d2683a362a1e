/*
 * Checks paragraph text in its stored form, where ESC (hex 1B) opens and closes formatting codes,
 * a zero byte holds the place of a field and CR ends the text. Some tests turn character layouts
 * into codes and read them back; others walk, refuse or tidy texts that contain codes, renumber
 * fields or form marker labels. Test documents are written in a brace notation, and dokumenttext
 * returns the same notation for comparison.
 */
#include <gtest/gtest.h>

#include "document/code_editing.h"
#include "document/fields.h"
#include "document/markers.h"
#include "support/environment.h"
#include "support/test_document.h"

namespace {

struct Fall {
    const char* vorher;
    const char* nachher;
};

std::string roh(std::string_view ziffern) {
    return std::string(als_text(hex(ziffern)));
}

}  // namespace

TEST(Codes, TransformationWritesOnlyWhatChanges) {
    const t_zeichen_layout nichts;
    const t_zeichen_layout fett{.gueltig = Attribut::fett, .stil = Stil::fett};
    EXPECT_EQ(liefere_transformation(fett, fett, true), "");
    // The last argument decides whether a missing attribute is switched off: false writes nothing,
    // true writes the code that resets bold.
    EXPECT_EQ(liefere_transformation(fett, nichts, false), "");
    EXPECT_EQ(liefere_transformation(fett, nichts, true), roh("1B 62 21 1B"));

    const t_zeichen_layout viel{.gueltig = Attribut::laufweite | Attribut::groesse | Attribut::font,
                                .font = 0x04030201,
                                .groesse = 12,
                                .laufweite_zoll = -300};
    // The order is font, size, spacing, with numbers low byte first. At 150 units to the point,
    // -300 is -2 points, stored as 82: the top bit and a 2.
    EXPECT_EQ(liefere_transformation(nichts, viel, true), roh("1B 54 01020304 1B  1B 45 0C00 1B  1B 58 82 1B"));
}

TEST(Codes, EveryAttributeIsReadBackAndReset) {
    // Size 27 and colour 13 equal the bytes ESC and CR, so a reader must go by the length of a
    // code and not search for its end.
    const t_zeichen_layout alles{.gueltig = c_alle_attribute,
                                 .font = c_courier,
                                 .groesse = 27,
                                 .stil = Stil::kursiv | Stil::s | Stil::c,
                                 .farbe = 13,
                                 .verweis = boolean_3::ja,
                                 .unterstreichung = t_unterstreichung::doppelt,
                                 .stichwort = boolean_3::ja,
                                 .inhalt = boolean_3::ja,
                                 .rahmen = boolean_3::ja,
                                 .invers = boolean_3::ja,
                                 .laufweite_zoll = 19200,
                                 .vertikal_zoll = -19050};
    const Testdokument dokument;
    const t_zeichen_layout basis = zeichenlayout_an(g.cur_para, 1);
    g.cur_para->ersetze(1, 0, liefere_transformation({}, alles, true) + "x" + liefere_transformation(alles, {}, true));

    EXPECT_TRUE(ist_gueltiger_absatztext(g.cur_para->text()));
    EXPECT_EQ(zeichenlayout_an(g.cur_para, erste_zeichenposition(g.cur_para)), alles);
    EXPECT_EQ(zeichenlayout_an(g.cur_para, g.cur_para->textlaenge()), basis);
}

TEST(Cursor, StepsOverCodesAndFieldsInBothDirections) {
    // The sizes 13 and 27 put a CR and an ESC into a payload.
    const Testdokument dokument("{B1}a{E27}{E13}b{$V:geheim}{$S:x}{T454761729}{e}c{$Z:}");
    std::vector<int> hinweg;
    std::string zeichen;
    for (; !Is_last_char_of_para(); Give_next_char_of_para()) {
        hinweg.push_back(g.zeichen_pos);
        zeichen += Current_char();
    }
    // A field counts as one zero character. The length 6 is given because the literal would
    // otherwise end at the first zero, and the 7 below includes the CR.
    EXPECT_EQ(zeichen, std::string("ab\0\0c\0", 6));
    EXPECT_EQ(Anzahl_reale_zeichen(), 7);

    for (; !hinweg.empty(); hinweg.pop_back()) {
        Give_prev_char_of_para();
        EXPECT_EQ(g.zeichen_pos, hinweg.back());
    }
    EXPECT_TRUE(Is_first_char_of_para());
    // {B1} fills bytes 1 to 4, a is byte 5, and the two sizes fill 6 to 10 and 11 to 15. Position
    // 8 lies inside a code and so moves on to b at 16.
    EXPECT_EQ(liefere_pos_ohne_steuerzeichen(8), 16);
    EXPECT_EQ(liefere_pos_ohne_steuerzeichen(9999), g.cur_para->textlaenge());
}

TEST(Codes, TextFromOutsideIsRefusedUnlessItCanBeWalked) {
    for (const char* gut :
         {"", "61 0D", "1B 45 0D00 1B 61 0D", "00 1B6221 1B 1B24561B 78 1B24561B 0D", "1B24561B 1B24561B 0D"})
        EXPECT_TRUE(ist_gueltiger_absatztext(roh(gut))) << gut;
    // Refused are, among others, unclosed codes, unknown letters, a font or size of zero, a zero
    // byte without its field, a CR before the end, and a field closed by a different letter than
    // the one that opened it.
    for (const char* schlecht :
         {"61 1B", "1B 42 31", "1B 42 31 0D", "1B 51 31 1B 0D", "1B 54 00000000 1B 0D", "1B 54 1B010101 1B 0D",
          "1B 45 0000 1B 0D", "00 0D", "00", "61 0D 62 0D", "0D 1B42311B", "00 1B24561B 78 0D",
          "00 1B24561B 78 1B24531B 0D", "00 1B24511B 1B24511B 0D", "00 1B24561B"})
        EXPECT_FALSE(ist_gueltiger_absatztext(roh(schlecht))) << schlecht;
}

TEST(Zombies, OnlyCodesWithoutEffectGo) {
    // A code goes when another of its kind follows before any character, or when it repeats what
    // already holds. In the last two cases {z} or the field's character stands between, so both
    // codes stay.
    for (const auto& [vorher, nachher] : {
             Fall{"{B1}{I1}{B0}a", "{I1}{B0}a"},
             {"{B1}a{B1}b{b}c{b}d", "{B1}ab{b}cd"},
             {"{E12}a{z}b{E12}c", "{E12}a{z}b{E12}c"},
             {"{B1}{$S:x}{b}a", "{B1}{$S:x}{b}a"},
         }) {
        const Testdokument dokument(vorher);
        Give_last_char_of_para();
        Entferne_zombies(g.cur_para);
        EXPECT_EQ(dokumenttext(), nachher);
        EXPECT_TRUE(Is_last_char_of_para());
    }
}

TEST(Zombies, AFieldGoesWithItsPlaceholder) {
    const Testdokument dokument("a{$S:x}{$V:weg}b{$D:x}");
    t_para* p = g.cur_para;
    // Deletes just the placeholder; the body of the field remains until Entferne_zombies finds it
    // without one.
    delete_string_from_para(p, naechstes_feld(p, t_system_tbs::datum)->pos, 1);
    delete_string_from_para(p, naechstes_feld(p, t_system_tbs::versteckter_text)->pos, 1);
    Entferne_zombies(p);
    EXPECT_EQ(dokumenttext(), "a{$S:x}b");
}

TEST(Fields, OnlyAutomaticFootnotesAreNumbered) {
    const Testdokument dokument("{$F:0101199712000001S1#?#}a{$F:0101199712000002S1@*@}{$F:0101199712000003S1#123#}b");
    Give_last_char_of_para();
    u16 zaehler = 9;
    // The footnotes between # signs get 9 and 10, which leaves the counter at 11. The one between
    // @ signs keeps its star and uses up no number.
    substituiere_fussnotennummern(zaehler);
    trage_spaltennummer_in_fussnote_ein(1, 2);
    EXPECT_EQ(dokumenttext(), "{$F:0101199712000001S2#9#}a{$F:0101199712000002S1@*@}{$F:0101199712000003S1#10#}b");
    EXPECT_EQ(zaehler, 11);
    EXPECT_TRUE(Is_last_char_of_para());

    g.geaendert = false;
    substituiere_fussnotennummern(zaehler = 9);
    EXPECT_FALSE(g.geaendert);
}

TEST(Fields, CountersCarryIntoTheMainNumber) {
    for (auto [zustand, danach] :
         {std::pair{100011, 200011}, {100111, 100121}, {100191, 200101}, {301991, 401001}, {119991, 210001}}) {
        const Testdokument dokument("{$C:9999999999}");
        // Built before the call, because the field receives the old state and zustand is then
        // moved on. 100111 becomes 100121, but in 100191 the 9 turns to 0 and the leading 1
        // becomes 2.
        const std::string erwartet = "{$C:0000" + str1(zustand) + "}";
        substituiere_counternummern(zustand);
        EXPECT_EQ(dokumenttext(), erwartet);
        EXPECT_EQ(zustand, danach);
    }
}

TEST(Markers, LabelStartsAtTheWordOfTheMarker) {
    const Testdokument dokument("eins {B1}zw{5}ei, drei{12}vier\n");
    // With four bytes for {B1} and one for {5}, position 16 is the blank after the comma, and the
    // label starts at the word before it. Character 5 is dropped and 12 becomes a full stop, so
    // twelve characters end at v.
    EXPECT_EQ(give_text_of_marker({absatz(1), g_cur_file, 16}, 12), "zwei, drei.v");
    EXPECT_EQ(give_text_of_marker({absatz(1), g_cur_file, 999}, 12), "vier");
    EXPECT_EQ(give_text_of_marker({absatz(2), g_cur_file, 1}, 12), ".");
}
