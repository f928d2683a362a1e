/*
 * Turns words split into syllables into two dictionaries: a tree of syllables with index tables,
 * and a plain list. `sondere_liste_aus` first takes out what goes into the list, and `baue_wb_dat`
 * builds the tree from the rest. The syllables get their numbers from the finished tree, because
 * how often they are used there decides the order; only then can the entries be encoded and their
 * offsets entered in the start tables.
 */
#include "builder.h"

#include "base/bytes.h"
#include "proofing/dictionary_format.h"

#include <algorithm>
#include <set>
#include <stdexcept>

namespace {

using t_silben = std::vector<std::string>;

// A to Z, Ä, Ö, Ü, ß, É
constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ\216\231\232\341\220";
// Letter codes serve as row and column of the start tables, so the alphabet must match their
// width.
static_assert(alphabet.size() == Wb::buchstaben);

// Two bytes of size and three of syllable number, the longest head that `kodiere_eintrag` writes.
constexpr std::size_t max_kopfgroesse = 5;

// 1 to 31; 0 for a character that the index tables do not know.
std::size_t buchstabencode(char c) {
    // `find` gives `npos` for an unknown character, and adding 1 wraps that to 0. "A" gives 1.
    return alphabet.find(c) + 1;
}

// `trage_ein` uses the first letter's code minus 1 as a row, so a word whose first letter has code
// 0 must not reach it.
bool ist_indizierbar(const std::string& wort) {
    return wort.size() >= 2 && buchstabencode(wort[0]) != 0 && buchstabencode(wort[1]) != 0;
}

std::map<std::string, std::size_t> zaehle_silben(const t_wortschatz& woerter) {
    std::map<std::string, std::size_t> anzahl;
    for (const auto& [wort, silben] : woerter)
        for (const std::string& silbe : silben)
            ++anzahl[silbe];
    return anzahl;
}

// Counts one length byte plus the text for each different syllable, just as `Silbenspeicher`
// stores them.
std::size_t speichergroesse(const t_wortschatz& woerter) {
    std::size_t groesse = 0;
    for (const auto& [silbe, anzahl] : zaehle_silben(woerter))
        groesse += 1 + silbe.size();
    return groesse;
}

// Moves the words that the tree cannot or need not hold into the plain list.
std::string sondere_liste_aus(t_wortschatz& woerter) {
    std::string liste;
    const auto verschiebe = [&](auto gehoert_in_liste) {
        // Counted once per pass, so that words removed during the pass do not change the decision
        // on those after them.
        const auto anzahl = zaehle_silben(woerter);
        std::erase_if(woerter, [&](const auto& eintrag) {
            const auto& [wort, silben] = eintrag;
            if (!gehoert_in_liste(wort, silben, anzahl))
                return false;
            liste += static_cast<char>(wort.size()) + wort;
            return true;
        });
    };

    // A single syllable that no other word uses would take up storage without being shared. The
    // lookup by `wort` relies on such a syllable being the whole word.
    verschiebe([](const std::string& wort, const t_silben& silben, const auto& anzahl) {
        return !ist_indizierbar(wort) || (silben.size() == 1 && anzahl.at(wort) == 1);
    });
    // Gives up the rarest syllables first: words with one that occurs once, then at most twice,
    // counted anew each time. It ends at the latest when no syllables are left.
    for (std::size_t selten = 1; speichergroesse(woerter) > Wb::max_speichergroesse; ++selten) {
        verschiebe([selten](const std::string&, const t_silben& silben, const auto& anzahl) {
            return std::ranges::any_of(silben, [&](auto& s) { return anzahl.at(s) <= selten; });
        });
    }
    if (liste.size() > Wb::max_speichergroesse)
        throw std::runtime_error("the words fit neither WB.DAT nor FAST.WB");
    return liste;
}

// The path from the root spells a word in syllables; the root itself stands for none.
struct t_knoten {
    std::map<std::string, t_knoten> kinder;
    bool beendet_wort = false;
};

void zaehle_eintraege(const t_knoten& knoten, std::map<std::string, std::size_t>& anzahl) {
    for (const auto& [silbe, kind] : knoten.kinder) {
        // A syllable that ends a word and also begins longer ones needs two entries. Further
        // splitting for size is not counted.
        anzahl[silbe] += (kind.beendet_wort ? 1 : 0) + (kind.kinder.empty() ? 0 : 1);
        zaehle_eintraege(kind, anzahl);
    }
}

// The syllables that most entries name come first and so get the shortest numbers.
struct Silbenspeicher {
    explicit Silbenspeicher(const t_knoten& wurzel) {
        std::map<std::string, std::size_t> anzahl;
        zaehle_eintraege(wurzel, anzahl);
        std::vector<std::pair<std::string, std::size_t>> folge(anzahl.begin(), anzahl.end());
        // Equal counts keep the alphabetical order of the map, so the same words give the same
        // file.
        std::ranges::stable_sort(folge, std::greater{}, [](auto& paar) { return paar.second; });
        for (const auto& [silbe, gebrauch] : folge) {
            const std::size_t ordnungszahl = nummern.size() + 1;
            // Later syllables go by their byte offset in the storage. It cannot be mistaken for a
            // short number, since the syllables before it take up more bytes than there are short
            // numbers.
            nummern[silbe] = ordnungszahl <= Wb::kurze_silben ? ordnungszahl : bytes.size();
            bytes += static_cast<char>(silbe.size()) + silbe;
        }
    }

