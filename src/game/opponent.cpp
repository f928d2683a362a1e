/*
 * Chooses the computer's column: first a move that wins at once, then one that blocks such a win,
 * otherwise the result of a search. suche_zug tries the playable columns on m_brett and lets
 * rekursions_zug judge the player's replies; every trial move is taken back before the next.
 * gewinn_state counts evaluations, per search to keep within m_budget and per move to set the
 * depth for the next call. That depth stays in m_suchtiefe between calls.
 */
#include "game/opponent.h"

#include <optional>
#include <utility>

namespace {

// What a cell is worth when nothing else decides; the bottom row comes first.
constexpr int c_gewichte[Spielbrett::reihen][Spielbrett::spalten] = {
    {1, 2, 7, 9, 7, 2, 1}, {1, 2, 7, 9, 7, 2, 1}, {1, 2, 6, 9, 6, 2, 1},
    {1, 2, 5, 9, 5, 2, 1}, {1, 2, 4, 5, 4, 2, 1}, {1, 2, 3, 4, 3, 2, 1},
};

// With so few empty cells the search tries to reach the end of the game.
constexpr int c_endspiel_felder = 18;

constexpr int c_keine_spalte = 0;

t_stein gegner(t_stein farbe) {
    return farbe == t_stein::rechner ? t_stein::spieler : t_stein::rechner;
}

}  // namespace

int Rechnergegner::berechne_rechnerzug(const Spielbrett& brett, const std::function<void(int)>& fortschritt) {
    m_brett = brett;
    m_knoten_des_zuges = 0;
    int spalte = sofortiger_gewinnzug(t_stein::rechner);
    if (spalte == c_keine_spalte)
        spalte = sofortiger_gewinnzug(t_stein::spieler);
    if (spalte == c_keine_spalte)
        spalte = suche_zug(fortschritt);
    passe_suchtiefe_an();
    return spalte;
}

int Rechnergegner::gewinn_state(const Spielbrett& brett, t_stein farbe) {
    ++m_knoten_der_suche;
    ++m_knoten_des_zuges;
    return brett.vierer(farbe);
}

bool Rechnergegner::gewinnt_sofort(t_stein farbe, int spalte) {
    Spielbrett probe = m_brett;
    return probe.mache_zug(farbe, spalte) && gewinn_state(probe, farbe) > 0;
}

int Rechnergegner::sofortiger_gewinnzug(t_stein farbe) {
    for (int spalte = 1; spalte <= Spielbrett::spalten; ++spalte)
        if (gewinnt_sofort(farbe, spalte))
            return spalte;
    return c_keine_spalte;
}

int Rechnergegner::suche_zug(const std::function<void(int)>& fortschritt) {
    int gewaehlt = c_keine_spalte;
    std::optional<std::pair<int, int>> bester_offener;  // fours that need the cell, then its weight
    for (int spalte = 1; spalte <= Spielbrett::spalten; ++spalte) {
        if (fortschritt)
            fortschritt(Spielbrett::spalten + 1 - spalte);
        if (!m_brett.zug_moeglich(spalte))
            continue;
        // Taken before the trial move, while hoehe is still the zero-based row of the free cell.
        // Pairs compare by their first member, so {1, 1} beats {0, 9}; on a tie the earlier column
        // stays.
        const std::pair wert{liefere_zahl_der_vierer_mit_einer_luecke(spalte),
                             c_gewichte[m_brett.hoehe(spalte)][spalte - 1]};
        m_brett.mache_zug(t_stein::rechner, spalte);
        const Ausgang ausgang = suche_antwort_des_spielers();
        if (ausgang == Ausgang::offen && (!bester_offener || wert > *bester_offener)) {
            gewaehlt = spalte;
            bester_offener = wert;
        }
        // Among losing moves, prefer one that does not hand the player the winning cell.
        if (ausgang == Ausgang::gewinnt && !bester_offener &&
            (!gewinnt_sofort(t_stein::spieler, spalte) || gewaehlt == c_keine_spalte))
            gewaehlt = spalte;
        m_brett.nimm_zug_zurueck(spalte);
        // The outcome is seen from the player's side, so this column wins for the computer.
        if (ausgang == Ausgang::verliert)
            return spalte;
    }
    return gewaehlt;
}

// Repeats a search that went over the budget with one level less, and the lower depth then holds
// for the remaining columns too. It ends at depth 1 at the latest, where rekursions_zug returns
// before any evaluation.
Rechnergegner::Ausgang Rechnergegner::suche_antwort_des_spielers() {
    for (;; --m_suchtiefe) {
        m_knoten_der_suche = 0;
        const Ausgang ausgang = rekursions_zug(1, t_stein::spieler);
        if (m_knoten_der_suche <= m_budget)
            return ausgang;
    }
}

Rechnergegner::Ausgang Rechnergegner::rekursions_zug(int tiefe, t_stein am_zug) {
    // A search broken off by the budget also reports offen, but suche_antwort_des_spielers
    // discards that result.
    if (tiefe == m_suchtiefe || m_knoten_der_suche > m_budget)
        return Ausgang::offen;
    int moegliche = 0;
    int verlorene = 0;
    for (int spalte = 1; spalte <= Spielbrett::spalten; ++spalte) {
        if (!m_brett.mache_zug(am_zug, spalte))
            continue;
        ++moegliche;
        const Ausgang des_gegners =
            gewinn_state(m_brett, am_zug) > 0 ? Ausgang::verliert : rekursions_zug(tiefe + 1, gegner(am_zug));
        m_brett.nimm_zug_zurueck(spalte);
        if (des_gegners == Ausgang::verliert)
            return Ausgang::gewinnt;
        verlorene += des_gegners == Ausgang::gewinnt;
    }
    // One reply that is still open keeps the position open: of seven moves, six lost ones are not
    // enough. A full board is open as well.
    return moegliche > 0 && verlorene == moegliche ? Ausgang::verliert : Ausgang::offen;
}

// With two more discs of the computer in every column: the fours that need this column's next cell.
int Rechnergegner::liefere_zahl_der_vierer_mit_einer_luecke(int spalte) {
    Spielbrett probe = m_brett;
    for (int s = 1; s <= Spielbrett::spalten; ++s) {
        probe.mache_zug(t_stein::rechner, s);
        probe.mache_zug(t_stein::rechner, s);
    }
    const int mit_feld = gewinn_state(probe, t_stein::rechner);
    // The probe's columns have grown, so the cell is found from the height in m_brett. The fours
    // that vanish with it are those that need it.
    probe.leere_feld(spalte, m_brett.hoehe(spalte) + 1);
    return mit_feld - gewinn_state(probe, t_stein::rechner);
}

// A cheap search raises the depth more: 400 evaluations give 1 + 4, being below 3000, 2000, 1000
// and 500. Up to 100 evaluations add only 1, as when a winning move was found without a search.
void Rechnergegner::passe_suchtiefe_an() {
    ++m_suchtiefe;
    if (m_knoten_des_zuges > 100)
        for (const int schwelle : {3000, 2000, 1000, 500, 250})
            m_suchtiefe += m_knoten_des_zuges < schwelle;
    if (m_brett.Verbleibende_zuege() <= c_endspiel_felder)
        m_suchtiefe = m_brett.Verbleibende_zuege();
}
