// The open customer database: KUNDEN.DAT and its four indexes. Every change is on the disk when its call returns.
// The caller holds the lock of KUNDEN.DAT and has had the files checked (maintenance.h).
#pragma once

#include "mailmerge/customers/index.h"

#include <functional>

// The configured folder of the database.
Pfad kundenordner();
Pfad kundendatei(const Pfad& ordner);

class Kundendatenbank {
public:
    explicit Kundendatenbank(const Pfad& ordner);

    const Pfad& datei() const { return m_datei; }
    std::size_t F_kundenzahl() const { return index(t_suchvektor_kunde::nummer).eintraege().size(); }
    t_kundenstamm serv_liefere_datensatz_aus_k_db(Satznummer satz) const;

    // An empty record with the next number, which is used up whether the record is entered or not.
    t_kundenstamm serv_liefere_neuen_kundendatensatz();

    // If there is no room, these say so and enter nothing. Where a file may not be written, that has been told and
    // the change stops there: nothing, or false.
    std::optional<Satznummer> serv_trage_neuen_kunden_in_k_db_ein(const t_kundenstamm& kunde);
    // Customer `i` is made and written to KUNDEN.DAT before customer i + 1 is made, and the indexes follow once all are
    // written. So wherever the program is stopped, no more than the customer in hand is lost, and the check at opening
    // finds those that no index lists yet.
    bool trage_kunden_ein(std::size_t anzahl, const std::function<t_kundenstamm(std::size_t i)>& kunde);
    bool trage_kunden_ein(std::span<const t_kundenstamm> kunden);
    bool serv_aendere_kundeneintrag_in_k_db(const t_kunde& kunde);
    bool serv_loesche_kunden_aus_k_db(Satznummer satz);

    // The search walks the criterion's index; the pattern may hold "*" and "?". It keeps its place when customers are
    // entered, changed or deleted. At first it finds everybody, by name.
    void serv_definiere_suchkriterium_in_k_db(std::string_view muster, t_suchvektor_kunde kriterium);
    std::optional<t_kunde> serv_suche_ersten_datensatz_in_k_db();
    std::optional<t_kunde> serv_suche_naechsten_datensatz_in_k_db();
    std::optional<t_kunde> serv_suche_vorhergehenden_datensatz_in_k_db();
    std::optional<t_kunde> serv_suche_letzten_datensatz_in_k_db();

private:
    static constexpr std::size_t c_hinter_allen = SIZE_MAX / 2;

    struct t_kunde_such {
        t_suchvektor_kunde kriterium = t_suchvektor_kunde::name;
        std::string muster = "*";
        std::size_t davor = c_hinter_allen;  // a search backwards tries the entries below this position
        std::size_t dahinter = 0;            // a search forwards begins here
    };

    const Kundenindex& index(t_suchvektor_kunde kriterium) const { return m_indizes[static_cast<int>(kriterium) - 1]; }
    std::optional<std::vector<t_kunde>> schreibe_in_freie_saetze(
        std::size_t anzahl, const std::function<t_kundenstamm(std::size_t)>& kunde);
    std::optional<std::vector<Satznummer>> freie_saetze(std::size_t anzahl) const;
    bool schreibe_saetze(std::span<const t_kunde> kunden) const;
    bool speichere(const Kundenindex& index) const;
    void trage_ein(Kundenindex& index, const t_kunde& kunde);
    void trage_aus(Kundenindex& index, Satznummer satz);
    std::optional<t_kunde> treffer_bei(std::size_t position);

    Pfad m_ordner;
    Pfad m_datei;
    std::array<Kundenindex, 4> m_indizes = neue_kundenindizes();
    t_kunde_such m_suche;
    i64 m_hoechste_kundennummer = 0;
    // An index that could not be read, which has been told, leaves the database for reading only: written anew, it
    // would list none of the customers before, and new numbers would repeat theirs.
    bool m_indizes_gelesen = true;
};
