/*
 * Checks the stored form of drawings in both directions, from objects to a chain of byte blocks
 * and back. The first block of a chain is the header and the following ones hold the records,
 * which the cases spell out in hex so that the format itself is pinned down and not just the round
 * trip. Records of older versions and damaged ones go through the same loading function, which
 * returns the objects it could read together with a flag for intactness. The last cases wrap a
 * whole chain into a container whose mark tells the kind of drawing and the layout of its block
 * records.
 */
#include "graphics/vector/storage.h"

#include <gtest/gtest.h>

#include "base/font_numbers.h"
#include "graphics/model/container.h"
#include "support/environment.h"

namespace {

t_objektdatum linie(i32 x1, i32 y1, i32 x2, i32 y2) {
    return {t_linien_datum{{x1, y1, x2, y2}}};
}

// Builds a chain as loading expects it: the encoded header, then one block with the records.
t_graphikkette kette_aus(std::string_view saetze, u8 version = 5) {
    return {kodiere(t_systemgrafik_header{.version = version}), hex(saetze)};
}

// A node image in front of a payload; `weiter` says that another record follows.
std::string knoten(std::string_view typ, bool weiter = false) {
    return std::string(typ) + " efbeadde 00000000 " + (weiter ? "78563412 " : "00000000 ");
}

constexpr std::string_view c_ecken = "01000000 02000000 03000000 04000000 ";
// A box is stored with both x values in front of both y values, so 1 2 3 4 is read as the corners
// (1, 3) and (2, 4). Ellipses and polylines take the same sixteen bytes in plain order, as (1, 2)
// and 3, 4.
constexpr t_ausdehnung c_gelesene_ecken{1, 3, 2, 4};

TEST(GraphicStorage, WritesEachPayloadByteForByte) {
    // Numbers are stored low byte first: the font number 0x11223344 becomes 44332211, and the
    // angle 45 is the eight-byte double 0000000000804640. A text is preceded by its length in one
    // byte.
    const std::pair<t_grafiknutzlast, std::string> faelle[] = {
        {t_linien_datum{c_gelesene_ecken, t_strichenden::beide, t_starrheit::waagerecht, t_strichart::gestrichelt, 5,
                        6},
         "0c 01000000 00000000 00000000" + c_ecken + "03 02 08 05 06 0000"},
        {t_rechteck_datum{c_gelesene_ecken, t_fuellung::transparent, t_ecken::eckig, t_randart::ohne_rand, 5, 6},
         "0e 01000000 00000000 00000000" + c_ecken + "0b 01 01 05 06 0000"},
        {t_ellipse_datum{{{1, 2}, 3, 4, 45, 360},
                         t_fuellung::papierfarbe,
                         t_randart::mit_rand,
                         1,
                         t_strichenden::am_anfang,
                         t_strichart::gepunktet,
                         5,
                         6},
         "0b 01000000 00000000 00000000" + c_ecken + "0a 00 01 02 0000000000804640 0000000000807640 02 05 06 0000"},
        {t_text_datum{c_gelesene_ecken, {0x11223344, 12, 3}, "a\nb", 5, 6, 7},
         "0d 01000000 00000000 00000000" + c_ecken + "44332211 03 04 01000000 05 06 0c00 0700  03 610a62"},
        {t_streckenzug_datum{{{1, 2}, {3, 4}}, t_fuellung::transparent, t_randart::mit_rand, Form::spline, 5, 6},
         "0f 01000000 00000000 00000000 01000000 02 0b 00 04 05 06 0000" + c_ecken},
    };
    for (const auto& [objekt, bytes] : faelle) {
        const t_grafikobjekte objekte{{objekt}};
        EXPECT_EQ(speichere_grafik(objekte).at(1), hex(bytes));
        EXPECT_EQ(lade_grafik(kette_aus(bytes)).objekte, objekte);
    }
}

TEST(GraphicStorage, HeaderHoldsSizeAndColourUseButNeverALinkedName) {
    // The template brings a file name and a reserved byte. The 80 bytes of the name must come out
    // as zeros, while the 7 is carried over.
    const t_systemgrafik_header vorlage{.dateiname = "/etc/passwd", .reserviert = {7}};
    const Bytes kopf =
        speichere_grafik({{t_rechteck_datum{.ecken = {0, 0, 5, 5}, .fuellfarbe = 15}}}, 0x0102, 0x0304, vorlage).at(0);
    // Stops here on a wrong size, because the slices below index up to byte 141.
    ASSERT_EQ(kopf.size(), 202u);
    EXPECT_EQ(Bytes(&kopf[17], &kopf[97]), Bytes(80));
    EXPECT_EQ(Bytes(&kopf[97], &kopf[102]), hex("02010000 07"));
    EXPECT_EQ(Bytes(&kopf[124], &kopf[141]), hex("00 00 05 04030000 01 00000000 00000000 64"));
    // A line has no area to fill, so its fill colour alone does not make the drawing coloured.
    EXPECT_FALSE(
        lies_grafikkopf(speichere_grafik({{t_linien_datum{.ecken = {0, 0, 5, 5}, .fuellfarbe = 15}}}))->farbig);
}

TEST(GraphicStorage, LeavesOutWhatDrawsNothingAndKeepsTheStructure) {
    // Start and end coincide, so nothing would be drawn. A group of such lines counts as empty
    // too, and with no object left there is no chain at all, not even a header.
    const t_objektdatum punkt = linie(5, 5, 5, 5);
    EXPECT_TRUE(speichere_grafik({punkt, als_gruppe(t_grafikobjekte{punkt})}).empty());

    // The point vanishes inside the group and beside it, but a group left with one member remains
    // a group.
    const auto geladen = lade_grafik(
        speichere_grafik({als_gruppe(t_grafikobjekte{linie(0, 0, 1, 1), punkt}), linie(0, 0, 2, 2), punkt}));
    EXPECT_TRUE(geladen.unversehrt);
    EXPECT_EQ(geladen.objekte, (t_grafikobjekte{als_gruppe(t_grafikobjekte{linie(0, 0, 1, 1)}), linie(0, 0, 2, 2)}));
}

TEST(GraphicStorage, APieceNeverSpansTwoBlocks) {
    // 283 lines of 36 bytes, a text record of 45 and a buffer of 7 fill 10240 bytes exactly.
    for (const auto& [text, bloecke] : {std::pair{"123456", 2u}, {"1234567", 3u}}) {
        t_grafikobjekte objekte(283, linie(0, 0, 1, 1));
        objekte.push_back({t_text_datum{{0, 0, 9, 9}, {}, text}});
        const t_graphikkette kette = speichere_grafik(objekte);
        ASSERT_EQ(kette.size(), bloecke);
        // One more character makes the buffer 8 bytes long. It no longer fits and moves to the
        // next block as a whole, while its record stays: 283 * 36 + 45 = 10233. The counts 2 and 3
        // include the header.
        EXPECT_EQ(kette[1].size(), bloecke == 2 ? 10240u : 10233u);
        EXPECT_EQ(lade_grafik(kette).objekte, objekte);
    }
}

TEST(GraphicStorage, ConvertsTheRecordsOfOldVersions) {
    // Old arcs hold their angles as six-byte Pascal reals: in 860000000034 the exponent byte 86
    // stands for 2 to the power of 5 and 34 for the fraction 52/128, which gives 32 * 1.40625 =
    // 45. Old texts are in the DOS character set, where 84 is ä. Members that a record lacks are
    // expected at their defaults.
    const std::pair<std::string, t_grafiknutzlast> faelle[] = {
        {knoten("00") + c_ecken + "01 02",
         t_linien_datum{c_gelesene_ecken, t_strichenden::am_ende, t_starrheit::waagerecht}},
        {knoten("0a") + c_ecken + "00 00 04",
         t_linien_datum{.ecken = c_gelesene_ecken, .strichart = t_strichart::strichpunkt}},
        {knoten("02") + c_ecken + "0b 00 01",
         t_rechteck_datum{c_gelesene_ecken, t_fuellung::transparent, t_ecken::rund, t_randart::ohne_rand}},
        {knoten("03") + c_ecken + "0b 00", t_ellipse_datum{{{1, 2}, 3, 4, 0, 360}, t_fuellung::transparent}},
        {knoten("09") + c_ecken + "00 00 01 00 860000000034 880000000007 01",
         t_ellipse_datum{.bogen = {{1, 2}, 3, 4, 45, 135}, .form = 1}},
        {knoten("06") + "ffffffff 02 00 00 02" + c_ecken,
         t_streckenzug_datum{.punkte = {{1, 2}, {3, 4}}, .form = Form::bezier}},
        {knoten("01") + c_ecken + "01 0c ff 02 ffffffff 01 84",
         t_text_datum{c_gelesene_ecken, {substituiere_alte_fontnummer(1), 12}, std::string("ä"_t)}},
    };
    for (const auto& [bytes, objekt] : faelle)
        EXPECT_EQ(lade_grafik(kette_aus(bytes, 4)).objekte, t_grafikobjekte{{objekt}}) << bytes;
}

TEST(GraphicStorage, DamagedRecordsAreReportedAndTheValidOnesKept) {
    // This line announces a successor, so even an empty rest counts as damage.
    const std::string gute = knoten("00", true) + c_ecken + "00 00 ";
    std::string tiefe_gruppen;
    for (int i = 0; i < 700; ++i)
        tiefe_gruppen += "07 00000000 01000000 00000000";
    // In order: nothing, a cut-off record, an unknown type, a group without its members, a
    // polyline without points, one claiming 9 points but holding 2, an angle that is not a number,
    // the smallest 32-bit coordinate, a text longer than its bytes, a font size of 0, and 700
    // nested groups.
    const std::string faelle[] = {
        "",
        knoten("0c") + "0100",
        knoten("63"),
        knoten("07"),
        knoten("0f") + "00000000 00 00 00 00 00 00 0000",
        knoten("0f") + "00000000 09 00 00 00 00 00 0000" + c_ecken,
        knoten("0b") + c_ecken + "00 00 00 00 000000000000f87f 0000000000000000 01 00 00 0000",
        knoten("00") + "00000080 02000000 03000000 04000000 00 00",
        knoten("0d") + c_ecken + "00000000 00 02 00000000 00 00 0c00 0000 09 61",
        knoten("0d") + c_ecken + "00000000 00 02 00000000 00 00 0000 0000 01 61",
        tiefe_gruppen + knoten("00") + c_ecken + "00 00",
    };
    for (const std::string& schaden : faelle) {
        const auto geladen = lade_grafik(kette_aus(gute + schaden));
        EXPECT_FALSE(geladen.unversehrt) << schaden.substr(0, 80);
        EXPECT_EQ(geladen.objekte, t_grafikobjekte{linie(1, 3, 2, 4)}) << schaden.substr(0, 80);
    }
    // A record of type 05 yields no object, yet reading goes on behind it and finds the line.
    const std::string hinter_unbekanntem = knoten("05", true) + knoten("00") + c_ecken + "00 00";
    EXPECT_EQ(lade_grafik(kette_aus(hinter_unbekanntem)).objekte, t_grafikobjekte{linie(1, 3, 2, 4)});
}

TEST(GraphicStorage, WhatIsWrittenCanBeReadHoweverDeeplyItIsGrouped) {
    Grafikzeichnung zeichnung({linie(0, 0, 1, 1)});
    zeichnung.do_alles_aktivieren();
    // Loading refuses the 700 nested groups above, so whatever 600 rounds of grouping leave behind
    // has to stay within the depth it accepts.
    for (int i = 0; i < 600; ++i)
        zeichnung.gruppieren();
    EXPECT_TRUE(lade_unversehrte_grafik(speichere_grafik(zeichnung.objekte())));
}

TEST(GraphicContainer, ReadsPresentAndOldBlockRecordsOfItsOwnKindOnly) {
    // Both records describe one block of two bytes. The present one holds the length in four
    // bytes; the old one holds it in two, two bytes further on. The ff bytes fill places that
    // reading must ignore.
    const std::string neu = "0100 00000000 0000000000000000 02000000 0000000000000000 abcd";
    const std::string alt = "0100 ffffffff ffffffffffffffff ffff0200 ffffffffffffffff abcd";
    const t_graphikkette kette{hex("abcd")};
    using enum t_zeichnungsart;
    EXPECT_EQ(packe_container(kette, grafik).value(), hex("07 3030383031307e" + neu));
    EXPECT_EQ(packe_container(kette, chemie).value(), hex("07 4348454d303402" + neu));
    EXPECT_EQ(entpacke_container(hex("07 3030383030397e" + alt), grafik), kette);
    EXPECT_EQ(entpacke_container(hex("07 4348454d303102" + alt), chemie), kette);
    EXPECT_FALSE(entpacke_container(packe_container(kette, chemie).value(), grafik));
    // The mark decides the layout. Read as a present record, ffff0200 would be a length of 196607
    // bytes.
    EXPECT_FALSE(entpacke_container(hex("07 3030383031307e" + alt), grafik));
}

TEST(GraphicContainer, HoldsEveryBlockCountOfSixteenBitsAndRefusesMore) {
    using enum t_zeichnungsart;
    // 32768 is the first count that a signed 16-bit number would turn negative.
    for (const std::size_t anzahl : {std::size_t{32768}, c_hoechste_blockzahl}) {
        const t_graphikkette kette(anzahl, hex("ab"));
        const std::optional<Bytes> inhalt = packe_container(kette, grafik);
        ASSERT_TRUE(inhalt) << anzahl;
        EXPECT_EQ(entpacke_container(*inhalt, grafik), kette) << anzahl;
    }
    EXPECT_FALSE(packe_container(t_graphikkette(c_hoechste_blockzahl + 1, hex("ab")), grafik));
}

}  // namespace
