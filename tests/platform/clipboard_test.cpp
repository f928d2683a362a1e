/*
 * Exchanges text, markers and pictures between the program's clipboard functions and Qt's
 * clipboard. Content goes in on one side and is read on the other, which shows the conversions in
 * both directions.
 */
#include "platform/clipboard.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include "platform/code_page.h"

namespace {

using enum t_ablageformat;

TEST(Clipboard, TextIsUnicodeWithLfOutsideAndWindowsTextInside) {
    // Outward the byte 5 disappears, and CR LF and the vertical tab both become LF. Inward LF
    // becomes CR LF, O with a combining diaeresis becomes one character, and the arrow, which has
    // no place in the code page, a question mark.
    lege_in_zwischenablage(text, als_bytes("Grü\5ße\r\n€\vx"_t));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Grüße\n€\nx");
    QGuiApplication::clipboard()->setText("Café\nO\u0308l →");
    EXPECT_EQ(als_text(lies_aus_zwischenablage(text).value()), "Café\r\nÖl ?"_t);
}

TEST(Clipboard, OpenClipboardCollectsFormatsOfOneContent) {
    {
        // While this guard lives, the formats add up; without it the next call replaces the
        // content.
        const OffeneZwischenablage offen;
        lege_in_zwischenablage(block);
        lege_in_zwischenablage(svg, als_bytes("<svg/>"));
    }
    EXPECT_TRUE(zwischenablage_enthaelt(block) && zwischenablage_enthaelt(svg));
    lege_in_zwischenablage(chemie, als_bytes("CHEM"));
    EXPECT_FALSE(zwischenablage_enthaelt(block));
    EXPECT_EQ(als_text(lies_aus_zwischenablage(chemie).value()), "CHEM");
}

TEST(Clipboard, MarkerOfAnotherProcessDoesNotCount) {
    lege_in_zwischenablage(block);
    ASSERT_TRUE(zwischenablage_enthaelt(block));
    auto* fremd = new QMimeData;
    fremd->setData("application/x-morvek-block", "{another}");
    QGuiApplication::clipboard()->setMimeData(fremd);
    EXPECT_FALSE(zwischenablage_enthaelt(block));
}

TEST(Clipboard, ImagesTravelAsBitmapsOnWhite) {
    QImage bild(2, 1, QImage::Format_ARGB32);
    bild.setPixel(0, 0, qRgba(255, 0, 0, 255));
    bild.setPixel(1, 0, qRgba(0, 0, 0, 0));
    QGuiApplication::clipboard()->setImage(bild);
    const Bytes bitmap = lies_aus_zwischenablage(dib).value();
    // The pixels follow a header of 40 bytes in the order blue, green, red; the transparent one
    // has turned white.
    EXPECT_EQ(Bytes(bitmap.begin() + 40, bitmap.begin() + 46), (Bytes{0, 0, 255, 255, 255, 255}));

    lege_in_zwischenablage(dib, bitmap);
    EXPECT_EQ(QGuiApplication::clipboard()->image().pixel(0, 0), qRgb(255, 0, 0));

    QImage zweifarbig(2, 1, QImage::Format_Mono);
    zweifarbig.setColorTable({qRgb(255, 0, 0), qRgb(0, 0, 255)});
    zweifarbig.setPixel(1, 0, 1);
    QGuiApplication::clipboard()->setImage(zweifarbig);
    const Bytes farbig = lies_aus_zwischenablage(dib).value();
    EXPECT_GT(farbig[14], 1);  // bits a pixel
    lege_in_zwischenablage(dib, farbig);
    EXPECT_EQ(QGuiApplication::clipboard()->image().pixel(1, 0), qRgb(0, 0, 255));
}

}  // namespace
