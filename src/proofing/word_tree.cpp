/*
 * Looks up words in a tree of syllables packed into one byte image and returns them with their
 * hyphenation points; a second, flat image is read into a set of words. The tree image is split
 * into start tables, syllable store and entries, and these are checked before a search can use
 * them. A search takes its start from a table, by prefix or by the first two letters, and goes
 * down the tree as long as syllables match the rest of the word. Places are kept as offsets into
 * the image, not as pointers.
 */
#include "proofing/word_tree.h"

#include "base/bytes.h"

#include <algorithm>

namespace {

constexpr i32 kein_anfang = -1;

std::vector<i32> lies_starttabelle(ByteLeser& leser, std::size_t zeilen) {
    std::vector<i32> tabelle(zeilen * Wb::buchstaben);
    for (i32& anfang : tabelle)
        leser.i32(anfang);
    return tabelle;
}

}  // namespace

// The size test has to come first, because std::equal reads as many characters of `text` as
// `anfang` has.
bool beginnt_mit_joker(std::string_view text, std::string_view anfang) {
    return text.size() >= anfang.size() &&
           std::equal(anfang.begin(), anfang.end(), text.begin(),
                      [](char soll, char ist) { return ist == soll || ist == Wb::joker; });
}

std::optional<Wortbaum> Wortbaum::aus_abbild(std::string abbild) {
    try {
        Wortbaum baum;
        baum.abbild_ = std::move(abbild);
        baum.lies_tabellen();
        baum.pruefe_baum();
        return baum;
    } catch (const Formatfehler&) {
        return std::nullopt;
    }
}

void Wortbaum::lies_tabellen() {
    ByteLeser leser(abbild_);
    for (u8& code : buchstabencode_) {
        leser.u8(code);
        // Code 0 means that the character has no column in the start tables. Any other code less
        // one is the column, so a larger code would run past the row.
        verlange(code <= Wb::buchstaben);
    }
    buchstabentabelle_ = lies_starttabelle(leser, Wb::buchstaben);
    vorsilbentabelle_ = lies_starttabelle(leser, Wb::vorsilben.size());
    u16 speichergroesse = 0;
    leser.frei(2);
    leser.u16(speichergroesse);
    leser.frei(2);
    speicher_ = leser.position();
    leser.frei(speichergroesse);
    wort_start_ = leser.position();

    // A syllable is a length byte followed by its letters: after one of 2 letters, the next lies 3
    // bytes on. Only the first Wb::kurze_silben places are kept, for the entries that name a
    // syllable by its count.
    for (std::size_t platz = speicher_; platz < wort_start_ && kurze_silben_.size() < Wb::kurze_silben;
         platz += 1 + abbild_[platz])
        kurze_silben_.push_back(platz);
}

void Wortbaum::pruefe_baum() const {
    std::vector<i32> anfaenge{kein_anfang};
    for (std::size_t pos = wort_start_; pos < abbild_.size(); pos = lies_eintragskopf(pos).ende) {
        pruefe_eintrag(pos, abbild_.size(), 1);
        anfaenge.push_back(static_cast<i32>(pos - wort_start_));
    }
    // The starts were gathered in ascending order behind kein_anfang, as binary_search needs. A
    // table value must be kein_anfang or exactly the start of a top-level entry; one that points
    // into the middle of an entry is refused.
    for (const auto* tabelle : {&buchstabentabelle_, &vorsilbentabelle_})
        for (const i32 anfang : *tabelle)
            verlange(std::ranges::binary_search(anfaenge, anfang));
}

void Wortbaum::pruefe_eintrag(std::size_t pos, std::size_t grenze, std::size_t tiefe) const {
    const t_eintrag eintrag = lies_eintragskopf(pos);
    // The end may not lie before the end of the header, so an entry is at least two bytes long and
    // the loops over siblings always move forward.
    verlange(eintrag.kinder <= eintrag.ende && eintrag.ende <= grenze);
    // Each level adds at least one letter, and the limit also bounds the recursion on a damaged
    // image.
    verlange(tiefe <= Wb::max_wortlaenge);
    verlange(eintrag.silbe > Wb::kurze_silben || eintrag.silbe <= kurze_silben_.size());
    const std::size_t platz = silbenplatz(eintrag.silbe);
    verlange(platz < wort_start_ && abbild_[platz] > 0 && platz + abbild_[platz] < wort_start_);

    for (pos = eintrag.kinder; pos < eintrag.ende; pos = lies_eintragskopf(pos).ende)
        pruefe_eintrag(pos, eintrag.ende, tiefe + 1);
}

