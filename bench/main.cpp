/*
 * Starts Qt without a screen and sets up the test environment before any benchmark runs.
 */
#include <benchmark/benchmark.h>

#include "support/environment.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    starte_qt_ohne_bildschirm();
    const Testumgebung umgebung;
    benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
}
