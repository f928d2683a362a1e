#include <benchmark/benchmark.h>

#include "game/opponent.h"

namespace {

// A whole game at the highest level against a player who fills the columns in turn; no move takes longer.
void SpielMeister(benchmark::State& lauf) {
    for (auto _ : lauf) {
        Spielbrett brett;
        Rechnergegner gegner;
        gegner.setze_staerke(t_spielstaerke::meister);
        for (int zug = 0; brett.vierer(t_stein::rechner) == 0 && brett.Verbleibende_zuege() > 0; ++zug)
            if (brett.mache_zug(t_stein::spieler, zug % Spielbrett::spalten + 1))
                brett.mache_zug(t_stein::rechner, gegner.berechne_rechnerzug(brett));
    }
}
BENCHMARK(SpielMeister);

}  // namespace
