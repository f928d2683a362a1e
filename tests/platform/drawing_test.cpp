/*
 * Draws through TDC onto canvases, widgets, pictures and PDF files and checks the result by pixels
 * or by the text that pdftotext finds. skizze() turns pixels into characters, where # is black, +
 * red and . white, and tinte() gives the rectangle that encloses what was drawn. A print job runs
 * from Drucker through Druckauftrag to the TDC of a page, and the file is read after beende().
 * Coordinates are logical pixels on a canvas, twentieths of a point on a page and hundredths of a
 * millimetre in picture files.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <QCryptographicHash>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPrinterInfo>
#include <QRawFont>
#include <QTest>
#include <QWidget>
#include <sstream>

#include "platform/canvas_widget.h"
#include "platform/fonts.h"
#include "platform/picture_device.h"
#include "platform/printer.h"
#include "platform/qt_text.h"
#include "support/environment.h"
#include "support/test_canvas.h"

namespace {

constexpr Farbe rot{255, 0, 0};

// Stores the address of the font that Schrift::hole() returns by reference, so the font has to
// outlive the style.
Textstil stil(std::string_view familie, double groesse, double winkel = 0) {
    return {&Schrift::hole(familie, false, false), groesse, c_schwarz, winkel};
}

TEST(DeviceContext, RectanglesExcludeTheirFarEdgesAndLinesTheirLastPixel) {
    Leinwand leinwand(12, 5);
    TDC& dc = leinwand.dc();
    // The corners are given in reverse and still cover columns and rows 0 to 3.
    dc.rechteck({4, 4, 0, 0}, {}, {rot});
    dc.linie({5, 0}, {8, 0}, {});
    dc.linie({8, 1}, {5, 1}, {});
    dc.linie({5, 2}, {12, 2}, {c_schwarz, 0, Strichart::gepunktet});
    // The inversion turns the square's corner at 3, 3 white and the empty pixels beside it black;
    // its right and lower edges, 6 and 5, stay outside.
    dc.invertiere({3, 3, 6, 5});
    EXPECT_EQ(skizze(leinwand.bild(), leinwand.flaeche()), "####.###....\n"
                                                           "#++#..###...\n"
                                                           "#++#.##..##.\n"
                                                           "###.##......\n"
                                                           "...###......\n");
}

TEST(DeviceContext, ArcsAndRotatedTextRunCounterClockwise) {
    Leinwand leinwand(100, 100);
    // From 0 to 90 degrees the sector fills the upper right quarter, so angles start at the right
    // and run upwards.
    leinwand.dc().bogen({10, 10, 90, 90}, 0, 90, c_kein_stift, Bogenform::sektor, {rot});
    EXPECT_EQ(tinte(leinwand.bild()), (Rechteck{50, 10, 90, 50}));

    leinwand.loesche();
    leinwand.dc().text({50, 90}, "HHHH", stil("Arial", 20, 90));
    const Rechteck text = tinte(leinwand.bild());
    // Turned by 90 degrees the baseline is the line x = 50 with the letters to its left, and the
    // text climbs from y = 90 by four widths of H, about 58 pixels.
    EXPECT_EQ(text.rechts, 50);
    EXPECT_LT(text.oben, 40);
}

TEST(DeviceContext, OriginAndClippingEndWithTheirGuard) {
    Leinwand leinwand(6, 1);
    {
        const TDC::Zustand zustand(leinwand.dc());
        leinwand.dc().verschiebe(1, 0);
        // Counted from the moved origin: the clip covers columns 1 to 4 of the canvas and the gap
        // column 2, so the fill, though far wider, reaches 1, 3 and 4.
        leinwand.dc().beschneide({0, 0, 4, 1});
        leinwand.dc().schliesse_aus({1, 0, 2, 1});
        leinwand.dc().fuelle({-9, 0, 9, 1}, rot);
    }
    // Lands in column 0, since both the shift and the clip ended with the block.
    leinwand.dc().pixel({0, 0}, c_schwarz);
    EXPECT_EQ(skizze(leinwand.bild(), leinwand.flaeche()), "#+.++.\n");
}

// The glyph names of a font's table "post" of format 2, by glyph index; the standard names other than ".notdef" and
// "space" are left empty.
std::vector<std::string> glyphennamen(const QRawFont& font) {
    const QByteArray post = font.fontTable("post");
    // Reads a big-endian word and gives 0 beyond the end of the table.
    const auto wort = [&](qsizetype stelle) {
        return stelle + 2 <= post.size() ? static_cast<u8>(post[stelle]) << 8 | static_cast<u8>(post[stelle + 1]) : 0;
    };
    constexpr int c_eigene_namen_ab = 258;
    constexpr int c_leerzeichen = 3;
    if (post.size() < 34 || wort(0) != 2 || wort(2) != 0)
        return {};
    // The count of glyphs stands at byte 32 and one index for each follows from 34; behind them
    // lie the font's own names, each after a byte with its length.
    const int anzahl = wort(32);
    std::vector<std::string> eigene;
    for (qsizetype stelle = 34 + 2 * anzahl; stelle < post.size(); stelle += 1 + static_cast<u8>(post[stelle]))
        eigene.emplace_back(post.constData() + stelle + 1, static_cast<u8>(post[stelle]));
    std::vector<std::string> namen;
    for (int glyphe = 0; glyphe < anzahl; ++glyphe) {
        // Indexes from 258 on count the font's own names: 260 takes the third, eigene[2]. One
        // beyond the list gives an empty name, which keeps namen in step with the glyph numbers.
        const int index = wort(34 + 2 * glyphe);
        namen.push_back(index == 0                                       ? ".notdef"
                        : index == c_leerzeichen                         ? "space"
                        : index < c_eigene_namen_ab                      ? ""
                        : index - c_eigene_namen_ab < std::ssize(eigene) ? eigene[index - c_eigene_namen_ab]
                                                                         : "");
    }
    return namen;
}

// Each code of the formula fonts draws the glyph that the font was made with for it, named after the code, or a blank
// where the code shows nothing: their character maps also name glyphs by the characters that they show, which must not
// lead a code to another code's glyph. At every size the text is drawn with these glyphs.
TEST(DeviceContext, EachCodeOfTheFormulaFontsDrawsItsOwnGlyph) {
    for (const std::string_view datei : {"MATHE.TTF", "MATHE1.TTF"})
        ASSERT_TRUE(lade_schriftdatei(programmordner() / datei));
    for (const std::string_view familie : {"Zazir EZ", "Deduz 1 IV"}) {
        const Schrift& schrift = Schrift::hole(familie, false, false);
        // Stops here if another family was put in place of the wanted one, before its glyphs are
        // compared.
        ASSERT_EQ(schrift.familie(), familie);
        const std::vector<std::string> namen = glyphennamen(schrift.qt(40));
        int eigene = 0;
        for (int code = 33; code < 256; ++code) {
            const std::string eigener = "c" + std::to_string(code);
            const bool gemacht = std::ranges::find(namen, eigener) != namen.end();
            const std::uint32_t glyphe = schrift.glyphe(static_cast<char>(code));
            EXPECT_EQ(glyphe < namen.size() ? namen[glyphe] : "none", gemacht ? eigener : "space")
                << familie << " " << code;
            eigene += gemacht;
        }
        // Makes sure that the loop compared enough glyphs named after their codes and did not
        // merely meet blanks.
        EXPECT_GT(eigene, 150) << familie;
    }
}

// Qt shades glyphs too large for its glyph cache as outlines. They must look the same wherever they are drawn, also cut
// by the canvas's top edge, so that scrolling the pixels shows what drawing anew shows.
TEST(DeviceContext, LargeGlyphsLookAlikeWhereverTheyAreDrawn) {
    const auto zeichne = [](Leinwand& leinwand, double grundlinie) {
        leinwand.loesche();
        leinwand.dc().text({5, grundlinie}, "ES?Xgq@O6", stil("Times New Roman", 90));
    };
    // Blanks the strip that scrolling has laid bare, on both canvases, since its pixels come from
    // no drawing.
    const auto ohne_streifen = [](Leinwand& leinwand, int oben, int unten) {
        leinwand.dc().fuelle({0, oben, leinwand.breite(), unten}, c_weiss);
        return leinwand.bild();
    };
    Leinwand gerollt(450, 160);
    Leinwand neu(450, 160);
    for (int weg = 10; weg <= 60; weg += 10) {
        zeichne(gerollt, 100);
        gerollt.rolle(gerollt.flaeche(), 0, -weg);
        // At 60 the baseline lies at 40, so letters of size 90 are cut by the top edge.
        zeichne(neu, 100 - weg);
        EXPECT_EQ(unterschied(ohne_streifen(gerollt, 160 - weg, 160), ohne_streifen(neu, 160 - weg, 160)), Rechteck{})
            << "up " << weg;

        // The other way round, the letters are cut first and then moved down, so the missing tops
        // fall into the blanked strip.
        zeichne(gerollt, 100 - weg);
        gerollt.rolle(gerollt.flaeche(), 0, weg);
        zeichne(neu, 100);
        EXPECT_EQ(unterschied(ohne_streifen(gerollt, 0, weg), ohne_streifen(neu, 0, weg)), Rechteck{})
            << "down " << weg;
    }
}

// Keeps where the outlines of the glyphs that it is handed lie, on the device.
class Umrissgeraet : public QPaintDevice {
public:
    Umrissgeraet(int breite, int hoehe) : breite_(breite), hoehe_(hoehe) {}
    QPaintEngine* paintEngine() const override { return &maschine_; }
    QRectF umrisse() const { return maschine_.umrisse; }

protected:
    int metric(PaintDeviceMetric art) const override {
        switch (art) {
        case PdmWidth:
            return breite_;
        case PdmHeight:
            return hoehe_;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        // Qt divides this value by the same scale, which gives a pixel ratio of 1; the default
        // below would make it a tiny fraction.
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(devicePixelRatioFScale());
        default:
            return 1;
        }
    }

private:
    struct Maschine : QPaintEngine {
        Maschine() : QPaintEngine(AllFeatures) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        // Unites the boxes of all paths after the painter's world transform, since paths arrive in
        // the painter's own coordinates.
        void drawPath(const QPainterPath& pfad) override {
            umrisse |= painter()->worldTransform().mapRect(pfad.boundingRect());
        }
        Type type() const override { return User; }
        QRectF umrisse;
    };
    int breite_;
    int hoehe_;
    // Mutable because paintEngine() is const but must hand out a pointer that may be written
    // through.
    mutable Maschine maschine_;
};

// A long line of large text costs what its visible part costs: the glyphs far outside the clip are not handed on,
// and what is seen stays as it was.
TEST(DeviceContext, GlyphsFarOutsideTheClipAreLeftOutAndTheVisibleOnesStay) {
    std::string zeile;
    for (int i = 0; i < 160; ++i)
        zeile += "Messwerte der Reihe ";
    struct Fall {
        const char* name;
        Textstil stil;
    };
    const Fall faelle[] = {
        {"upright", stil("Arial", 120)},
        {"small", stil("Arial", 12)},
        {"turned", stil("Arial", 120, 30)},
        {"italic", {&Schrift::hole("Times New Roman", false, true), 120, c_schwarz, 0}},
    };
    const Rechteck clip{20, 20, 320, 220};
    for (const auto& [name, schrift] : faelle) {
        Umrissgeraet geraet(600, 300);
        {
            // The block ends the painter before the outlines are read.
            QPainter maler(&geraet);
            TDC dc(maler);
            dc.beschneide(clip);
            dc.text({-200, 150}, zeile, schrift);
        }
        EXPECT_FALSE(geraet.umrisse().isEmpty()) << name;
        // For size 120 the limit is 320 + 360 = 680, while the whole line of 3200 characters would
        // run on far beyond it.
        EXPECT_LT(geraet.umrisse().right(), clip.rechts + 3 * schrift.groesse) << name;

        const auto gezeichnet = [&](std::string_view text) {
            Leinwand leinwand(340, 240);
            leinwand.dc().beschneide(clip);
            leinwand.dc().text({-200, 150}, text, schrift);
            return leinwand.bild();
        };
        // Six of the 160 repetitions must draw the same picture as all of them, so they have to
        // reach past the clip's right edge even at size 12.
        EXPECT_EQ(unterschied(gezeichnet(zeile), gezeichnet(std::string_view(zeile).substr(0, 120))), Rechteck{})
            << name;
    }
}

// A widget inside a window paints into the window's pixels at its place there, so a large glyph must not be moved by
// that place a second time: the glyph would be drawn outside the widget, and cut away.
TEST(DeviceContext, LargeGlyphsOfAWidgetLandInsideIt) {
    class Probe : public QWidget {
    public:
        using QWidget::QWidget;

    protected:
        void paintEvent(QPaintEvent*) override {
            QPainter maler(this);
            maler.fillRect(rect(), Qt::white);
            TDC dc(maler);
            dc.text({10, 90}, "H", stil("Arial", 100));
        }
    };
    QWidget fenster;
    fenster.setPalette(QPalette(Qt::white));
    fenster.setAutoFillBackground(true);
    fenster.resize(400, 120);
    Probe* probe = new Probe(&fenster);
    probe->setGeometry(150, 10, 120, 100);
    const Rechteck h = tinte(Bild(fenster.grab().toImage()));
    EXPECT_GT(h.breite(), 40);
    // The widget starts at 150 and the text at 10 within it, hence 160; its right edge is 270.
    // Moved twice, the letter would start at 310.
    EXPECT_GE(h.links, 160);
    EXPECT_LE(h.rechts, 270);
}

// Enlarged on a screen, a picture's pixels grow into squares, as on paper: no colour between two bands.
TEST(DeviceContext, APictureIsEnlargedWithoutBlurring) {
    const Farbe palette[] = {rot, c_schwarz};
    // The bits 0101 give red, black, red, black. The widths 9, 30 and 97 are no multiples of 4, so
    // the bands cannot all grow equally, and a smoothing enlargement would mix colours at their
    // borders.
    const Bild baender = Bild::aus_zeilen(4, 1, 1, 4, hex("50000000"), palette);
    for (const int breite : {9, 30, 97}) {
        Leinwand leinwand(100, 20);
        leinwand.dc().bild({0, 0, breite, 20}, baender);
        int gemischte = 0;
        for (int x = 0; x < breite; ++x)
            gemischte += leinwand.bild().pixel(x, 10) != rot && leinwand.bild().pixel(x, 10) != c_schwarz;
        EXPECT_EQ(gemischte, 0) << breite << " wide";
    }
}

TEST(Canvas, ScrollsAndResizesInLogicalPixels) {
    Leinwand leinwand(10, 10, 1.5);
    leinwand.dc().fuelle({2, 3, 4, 5}, rot);
    leinwand.rolle({0, 1, 10, 10}, 1, 2);
    // At a scale of 1.5 the image holds two pixels for a logical one: the square moved to 3, 5, 5,
    // 7 lies at 6, 10, 10, 14.
    EXPECT_EQ(tinte(leinwand.bild()), (Rechteck{6, 10, 10, 14}));
    leinwand.rolle(leinwand.flaeche(), 0, -5);
    // Scrolled up by 5, the square lies in rows 0 and 1 and thus survives the cut to a height of
    // 5.
    leinwand.setze_groesse(20, 5, 2);
    EXPECT_EQ(tinte(leinwand.bild()), (Rechteck{6, 0, 10, 4}));
}

TEST(Canvas, TheWidgetShowsOverlaysAndCaretWithoutChangingTheImage) {
    LeinwandWidget widget;
    widget.resize(4, 1);
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    widget.dc().fuelle({0, 0, 2, 1}, c_schwarz);
    widget.leinwand().setze_caret(Rechteck{1, 0, 3, 1});
    widget.leinwand().setze_overlay(0, [](TDC& dc) { dc.pixel({3, 0}, rot); });
    // The caret inverts pixels 1 and 2, and the overlay adds red at 3; the canvas's image still
    // holds the two black pixels alone.
    EXPECT_EQ(skizze(Bild(widget.grab().toImage()), {0, 0, 4, 1}), "#.#+\n");
    EXPECT_EQ(skizze(widget.leinwand().bild(), {0, 0, 4, 1}), "##..\n");
}

TEST(Fonts, TheStandardFamiliesAreThereWithTheirKnownWidths) {
    struct Fall {
        std::string_view familie;
        char zeichen;
        double vorschub;
    };
    const std::vector<std::string> familien = installierte_schriftfamilien();
    for (auto [familie, zeichen, vorschub] : {Fall{"Times New Roman", 'm', 0.778},
                                              {"Arial", "€"_c, 0.556},
                                              {"Courier New", 'i', 0.6},
                                              {"Symbol", 'a', 0.631}}) {
        EXPECT_EQ(std::ranges::count(familien, familie), 1) << familie;
        // Widths are fractions of the font size: m in Times New Roman takes 0.778 of it.
        EXPECT_NEAR(Schrift::hole(familie, false, false).masse().zeichen[zeichen].vorschub, vorschub, 0.001) << familie;
    }
    // Negative means that the slanted f reaches beyond its own advance to the right.
    EXPECT_LT(Schrift::hole("Times New Roman", false, true).masse().zeichen['f'].rechts, -0.1);
}

TEST(Image, DecodesRowsAndDibsAndRefusesShortOnes) {
    const Bytes zeilen = hex("40000000 80000000");
    const Farbe palette[] = {c_weiss, c_schwarz};
    // Rows are stored from the bottom up and padded to 4 bytes: 0x80 is the upper one, black then
    // white, 0x40 the lower. Three rows would need 12 bytes, so the next call gives an empty
    // picture.
    EXPECT_EQ(skizze(Bild::aus_zeilen(2, 2, 1, 4, zeilen, palette), {0, 0, 2, 2}), "#.\n.#\n");
    EXPECT_TRUE(Bild::aus_zeilen(2, 3, 1, 4, zeilen, palette).leer());

    const Bild dib = Bild::aus_dib(hex("28000000 02000000 02000000 0100 0100 00000000 08000000 00000000 00000000"
                                       "02000000 00000000 FFFFFF00 00000000 40000000 80000000"));
    EXPECT_EQ(skizze(dib, {0, 0, 2, 2}), "#.\n.#\n");
    EXPECT_TRUE(Bild::aus_dib(hex("28000000")).leer());
}

TEST(Printer, APdfHasRealTextCountedFromThePapersEdge) {
    Drucker drucker;
    drucker.setze_datei(testordner() / "a.pdf");
    Druckauftrag auftrag(drucker, "Probe", true);
    for (const std::string_view text : {"Grüße"_t, "Ende"_t})
        auftrag.beginne_seite()->text({1440, 2880}, text, stil("Times New Roman", 200));
    ASSERT_TRUE(auftrag.beende());

    const std::string woerter = ausgabe_von("pdftotext -bbox a.pdf -");
    // 1440 units are 72 points, so xMin near 72 shows that no printer margin was added; a page
    // width of some 840 points is that of A4 lying on its side.
    EXPECT_THAT(woerter, testing::ContainsRegex("xMin=\"7(2.0|1.99).*>Grüße<.*<page width=\"84.*>Ende<"));
}

TEST(Printer, TextStaysUnderWhatIsDrawnLaterAndKeepsItsColourAndItsGaps) {
    Drucker drucker;
    drucker.setze_datei(testordner() / "b.pdf");
    Druckauftrag auftrag(drucker, "Probe", false);
    TDC& seite = *auftrag.beginne_seite();
    seite.text({1440, 2880}, "Verdeckt", stil("Arial", 400));
    seite.fuelle({1000, 2000, 6000, 3200}, c_weiss);
    seite.text({1440, 5760}, "Rot und", {&Schrift::hole("Arial", false, false), 400, rot});
    seite.text({1440, 6760}, "schwarz", stil("Arial", 400));
    ASSERT_TRUE(auftrag.beende());

    EXPECT_EQ(ausgabe_von("pdftotext -raw b.pdf -"), "Verdeckt\nRot und\nschwarz\n\f");
    ausgabe_von("pdftoppm -r 72 -png -singlefile b.pdf b");
    const QImage bild(zu_qt(testordner() / "b.png"));
    const auto zaehle = [&](QRect bereich, auto passt) {
        int anzahl = 0;
        for (int y = bereich.top(); y <= bereich.bottom(); ++y)
            for (int x = bereich.left(); x <= bereich.right(); ++x)
                anzahl += passt(bild.pixelColor(x, y));
        return anzahl;
    };
    const auto dunkel = [](const QColor& farbe) { return farbe.lightness() < 128; };
    // At 72 dpi a pixel is a point, so this is the white area 1000 to 6000 by 2000 to 3200 divided
    // by 20: the covered word is in the PDF's text but not to be seen.
    EXPECT_EQ(zaehle({50, 100, 250, 60}, dunkel), 0);
    EXPECT_GT(zaehle({72, 270, 150, 20}, [](const QColor& farbe) { return farbe.red() > 200 && farbe.green() < 80; }),
              20);
    EXPECT_GT(zaehle({72, 320, 150, 20}, [](const QColor& farbe) { return farbe.red() < 80; }), 20);
}

// Also where the desktop has a default printer: a test that prints writes a file.
TEST(Printer, TestsReachNoPrinterButPdfFiles) {
    EXPECT_THAT(QPrinterInfo::availablePrinterNames(), testing::IsEmpty());
    const Drucker drucker;
    EXPECT_EQ(drucker.name(), "PDF");
    EXPECT_TRUE(drucker.druckt_in_datei());
}

TEST(Printer, SymbolTextIsFoundInThePdfAsTheCharactersItShows) {
    Drucker drucker;
    drucker.setze_datei(testordner() / "symbol.pdf");
    Druckauftrag auftrag(drucker, "Probe", false);
    TDC& seite = *auftrag.beginne_seite();
    struct Zeile {
        std::string_view familie;
        std::string_view text;
        std::string_view gefunden;
    };
    // The same letters apw are read as Greek in Symbol and as themselves in Arial, so the
    // translation must follow the font of each line.
    const Zeile zeilen[] = {{"Symbol", "apw\xF2 = 2 ABCDEFGH", "απω∫ = 2 ΑΒΧΔΕΦΓΗ"},
                            {"Arial", "apw Grüße"_t, "apw Grüße"},
                            {"Symbol", "\x22x\xCE\xC2: x\xB3 0 \xDE \xC6", "∀ξ∈ℜ: ξ≥ 0 ⇒ ∅"},
                            {"Times New Roman", "Ende", "Ende"}};
    double y = 1440;
    for (const auto& zeile : zeilen)
        seite.text({1440, y += 720}, zeile.text, stil(zeile.familie, 240));
    ASSERT_TRUE(auftrag.beende());

    std::istringstream text(ausgabe_von("pdftotext -raw symbol.pdf -"));
    for (const auto& zeile : zeilen) {
        std::string gelesen;
        std::getline(text, gelesen);
        EXPECT_EQ(gelesen, zeile.gefunden) << zeile.text;
    }
}

// Through a link, with a mode of its own; the rewritten character lists go in with the pages.
TEST(Printer, TheChosenFileKeepsItsLinkAndModeAndIsReplacedOnlyWhenTheJobEnds) {
    const Pfad ziel = testdatei("ziel.pdf", "alt");
    ASSERT_EQ(chmod(ziel.c_str(), 0640), 0);
    ASSERT_EQ(symlink("ziel.pdf", (testordner() / "link.pdf").c_str()), 0);
    Drucker drucker;
    drucker.setze_datei(testordner() / "link.pdf");
    // The first round drops the job after schliesse(), and the second goes on to beende(); in both
    // the target must still hold its old content after schliesse().
    for (const bool beenden : {false, true}) {
        Druckauftrag auftrag(drucker, "Probe", false);
        auftrag.beginne_seite()->text({1440, 2880}, "apw", stil("Symbol", 240));
        EXPECT_TRUE(auftrag.schliesse());
        EXPECT_EQ(dateiinhalt(ziel), "alt");
        if (beenden) {
            ASSERT_TRUE(auftrag.beende());
        }
    }
    EXPECT_EQ(ausgabe_von("pdftotext -raw link.pdf -"), "απω\n\f");
    EXPECT_EQ(ausgabe_von("stat -c '%F %a' link.pdf ziel.pdf"), "symbolic link 777\nregular file 640\n");
    // No temporary file of either job is left beside the target.
    EXPECT_EQ(ausgabe_von("ls -A"), "link.pdf\nziel.pdf\n");
    EXPECT_TRUE(kann_druckdatei_sein(ziel));
    EXPECT_TRUE(kann_druckdatei_sein(testordner() / "neu.pdf"));
    for (const char* keine : {"/dev/null", "/tmp"})
        EXPECT_FALSE(kann_druckdatei_sein(Pfad(keine))) << keine;
}

TEST(Printer, AFileThatCannotBeWrittenStartsNoPage) {
    Drucker drucker;
    drucker.setze_datei(testordner() / "fehlt/a.pdf");
    EXPECT_EQ(Druckauftrag(drucker, "Probe", false).beginne_seite(), nullptr);
}

TEST(PictureDevice, SvgAndBitmapHaveTheDrawingsRealSize) {
    const Zeichnung zeichnung = [](TDC& dc) { dc.fuelle({1270, 0, 2540, 1270}, rot); };
    // A unit is a hundredth of a millimetre: 1270 are half an inch and come out as 150 pixels, so
    // the bitmap has 300 dpi.
    EXPECT_EQ(tinte(zeichne_als_bild(5080, 2540, zeichnung)), (Rechteck{150, 0, 300, 150}));
    EXPECT_THAT(zeichne_als_svg(5080, 2540, zeichnung), testing::HasSubstr("width=\"50.8mm\" height=\"25.4mm\""));
}

}  // namespace
