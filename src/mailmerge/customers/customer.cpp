/*
 * Converts customer records between their fixed-size bytes and t_kundenstamm, and offers their
 * text fields by name. One function, kundensatz, fixes the order of the fields for reading and
 * writing, and the capacity table repeats that order so that raw bytes can be checked without
 * decoding them. Reading is lenient and clamps damaged lengths; ist_wohlgeformt is the strict
 * test. The field table serves callers that pick fields by name.
 */
#include "mailmerge/customers/customer.h"

#include "base/characters.h"
#include "base/messages/mailmerge.h"

#include <charconv>
#include <numeric>

namespace {

template <std::size_t N>
void textfeld(ByteLeser& io, string_N<N>& text) {
    text = lies_gekappten_text(io, N);
}

template <std::size_t N>
void textfeld(ByteSchreiber& io, const string_N<N>& text) {
    io.text(text);
}

void kundensatz(auto& io, t_kundenstamm& kunde) {
    // Written as the mark, but on reading the byte merely lands here and is dropped, so decoding
    // accepts any format.
    u8 format = c_kundenformat;
    io.u8(format);
    textfeld(io, kunde.nummer);
    textfeld(io, kunde.gruppe);
    for (string_30* text :
         {&kunde.vorname, &kunde.name, &kunde.zusatz, &kunde.strasse, &kunde.ort, &kunde.telefon, &kunde.fax})
        textfeld(io, *text);
    textfeld(io, kunde.anrede1);
    for (string_N<50>* text : {&kunde.anrede2, &kunde.sonstiges1, &kunde.sonstiges2, &kunde.sonstiges3})
        textfeld(io, *text);
    // Must stay the last byte: the database finds free places by looking at the end of each
    // record.
    io.u8(kunde.belegt);
}

// The capacities of the texts that kundensatz() passes, in its order.
constexpr std::size_t c_textkapazitaeten[] = {16, 8, 30, 30, 30, 30, 30, 30, 30, 10, 50, 50, 50, 50};
// The texts hold 444 bytes, their 14 length bytes and the two single bytes at the ends make 460.
static_assert(std::accumulate(std::begin(c_textkapazitaeten), std::end(c_textkapazitaeten),
                              2 + std::size(c_textkapazitaeten)) == c_kundensatzgroesse);

// Builds the accessors from a member pointer known at compile time, so the lambdas capture nothing
// and fit plain function pointers. The view that `lies` returns points into the customer and must
// not outlive it.
template <auto element>
constexpr t_kundenfeld feld(t_meldung name) {
    return {name, (t_kundenstamm{}.*element).kapazitaet,
            [](const t_kundenstamm& kunde) { return (kunde.*element).view(); },
            [](t_kundenstamm& kunde, std::string_view text) { kunde.*element = text; }};
}

constexpr t_kundenfeld c_kundenfelder[] = {
    feld<&t_kundenstamm::nummer>(Meldung::kundenfeld_nummer),
    feld<&t_kundenstamm::vorname>(Meldung::kundenfeld_vorname),
    feld<&t_kundenstamm::name>(Meldung::kundenfeld_name),
    feld<&t_kundenstamm::zusatz>(Meldung::kundenfeld_zusatz),
    feld<&t_kundenstamm::strasse>(Meldung::kundenfeld_strasse),
    feld<&t_kundenstamm::ort>(Meldung::kundenfeld_ort),
    feld<&t_kundenstamm::telefon>(Meldung::kundenfeld_telefon),
    feld<&t_kundenstamm::fax>(Meldung::kundenfeld_fax),
    feld<&t_kundenstamm::anrede1>(Meldung::kundenfeld_anrede1),
    feld<&t_kundenstamm::anrede2>(Meldung::kundenfeld_anrede2),
    feld<&t_kundenstamm::sonstiges1>(Meldung::kundenfeld_sonstiges1),
    feld<&t_kundenstamm::sonstiges2>(Meldung::kundenfeld_sonstiges2),
    feld<&t_kundenstamm::sonstiges3>(Meldung::kundenfeld_sonstiges3),
    feld<&t_kundenstamm::gruppe>(Meldung::kundenfeld_gruppe),
};

}  // namespace

std::string_view lies_gekappten_text(ByteLeser& leser, std::size_t kapazitaet) {
    const std::size_t laenge = leser.lies<u8>();
    // The full capacity is consumed whatever the length says, which keeps the next field aligned.
    // A length of 200 in a field of 30 yields 30 characters.
    return leser.nimm_text(kapazitaet).substr(0, laenge);
}

void felder(ByteLeser& io, t_kundenstamm& kunde) {
    kundensatz(io, kunde);
}

void felder(ByteSchreiber& io, t_kundenstamm& kunde) {
    kundensatz(io, kunde);
}

bool ist_wohlgeformt(Bytesicht satz) {
    // The size is tested first, because front() and back() need a record that is not empty.
    if (satz.size() != c_kundensatzgroesse || satz.front() != c_kundenformat || satz.back() > 1)
        return false;
    std::size_t offset = 1;
    for (const std::size_t kapazitaet : c_textkapazitaeten) {
        if (satz[offset] > kapazitaet)
            return false;
        // Skips the length byte and the whole field: the number starts at 1, the group at 18, the
        // first name at 27.
        offset += 1 + kapazitaet;
    }
    return true;
}

std::span<const t_kundenfeld> kundenfelder() {
    return c_kundenfelder;
}

const t_kundenfeld* finde_kundenfeld(std::string_view name) {
    for (const t_kundenfeld& feld : c_kundenfelder)
        if (qy_strcmp(txt(feld.name), name) == 0)
            return &feld;
    return nullptr;
}

t_kundenstamm liefere_unbekannten_kunden() {
    t_kundenstamm kunde;
    kunde.nummer = "0";
    kunde.name = "Unbekannter Kunde";
    return kunde;
}

i32 hauptnummer(std::string_view kundennummer) {
    // For an empty or blank text the search gives npos, which the minimum turns into the full
    // length.
    kundennummer.remove_prefix(std::min(kundennummer.find_first_not_of(' '), kundennummer.size()));
    i32 nummer = 0;
    // Stops at the first character that is no digit, so " 12:3" gives 12. Without a number, or
    // with one too large for i32, the 0 stays.
    std::from_chars(kundennummer.data(), kundennummer.data() + kundennummer.size(), nummer);
    return nummer;
}

std::string liefere_kundenstring(const t_kundenstamm& kunde, std::size_t i, std::size_t n) {
    // Only the record's texts are converted; the counter is appended afterwards.
    return oem_to_ansi(kunde.vorname.str() + ' ' + kunde.name.str() + '\n' + kunde.zusatz.str()) + '\n' + str1(i) +
           " / " + str1(n);
}
