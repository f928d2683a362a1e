/*
 * Reads plain and raw text into paragraphs and exports documents as text, for the DOS and the
 * Windows code page. texte and lies reduce a decoded document to its paragraph strings, in which
 * CR ends a paragraph and LF is a line break inside it.
 */
#include "files/plain_text.h"

#include <gmock/gmock.h>

#include "files/snapshot.h"
#include "support/environment.h"
#include "support/test_document.h"

namespace {

using enum t_dateiformate;
using namespace std::string_literals;
using Absaetze = std::vector<std::string>;

Absaetze texte(const t_gespeichertes_dokument& dokument) {
    Absaetze ergebnis;
    for (const t_gespeicherter_absatz& absatz : dokument.absaetze)
        ergebnis.push_back(absatz.text);
    return ergebnis;
}

Absaetze lies(std::string_view datei, t_dateiformate format = win_text) {
    return texte(dekodiere_klartext(als_bytes(datei), format));
}

TEST(PlainText, LinesBecomeParagraphs) {
    // A lone LF ends a paragraph only if the file has no CR LF; beside CR LF it is a line break,
    // as \v is in both. A final line end leaves an empty last paragraph. Ctrl-Z is dropped at the
    // end of the file and becomes _ elsewhere, like NUL and ESC.
    const std::pair<std::string, Absaetze> faelle[] = {
        {"abc\r\nX", {"abc\r", "X"}},
        {"a\r\n\r\n", {"a\r", "\r", ""}},
        {"a\rb\rc", {"a\r", "b\r", "c"}},
        {"a\nb\n", {"a\r", "b\r", ""}},
        {"a\nb\vc\r\n", {"a\nb\nc\r", ""}},
        {"a\vb\n", {"a\nb\r", ""}},
        {"a\032b\r\n\032\032", {"a_b\r", ""}},
        {"\032", {""}},
        {"a\0\033b"s, {"a__b"}},
    };
    for (const auto& [datei, absaetze] : faelle)
        EXPECT_EQ(lies(datei), absaetze) << testing::PrintToString(datei);
    // The literal is split because the e would otherwise be read as a digit of the hexadecimal
    // escape.
    EXPECT_EQ(lies("Gr\x81\xE1"
                   "e",
                   dos_text),
              Absaetze{std::string("Grüße"_t)});
}

TEST(PlainText, LongLinesAreCutWithoutLoss) {
    EXPECT_EQ(lies(std::string(10239, 'a') + "\r\nb"), (Absaetze{std::string(10239, 'a') + '\r', "b"}));
    // 10239 characters and the CR fill a paragraph, so the last a moves to the next one. Below, 50
    // of the 52 line breaks fit and two move on.
    EXPECT_EQ(lies(std::string(10240, 'a') + "\r\n"), (Absaetze{std::string(10239, 'a') + '\r', "a\r", ""}));
    EXPECT_EQ(lies(std::string(52, '\n') + "a\r\n"), (Absaetze{std::string(50, '\n') + '\r', "\n\na\r", ""}));
}

TEST(PlainText, ExportMapsSpecialCharacters) {
    const Testdokument dokument("Grüße\n{B1}„a‘{b}{$D:x}{1}{2}{5}{9}{10}{12}");
    // Formatting codes vanish, the field becomes @, and typographic quotes become straight ones in
    // the DOS code page. The Windows export below keeps them.
    EXPECT_EQ(als_klartext(ganzer_text(), dos_text), als_text(hex("47 72 81 E1 65 0D 0A")) + "\"a'@- \5\t\v\r\n");
    markiere(1, 3, 2, 3);
    EXPECT_EQ(als_klartext(markierter_block(), win_text), "üße\r\n„a"_t);
}

TEST(PlainText, WrappedExportBreaksAtBlanks) {
    const Testdokument dokument("eins zwei   drei vier\nDonaudampfschiff\n");
    // Blanks at a break are dropped, all three after zwei. A word of 16 letters is cut after the
    // twelfth.
    EXPECT_EQ(als_klartext(ganzer_text(), win_text_mit_umbruch, 12),
              "eins zwei\r\ndrei vier\r\nDonaudampfsc\r\nhiff\r\n");
}

TEST(RawText, KeepsSoundCodesInEitherCodePage) {
    for (const char* notation : {"Café Öl {E13}{$S:x}{e}", "Grüße {Y\x01}"}) {
        const std::string text = absatzbytes(notation) + "\033Y\x84\033";
        EXPECT_EQ(texte(dekodiere_rohtext(kodiere_rohtext(text + "\r\n"))), Absaetze{text + '\r'});
    }
    // An escape without its closing partner is no code and becomes _.
    EXPECT_EQ(texte(dekodiere_rohtext(als_bytes("a\033b"))), Absaetze{"a_b"});
}

}  // namespace
