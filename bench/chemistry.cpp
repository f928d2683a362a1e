/*
 * Times a round of loading a stored chain of rings, selecting and grouping all of it and storing
 * the result again, for 5,000 and 50,000 rings.
 */
#include <benchmark/benchmark.h>

#include "chemistry/shapes.h"
#include "chemistry/storage.h"

namespace {

// What the editor does on opening, "select all", grouping and closing.
void chemistry_group_and_close(benchmark::State& state) {
    const Chemieraster raster(12);
    const t_graphikkette kette = speichere_chemie(t_chemiekette(state.range(0), {t_ring{{{6}, {8}}}}), 12, {});
    for (auto _ : state) {
        // Grouping changes the tree, so each round loads a new one.
        Objektbaum zeichnung(lade_chemie(kette).objekte);
        zeichnung.do_alles_aktivieren();
        zeichnung.gruppieren();
        benchmark::DoNotOptimize(
            speichere_chemie(zeichnung.objekte(), 12, ausdehnung_von(zeichnung.objekte(), raster).ende()));
    }
}
BENCHMARK(chemistry_group_and_close)->Arg(5'000)->Arg(50'000);

}  // namespace
