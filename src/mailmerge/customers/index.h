// One of the four sorted index files of the customer database, held in memory.
#pragma once

#include "mailmerge/customers/customer.h"

#include <optional>
#include <vector>

// The search criteria; each has an index of its own.
enum class t_suchvektor_kunde { nummer = 1, gruppe = 2, name = 3, ort = 4 };

// An index entry has 16 bits for it.
using Satznummer = u16;
inline constexpr std::size_t c_hoechstzahl_kunden = 65536;

// A customer and its place in KUNDEN.DAT. The place identifies it; numbers can occur twice in old databases.
struct t_kunde {
    Satznummer satz;
    t_kundenstamm daten;
};

class Kundenindex {
public:
    struct Eintrag {
        Satznummer satz;
        std::vector<std::string> schluessel;  // as in the record, but without "*", "?" and NUL
        std::string sortiertext;
    };

    explicit Kundenindex(t_suchvektor_kunde kriterium) : m_kriterium(kriterium) {}

    t_suchvektor_kunde kriterium() const { return m_kriterium; }
    std::string_view dateiname() const;
    std::size_t schluesselkapazitaet() const;
    std::size_t eintragsgroesse() const;
    const std::vector<Eintrag>& eintraege() const { return m_eintraege; }

    // Whole entries only.
    void lies(Bytesicht datei);
    Bytes bytes() const;

    // A new entry stands before the older ones with an equal key.
    std::size_t fuege_ein(const t_kunde& kunde);
    void fuege_ein(std::span<const t_kunde> kunden);
    // These give the entry's position.
    std::optional<std::size_t> find_pos_of_index(Satznummer satz) const;
    std::optional<std::size_t> entferne(Satznummer satz);
    // Whether the customer's entry has exactly the bytes of its present key.
    bool ist_aktuell(const t_kunde& kunde) const;

    // Whether an index file of this kind lists every live customer exactly once, under the key that it has now, and
    // nothing else. `saetze` has a place for each record of KUNDEN.DAT, empty where it is free.
    bool stimmt_mit(Bytesicht datei, std::span<const std::optional<t_kundenstamm>> saetze, std::size_t lebende) const;

private:
    Eintrag neuer_eintrag(Satznummer satz, std::vector<std::string> schluessel) const;
    Eintrag eintrag_fuer(const t_kunde& kunde) const;

    t_suchvektor_kunde m_kriterium;
    std::vector<Eintrag> m_eintraege;
};

// Empty indexes for all four criteria, in the order of their numbers.
std::array<Kundenindex, 4> neue_kundenindizes();