Wortbaum::t_eintrag Wortbaum::lies_eintragskopf(std::size_t pos) const {
    const std::size_t anfang = pos;
    const auto byte = [&]() -> std::size_t {
        verlange(pos < abbild_.size());
        return abbild_[pos++];
    };

    // The size includes the header. A first byte below 0x80 is the high half of two, so 01 2C
    // means 300; from 0x80 on it is 256 minus the size, so F8 means 8.
    std::size_t groesse = byte();
    groesse = groesse >= 0x80 ? 256 - groesse : groesse << 8 | byte();

    // Numbers from 1 to 0x7F take one byte. A first byte of 0 or from 0x80 to 0xBF gives six high
    // bits, so 81 05 means 261; from 0xC0 on, two more bytes follow, the low one first, so C0 34
    // 12 means 0x1234.
    std::size_t silbe = byte();
    if (silbe >= 0xC0) {
        silbe = byte();
        silbe |= byte() << 8;
    } else if (silbe == 0 || silbe >= 0x80) {
        silbe = (silbe & 0x3F) << 8 | byte();
    }
    return {.kinder = pos, .ende = anfang + groesse, .silbe = silbe};
}

std::size_t Wortbaum::silbenplatz(std::size_t nummer) const {
    // The lowest numbers count syllables from 1; the others are byte offsets from speicher_.
    return nummer >= 1 && nummer <= Wb::kurze_silben ? kurze_silben_[nummer - 1] : speicher_ + nummer;
}

std::string_view Wortbaum::liefere_silbe(std::size_t nummer) const {
    const std::size_t platz = silbenplatz(nummer);
    return {abbild_.data() + platz + 1, abbild_[platz]};
}

i32 Wortbaum::anfang_nach_vorsilbe(std::string_view wort) const {
    const auto vorsilbe =
        std::ranges::find_if(Wb::vorsilben, [&](std::string_view v) { return v[0] == wort[0] && wort.starts_with(v); });
    // A word that is nothing but the prefix has no next letter to choose the column by.
    if (vorsilbe == Wb::vorsilben.end() || wort.size() == vorsilbe->size())
        return kein_anfang;
    const std::size_t zeile = vorsilbe - Wb::vorsilben.begin();
    const std::size_t code = buchstabencode_[wort[vorsilbe->size()]];
    return code == 0 ? kein_anfang : vorsilbentabelle_[zeile * Wb::buchstaben + code - 1];
}

i32 Wortbaum::anfang_nach_buchstaben(std::string_view wort) const {
    const std::size_t zeile = buchstabencode_[wort[0]];
    const std::size_t spalte = buchstabencode_[wort[1]];
    if (zeile == 0 || spalte == 0)
        return kein_anfang;
    // Codes 2 and 3 lead to row 1, column 2, because codes count from 1 and the table from 0.
    return buchstabentabelle_[(zeile - 1) * Wb::buchstaben + spalte - 1];
}

std::optional<std::string> Wortbaum::suche(std::string_view wort) const {
    if (wort.size() < 2)
        return std::nullopt;

    // Written to only when a whole match unwinds, so it is still empty for the second try.
    std::string silben;
    const auto gefunden_ab = [&](i32 anfang) {
        return anfang != kein_anfang && suche_im_teilbaum(wort, wort_start_ + anfang, abbild_.size(), silben);
    };
    const i32 abkuerzung = anfang_nach_vorsilbe(wort);
    if (gefunden_ab(abkuerzung))
        return silben;
    // The prefix table is trusted for the first prefix only; the others get a second try.
    if (abkuerzung != kein_anfang && wort.starts_with(Wb::vorsilben.front()))
        return std::nullopt;
    if (gefunden_ab(anfang_nach_buchstaben(wort)))
        return silben;
    return std::nullopt;
}

bool Wortbaum::suche_im_teilbaum(std::string_view rest, std::size_t von, std::size_t bis, std::string& silben) const {
    // A word is complete only at an entry without children. If HAUS also has children, the word
    // HAUS by itself needs a second, childless entry.
    if (von == bis || rest.empty())
        return von == bis && rest.empty();

    while (von < bis) {
        const t_eintrag eintrag = lies_eintragskopf(von);
        const std::string_view silbe = liefere_silbe(eintrag.silbe);
        if (beginnt_mit_joker(rest, silbe)) {
            // Equal siblings may follow, so a miss here is not final.
            if (suche_im_teilbaum(rest.substr(silbe.size()), eintrag.kinder, eintrag.ende, silben)) {
                // The parts are put in front while the recursion returns: first TE with its mark,
                // then WOR with its own before it. The letters are the dictionary's, so a joker
                // comes back as the real letter.
                silben.insert(0, 1, Wb::trennmarke).insert(0, silbe);
                return true;
            }
        } else if (silbe[0] >= rest[0] && silbe > rest) {
            // This relies on siblings in ascending order: for the rest HAUS, HAUT ends the search,
            // while HA sorts before it and does not.
            return false;
        }
        von = eintrag.ende;
    }
    return false;
}

std::optional<Wortliste> Wortliste::aus_abbild(std::string_view abbild) {
    Wortliste liste;
    while (!abbild.empty()) {
        const std::size_t laenge = abbild.front();
        // The length byte itself counts in size(), so 3 letters need at least 4 bytes.
        if (laenge >= abbild.size())
            return std::nullopt;
        liste.woerter_.emplace(abbild.substr(1, laenge));
        abbild.remove_prefix(1 + laenge);
    }
    return liste;
}
