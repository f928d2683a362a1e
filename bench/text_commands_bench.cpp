// The commands that work through a whole document. Each runs at its full size and at a tenth of it.
#include <benchmark/benchmark.h>

#include <random>

#include "edit/search.h"
#include "edit/sorting.h"
#include "edit/table_editing.h"
#include "support/test_document.h"

namespace {

// Paragraphs of 300 characters, each of which holds the word "Treffer" once.
std::string zufallstext(i64 absaetze) {
    // The default seed gives the same text in every run.
    std::minstd_rand zufall;
    std::string text;
    for (i64 i = 0; i < absaetze; ++i) {
        // 292 characters, "Treffer" and the line end make 300. Blanks stand at every seventh
        // place, the last at 287, so "Treffer" follows five letters without a gap and is not a
        // word of its own. The random letters are all small and cannot form it by chance.
        for (int zeichen = 1; zeichen <= 292; ++zeichen)
            text += zeichen % 7 == 0 ? ' ' : static_cast<char>('a' + zufall() % 26);
        text += "Treffer\n";
    }
    return text;
}

void miss_am_text(benchmark::State& lauf, void (*befehl)()) {
    const std::string text = zufallstext(lauf.range());
    std::optional<Testdokument> dokument;
    for (auto _ : lauf) {
        lauf.PauseTiming();
        // Commands may change the text, so each round gets a new document. Building it, and
        // destroying the one before, falls in the pause.
        dokument.emplace(text);
        lauf.ResumeTiming();
        befehl();
    }
}

void SearchWithoutHit(benchmark::State& lauf) {
    // Cannot match by chance: "zu" needs two blanks three places apart, and here they are seven
    // apart.
    miss_am_text(lauf, [] { intern_suchen({.suchtext = "nirgends zu finden"}); });
}

void ReplaceAll(benchmark::State& lauf) {
    miss_am_text(lauf, [] { intern_ersetzen({.suchtext = "Treffer", .ersetzungstext = "Fundstelle"}); });
}

void SortParagraphs(benchmark::State& lauf) {
    miss_am_text(lauf, [] {
        markiere(1, 1, g.absatzanzahl, 1);
        sortiere_block({});
    });
}

void NewTableColumn(benchmark::State& lauf) {
    std::optional<Testdokument> dokument;
    for (auto _ : lauf) {
        lauf.PauseTiming();
        dokument.emplace();
        // The table has to be built anew, since each round adds a column to it.
        for (i64 zeile = 0; zeile < lauf.range(); ++zeile)
            lege_neue_zeile_an(5);
        lauf.ResumeTiming();
        fuege_neue_spalte_ein(false);
    }
}

}  // namespace

// The fixed count also limits the untimed building of documents, which the library would not
// consider when choosing a count itself.
BENCHMARK(SearchWithoutHit)->Arg(1000)->Arg(10000)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(ReplaceAll)->Arg(1000)->Arg(10000)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(SortParagraphs)->Arg(1000)->Arg(10000)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(NewTableColumn)->Arg(100)->Arg(1000)->Iterations(10)->Unit(benchmark::kMillisecond);
