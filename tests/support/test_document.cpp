/*
 * Builds documents from a readable notation, reads them back and finds places in them.
 * `absatzbytes` and `als_notation` are the two directions of the translation; the constructor
 * chains the resulting paragraphs into the document in `g`. The free functions at the end act on
 * whichever document is current there.
 */
#include "support/test_document.h"

#include <gtest/gtest.h>

#include "document/codes.h"
#include "document/config.h"
#include "document/fields.h"
#include "layout/gdi.h"

namespace {

std::string bytes_der_klammer(std::string_view inhalt) {
    const char letter = inhalt.front();
    // A number is tried first, so "12" is the byte 12; after that the first letter decides. The
    // bracket must not be empty.
    if (const auto byte = val<u8>(inhalt))
        return {static_cast<char>(*byte)};
    if (letter == Code::feld)
        return erzeuge_feld(feldart(inhalt[1]), inhalt.substr(3));
    if (letter == Code::groesse)
        return make_word_esc(letter, val<u16>(inhalt.substr(1)).value());
    if (letter == Code::font)
        return make_long_esc(letter, val<i32>(inhalt.substr(1)).value());
    // "B1" passes on the "1", while a lone "b" gets "!", the mark of a reset.
    return make_char_esc(letter, inhalt.size() > 1 ? inhalt[1] : '!');
}

std::string klammer_des_codes(std::string_view code) {
    const char letter = code[1];
    t_zeichen_layout z;
    // Size and font are read back by applying the code to a fresh layout, which then holds the
    // number.
    wende_code_an(code, z, {});
    if (letter == Code::feld)
        return std::string{letter, code[2], ':'}.append(code.substr(4, code.size() - 8));
    if (letter == Code::groesse || letter == Code::font)
        return letter + str1(letter == Code::font ? z.font : z.groesse);
    return std::string(code.substr(1, code[2] == '!' ? 1 : 2));
}

}  // namespace

std::string absatzbytes(std::string_view notation) {
    const std::string text = von_utf8(notation);
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '{') {
            // An opening brace needs its closing one; the search does not check for a missing end.
            const std::size_t ende = text.find('}', i);
            bytes += bytes_der_klammer(std::string_view(text).substr(i + 1, ende - i - 1));
            i = ende;
        } else {
            bytes += text[i] == '\n' ? c_eo_para : text[i];
        }
    }
    return bytes;
}

std::string als_notation(std::string_view bytes) {
    std::string text;
    for (int pos = 1; pos <= std::ssize(bytes); ++pos) {
        const char c = bytes[pos - 1];
        if (c == c_esc) {
            const t_code code = naechster_code(bytes, pos);
            text += "{" + klammer_des_codes(code.bytes) + "}";
            // The loop's own step then continues at `code.ende()`.
            pos = code.ende() - 1;
        } else if (c == c_eo_para) {
            text += '\n';
        } else if (c >= ' ' || c == '\t') {
            text += c;
        } else if (c != c_nul) {
            text += "{" + str1(c) + "}";
        }
    }
    return zu_utf8(text);
}

Testdokument::Testdokument(std::string_view text) {
    init_globals_prolog(nullptr);
    slot = g_cur_file;
    g.gdi = std::make_shared<TGdi>(g.ansicht.zoom);
    g.dateiname = Pfad("TEST" + str1(slot) + ".MVK").absolut();
    // The `<=` lets an empty text still give one paragraph, and "a\n" two, the second one empty.
    for (std::size_t anfang = 0; anfang <= text.size();) {
        const std::size_t ende = std::min(text.find('\n', anfang), text.size());
        const std::string bytes = absatzbytes(text.substr(anfang, ende - anfang)) + c_eo_para;
        chain_para2_behind_para1(g.letzter_absatz, erzeuge_para(bytes, normal_layout()));
        anfang = ende + 1;
    }
    setze_dokument_an_den_anfang();
}

Testdokument::~Testdokument() {
    // The test may have closed this document already, or made another one current.
    if (slot_belegt(slot)) {
        setze_g(slot);
        gib_dokument_frei();
    }
    pop_file(0);
    if (g_number_of_files == 0)
        g_config = {};
}

std::string dokumenttext() {
    std::string text;
    for (const t_para* p = g.erster_absatz; p; p = p->naechster)
        text += als_notation(p->text());
    text.pop_back();
    return text;
}

t_para* absatz(int nummer) {
    // The paragraph must exist: the chain is followed without a check for its end.
    t_para* p = g.erster_absatz;
    while (--nummer > 0)
        p = p->naechster;
    return p;
}

void stelle_cursor(int absatznummer, int zeichen) {
    Give_first_para();
    give_absatz_am_schnellsten(absatznummer);
    // Character 1 is where the cursor already stands, so 3 takes two steps.
    while (--zeichen > 0)
        Give_next_char_of_para();
}

void markiere(int von_absatz, int von_zeichen, int bis_absatz, int bis_zeichen) {
    stelle_cursor(von_absatz, von_zeichen);
    // Taken now, because the cursor moves on to the other end next.
    const t_blockgrenze anfang = blockgrenze_am_cursor();
    stelle_cursor(bis_absatz, bis_zeichen);
    setze_normalblock(anfang, blockgrenze_am_cursor());
}
