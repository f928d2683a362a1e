/*
 * Converts between text files and stored paragraphs, in both directions. Reading strips the
 * end-of-file marks, cuts the text into paragraphs at line ends or size limits, and maps the
 * characters to the Windows code page; raw text with embedded codes is tried first as such and
 * falls back to plain text if a paragraph is unsound. Writing goes through KlartextSchreiber,
 * which collects the output in one string, breaks lines if a width is set, and filters and
 * converts each character last.
 */
#include "files/plain_text.h"

#include "base/character_classes.h"
#include "base/characters.h"
#include "document/codes.h"

namespace {

constexpr char c_ctrl_z = 26;
constexpr char c_vt = 11;  // a line break within a paragraph, in a text file
constexpr char c_dos_paragraphzeichen = 21;
constexpr int c_max_umbrueche_je_absatz = 50;

bool ist_dos_text(t_dateiformate format) {
    return format == t_dateiformate::dos_text || format == t_dateiformate::dos_text_mit_umbruch;
}

// Drops the whole run of Ctrl-Z at the end but none further in. If there is nothing else,
// find_last_not_of gives npos, and npos + 1 wraps to 0, so the result is empty.
std::string_view ohne_dateiende(Bytesicht datei) {
    const std::string_view text = als_text(datei);
    return text.substr(0, text.find_last_not_of(c_ctrl_z) + 1);
}

// The length of the code that stands at `pos`, or 1 for a character.
std::size_t laenge_an(std::string_view text, std::size_t pos) {
    // An Esc as the very last byte has no code byte behind it and counts as a character.
    if (text[pos] != c_esc || pos + 1 == text.size())
        return 1;
    // A code cut off by the end of the text is shortened to what is there, so callers never step
    // past the end.
    return std::min<std::size_t>(g_len_of_control[text[pos + 1]], text.size() - pos);
}

// Only the byte at the start of each step is mapped. The rest of a code is payload and stays as it
// was copied.
std::string wandle_zeichen(std::string_view text, const Zeichentabelle& tabelle) {
    std::string ergebnis(text);
    for (std::size_t pos = 0; pos < text.size(); pos += laenge_an(text, pos))
        ergebnis[pos] = tabelle[text[pos]];
    return ergebnis;
}

// A payload byte may look like an umlaut, so only the characters are judged.
bool ist_rohtext_in_dos(std::string_view text) {
    std::string zeichen;
    for (std::size_t pos = 0; pos < text.size(); pos += laenge_an(text, pos))
        zeichen += text[pos];
    return dateiformat(als_bytes(zeichen)) == t_dateiformate::dos_text;
}

// Where the paragraph that starts `text` ends: at its line end, or where it has to be cut. `voll` tells whether it
// was cut because no more would fit.
std::size_t absatzlaenge(std::string_view text, char zeilenende, bool mit_codes, bool& voll) {
    std::size_t laenge = 0;
    int umbrueche = 0;
    // After 50 line breaks the paragraph ends without `voll`, and the remaining text starts the
    // next one.
    while (laenge < text.size() && text[laenge] != zeilenende && umbrueche < c_max_umbrueche_je_absatz) {
        const std::size_t schritt = mit_codes ? laenge_an(text, laenge) : 1;
        // The comparison keeps one byte free for the paragraph end added later: with a limit of
        // 10, at most 9 bytes are taken. Stopping before the step also keeps a code from being
        // split.
        if (laenge + schritt >= c_max_absatzlaenge) {
            voll = true;
            break;
        }
        if (g_array_zeilen_terminatoren[text[laenge]] || text[laenge] == c_vt)
            ++umbrueche;
        laenge += schritt;
    }
    return laenge;
}

// A text without any CR has this platform's line ends.
t_gespeichertes_dokument zerlege_in_absaetze(std::string_view text, bool mit_codes) {
    const char zeilenende = mit_codes || text.find('\r') != text.npos ? '\r' : '\n';
    t_gespeichertes_dokument dokument = leeres_gespeichertes_dokument();
    // The loop runs at least once, so even an empty text gives one paragraph and callers may use
    // back().
    do {
        const std::size_t laenge = absatzlaenge(text, zeilenende, mit_codes, dokument.zeile_geteilt);
        std::string& absatz = dokument.absaetze.emplace_back().text;
        absatz.reserve(laenge + 1);
        absatz = text.substr(0, laenge);
        text.remove_prefix(laenge);
        // Anything left over means a line end or a cut, and both close the paragraph. Thus
        // "a\r\nb" gives a closed "a" and an open "b".
        if (!text.empty())
            absatz += c_eo_para;
        if (text.starts_with(zeilenende))
            text.remove_prefix(text.starts_with("\r\n") ? 2 : 1);
    } while (!text.empty());
    return dokument;
}

std::optional<char> druckbares_zeichen(char zeichen) {
    switch (zeichen) {
    case Steuerzeichen::feld:
        return '@';
    case Steuerzeichen::hartes_minus:
        return '-';
    case Steuerzeichen::hartes_blank:
        return ' ';
    case Steuerzeichen::zeilenumbruch:
        // The counterpart of the VT entry in dekodiere_klartext, so a line break within a
        // paragraph survives writing and reading.
        return c_vt;
    case Steuerzeichen::absatzende:
        return '&';
    case Steuerzeichen::trennstrich:
    case Steuerzeichen::tab:
    case c_dos_paragraphzeichen:
        // Listed by name so that the default branch cannot drop them for lying below the blank.
        return zeichen;
    default:
        return zeichen >= ' ' ? std::optional(zeichen) : std::nullopt;
    }
}

bool ist_gerades_anfuehrungszeichen_in_dos(char zeichen) {
    return zeichen == "„"_c || zeichen == "‘"_c;
}

char als_dos_zeichen(char zeichen, bool kastenzeichen) {
    if (kastenzeichen || !ist_gerades_anfuehrungszeichen_in_dos(zeichen))
        return c_ansi_to_oem[zeichen];
    return zeichen == "„"_c ? '"' : '\'';
}

}  // namespace

