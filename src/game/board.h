// The board of the game: seven columns of six rows, both counted from 1, row 1 at the bottom.
#pragma once

#include <array>
#include <cstdint>

enum class t_stein { leer, rechner, spieler };

class Spielbrett {
public:
    static constexpr int spalten = 7;
    static constexpr int reihen = 6;

    t_stein feld(int spalte, int reihe) const;
    int hoehe(int spalte) const { return m_hoehen[spalte - 1]; }
    int Verbleibende_zuege() const;

    bool zug_moeglich(int spalte) const { return spalte >= 1 && spalte <= spalten && hoehe(spalte) < reihen; }
    // False if the column is full.
    bool mache_zug(t_stein farbe, int spalte);
    void nimm_zug_zurueck(int spalte);
    // Leaves a hole, for judging what a single cell is worth.
    void leere_feld(int spalte, int reihe);

    // The lines of four cells in this colour; a line of five counts twice.
    int vierer(t_stein farbe) const;

private:
    // One bit for each cell, column after column, with an empty bit between the columns.
    std::uint64_t m_rechner = 0;
    std::uint64_t m_spieler = 0;
    std::array<int, spalten> m_hoehen{};
};
