/*
 * Holds an index in memory as a vector ordered by a sort text, and turns it into the fixed-size
 * entries of its file and back. Entries read from a file and entries made from a customer pass
 * through the same function, which strips the key and derives the sort text, so both kinds sort
 * alike. The sort text is not written to the file; reading works it out again. The check against
 * the data file works on the raw bytes and leaves the entries in memory alone.
 */
#include "mailmerge/customers/index.h"

#include "base/wildcard.h"

#include <ranges>

namespace {

struct t_indexart {
    std::string_view dateiname;
    std::size_t teile;
    std::size_t kapazitaet;  // of each part
};

// The rows follow the values of t_suchvektor_kunde, since indexart subtracts 1: name = 3 takes the
// third row.
constexpr t_indexart c_indexarten[] = {
    {"KND_NR.IDX", 1, 16}, {"KND_GR.IDX", 1, 8}, {"KND_FA.IDX", 3, 30}, {"KND_PLZ.IDX", 1, 30}};

const t_indexart& indexart(t_suchvektor_kunde kriterium) {
    return c_indexarten[static_cast<int>(kriterium) - 1];
}

// The parts of a customer's key, as its record has them; the unused ones empty.
std::array<std::string_view, 3> schluesselteile(t_suchvektor_kunde kriterium, const t_kundenstamm& kunde) {
    switch (kriterium) {
    case t_suchvektor_kunde::nummer:
        return {kunde.nummer.view()};
    case t_suchvektor_kunde::gruppe:
        return {kunde.gruppe.view()};
    case t_suchvektor_kunde::name:
        return {kunde.vorname.view(), kunde.name.view(), kunde.zusatz.view()};
    case t_suchvektor_kunde::ort:
        // Served after the switch, so that every path returns a value.
        break;
    }
    return {kunde.ort.view()};
}

// Copies the parts into strings, because an entry outlives the record that the views point into.
std::vector<std::string> schluesselfelder(t_suchvektor_kunde kriterium, const t_kundenstamm& kunde) {
    const std::array<std::string_view, 3> teile = schluesselteile(kriterium, kunde);
    return {teile.begin(), teile.begin() + indexart(kriterium).teile};
}

// Keys are stored without them.
bool ist_ausgelassen(char zeichen) {
    return zeichen == '*' || zeichen == '?' || zeichen == '\0';
}

// Compares without building a stripped copy: stored "AB" matches the field "A*B", while stored
// "ABC" against "AB" has "C" left over and fails at the end.
bool ist_gespeicherter_schluessel(std::string_view gespeichert, std::string_view feld) {
    for (const char zeichen : feld) {
        if (ist_ausgelassen(zeichen))
            continue;
        if (gespeichert.empty() || gespeichert.front() != zeichen)
            return false;
        gespeichert.remove_prefix(1);
    }
    return gespeichert.empty();
}

}  // namespace

std::string_view Kundenindex::dateiname() const {
    return indexart(m_kriterium).dateiname;
}

std::size_t Kundenindex::schluesselkapazitaet() const {
    return indexart(m_kriterium).kapazitaet;
}

// The record number, then for each part a length byte and its full capacity: 2 + 1 * (1 + 16) = 19
// bytes in the number index, 2 + 3 * (1 + 30) = 95 in the name index.
std::size_t Kundenindex::eintragsgroesse() const {
    const t_indexart& art = indexart(m_kriterium);
    return sizeof(Satznummer) + art.teile * (1 + art.kapazitaet);
}

Kundenindex::Eintrag Kundenindex::neuer_eintrag(Satznummer satz, std::vector<std::string> schluessel) const {
    for (std::string& teil : schluessel)
        std::erase_if(teil, ist_ausgelassen);
    // The name index stores first name, name and addition, but is ordered by the name first.
    std::string sortiertext = praepariere_string_fuer_wildcard_suche(
        m_kriterium == t_suchvektor_kunde::name ? schluessel[1] + schluessel[0] + schluessel[2] : schluessel[0]);
    return {satz, std::move(schluessel), std::move(sortiertext)};
}

Kundenindex::Eintrag Kundenindex::eintrag_fuer(const t_kunde& kunde) const {
    return neuer_eintrag(kunde.satz, schluesselfelder(m_kriterium, kunde.daten));
}

// The entries keep the file's order and are not sorted here, so the binary search in fuege_ein
// relies on a file written in sort order.
void Kundenindex::lies(Bytesicht datei) {
    const t_indexart& art = indexart(m_kriterium);
    m_eintraege.clear();
    for (ByteLeser leser(datei); leser.rest() >= eintragsgroesse();) {
        const auto satz = leser.lies<Satznummer>();
        std::vector<std::string> schluessel(art.teile);
        for (std::string& teil : schluessel)
            teil = lies_gekappten_text(leser, art.kapazitaet);
        m_eintraege.push_back(neuer_eintrag(satz, std::move(schluessel)));
    }
}