t_gespeichertes_dokument dekodiere_klartext(Bytesicht datei, t_dateiformate format) {
    Zeichentabelle wandlung{};
    for (std::size_t code = 0; code < wandlung.size(); ++code) {
        // The code page comes first, as the table of forbidden characters is asked about the
        // converted character.
        const char zeichen = ist_dos_text(format) ? c_oem_to_ansi[code] : static_cast<char>(code);
        wandlung[code] = g_array_verbotene_ascii_zeichen[zeichen] ? '_' : zeichen;
    }
    // Set after the loop, to override whatever the loop put there.
    wandlung[c_vt] = Steuerzeichen::zeilenumbruch;

    t_gespeichertes_dokument dokument = zerlege_in_absaetze(ohne_dateiende(datei), false);
    // What follows the last line end is a last line, if an empty one. A document is closed by an empty paragraph
    // anyway, so a line end there would otherwise come back as one more line.
    if (dokument.absaetze.back().hat_absatzende())
        dokument.absaetze.emplace_back();
    for (t_gespeicherter_absatz& absatz : dokument.absaetze)
        for (char& zeichen : absatz.text) {
            // The paragraph end added by zerlege_in_absaetze passes through the table too, so its
            // entry has to map to itself.
            zeichen = wandlung[zeichen];
            // Judged after the conversion, by the Windows code. One hit marks the whole document.
            dokument.dos_kastenzeichen |= ist_dos_text(format) && ist_gerades_anfuehrungszeichen_in_dos(zeichen);
        }
    return dokument;
}

