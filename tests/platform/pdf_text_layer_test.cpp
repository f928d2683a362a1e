// The character lists of a PDF file's symbol fonts, rewritten in files laid out as Qt writes them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QByteArray>
#include <QList>

#include "platform/pdf_text_layer.h"
#include "support/environment.h"

#include <sys/stat.h>

#include <QFile>
#include <QFileInfo>

namespace {

// A file of the given objects, numbered from 1, with its cross-reference table.
QByteArray pdf_aus(const QList<QByteArray>& objekte) {
    QByteArray pdf = "%PDF-1.4\n";
    QList<qsizetype> orte;
    for (qsizetype i = 0; i < objekte.size(); ++i) {
        // Taken before the object is appended, so the offset points at the first digit of its
        // number; object 1 starts at 9, right after the header.
        orte.append(pdf.size());
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + objekte[i] + "\nendobj\n";
    }
    const qsizetype tabelle = pdf.size();
    // Entry 0 is the head of the free list that the format requires, hence one entry more than
    // there are objects.
    pdf += "xref\n0 " + QByteArray::number(objekte.size() + 1) + "\n0000000000 65535 f \n";
    for (const qsizetype ort : orte)
        pdf += QByteArray::number(ort).rightJustified(10, '0') + " 00000 n \n";
    return pdf + "trailer\n<< /Size " + QByteArray::number(objekte.size() + 1) + " >>\nstartxref\n" +
           QByteArray::number(tabelle) + " \n%%EOF\n";
}

QByteArray strom(const QByteArray& inhalt) {
    // The length leaves out the line break before "endstream".
    return "<< /Length " + QByteArray::number(inhalt.size()) + " >>\nstream\n" + inhalt + "\nendstream";
}

QByteArray zeichenliste(const QByteArray& bloecke) {
    // The blocks must end with a line break, since "endcmap" follows them directly.
    return "/CIDInit /ProcSet findresource begin\nbegincmap\n1 begincodespacerange\n<0000> <FFFF>\n"
           "endcodespacerange\n" +
           bloecke + "endcmap\nend\n";
}

QByteArray schrift(const QByteArray& name, int zeichenliste) {
    return "<< /Type /Font\n/Subtype /Type0\n/BaseFont /" + name + "\n/ToUnicode " + QByteArray::number(zeichenliste) +
           " 0 R>>";
}

QByteArray objekt(const QByteArray& pdf, int nummer) {
    // The leading line break keeps a search for object 3 from stopping at object 13. The result
    // includes the object's number and /Length, so comparisons cover these too.
    const qsizetype anfang = pdf.indexOf("\n" + QByteArray::number(nummer) + " 0 obj\n");
    return pdf.mid(anfang, pdf.indexOf("endobj", anfang) - anfang);
}

// Each object stands where the table says, and the table where the file's end says.
void erwarte_gueltige_verweise(const QByteArray& pdf, int anzahl) {
    // Skips the ten bytes of "startxref" and its line break; the space behind the number ends it.
    const qsizetype tabelle = pdf.mid(pdf.lastIndexOf("startxref") + 10).split(' ').front().toLongLong();
    ASSERT_TRUE(pdf.mid(tabelle).startsWith("xref\n0 "));
    const qsizetype eintraege = pdf.indexOf('\n', tabelle + 5) + 1;
    for (int i = 1; i <= anzahl; ++i) {
        // An entry is 20 bytes long and begins with a ten-digit offset. Entry 0 is the free one,
        // so object i is found at i * 20.
        const qsizetype ort = pdf.mid(eintraege + i * 20, 10).toLongLong();
        EXPECT_TRUE(pdf.mid(ort).startsWith(QByteArray::number(i) + " 0 obj\n")) << i;
    }
}

TEST(PdfTextLayer, SymbolFontsReadAsTheirCharactersAndOthersStayAsTheyAre) {
    // Nine codes in all the forms a list may take: single ranges, an array, a run counting up from
    // one value, and single characters. <F077> is the private-use form of code 77.
    const QByteArray bloecke = "2 beginbfrange\n<0000> <0000> <0000>\n<0001> <0003> [<0061> <0070> <F077>]\n"
                               "endbfrange\n1 beginbfrange\n<0004> <0006> <0041>\nendbfrange\n"
                               "2 beginbfchar\n<0007> <00F2>\n<0008> <0031>\nendbfchar\n";
    const QByteArray symbol = zeichenliste(bloecke);
    const QByteArray pdf = pdf_aus({"<< /Type /Catalog >>", schrift("StandardSymbolsPS", 3), strom(symbol),
                                    schrift("ABCDEF+LiberationSerif", 5), strom(symbol)});

    const std::optional<QByteArray> neu = mit_symbolzeichen(pdf);
    ASSERT_TRUE(neu);
    erwarte_gueltige_verweise(*neu, 5);
    // The values are read as codes of the symbol font: 61 (a) becomes alpha, the run from 41 (A,
    // B, C) becomes Alpha, Beta, Chi, and F2 the integral sign. The digit 1 stays. Ranges are
    // written out as single characters, 1 + 3 + 3 + 2 = 9.
    EXPECT_EQ(objekt(*neu, 3), objekt(pdf_aus({{},
                                               {},
                                               strom(zeichenliste("9 beginbfchar\n<0000> <0000>\n"
                                                                  "<0001> <03B1>\n<0002> <03C0>\n"
                                                                  "<0003> <03C9>\n<0004> <0391>\n"
                                                                  "<0005> <0392>\n<0006> <03A7>\n"
                                                                  "<0007> <222B>\n<0008> <0031>\n"
                                                                  "endbfchar\n"))}),
                                      3));
    // The same list under a text font must keep its bytes, though its offset has moved.
    EXPECT_EQ(objekt(*neu, 5), objekt(pdf, 5));
    EXPECT_EQ(neu->left(neu->indexOf("\n3 0 obj")), pdf.left(pdf.indexOf("\n3 0 obj")));

    // Without a symbol font, or with a character list that is not as expected, the file stays as it is.
    EXPECT_FALSE(mit_symbolzeichen(pdf_aus({schrift("LiberationSans", 2), strom(symbol)})));
    EXPECT_FALSE(
        mit_symbolzeichen(pdf_aus({schrift("StandardSymbolsPS", 2), strom(zeichenliste("1 beginbfrange\n<0001>\n"))})));
    // Cutting 30 bytes takes away "startxref" and its number, so the table cannot be located.
    EXPECT_FALSE(mit_symbolzeichen(pdf.left(pdf.size() - 30)));

    // Several lists, the formula fonts' among them: each object still stands where the table says.
    const QByteArray formel = zeichenliste("1 beginbfrange\n<0001> <0003> [<00E9> <0044> <00FD>]\nendbfrange\n");
    // The prefix "QWERTZ+" marks an embedded subset and must not hide the font's name, whereas
    // "ZazirEZ-Bold" is a different font and its list stays.
    const QByteArray zwei =
        pdf_aus({"<< /Type /Catalog >>", schrift("ZazirEZ", 3), strom(formel), schrift("QWERTZ+Deduz1IV", 5),
                 strom(zeichenliste("1 beginbfrange\n<0001> <0001> <0041>\nendbfrange\n")),
                 schrift("StandardSymbolsPS", 7), strom(symbol), schrift("ZazirEZ-Bold", 9), strom(formel)});
    const std::optional<QByteArray> beide = mit_symbolzeichen(zwei);
    ASSERT_TRUE(beide);
    erwarte_gueltige_verweise(*beide, 9);
    // Characters beyond FFFF are written as UTF-16 surrogate pairs: D835 DD3B is U+1D53B, the
    // double-struck D.
    EXPECT_THAT(objekt(*beide, 3).toStdString(),
                testing::HasSubstr("3 beginbfchar\n<0001> <0393>\n<0002> <D835DD3B>\n<0003> <2295>\nendbfchar\n"));
    EXPECT_THAT(objekt(*beide, 5).toStdString(), testing::HasSubstr("<0001> <D835DC9C>"));
    EXPECT_EQ(objekt(*beide, 7), objekt(*neu, 3).replace("\n3 0 obj", "\n7 0 obj"));
    EXPECT_EQ(objekt(*beide, 9), objekt(zwei, 9));

    // A file that changes nothing, such as one already rewritten, stays as it is: also where a formula font's code
    // shows another code's character (÷ stands at code 147, and code 247 shows ∀).
    EXPECT_FALSE(mit_symbolzeichen(*neu));
    EXPECT_FALSE(mit_symbolzeichen(*beide));
    // Hexadecimal 93 is code 147, which becomes 00F7. That is 247 in turn, so a second pass over
    // the result would make ∀ of ÷ if it were translated again.
    const QByteArray geteilt =
        pdf_aus({schrift("ZazirEZ", 2), strom(zeichenliste("1 beginbfrange\n<0001> <0001> <0093>\nendbfrange\n"))});
    const std::optional<QByteArray> einmal = mit_symbolzeichen(geteilt);
    ASSERT_TRUE(einmal);
    EXPECT_THAT(objekt(*einmal, 2).toStdString(), testing::HasSubstr("<0001> <00F7>"));
    EXPECT_FALSE(mit_symbolzeichen(*einmal));
}

// Files that are not as Qt writes them neither crash nor hang the rewrite, and stay as they are.
TEST(PdfTextLayer, MalformedFilesStayAsTheyAre) {
    const auto mit_liste = [](const QByteArray& bloecke) {
        return pdf_aus({schrift("StandardSymbolsPS", 2), strom(zeichenliste(bloecke))});
    };
    const QByteArray gut = mit_liste("1 beginbfrange\n<0001> <0001> <0061>\nendbfrange\n");
    // Shows that the undamaged file is rewritten; otherwise the refusals below would prove
    // nothing.
    ASSERT_TRUE(mit_symbolzeichen(gut));
    QByteArray negativ = gut;
    // The replacement has the same ten characters, so the table keeps its layout and only the
    // offset of object 1 turns negative.
    negativ.replace("\n0000000009 00000 n", "\n-000000005 00000 n");
    QByteArray riesig = gut;
    // This count times the 20 bytes of an entry exceeds a signed 64-bit number.
    riesig.replace("xref\n0 3\n", "xref\n0 922337203685477580\n");
    QByteArray lang = gut;
    lang.replace("/Length ", "/Length -");
    // The lists among these have codes of four bytes or one instead of two, a run whose targets
    // pass FFFF (FFF8 + 15), an array with one value for three codes, and a range repeating codes
    // after one that already covers all 65536. The replaced "startxref" number is too large for 64
    // bits.
    const QByteArray faelle[] = {
        negativ,
        riesig,
        lang,
        mit_liste("1 beginbfrange\n<FFFFFFF0> <FFFFFFFF> <0041>\nendbfrange\n"),
        mit_liste("1 beginbfrange\n<FFF0> <FFFF> <FFF8>\nendbfrange\n"),
        mit_liste("1 beginbfrange\n<0001> <0003> [<0061>]\nendbfrange\n"),
        mit_liste("1 beginbfrange\n<01> <01> <0061>\nendbfrange\n"),
        gut.left(gut.lastIndexOf("startxref") + 10) + "99999999999999999999999\n%%EOF\n",
        mit_liste("2 beginbfrange\n<0000> <FFFF> <0000>\n<0000> <0001> <0061>\nendbfrange\n"),
    };
    for (const QByteArray& pdf : faelle)
        EXPECT_FALSE(mit_symbolzeichen(pdf)) << pdf.toStdString();
}

}  // namespace
