/*
 * Reads pictures in GIF, PCX, BMP and clipboard form and compares pixels, messages and stored
 * bytes with known values. The larger pictures are computed by mit_farben, written by an external
 * converter through erzeuge_datei and checked against the same function after a round trip through
 * storage. Hand-made byte strings cover what a converter would not write, such as cut-off rows or
 * bad codes. The last tests pin down the run lengths and the record layout in which a document
 * holds a picture.
 */
#include <gtest/gtest.h>

#include "base/files.h"
#include "base/messages/graphics.h"
#include "graphics/import/gif.h"
#include "graphics/import/import.h"
#include "graphics/import/pcx.h"
#include "graphics/pictures/run_length.h"
#include "support/environment.h"

namespace {

Importfortschritt unsichtbar;

using Malen = std::function<Farbe(int x, int y)>;

// Runs a netpbm converter on a picture of our own making.
Pfad erzeuge_datei(const std::string& wandler, int breite, int hoehe, const Malen& malen) {
    std::string ppm = "P6 " + str1(breite) + " " + str1(hoehe) + " 255\n";
    for (int y = 0; y < hoehe; ++y)
        for (int x = 0; x < breite; ++x)
            ppm += {char(malen(x, y).rot), char(malen(x, y).gruen), char(malen(x, y).blau)};
    // The brackets send the input to the first command of the converter and silence all of its
    // commands. Each call overwrites bild.dat, so a caller has to read it before asking for the
    // next picture.
    return testdatei("bild.dat", ausgabe_von("(" + wandler + ") 2>/dev/null <" + testdatei("bild.ppm", ppm).utf8()));
}

Malen mit_farben(int anzahl) {
    return [anzahl](int x, int y) {
        // Beyond 256 colours the blue part keeps them apart: 44 and 300 share red 44 and green 92,
        // but 300 has blue 50.
        const int nummer = (x * x / 3 + 7 * y + x * y / 5) % anzahl;
        return anzahl == 2 ? (nummer ? c_schwarz : c_weiss) : Farbe{u8(nummer), u8(nummer * 37), u8(nummer / 256 * 50)};
    };
}

// The pixels of a picture with a palette, a digit each and a blank after each row.
std::string farbnummern(t_bmp_header bild) {
    std::string text;
    // Works for up to 8 bits a pixel, the leftmost pixel in the highest bits. With 4 bits, pixel 1
    // lies in byte 0 with shift 0. Of 8 bits only the lower four are shown, which is enough for
    // colour numbers up to 15.
    const int bits = bild.bits_pro_pixel();
    for (int y = 0; y < bild.hoehe; ++y, text += ' ')
        for (int x = 0; x < bild.breite; ++x)
            text += "0123456789abcdef"[bild.zeile(y)[x * bits / 8] >> (8 - bits - x * bits % 8) &
                                       ((1 << std::min(bits, 4)) - 1)];
    return text;
}

TEST(PictureImport, GivesThePixelsThatNetpbmWroteAndKeepsThemThroughStorage) {
    // A width of 37 does not fill the last byte of a row at 1 or 4 bits, while 32 does. With 3
    // rows, the interlace pass that starts at row 4 has no row at all.
    const std::tuple<std::string, int, int, int> faelle[] = {
        {"pamtogif", 2, 37, 11},
        {"pamtogif", 5, 37, 11},
        {"pamtogif", 100, 37, 11},
        {"pamtogif", 256, 300, 200},
        {"pamtogif -interlace", 16, 37, 19},
        {"pamtogif -interlace", 16, 37, 3},
        {"ppmtopcx", 2, 37, 11},
        {"ppmtopcx", 2, 32, 5},
        {"ppmtopcx", 4, 17, 11},
        {"ppmtopcx", 16, 37, 11},
        {"ppmtopcx -8bit", 200, 37, 31},
        {"ppmtobmp -bpp 1", 2, 37, 11},
        {"ppmtobmp -bpp 4", 9, 37, 11},
        {"ppmtobmp -bpp 8", 3, 37, 11},
        {"ppmtobmp -bpp 24", 900, 37, 31},
        {"ppmtobmp -os2 -bpp 4", 9, 37, 11},
        {"/usr/bin/convert ppm:- -type Palette -compress RLE bmp3:-", 40, 37, 11},
    };
    for (const auto& [wandler, farben, breite, hoehe] : faelle) {
        SCOPED_TRACE(wandler + " with " + str1(farben));
        const auto import =
            importiere_grafikdatei(erzeuge_datei(wandler, breite, hoehe, mit_farben(farben)), unsichtbar);
        ASSERT_TRUE(import);
        // The imported picture goes through saving and loading, so an error in either shows up as
        // a wrong pixel.
        const Bild bild = als_bild(lade_bmp_grafik(speichere_bmp_grafik(std::get<t_bild>(*import)))->satz);
        // A PCX file comes out one column wider than its source; the loops below compare only the
        // columns of the source.
        ASSERT_EQ(bild.breite(), breite + wandler.starts_with("ppmtopcx"));
        ASSERT_EQ(bild.hoehe(), hoehe);
        int falsche = 0;
        for (int y = 0; y < hoehe; ++y)
            for (int x = 0; x < breite; ++x)
                falsche += bild.pixel(x, y) != mit_farben(farben)(x, y);
        EXPECT_EQ(falsche, 0);
    }
}

TEST(PictureImport, ReadsTopDownBitmapsOf16And32Bits) {
    for (const std::string tiefe : {"1000", "2000"}) {
        // The height of -2 means that the top row comes first. In both depths the upper pixel is
        // red and the lower one blue.
        const std::string pixel = tiefe == "1000" ? "007c0000 1f000000" : "0000ff00 ff000000";
        const Bild bild =
            als_bild(conv_dib_to_bmp(hex("28000000 01000000 feffffff 0100" + tiefe + std::string(48, '0') + pixel)));
        // A 5-bit value of 31 may become 31 * 8 = 248 instead of 255, so the bound leaves room for
        // either.
        EXPECT_GT(bild.pixel(0, 0).rot, 240);
        EXPECT_GT(bild.pixel(0, 1).blau, 240);
    }
}

TEST(PictureImport, RefusesWhatItCannotReadWithOneMessage) {
    const auto mit = [](const std::string& wandler, int farben) {
        return dateiinhalt(erzeuge_datei(wandler, 40, 30, mit_farben(farben)));
    };
    const std::string gif = mit("pamtogif", 2);
    const std::string bmp = mit("ppmtobmp", 16);
    // Each case spoils one property of a file that is otherwise good, or has no picture format at
    // all. A GIF width of 32760 is too wide, while 32759 with a height of 32767 fails as no
    // picture. The explicit length 4 is needed because the replacement contains zero bytes, where
    // a plain literal would end.
    const std::pair<std::string, t_meldung> faelle[] = {
        {mit("ppmtopcx -24bit", 900), Meldung::zu_viele_farben},
        {mit("ppmtopcx -packed", 16), Meldung::keine_grafikdatei},
        {mit("ppmtopcx", 2).replace(66, 2, {0, 16}), Meldung::grafik_zu_breit},
        {mit("ppmtopcx", 2).replace(66, 2, {0, 0}), Meldung::keine_grafikdatei},
        {std::string(gif).replace(3, 3, "89a"), Meldung::keine_grafikdatei},
        {std::string(gif).replace(6, 2, "\xf8\x7f"), Meldung::grafik_zu_breit},
        {std::string(gif).replace(6, 4, "\xf7\x7f\xff\x7f"), Meldung::keine_grafikdatei},
        {std::string(gif).replace(19, 1, "!"), Meldung::keine_grafikdatei},
        {std::string(gif).replace(28, 1, "\x80"), Meldung::keine_grafikdatei},
        {"BM" + std::string(60, 'x'), Meldung::keine_grafikdatei},
        {bmp.substr(0, bmp.size() - 1), Meldung::keine_grafikdatei},
        {std::string(bmp).replace(18, 4, "\x03\0\xFC\0", 4), Meldung::keine_grafikdatei},
        // Rows of 60330868736 bytes, 2117677104 of them: more than 64 bits can count.
        {std::string(als_text(hex("424d7e000000000000000000000000000000000030383030397e00000002000000000000000000000000"
                                  "00000000000000000000090909000000ff0000000000000000002500093a0909000000ff000000000000"
                                  "00000000003038301038ce7e5530ccd2cfc453520000000000000000000000000000004200feffffef00"
                                  "00"))),
         Meldung::keine_grafikdatei},
        {"Dies ist ein Brief und keine Grafik.", Meldung::keine_grafikdatei},
        {"", Meldung::keine_grafikdatei},
    };
    for (const auto& [inhalt, meldung] : faelle) {
        const Pfad datei = testdatei("datei.bin", inhalt);
        // A bad file gives an empty result and one message naming it; no exception may come
        // through here.
        EXPECT_FALSE(importiere_grafikdatei(datei, unsichtbar));
        EXPECT_EQ(testboxen().hole(), std::vector{txt(meldung, datei)});
    }
    // The same bitmap from the clipboard.
    EXPECT_NO_THROW(conv_dib_to_bmp(als_bytes(bmp).subspan(14)));
    // Clipboard data lacks the file header of 14 bytes, hence the subspan. Here the error arrives
    // as an exception, not as a message.
    EXPECT_THROW(conv_dib_to_bmp(als_bytes(std::string(bmp).replace(18, 4, "\x03\0\xFC\0", 4)).subspan(14)),
                 Formatfehler);
}

TEST(GifReader, PlacesASmallImageAndStopsAtBadData) {
    // A screen of 4 x 3 with four colours and background 3; the codes have three bits, and 4 clears the table.
    const std::string schirm = "474946383761 0400 0300 81 03 00 000000 111111 222222 333333";
    // In the second case the four pixels are complete before the surplus code 7, which changes
    // nothing. In the third, 7 follows straight after a clear, when it has no meaning yet, so the
    // rest stays background. The last case has an invalid code size of 10 and leaves the picture
    // at 0, not at the background colour.
    const std::pair<std::string, std::string> faelle[] = {
        {"2c 0100 0100 0200 0200 00  02 03 8ca814 00 3b", "3333 3123 3213 "},  // 4 1 2 4 2 1 5
        {"2c 0000 0000 0200 0200 00  02 03 8ca81c 00 3b", "1233 2133 3333 "},
        {"2c 0000 0000 0200 0200 00  02 02 8c78 00 3b", "1233 3333 3333 "},  // 4 1 2 4 7
        // As large as the screen but moved, so the screen's left column and top row stay background.
        {"2c 0100 0100 0400 0300 00  02 05 8c7c171b05 00 3b", "3333 3121 3212 "},
        {"2c 0000 0000 0400 0300 00  0a 01 00", "0000 0000 0000 "},
    };
    for (const auto& [bild, pixel] : faelle)
        EXPECT_EQ(farbnummern(load_gif_pic(hex(schirm + bild), unsichtbar)), pixel);
}

TEST(PcxReader, RunsCrossLinesAndPaddingIsCutOff) {
    // 3 x 3 pixels in four planes, each line padded to four bytes; the last row is missing.
    Bytes datei = hex("0a 05 01 01 0000 0000 0200 0200");
    datei.resize(128);
    datei[65] = 4;
    datei[66] = 4;
    // A byte from c0 up is a count for the next one, so c0 77 adds nothing. The counts give 1 + 7
    // + 8 + 14 + 2 = 32 bytes, two rows of four planes with four bytes each.
    const Bytes daten = hex("80 c7 00  c0 77  c8 80  ce 20 c2 00");
    datei.insert(datei.end(), daten.begin(), daten.end());
    const t_bmp_header bild = load_pcx(datei, unsichtbar);
    // Pixel 0 is set in planes 0, 2 and 3, so 1 + 4 + 8 = d. The fourth digit is the extra column,
    // which is set in every plane that was read; the missing row stays 0 even there.
    EXPECT_EQ(farbnummern(bild), "d00f 00ff 0000 ");
    // The palette in the header is all zero, so this brown comes from the reader's own colours.
    EXPECT_EQ(bild.palette[6], (Farbe{171, 87, 0}));

    // Of a row that the file ends in, the complete planes count.
    const Bytes ende = hex("c4 40  c2 40");
    datei.insert(datei.end(), ende.begin(), ende.end());
    EXPECT_EQ(farbnummern(load_pcx(datei, unsichtbar)), "d00f 00ff 0101 ");
}

TEST(RunLengths, PackAsDocumentsHoldThem) {
    // A count below 80 repeats the next byte; from 80 on, the lower seven bits tell how many bytes
    // follow as they are. The last byte gets an entry of its own unless it belongs to a run, so
    // ABC splits into AB and C. A run holds at most 127: 300 = 127 + 127 + 46.
    const std::pair<std::string, std::string> faelle[] = {
        {"", ""},
        {"A", "8141"},
        {"AAAB", "0341 8142"},
        {"ABC", "824142 8143"},
        {"ABB", "8141 0242"},
        {std::string(300, 'A'), "7f41 7f41 2e41"},
    };
    for (const auto& [daten, laeufe] : faelle) {
        const Bytes block = packe_lauflaengen(als_bytes(daten));
        EXPECT_EQ(Bytes(block.begin() + 12, block.end()), hex(laeufe));
        EXPECT_EQ(als_text(entpacke_lauflaengen(block)), daten);
    }
    // The size in the block header wins over a longer run: of 127 bytes only 2 are given out. A
    // literal that promises 5 bytes but has only 1 is an error.
    EXPECT_EQ(entpacke_lauflaengen(hex("02000000 02000000 00000000 7f41")), hex("4141"));
    EXPECT_THROW(entpacke_lauflaengen(hex("02000000 02000000 00000000 8541")), Formatfehler);
}

TEST(PictureStorage, RecordHasItsFixedLayout) {
    t_bmp_header bild = erzeuge_bmp_bereich(13, 5, 16);
    bild.palette[1] = {1, 2, 3};
    const t_graphikkette kette = speichere_bmp_grafik({t_art_der_graphik::bild, bild});
    // Width 13 and height 5 stand as little-endian 32-bit numbers at offsets 132 and 136.
    EXPECT_EQ(Bytes(&kette[0][124], &kette[0][146]), hex("03 00 05 00000000 01 0d000000 05000000 6e 6400 6400 00"));
    const Bytes satz = entpacke_lauflaengen(kette[1]);
    // A row of 13 pixels at 4 bits is padded to 8 bytes, so five rows take 40, behind 875 bytes of
    // header and palette.
    ASSERT_EQ(satz.size(), 915u);
    // The palette starts at 19 with three bytes for each of 256 entries, so it ends at 787, where
    // the size of the pixel data, 40, and of the whole record, 915, follow.
    EXPECT_EQ(Bytes(&satz[0], &satz[25]), hex("05 0d000000 00000000 05000000 10000000 0000 000000 010203"));
    EXPECT_EQ(Bytes(&satz[787], &satz[795]), hex("28000000 93030000"));
}

TEST(PictureStorage, ConvertsOldBitPlanesAndRefusesBadSizes) {
    Bytes satz = hex("00 02000000 01000000 02000000 10000000 0400");
    satz.resize(875);
    satz[787] = 2;
    // Four planes of two one-byte rows each, the lowest bit first. The upper left pixel is set in
    // planes 0, 2 and 3 and becomes d, the lower right one only in plane 1 and becomes 2.
    const Bytes ebenen = hex("8000 0040 8000 8000");
    satz.insert(satz.end(), ebenen.begin(), ebenen.end());
    // Takes satz by reference and packs it anew on each call, so the changes below take effect.
    const auto lade = [&] {
        return lade_bmp_grafik(
            {kodiere(t_systemgrafik_header{.art = t_art_der_graphik::bild, .version = 4}), packe_lauflaengen(satz)});
    };
    EXPECT_EQ(farbnummern(lade().value().satz), "d0 02 ");
    // First a width of 0, then one of 7f000000 hex; both must give an empty result without an
    // exception.
    satz[1] = 0;
    EXPECT_FALSE(lade());
    satz[4] = 0x7f;
    EXPECT_FALSE(lade());
}

}  // namespace