Bytes Kundenindex::bytes() const {
    ByteSchreiber schreiber;
    schreiber.bytes.reserve(m_eintraege.size() * eintragsgroesse());
    for (const Eintrag& eintrag : m_eintraege) {
        schreiber.u16(eintrag.satz);
        for (const std::string& teil : eintrag.schluessel) {
            schreiber.u8(teil.size());
            schreiber.c_text(teil, schluesselkapazitaet());
        }
    }
    // A member of a local variable is not moved on return by itself; without std::move the whole
    // buffer would be copied.
    return std::move(schreiber.bytes);
}

std::size_t Kundenindex::fuege_ein(const t_kunde& kunde) {
    Eintrag eintrag = eintrag_fuer(kunde);
    const auto stelle = std::ranges::lower_bound(m_eintraege, eintrag.sortiertext, {}, &Eintrag::sortiertext);
    const std::size_t position = stelle - m_eintraege.begin();
    m_eintraege.insert(stelle, std::move(eintrag));
    return position;
}

// Gives the order that entering the customers one by one would give, but sorts only once. If A,
// then B are entered and an older C has the same key, the list before sorting is B, A, C, and the
// stable sort keeps it so.
void Kundenindex::fuege_ein(std::span<const t_kunde> kunden) {
    std::vector<Eintrag> neueste_zuerst;
    neueste_zuerst.reserve(kunden.size() + m_eintraege.size());
    for (const t_kunde& kunde : kunden | std::views::reverse)
        neueste_zuerst.push_back(eintrag_fuer(kunde));
    std::ranges::move(m_eintraege, std::back_inserter(neueste_zuerst));
    std::ranges::stable_sort(neueste_zuerst, {}, &Eintrag::sortiertext);
    m_eintraege = std::move(neueste_zuerst);
}

// A linear search, since the entries are ordered by key and not by record number.
std::optional<std::size_t> Kundenindex::find_pos_of_index(Satznummer satz) const {
    const auto stelle = std::ranges::find(m_eintraege, satz, &Eintrag::satz);
    if (stelle == m_eintraege.end())
        return std::nullopt;
    return stelle - m_eintraege.begin();
}

// The position is the one before the removal; the entries behind it have moved down by one.
std::optional<std::size_t> Kundenindex::entferne(Satznummer satz) {
    const std::optional<std::size_t> position = find_pos_of_index(satz);
    if (position)
        m_eintraege.erase(m_eintraege.begin() + *position);
    return position;
}

// Compares the parts and not the sort text, which can hide a change: name "AB" with first name "C"
// and name "A" with first name "BC" both join to "ABC".
bool Kundenindex::ist_aktuell(const t_kunde& kunde) const {
    const std::optional<std::size_t> position = find_pos_of_index(kunde.satz);
    return position && m_eintraege[*position].schluessel == eintrag_fuer(kunde).schluessel;
}

bool Kundenindex::stimmt_mit(Bytesicht datei, std::span<const std::optional<t_kundenstamm>> saetze,
                             std::size_t lebende) const {
    // With exactly `lebende` entries, each for a different live record, no customer can be left
    // out. The size also ensures that the loop ends on an entry boundary.
    if (datei.size() != lebende * eintragsgroesse())
        return false;
    const std::size_t kapazitaet = schluesselkapazitaet();
    std::vector<bool> gesehen(saetze.size());
    for (ByteLeser leser(datei); !leser.am_ende();) {
        const auto satz = leser.lies<Satznummer>();
        // The range is tested first, because the other two tests use the number as a subscript.
        if (satz >= saetze.size() || !saetze[satz] || gesehen[satz])
            return false;
        gesehen[satz] = true;
        const std::array<std::string_view, 3> teile = schluesselteile(m_kriterium, *saetze[satz]);
        for (const std::string_view teil : std::span(teile).first(indexart(m_kriterium).teile)) {
            const std::size_t laenge = leser.lies<u8>();
            const std::string_view text = leser.nimm_text(kapazitaet);
            // A length above the capacity has to be refused here, since substr would quietly cut
            // it to the text at hand.
            if (laenge > kapazitaet || !ist_gespeicherter_schluessel(text.substr(0, laenge), teil))
                return false;
        }
    }
    return true;
}

// Kundendatenbank picks an index by its criterion's value minus 1, so this order must match the
// enumeration.
std::array<Kundenindex, 4> neue_kundenindizes() {
    using enum t_suchvektor_kunde;
    return {Kundenindex(nummer), Kundenindex(gruppe), Kundenindex(name), Kundenindex(ort)};
}
