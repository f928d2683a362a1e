/*
 * Splits the bytes of a Word for DOS or Write file into its text, runs, footnotes, sections, fonts
 * and document info. `lies_word_datei` decodes the header first, whose page numbers lead the other
 * readers to their tables. Texts and property records are views into the file, so its bytes must
 * outlive the result. The text has to be set before the footnotes are read, because
 * `lies_fussnoten` splits their texts off from it.
 */
#include "files/word/source_file.h"

#include <limits>

namespace {

constexpr std::size_t c_seite = 128;
constexpr u16 c_ohne_eigenschaften = 0xFFFF;
constexpr std::size_t c_max_fussnotenlaenge = 61440;

// The tables follow one another, so one that starts on the same page as the next is absent.
struct t_word_header {
    // A file offset, so it counts the 128 bytes of the header too. The table fields below are page
    // numbers, to be multiplied by `c_seite`.
    u32 textende = 0;
    u16 absatzlaeufe = 0;
    u16 fussnoten = 0;
    u16 abschnittseigenschaften = 0;
    u16 abschnitte = 0;
    u16 seitentabelle = 0;
    u16 schriften_oder_info = 0;
    bool ist_write = false;
    u16 seitenanzahl = 0;
};

// Fields and gaps add up to 128 bytes, the size of the header; a changed gap would shift the
// fields behind it.
void felder(auto& io, t_word_header& header) {
    io.frei(14);
    io.u32(header.textende);
    io.u16(header.absatzlaeufe);
    io.u16(header.fussnoten);
    io.u16(header.abschnittseigenschaften);
    io.u16(header.abschnitte);
    io.u16(header.seitentabelle);
    io.u16(header.schriften_oder_info);
    io.frei(66);
    io.u16(header.ist_write);  // offset 96
    io.frei(8);
    io.u16(header.seitenanzahl);
    io.frei(20);
}

ByteLeser leser_ab(Bytesicht bytes, std::size_t position) {
    ByteLeser leser(bytes);
    leser.gehe_zu(position);
    return leser;
}

// A length byte precedes the record. The reader is taken by value, so the caller's position
// doesn't move.
Eigenschaften lies_eigenschaften(ByteLeser leser) {
    const std::size_t anzahl = leser.lies<u8>();
    return Eigenschaften(leser.nimm(anzahl));
}

// Without a null, `find` returns `npos` and the whole text remains.
std::string_view bis_zur_null(std::string_view text) {
    return text.substr(0, text.find('\0'));
}

// A page that does not continue where the last one stopped ends the runs; the text behind them has no properties.
std::vector<t_lauf> lies_laeufe(Bytesicht datei, std::size_t seitennummer, std::size_t textende) {
    std::vector<t_lauf> laeufe;
    for (std::size_t ende = c_word_textanfang; ende < textende; ++seitennummer) {
        // A page begins with the offset where its first run starts, then has six bytes per run,
        // and its last byte is the number of runs.
        const Bytesicht seite = leser_ab(datei, seitennummer * c_seite).nimm(c_seite);
        // Leaves out the count byte, so that a count too large for the page can't read it as part
        // of a run.
        ByteLeser leser(seite.first(c_seite - 1));
        const int anzahl = seite.back();
        // The first page is exempt from the check of its start, as there is no run yet that it
        // could continue.
        if ((leser.lies<u32>() != ende && !laeufe.empty()) || anzahl == 0)
            break;
        for (int i = 0; i < anzahl; ++i) {
            ende = leser.lies<u32>();
            const u16 satz = leser.lies<u16>();
            // Records lie on the same page as their runs, and their offsets count from behind the
            // four bytes of the start position.
            laeufe.push_back(
                {ende, satz == c_ohne_eigenschaften ? Eigenschaften() : lies_eigenschaften(leser_ab(seite, 4 + satz))});
        }
    }
    // A last run without properties and without an end, so that a search by position finds a run
    // even if the tables stop early or are empty.
    laeufe.push_back({std::numeric_limits<std::size_t>::max(), {}});
    return laeufe;
}

// The footnote texts follow the main text; the entry behind the last footnote says where its text ends.
void lies_fussnoten(Bytesicht datei, const t_word_header& header, t_word_datei& word) {
    if (header.fussnoten == header.abschnittseigenschaften)
        return;
    ByteLeser leser = leser_ab(datei, header.fussnoten * c_seite);
    const int anzahl = leser.lies<u16>();
    leser.frei(2);
    if (anzahl == 0)
        return;
    word.hat_fussnotentabelle = true;

    // Footnote places refer to the whole text, so this view is kept before `inhalt` is shortened
    // to the main text.
    const std::string_view alle_texte = word.inhalt;
    // The table counts from the start of the text, not of the file.
    const auto lies_position = [&] { return c_word_textanfang + leser.lies<u32>(); };
    std::size_t zeichen = lies_position();
    std::size_t anfang = lies_position();
    verlange(anfang <= alle_texte.size(), "footnote text outside the text");
    word.inhalt = alle_texte.substr(0, anfang);
    // An entry is a pair of mark and text start, and a text ends where the next one starts.
    // Entries (100, 5000) and (200, 5040) give a mark at 228 and 40 characters from 5128. The loop
    // ends early at a mark that lies outside the main text.
    for (int i = 0; i < anzahl && zeichen < word.inhalt.size() && anfang < alle_texte.size(); ++i) {
        const std::size_t naechstes_zeichen = lies_position();
        const std::size_t ende = lies_position();
        verlange(anfang <= ende, "footnote texts out of order");
        // Cuts an overlong text, while the next one still starts at the real end.
        word.fussnoten.push_back({zeichen, alle_texte.substr(anfang, std::min(ende - anfang, c_max_fussnotenlaenge))});
        zeichen = naechstes_zeichen;
        anfang = ende;
    }
}

// Of the place of a section's properties only the low word is reliable; the places ascend.
std::vector<t_lauf> lies_abschnitte(Bytesicht datei, const t_word_header& header) {
    std::vector<t_lauf> abschnitte;
    if (header.abschnittseigenschaften == header.seitentabelle || header.abschnitte == header.seitentabelle)
        return abschnitte;
    ByteLeser leser = leser_ab(datei, header.abschnitte * c_seite);
    const int anzahl = leser.lies<u16>();
    leser.frei(2);

    constexpr std::size_t segment = 0x10000;
    // Starts at the 64 KB boundary at or below the page of the first section properties.
    std::size_t platz = header.abschnittseigenschaften * c_seite / segment * segment;
    for (int i = 0; i < anzahl; ++i) {
        t_lauf& abschnitt = abschnitte.emplace_back(t_lauf{c_word_textanfang + leser.lies<u32>(), {}});
        leser.frei(2);
        const u16 niedrig = leser.lies<u16>();
        leser.frei(2);
        if (niedrig != c_ohne_eigenschaften) {
            // Moves forward to the next place with this low word, using 16-bit wraparound: from
            // 0x1FF80, a low word of 0x0040 adds 0xC0 and gives 0x20040. This relies on the
            // ascending order.
            platz += static_cast<u16>(niedrig - platz);
            abschnitt.eigenschaften = lies_eigenschaften(leser_ab(datei, platz));
        }
    }
    return abschnitte;
}

std::vector<std::string_view> lies_schriften(Bytesicht datei, std::size_t seitennummer) {
    constexpr u16 weiter_auf_naechster_seite = 0xFFFF;
    std::vector<std::string_view> namen;
    if (seitennummer == 0 || seitennummer * c_seite >= datei.size())
        return namen;
    ByteLeser leser = leser_ab(datei, seitennummer * c_seite);
    for (const std::size_t anzahl = leser.lies<u16>(); namen.size() < anzahl;) {
        const u16 groesse = leser.lies<u16>();
        // An empty entry has no family byte to skip, and `substr(1)` would throw
        // `std::out_of_range` on it.
        verlange(groesse != 0, "empty font entry");
        if (groesse == weiter_auf_naechster_seite)
            leser.gehe_zu(++seitennummer * c_seite);
        else
            namen.push_back(bis_zur_null(leser.nimm_text(groesse).substr(1)));  // behind the family byte
    }
    return namen;
}

t_dateidokument lies_word_dokumentinfo(Bytesicht datei, std::size_t seitennummer) {
    ByteLeser leser = leser_ab(datei, seitennummer * c_seite + 18);
    std::string_view rest = leser.nimm_text(leser.rest());
    // Takes the next string off the front of `rest`, so the calls below must keep the order of the
    // file. If the last null is missing, `min` keeps the removal within the text, and further
    // strings come out empty.
    const auto lies_nullstring = [&] {
        const std::string_view text = bis_zur_null(rest);
        rest.remove_prefix(std::min(text.size() + 1, rest.size()));
        return text;
    };
    t_dateidokument info;
    info.titel = lies_nullstring();
    info.autor = lies_nullstring();
    info.thema = lies_nullstring();
    return info;
}

}  // namespace

t_word_datei lies_word_datei(Bytesicht datei) {
    const auto header = dekodiere<t_word_header>(datei);
    // A smaller value would end inside the header; it is treated as a file without text.
    const std::size_t textende = std::max<std::size_t>(header.textende, c_word_textanfang);

    t_word_datei word;
    word.ist_write = header.ist_write;
    // Includes the header bytes, so that file offsets index the text directly.
    word.inhalt = ByteLeser(datei).nimm_text(textende);
    // The character runs have no field in the header: they start on the first page boundary at or
    // behind the text. A text end of 300 leads to page 3, at offset 384.
    word.zeichenlaeufe = lies_laeufe(datei, (textende + c_seite - 1) / c_seite, textende);
    word.absatzlaeufe = lies_laeufe(datei, header.absatzlaeufe, textende);
    if (textende > c_word_textanfang) {
        lies_fussnoten(datei, header, word);
        word.abschnitte = lies_abschnitte(datei, header);
    }
    if (word.ist_write)
        word.schriften = lies_schriften(datei, header.schriften_oder_info);
    // The page number lies below the page count only if there is an info page.
    if (header.schriften_oder_info < header.seitenanzahl)
        word.info = lies_word_dokumentinfo(datei, header.schriften_oder_info);
    return word;
}
