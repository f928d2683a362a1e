/*
 * Builds small metafiles in memory, plays them onto a canvas and checks where ink and colours
 * land, as well as the size that is read from such files beforehand. A test lists records,
 * metafile() turns them into bytes, untersuche_wmf() measures them, spiele_wmf() draws them into a
 * frame, and tinte() or pixel() reads the result. gespielt() wraps this for pictures with a window
 * of 100 by 100; tests of pictures without a window set up their own canvas. Objects are addressed
 * by the place they took on creation, so the order of the creating records decides which number
 * waehle() needs.
 */
#include "platform/wmf.h"

#include <gtest/gtest.h>

#include "platform/office_metafile.h"
#include "support/environment.h"
#include "support/test_canvas.h"

namespace {

constexpr Farbe rot{255, 0, 0};
constexpr Farbe blau{0, 0, 255};

// A function code and its parameter words.
using Satz = std::vector<int>;

// Parameters stand as the file stores them, which for this call is last argument first: the height
// comes before the width. Positions likewise give y before x.
const Satz fenster_100{0x020C, 100, 100};
// Style 5 draws no outline, so a shape's ink ends exactly at its coordinates and the expected
// rectangles need no allowance for a pen.
const Satz kein_stift{0x02FA, 5, 0, 0, 0, 0};
// A colour takes two words, the low one first, with red in the lowest byte and blue in the third.
// Red is therefore 0x00FF, 0 and blue is 0, 0x00FF.
const Satz roter_pinsel{0x02FC, 0, 0x00FF, 0, 0};
const Satz blauer_pinsel{0x02FC, 0, 0, 0x00FF, 0};

// The place is an index from 0 into the table of created objects, which pens, brushes, fonts,
// palettes and regions share.
Satz waehle(int platz) {
    return {0x012D, platz};
}

// The edges are stored in reverse: rechteck(5, 5, 25, 15) yields the words 15, 25, 5, 5.
Satz rechteck(int links, int oben, int rechts, int unten) {
    return {0x041B, unten, rechts, oben, links};
}

// Bytes passed as datei stay in front of the standard header, which is how a test puts a placeable
// header before the records.
Bytes metafile(const std::vector<Satz>& saetze, Bytes datei = {}) {
    // Words go out low byte first, and a negative number keeps its two's complement form: -30
    // becomes E2 FF.
    const auto schreibe = [&](const std::vector<int>& woerter) {
        for (const int wort : woerter)
            datei.insert(datei.end(), {static_cast<u8>(wort), static_cast<u8>(wort >> 8)});
    };
    // The header gives its own length of 9 words but leaves the file size, the object count and
    // the largest record at 0, so reading these files cannot depend on those fields.
    schreibe({1, 9, 0x300, 0, 0, 0, 0, 0, 0});
    for (const Satz& satz : saetze) {
        // A record's length is counted in words and includes the two length words themselves:
        // waehle(0) has two words and gets length 4.
        schreibe({static_cast<int>(satz.size()) + 2, 0});
        schreibe(satz);
    }
    // A record of length 3 with function code 0 ends the list.
    schreibe({3, 0, 0});
    return datei;
}

// In red and without outlines, 100 logical units on 100 pixels.
Bild gespielt(std::vector<Satz> saetze) {
    // The pen takes place 0 and the brush place 1, so the first object that a test creates itself
    // gets place 2. Putting another creating record in here would shift the numbers in the tests
    // that use this helper.
    saetze.insert(saetze.begin(), {fenster_100, kein_stift, roter_pinsel, waehle(0), waehle(1)});
    // The canvas is 20 pixels larger than the frame, so ink that escapes to the right or below
    // would show up.
    Leinwand leinwand(120, 120);
    // Playing has to succeed for damaged or unknown records too, since the tests pass those
    // through here as well.
    EXPECT_TRUE(spiele_wmf(leinwand.dc(), metafile(saetze), {0, 0, 100, 100}));
    return leinwand.bild();
}

TEST(Wmf, TheSizeComesFromTheRecordsThenThePlaceableHeaderThenTheShapes) {
    // The header's area runs from 0, 0 to 0x07D0 = 2000 by 0x03E8 = 1000, at 1000 units to the
    // inch. Its width is thus 2 inches, or 5080 hundredths of a millimetre.
    const Bytes placeable = hex("D7CDC69A 0000 0000 0000 D007 E803 E803 00000000 0000");
    const auto groesse = [](const Bytes& datei) {
        const std::optional<WmfInfo> info = untersuche_wmf(datei);
        return info ? std::vector{info->breite, info->hoehe, info->breite_himetric} : std::vector<int>();
    };
    // The window extent wins over the header's area and loses its sign, so -30 gives a height of
    // 30. The physical width still comes from the header, and is 0 where there is none.
    EXPECT_EQ(groesse(metafile({{0x020C, -30, 40}}, placeable)), (std::vector{40, 30, 5080}));
    EXPECT_EQ(groesse(metafile({rechteck(5, 5, 25, 15)}, placeable)), (std::vector{2000, 1000, 5080}));
    EXPECT_EQ(groesse(metafile({rechteck(5, 5, 25, 15)})), (std::vector{20, 10, 0}));
    // An extent of zero counts as no size at all, and without shapes nothing else can supply one.
    EXPECT_TRUE(groesse(metafile({{0x020C, 0, 0}})).empty());
    EXPECT_TRUE(groesse(Bytes(100, 'x')).empty());
}

TEST(Wmf, APictureKeepsItsPlaceWhenThePlaceableHeaderIsTakenOff) {
    // The words CEFF and 9600 are -50 and 150, so 200 units cover 100 pixels. The left edge at 0
    // lands on (0 + 50) / 2 = 25 and the lower edge at 30 on (30 + 50) / 2 = 40.
    const Bytes von_minus_50_bis_150 = hex("D7CDC69A 0000 CEFF CEFF 9600 9600 E803 00000000 0000");
    const Bytes datei =
        metafile({kein_stift, roter_pinsel, waehle(0), waehle(1), rechteck(0, 10, 50, 30)}, von_minus_50_bis_150);
    Leinwand leinwand(100, 100);
    // What is played is daten, which no longer has the placeable header, so the origin at -50 must
    // have been carried over into the records.
    ASSERT_TRUE(spiele_wmf(leinwand.dc(), untersuche_wmf(datei).value().daten, leinwand.flaeche()));
    EXPECT_EQ(tinte(leinwand.bild()), (Rechteck{25, 30, 50, 40}));
}

TEST(Wmf, ShapesLandWhereMappingAndClippingPutThem) {
    struct Fall {
        const char* name;
        std::vector<Satz> saetze;
        Rechteck erwartet;
    };
    // With y upward, the origin at 100 and the height of -100 put y = 30 on pixel 70. The scaled
    // window becomes 50 wide and 200 high, so 10 by 40 units cover 20 by 20 pixels. The viewport
    // of 200 stands for the whole frame, so moving it by 100 means 50 pixels. The pie runs
    // counterclockwise from the right to the top and fills the upper right quarter. A polygon that
    // claims 500 points but brings three draws nothing, hence the empty rectangle.
    const Fall faelle[] = {
        {"nothing outside the frame", {rechteck(90, 10, 300, 20)}, {90, 10, 100, 20}},
        {"y upward", {{0x020B, 100, 0}, {0x020C, -100, 100}, rechteck(0, 0, 10, 30)}, {0, 70, 10, 100}},
        {"scaled window", {{0x0410, 1, 2, 2, 1}, rechteck(0, 0, 10, 40)}, {0, 0, 20, 20}},
        {"viewport moved by its own units",
         {{0x0103, 8}, {0x020E, 200, 200}, {0x020D, 0, 100}, rechteck(0, 0, 50, 100)},
         {50, 0, 100, 100}},
        {"clipped", {{0x0416, 60, 50, 40, 30}, rechteck(0, 0, 100, 100)}, {30, 40, 50, 60}},
        {"excluded", {{0x0415, 100, 100, 0, 30}, rechteck(0, 0, 100, 100)}, {0, 0, 30, 100}},
        {"restored",
         {{0x001E}, {0x0416, 1, 1, 0, 0}, {0x020B, 9, 9}, {0x0127, -1}, rechteck(5, 5, 20, 20)},
         {5, 5, 20, 20}},
        {"pie", {{0x081A, 0, 50, 50, 100, 90, 90, 10, 10}}, {50, 10, 90, 50}},
        {"polygons", {{0x0538, 2, 3, 3, 0, 0, 9, 0, 0, 9, 50, 60, 50, 40, 30, 60}}, {0, 0, 50, 60}},
        {"escape and unknown skipped", {{0x0626, 15, 2, 7}, {0x0999, 1}, {0x0418, 30, 40, 10, 20}}, {20, 10, 40, 30}},
        {"more points than bytes", {{0x0324, 500, 0, 0, 90, 0, 0, 90}}, {}},
    };
    for (const auto& [name, saetze, erwartet] : faelle)
        EXPECT_EQ(tinte(gespielt(saetze)), erwartet) << name;
}

TEST(Wmf, ANewObjectTakesTheLowestFreePlaceAndAnUnusedKindKeepsItsOwn) {
    // Places 0 and 1 are taken, so the palette gets 2, although nothing draws with it, and the
    // blue brush gets 3. If the palette were skipped without a place, waehle(3) would miss the
    // brush. Deleting 1 frees that place for the next red brush, while the first square is still
    // red because the deleted brush stays in use until another one is selected.
    const Bild bild = gespielt({{0x00F7, 0x300, 0},
                                blauer_pinsel,
                                {0x01F0, 1},
                                rechteck(0, 0, 10, 10),
                                waehle(3),
                                rechteck(10, 0, 20, 10),
                                roter_pinsel,
                                waehle(1),
                                rechteck(20, 0, 30, 10)});
    EXPECT_EQ((std::vector{bild.pixel(5, 5), bild.pixel(15, 5), bild.pixel(25, 5)}), (std::vector{rot, blau, rot}));
}

TEST(Wmf, TextFollowsItsAlignmentItsWidthAndItsGivenAdvances) {
    // The words after the character set spell the face name, two letters to a word with the first
    // in the low byte: 0x7241 is "Ar".
    const Satz schrift{0x02FB, -20, 0, 0, 0, 400, 0, 0, 0, 0, 0x7241, 0x6169, 0x6C};
    // The text is "HH" with the top of its cell at y = 10. The ink starts after the small gap in
    // front of the letter and ends at the baseline, about 18 units down.
    const Rechteck oben_links = tinte(gespielt({schrift, waehle(2), {0x0521, 2, 0x4848, 10, 10}}));
    EXPECT_NEAR(oben_links.links, 11, 1);
    EXPECT_NEAR(oben_links.unten, 28, 1);

    // Alignment 26 joins right (2) and baseline (24). The given advances 40 and 20 add up to 60,
    // so the text starts at 90 - 60 = 30 and the second letter at 70. Capitals stand on the
    // baseline, which makes the lower edge exactly 50.
    const Rechteck rechts = tinte(gespielt({schrift, waehle(2), {0x012E, 26}, {0x0A32, 50, 90, 2, 0, 0x4848, 40, 20}}));
    EXPECT_NEAR(rechts.links, 31, 1);
    EXPECT_NEAR(rechts.rechts, 83, 1);
    EXPECT_EQ(rechts.unten, 50);

    // The natural mean width at this size is just under 9.
    Satz breite_schrift = schrift;
    // The second font word is the mean character width. A value of 18 doubles the letters sideways
    // and leaves their height alone.
    breite_schrift[2] = 18;
    const Rechteck breit = tinte(gespielt({breite_schrift, waehle(2), {0x0521, 2, 0x4848, 10, 10}}));
    EXPECT_NEAR(breit.breite(), 2 * oben_links.breite(), 3);
    EXPECT_EQ(breit.unten, oben_links.unten);
}

// 20 logical units high.
Satz schrift(std::string name, int zeichensatz, int gewicht = 400) {
    // The character set is the high byte of its word, above the strike-out flag: 2 becomes 0x0200.
    Satz satz{0x02FB, -20, 0, 0, 0, gewicht, 0, zeichensatz << 8, 0, 0};
    // The face name fills a fixed 32 bytes, padded with zeros. The even length also keeps name[i +
    // 1] within the string in the loop below.
    name.resize(32);
    for (std::size_t i = 0; i < name.size(); i += 2)
        satz.push_back(static_cast<u8>(name[i]) | static_cast<u8>(name[i + 1]) << 8);
    return satz;
}

TEST(Wmf, TextAloneGivesTheExtentAndSymbolCharactersComeFromTheSymbolFont) {
    constexpr int symbolzeichensatz = 2;
    // Unlike gespielt(), this adds no window record, so the size has to come from the text itself.
    const auto gespielt_ohne_fenster = [](const std::vector<Satz>& saetze, Rechteck rahmen) {
        Leinwand leinwand(rahmen.rechts + 10, rahmen.unten + 10);
        EXPECT_TRUE(spiele_wmf(leinwand.dc(), metafile(saetze), rahmen));
        return leinwand.bild();
    };
    // "Hg" at 30, 40, from the top of its cell, from its baseline, centred above its bottom, and from (30, 40) on.
    // Its cell is about 26 x 22 logical units.
    const Satz arial = schrift("Arial", 0);
    // Alignment 0 is top left, 24 baseline, 14 centred (6) plus bottom (8), and 1 takes the
    // current position, which the 0x0214 record sets to (30, 40). The anchor changes from case to
    // case but the extent must not.
    for (const Satz& ausrichtung : {Satz{0x012E, 0}, Satz{0x012E, 24}, Satz{0x012E, 14}, Satz{0x012E, 1}}) {
        for (const Satz& text : {Satz{0x0521, 2, 0x6748, 40, 30}, Satz{0x0A32, 40, 30, 2, 0, 0x6748}}) {
            const std::vector<Satz> saetze{arial, waehle(0), {0x0214, 40, 30}, ausrichtung, text};
            const std::optional<WmfInfo> info = untersuche_wmf(metafile(saetze));
            ASSERT_TRUE(info);
            EXPECT_NEAR(info->breite, 26, 2);
            EXPECT_NEAR(info->hoehe, 23, 2);
            // The frame is four times the measured size, so a tolerance of 8 pixels is 2 logical
            // units. Text drawn elsewhere than it was measured would miss the frame's edges.
            const Rechteck tinte_des_textes =
                tinte(gespielt_ohne_fenster(saetze, {10, 10, 10 + 4 * info->breite, 10 + 4 * info->hoehe}));
            EXPECT_NEAR(tinte_des_textes.links, 10, 8) << ausrichtung[1];
            EXPECT_NEAR(tinte_des_textes.rechts, 10 + 4 * info->breite, 8) << ausrichtung[1];
            EXPECT_GT(tinte_des_textes.hoehe(), 3 * info->hoehe) << ausrichtung[1];
        }
    }
    // A text of no characters has no extent, and a file without any other size is refused.
    EXPECT_FALSE(untersuche_wmf(metafile({arial, waehle(0), {0x0521, 0, 30, 40}})));

    // A dot operator and an alpha.
    const auto punkt_alpha = [&](const Satz& schrift) {
        // The low byte comes first, so 0x61D7 is the character D7 followed by 61.
        return gespielt_ohne_fenster({schrift, waehle(0), {0x0521, 2, 0x61D7, 40, 30}}, {0, 0, 100, 100});
    };
    const Bild symbol = punkt_alpha(schrift("Symbol", symbolzeichensatz));
    // An unfamiliar face name with the symbol character set must give the very same picture as
    // "Symbol"; an empty difference means equal pixels. Arial with character set 0 serves as the
    // counter-check.
    EXPECT_EQ(unterschied(punkt_alpha(schrift("Formelzeichen", symbolzeichensatz)), symbol), Rechteck{});
    EXPECT_NE(unterschied(punkt_alpha(arial), symbol), Rechteck{});
}

// The extent is measured in the font, alignment and position that the text is drawn with, so the text fills the frame.
TEST(Wmf, TheExtentOfATextFollowsTheStateThatItIsDrawnIn) {
    const Satz klein = schrift("Arial", 0);
    // Ten times the height, so measuring with the wrong one of the two fonts misses the expected
    // size by a factor of ten.
    Satz gross = klein;
    gross[1] = -200;
    const Satz sichere{0x001E};
    const Satz stelle_wieder_her{0x0127, -1};
    const Satz hg{0x0521, 2, 0x6748, 40, 30};
    struct Fall {
        const char* name;
        std::vector<Satz> saetze;
        int breite, hoehe;
    };
    // In the first two cases the large font has place 0 and the small one place 1, and the font
    // selected before saving is the one that counts: 256 is about ten times 26. Map mode 2 lets y
    // grow upward. In the last case option 4 clips to the rectangle from x = 30 to 43, which
    // leaves 13 units.
    const Fall faelle[] = {
        {"small font restored away", {gross, klein, waehle(0), sichere, waehle(1), stelle_wieder_her, hg}, 256, 224},
        {"large font restored away", {gross, klein, waehle(1), sichere, waehle(0), stelle_wieder_her, hg}, 26, 23},
        {"y upward", {klein, waehle(0), {0x0103, 2}, hg}, 26, 23},
        {"clipped to its left half", {klein, waehle(0), {0x0A32, 40, 30, 2, 4, 30, 0, 43, 100, 0x6748}}, 13, 23},
    };
    for (const auto& [name, saetze, breite, hoehe] : faelle) {
        const std::optional<WmfInfo> info = untersuche_wmf(metafile(saetze));
        ASSERT_TRUE(info) << name;
        EXPECT_NEAR(info->breite, breite, 2 + breite / 20) << name;
        EXPECT_NEAR(info->hoehe, hoehe, 2 + hoehe / 20) << name;
        // The frame follows the expected size and not the measured one, so an error in measuring
        // shows as ink that misses the frame.
        const Rechteck rahmen{10, 10, 10 + 4 * breite, 10 + 4 * hoehe};
        Leinwand leinwand(rahmen.rechts + 10, rahmen.unten + 10);
        ASSERT_TRUE(spiele_wmf(leinwand.dc(), metafile(saetze), rahmen));
        const Rechteck tinte_des_textes = tinte(leinwand.bild());
        // The cell is a little wider than the glyphs' ink, and the left half of "Hg" has no descender.
        EXPECT_NEAR(tinte_des_textes.links, rahmen.links, std::max(8, rahmen.breite() / 12)) << name;
        EXPECT_NEAR(tinte_des_textes.rechts, rahmen.rechts, std::max(8, rahmen.breite() / 12)) << name;
        EXPECT_GT(tinte_des_textes.hoehe(), rahmen.hoehe() / 2) << name;
    }
}

// Without a window of its own, what a picture shows fills the frame wherever its own mapping and clipping put it.
TEST(Wmf, TheExtentOfAPictureWithoutAWindowFollowsItsMappingAsPlayingDoes) {
    const Satz quadrat = rechteck(1000, 1000, 3000, 3000);
    struct Fall {
        const char* name;
        std::vector<Satz> saetze;
        int seite;
    };
    // Moving an origin shifts the square without changing its side of 2000. Halving the viewport
    // halves the side, and clipping 4000 to the span from 1500 to 2500 leaves 1000. In the
    // diagonal case the second origin of -1000 moves the same rectangle to 1000 up to 2000, so
    // both together span 2000.
    const Fall faelle[] = {
        {"alone", {quadrat}, 2000},
        {"window origin at 0", {{0x020B, 0, 0}, quadrat}, 2000},
        {"window origin elsewhere", {{0x020B, 700, 500}, quadrat}, 2000},
        {"window origin moved", {{0x020F, 100, 100}, quadrat}, 2000},
        {"viewport origin", {{0x020D, 50, 50}, quadrat}, 2000},
        {"viewport halved", {{0x0412, 2, 1, 2, 1}, quadrat}, 1000},
        {"origin restored away", {{0x001E}, {0x020B, 999, 999}, {0x0127, -1}, quadrat}, 2000},
        {"clipped", {{0x0416, 2500, 2500, 1500, 1500}, rechteck(0, 0, 4000, 4000)}, 1000},
        {"clipping restored away", {{0x001E}, {0x0416, 1, 1, 0, 0}, {0x0127, -1}, quadrat}, 2000},
        {"two halves of a diagonal",
         {rechteck(0, 0, 1000, 1000), {0x020B, -1000, -1000}, rechteck(0, 0, 1000, 1000)},
         2000},
    };
    for (const auto& [name, saetze, seite] : faelle) {
        // The pen and the brush are added by hand because gespielt() would also insert a window,
        // and that would decide the size.
        std::vector<Satz> rote{kein_stift, roter_pinsel, waehle(0), waehle(1)};
        rote.insert(rote.end(), saetze.begin(), saetze.end());
        const std::optional<WmfInfo> info = untersuche_wmf(metafile(rote));
        ASSERT_TRUE(info) << name;
        EXPECT_EQ((std::vector{info->breite, info->hoehe}), (std::vector{seite, seite})) << name;
        Leinwand leinwand(120, 120);
        ASSERT_TRUE(spiele_wmf(leinwand.dc(), metafile(rote), {0, 0, 100, 100}));
        const Bild bild = leinwand.bild();
        EXPECT_EQ(tinte(bild), (Rechteck{0, 0, 100, 100})) << name;
        // This point lies in the lower right quarter, which in the diagonal case only the second
        // rectangle covers.
        EXPECT_EQ(bild.pixel(75, 75), rot) << name;
    }
}

// A viewport or a scaling that makes every unit thousands of the device's is measured as it is played: a red half
// and a blue half still fill the frame side by side.
TEST(Wmf, APictureWithoutAWindowThatItsViewportEnlargesFillsItsFrame) {
    const Satz anisotrop{0x0103, 8};
    struct Fall {
        const char* name;
        Satz abbildung;
    };
    // The window extent is 1 unless set, so a viewport of 2000 makes one unit 2000 device units,
    // and x = 3000 lies at 6,000,000, far beyond a 16-bit coordinate. The negative extent must not
    // mirror the picture: red stays on the left there too.
    const Fall faelle[] = {
        {"viewport extent", {0x020E, 2000, 2000}},          {"negative first viewport extent", {0x020E, -2000, -2000}},
        {"viewport scaled up", {0x0412, 1, 4000, 1, 4000}}, {"window scaled down", {0x0410, 4000, 1, 4000, 1}},
        {"small viewport extent", {0x020E, 100, 100}},
    };
    for (const auto& [name, abbildung] : faelle) {
        const Bytes datei =
            metafile({anisotrop, abbildung, kein_stift, roter_pinsel, blauer_pinsel, waehle(0), waehle(1),
                      rechteck(1000, 1000, 2000, 3000), waehle(2), rechteck(2000, 1000, 3000, 3000)});
        Leinwand leinwand(120, 120);
        ASSERT_TRUE(spiele_wmf(leinwand.dc(), datei, {0, 0, 100, 100})) << name;
        const Bild bild = leinwand.bild();
        EXPECT_EQ(tinte(bild), (Rechteck{0, 0, 100, 100})) << name;
        EXPECT_EQ((std::vector{bild.pixel(25, 50), bild.pixel(75, 50)}), (std::vector{rot, blau})) << name;
    }
}

// What a picture without a window draws gives its area, pens included, and playing it fills the frame to the edges
// that an independent player draws to: nothing is refused for want of a height, nor cut at a border's outer half.
TEST(Wmf, APictureWithoutAWindowIsAsLargeAsWhatItDrawsWithItsPen) {
    const auto stift = [](int breite) { return Satz{0x02FA, 0, breite, 0, 0, 0}; };
    const Satz nach_0_0{0x0214, 0, 0};
    // The region's bounding rectangle is left at zeros. Its size has to come from the one scan,
    // which runs from y = 100 to 400 and from x = 50 to 300.
    const Satz region{0x06FF, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 2, 100, 400, 50, 300, 2};
    const Satz bitmap{0x0D33, 0, 1, 0, 0, 0, 4, 8, 100, 50, 40, 0, 8, 0, 4, 0, 1, 24, 0, 0, 0, 0,
                      0,      0, 0, 0, 0, 0, 0, 0, 0,   0,  0,  0, 0, 0, 0, 0, 0, 0,  0, 0, 0, 0};
    struct Fall {
        const char* name;
        std::vector<Satz> saetze;
        int breite;
        int hoehe;
    };
    // A pen of width 0 still draws one unit. The pen of 400 adds 200 at both ends of a line and on
    // every side of a border, so 2000 becomes 2400. Pixels count with their own width: 400 - 40 +
    // 1 = 361. The filled region is object 0 and its brush object 1.
    const Fall faelle[] = {
        {"thin line across", {stift(0), waehle(0), nach_0_0, {0x0213, 0, 2000}}, 2000, 1},
        {"wide line across", {stift(400), waehle(0), nach_0_0, {0x0213, 0, 2000}}, 2400, 400},
        {"wide line down", {stift(400), waehle(0), nach_0_0, {0x0213, 2000, 0}}, 400, 2400},
        {"wide border", {{0x020B, 500, 500}, stift(400), waehle(0), rechteck(500, 500, 2500, 2500)}, 2400, 2400},
        {"pattern block", {{0x061D, 0x0042, 0, 1000, 2000, 0, 0}}, 2000, 1000},
        {"bitmap on the device", {bitmap}, 8, 4},
        {"pixels", {{0x041F, 0xFF, 0, 30, 40}, {0x041F, 0xFF00, 0, 300, 400}}, 361, 271},
        {"region", {region, roter_pinsel, {0x0228, 0, 1}}, 250, 300},
        {"a move draws nothing", {{0x0214, 5000, 5000}, rechteck(0, 0, 20, 10)}, 20, 10},
    };
    for (const auto& [name, saetze, breite, hoehe] : faelle) {
        const std::optional<WmfInfo> info = untersuche_wmf(metafile(saetze));
        EXPECT_EQ((info ? std::vector{info->breite, info->hoehe} : std::vector<int>()), (std::vector{breite, hoehe}))
            << name;
    }

    for (const Satz& linie : {Satz{0x0213, 0, 2000}, Satz{0x0213, 2000, 0}}) {
        Leinwand leinwand(130, 130);
        // The first parameter of a line is y, so 0 marks the horizontal one. Both frames have the
        // 6 to 1 proportion of 2400 by 400, and the ink must fill them up to the round ends.
        const Rechteck rahmen = linie[1] == 0 ? Rechteck{0, 0, 120, 20} : Rechteck{0, 0, 20, 120};
        ASSERT_TRUE(spiele_wmf(leinwand.dc(), metafile({stift(400), waehle(0), nach_0_0, linie}), rahmen));
        EXPECT_EQ(tinte(leinwand.bild()), rahmen) << linie[1];
    }
    Leinwand leinwand(130, 130);
    // The index picks the "wide border" case, so a new case belongs behind it or this number has
    // to change.
    ASSERT_TRUE(spiele_wmf(leinwand.dc(), metafile(faelle[3].saetze), {0, 0, 120, 120}));
    EXPECT_EQ(tinte(leinwand.bild()), (Rechteck{0, 0, 120, 120}));
    // 2400 units on 120 pixels make the border 20 pixels thick: row 0 is black, and row 25 is
    // already the white inside.
    EXPECT_EQ(leinwand.bild().pixel(60, 0), (Farbe{0, 0, 0}));
    EXPECT_EQ(leinwand.bild().pixel(60, 25), c_weiss);
}

// Where the shapes alone give the placeable header's area, the stored records need no window of their own.
TEST(Wmf, APlaceableFileWhoseShapesGiveItsAreaIsStoredAsItIs) {
    const Bytes placeable = hex("D7CDC69A 0000 0000 0000 E803 E803 E803 00000000 0000");
    // Map mode 2 has y upward, so the red rectangle from 0 to 500 ends up in the lower half and
    // the blue one above it. Together they cover the header's 1000 by 1000.
    const std::vector<Satz> saetze{{0x0103, 2},   kein_stift, roter_pinsel,
                                   waehle(0),     waehle(1),  rechteck(0, 0, 1000, 500),
                                   blauer_pinsel, waehle(2),  rechteck(0, 500, 1000, 1000)};
    const std::optional<WmfInfo> info = untersuche_wmf(metafile(saetze, placeable));
    ASSERT_TRUE(info);
    // Byte for byte the records alone: the placeable header is gone and no window record has been
    // added.
    EXPECT_EQ(info->daten, metafile(saetze));
    Leinwand leinwand(100, 100);
    ASSERT_TRUE(spiele_wmf(leinwand.dc(), info->daten, leinwand.flaeche()));
    EXPECT_EQ((std::vector{leinwand.bild().pixel(50, 25), leinwand.bild().pixel(50, 75)}), (std::vector{blau, rot}));
}

TEST(Wmf, BoldTextOfAFamilyWithoutABoldFaceIsThickenedOnlyALittle) {
    const auto tinte_in = [](const Satz& schrift) {
        const Bild bild = gespielt({schrift, waehle(2), {0x0521, 4, 0x61D7, 0x6762, 10, 10}});
        // Every pixel that is not pure white counts, including pale ones at the glyphs' edges.
        int pixel = 0;
        for (int y = 0; y < bild.hoehe(); ++y)
            for (int x = 0; x < bild.breite(); ++x)
                pixel += bild.pixel(x, y) != c_weiss;
        return pixel;
    };
    const int duenn = tinte_in(schrift("Symbol", 2));
    const int fett = tinte_in(schrift("Symbol", 2, 700));
    // Bold must add ink but stay below one and a half times the regular amount, which smearing the
    // glyphs too far would exceed.
    EXPECT_GT(fett, duenn);
    EXPECT_LT(fett, duenn * 3 / 2);
}

TEST(Wmf, ABitmapIsStretchedAndMirrored) {
    const auto blit = [](int x, int breite) {
        // The source is one row of two pixels at 24 bits, stored blue, green, red. The words
        // 0x0000, 0xFFFF, 0x0000 thus hold a red pixel and then a blue one, followed by padding to
        // a multiple of four bytes.
        return Satz{0x0F43, 0x20, 0xCC, 0, 1, 2, 0, 0, 40, breite, 0, x, 40, 0, 2,      0,      1,      0,
                    1,      24,   0,    0, 8, 0, 0, 0, 0,  0,      0, 0, 0,  0, 0x0000, 0xFFFF, 0x0000, 0};
    };
    const Bild gerade = gespielt({blit(0, 80)});
    EXPECT_EQ((std::vector{gerade.pixel(5, 5), gerade.pixel(75, 35)}), (std::vector{rot, blau}));
    // A width of -80 starting at x = 80 covers the same 0 to 80 as before, but runs from right to
    // left.
    const Bild gespiegelt = gespielt({blit(80, -80)});
    EXPECT_EQ((std::vector{gespiegelt.pixel(5, 5), gespiegelt.pixel(75, 35)}), (std::vector{blau, rot}));
}

// A file that another program wrote, with colours where an independent player puts them.
TEST(Wmf, AForeignFileShowsItsShapesWhereAnotherPlayerPutsThem) {
    constexpr Farbe gelb{255, 255, 0};
    const Bytes datei = hex(c_buero_metafile);
    ASSERT_EQ(untersuche_wmf(datei).value().breite_himetric, 4994);
    Leinwand leinwand(141, 66);
    // Here the player gets the file as it was read, not the prepared daten, so it has to cope with
    // whatever stands in front of the records.
    ASSERT_TRUE(spiele_wmf(leinwand.dc(), datei, leinwand.flaeche()));
    const Bild bild = leinwand.bild();
    const std::pair<Punkt, Farbe> proben[] = {
        {{33, 22}, rot},     {{104, 26}, blau},   {{100, 59}, gelb},
        {{33, 50}, c_weiss}, {{138, 3}, c_weiss}, {{3, 22}, Farbe{0, 0, 0}},
    };
    for (const auto& [punkt, farbe] : proben)
        EXPECT_EQ(bild.pixel(punkt.x, punkt.y), farbe) << punkt.x << "," << punkt.y;
}

}  // namespace