t_gespeichertes_dokument dekodiere_rohtext(Bytesicht text) {
    const std::string_view roh = ohne_dateiende(text);
    const bool dos = ist_rohtext_in_dos(roh);
    t_gespeichertes_dokument dokument =
        zerlege_in_absaetze(dos ? wandle_zeichen(roh, c_oem_to_ansi) : std::string(roh), true);
    // A last paragraph without an end is checked as if it had one. One unsound paragraph sends the
    // whole text to the fallback, which starts again from the unconverted bytes.
    const bool gueltig = std::ranges::all_of(dokument.absaetze, [](const t_gespeicherter_absatz& absatz) {
        return ist_gueltiger_absatztext(absatz.hat_absatzende() ? absatz.text : absatz.text + c_eo_para);
    });
    if (gueltig)
        return dokument;
    return dekodiere_klartext(text, dos ? t_dateiformate::dos_text : t_dateiformate::win_text);
}

// The reader guesses the code page. A Windows text that would pass for DOS is therefore converted
// to DOS first, for the reader's conversion to turn back.
Bytes kodiere_rohtext(std::string_view text) {
    const std::string gespeichert = ist_rohtext_in_dos(text) ? wandle_zeichen(text, c_ansi_to_oem) : std::string(text);
    return {gespeichert.begin(), gespeichert.end()};
}

KlartextSchreiber::KlartextSchreiber(t_dateiformate format, int zeilenbreite, bool kastenzeichen)
    : m_dos(ist_dos_text(format)),
      m_kastenzeichen(kastenzeichen),
      m_zeilenbreite(
          IN_(format, t_dateiformate::dos_text_mit_umbruch, t_dateiformate::win_text_mit_umbruch) ? zeilenbreite : 0) {}

// Without a paragraph end no line end is written, so the next call continues the same line.
void KlartextSchreiber::schreibe_textabsatz(std::string_view zeichen) {
    if (m_zeilenbreite > 0) {
        schreibe_umbrochen(zeichen);
    } else if (zeichen.ends_with(c_eo_para)) {
        schreibe_zeile(zeichen.substr(0, zeichen.size() - 1));
    } else {
        for (const char c : zeichen)
            write_text(c);
    }
}

// A full line is broken behind its last blank, or else where it is full.
void KlartextSchreiber::schreibe_umbrochen(std::string_view zeichen) {
    const auto ist_trenner = [](char c) { return g_array_extensionszeichen[c]; };
    // With width 8, "eins zwei drei" is first cut to "eins zwe" and then back to "eins ". "zwei
    // drei" gives "zwei" in the same way, and "drei" is left, too short for a line and written
    // without a line end. A paragraph end keeps the loop going until it is used up.
    while (zeichen.size() >= m_zeilenbreite || zeichen.ends_with(c_eo_para)) {
        std::string_view zeile = zeichen.substr(0, m_zeilenbreite);
        if (const auto trenner = std::find_if(zeile.rbegin(), zeile.rend(), ist_trenner); trenner != zeile.rend())
            zeile.remove_suffix(trenner - zeile.rbegin());
        // The whole piece is consumed before its trailing blanks are trimmed, so they do not come
        // back at the start of the next line.
        zeichen.remove_prefix(zeile.size());
        while (!zeile.empty() && ist_trenner(zeile.back()))
            zeile.remove_suffix(1);
        schreibe_zeile(zeile);
    }
    for (const char c : zeichen)
        write_text(c);
}

void KlartextSchreiber::schreibe_zeile(std::string_view zeichen) {
    for (const char c : zeichen)
        write_text(c);
    Writeln_text();
}

// Filtering comes before the DOS conversion because druckbares_zeichen knows the control
// characters by their internal codes.
void KlartextSchreiber::write_text(char zeichen) {
    if (const std::optional<char> druckbar = druckbares_zeichen(zeichen))
        m_text += m_dos ? als_dos_zeichen(*druckbar, m_kastenzeichen) : *druckbar;
}

void KlartextSchreiber::Writeln_text() {
    m_text += "\r\n";
}