    std::string bytes;
    std::map<std::string, std::size_t> nummern;
};

// Numbers below 0x4000 have their high byte first, so 0x1234 becomes 92 34. Larger ones put the
// low byte first after the mark C0, so 0x5678 becomes C0 78 56. The two-byte form starts with BF
// at most and so stays distinct from that mark.
std::string kodiere_eintrag(std::size_t nummer, const std::string& kinder) {
    const auto byte = [](std::size_t wert) { return static_cast<char>(wert & 0xFF); };
    std::string name;
    if (nummer <= Wb::kurze_silben)
        name = {byte(nummer)};
    else if (nummer < 0x4000)
        name = {byte(0x80 | nummer >> 8), byte(nummer)};
    else
        name = {byte(0xC0), byte(nummer), byte(nummer >> 8)};

    // The size includes its own bytes. A body of 3 gives the single byte 252, which is -4 when
    // signed; a body of 200 gives 202 as the two bytes 00 CA. The top bit of the first byte tells
    // the forms apart, so a long entry must stay below 0x8000.
    const std::size_t rumpf = name.size() + kinder.size();
    const std::string groesse =
        rumpf < 128 ? std::string{byte(256 - (rumpf + 1))} : std::string{byte((rumpf + 2) >> 8), byte(rumpf + 2)};
    return groesse + name + kinder;
}

// A syllable becomes several equal siblings where it both ends a word and begins longer ones, and
// where its descendants exceed what one entry holds.
std::vector<std::string> kodiere_knoten(const std::string& silbe, const t_knoten& knoten,
                                        const Silbenspeicher& speicher, std::size_t max_groesse) {
    const std::size_t nummer = speicher.nummern.at(silbe);
    // Children are encoded with this smaller limit, so that one of their entries still fits once a
    // full parent entry has been closed.
    const std::size_t platz = max_groesse - max_kopfgroesse;
    std::vector<std::string> eintraege;
    if (knoten.beendet_wort)
        eintraege.push_back(kodiere_eintrag(nummer, {}));

    std::string kinder;
    for (const auto& [kindsilbe, kind] : knoten.kinder) {
        for (const std::string& eintrag : kodiere_knoten(kindsilbe, kind, speicher, platz)) {
            if (kinder.size() + eintrag.size() > platz) {
                eintraege.push_back(kodiere_eintrag(nummer, kinder));
                kinder.clear();
            }
            kinder += eintrag;
        }
    }
    if (!kinder.empty())
        eintraege.push_back(kodiere_eintrag(nummer, kinder));
    return eintraege;
}

// For each beginning of a word, the first top-level entry under which such a word stands.
struct Starttabellen {
    // Enters the word under its first two letters and, for each listed prefix it goes beyond,
    // under the letter after that prefix.
    void trage_ein(const std::string& wort, i32 anfang) {
        merke(buchstaben, buchstabencode(wort[0]) - 1, wort[1], anfang);
        for (std::size_t zeile = 0; zeile < Wb::vorsilben.size(); ++zeile) {
            const std::string_view vorsilbe = Wb::vorsilben[zeile];
            if (wort.size() > vorsilbe.size() && wort.starts_with(vorsilbe))
                merke(vorsilben, zeile, wort[vorsilbe.size()], anfang);
        }
    }

    static void merke(std::vector<i32>& tabelle, std::size_t zeile, char buchstabe, i32 anfang) {
        if (const std::size_t code = buchstabencode(buchstabe); code != 0) {
            i32& platz = tabelle[zeile * Wb::buchstaben + code - 1];
            // -1 means no such word. Otherwise the smallest offset wins, because words with the
            // same beginning can stand under different first syllables.
            platz = platz < 0 ? anfang : std::min(platz, anfang);
        }
    }

    std::vector<i32> buchstaben = std::vector<i32>(Wb::buchstaben * Wb::buchstaben, -1);
    std::vector<i32> vorsilben = std::vector<i32>(Wb::vorsilben.size() * Wb::buchstaben, -1);
};

std::string baue_wb_dat(const t_wortschatz& woerter) {
    t_knoten wurzel;
    for (const auto& [wort, silben] : woerter) {
        t_knoten* knoten = &wurzel;
        for (const std::string& silbe : silben)
            knoten = &knoten->kinder[silbe];
        knoten->beendet_wort = true;
    }
    const Silbenspeicher speicher(wurzel);

    std::string baum;
    std::map<std::string, i32> anfaenge;
    for (const auto& [silbe, knoten] : wurzel.kinder) {
        // Noted before the entries are appended, so it points to the first of several equal
        // siblings. It counts from the start of the tree, not of the file.
        anfaenge[silbe] = static_cast<i32>(baum.size());
        for (const std::string& eintrag : kodiere_knoten(silbe, knoten, speicher, Wb::max_eintragsgroesse))
            baum += eintrag;
    }
    Starttabellen tabellen;
    for (const auto& [wort, silben] : woerter)
        tabellen.trage_ein(wort, anfaenge.at(silben.front()));

    // The order is fixed: 256 letter codes, both start tables, three 16-bit values with the
    // storage size in the middle, the syllables, the tree.
    ByteSchreiber datei;
    for (int c = 0; c < 256; ++c)
        datei.u8(static_cast<u8>(buchstabencode(static_cast<char>(c))));
    for (const i32 anfang : tabellen.buchstaben)
        datei.i32(anfang);
    for (const i32 anfang : tabellen.vorsilben)
        datei.i32(anfang);
    datei.u16(0);
    datei.u16(static_cast<u16>(speicher.bytes.size()));
    datei.u16(0);
    datei.roh(speicher.bytes);
    datei.roh(baum);
    return std::string(als_text(datei.bytes));
}

}  // namespace

t_woerterbuecher baue_woerterbuecher(const t_wortschatz& woerter) {
    // Works on a copy, since picking out the list erases words; the tree must be built afterwards
    // from what is left.
    t_wortschatz im_baum = woerter;
    std::string liste = sondere_liste_aus(im_baum);
    return {baue_wb_dat(im_baum), std::move(liste)};
}
