// The computer's side of the game: a depth-limited search within a budget of evaluations. It is
// deterministic, and the depth adapts from move to move to what the last one cost.
#pragma once

#include "game/board.h"

#include <functional>

// Evaluations that one search may take.
enum class t_spielstaerke { anfaenger = 500, schueler = 3000, meister = 20000 };

class Rechnergegner {
public:
    void setze_staerke(t_spielstaerke staerke) { m_budget = static_cast<int>(staerke); }
    int suchtiefe() const { return m_suchtiefe; }

    // The column to play; the board must not be full. `fortschritt` counts down from 7.
    int berechne_rechnerzug(const Spielbrett& brett, const std::function<void(int)>& fortschritt = {});

private:
    // Seen from the side that is to move.
    enum class Ausgang { gewinnt, verliert, offen };

    int gewinn_state(const Spielbrett& brett, t_stein farbe);
    bool gewinnt_sofort(t_stein farbe, int spalte);
    int sofortiger_gewinnzug(t_stein farbe);
    int suche_zug(const std::function<void(int)>& fortschritt);
    Ausgang suche_antwort_des_spielers();
    Ausgang rekursions_zug(int tiefe, t_stein am_zug);
    int liefere_zahl_der_vierer_mit_einer_luecke(int spalte);
    void passe_suchtiefe_an();

    Spielbrett m_brett;
    int m_budget = static_cast<int>(t_spielstaerke::anfaenger);
    int m_suchtiefe = 5;
    int m_knoten_der_suche = 0;
    int m_knoten_des_zuges = 0;
};
