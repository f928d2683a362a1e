/*
 * Keeps each colour's discs in a 64-bit mask and finds lines of four by shifting a mask against
 * itself. mache_zug and nimm_zug_zurueck change masks and column heights together, leere_feld only
 * the masks.
 */
#include "game/board.h"

#include <bit>

namespace {

// The spare bit stops a line from running over the top of one column into the next.
constexpr int c_spaltenbits = Spielbrett::reihen + 1;

constexpr std::uint64_t bit(int spalte, int reihe) {
    return std::uint64_t{1} << ((spalte - 1) * c_spaltenbits + reihe - 1);
}

}  // namespace

t_stein Spielbrett::feld(int spalte, int reihe) const {
    if (m_rechner & bit(spalte, reihe))
        return t_stein::rechner;
    return m_spieler & bit(spalte, reihe) ? t_stein::spieler : t_stein::leer;
}

int Spielbrett::Verbleibende_zuege() const {
    return spalten * reihen - std::popcount(m_rechner | m_spieler);
}

bool Spielbrett::mache_zug(t_stein farbe, int spalte) {
    if (!zug_moeglich(spalte))
        return false;
    (farbe == t_stein::rechner ? m_rechner : m_spieler) |= bit(spalte, ++m_hoehen[spalte - 1]);
    return true;
}

void Spielbrett::nimm_zug_zurueck(int spalte) {
    leere_feld(spalte, m_hoehen[spalte - 1]--);
}

void Spielbrett::leere_feld(int spalte, int reihe) {
    m_rechner &= ~bit(spalte, reihe);
    m_spieler &= ~bit(spalte, reihe);
}

int Spielbrett::vierer(t_stein farbe) const {
    const std::uint64_t steine = farbe == t_stein::rechner ? m_rechner : m_spieler;
    int anzahl = 0;
    // Up, down-right, right and up-right. Five discs in row 1 from column 1 are bits 0, 7, 14, 21
    // and 28: pairs start at 0 to 21, fours at 0 and 7, so the count is 2.
    for (const int richtung : {1, c_spaltenbits - 1, c_spaltenbits, c_spaltenbits + 1}) {
        const std::uint64_t paare = steine & (steine >> richtung);
        anzahl += std::popcount(paare & (paare >> 2 * richtung));
    }
    return anzahl;
}
