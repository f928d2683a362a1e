// The dictionaries, hyphenation and the keyword index.
#include <benchmark/benchmark.h>

#include <fstream>
#include <random>

#include "platform/places.h"
#include "proofing/hyphenation.h"
#include "proofing/proofing.h"
#include "proofing/run.h"
#include "support/environment.h"
#include "support/test_window.h"

namespace {

// In UTF-8, in no order.
const std::vector<std::string>& deutsche_woerter() {
    // Read and shuffled at the first call only. Callers index up to 299,999 without a check, so
    // the list must hold at least 300,000 words.
    static const std::vector<std::string> woerter = [] {
        std::ifstream liste("/usr/share/dict/ngerman");
        std::vector<std::string> alle{std::istream_iterator<std::string>(liste), {}};
        // The generator has its default seed, so every run gets the same order.
        std::ranges::shuffle(alle, std::mt19937());
        return alle;
    }();
    return woerter;
}

Woerterbuecher woerterbuecher() {
    // Comes first because opening is told only the purpose, not the folder.
    ersetze_pfad_morvek(programmordner());
    return Woerterbuecher::oeffne(t_pruefung::trennen).value();
}

// Of about 600 characters each; `marken` of their words are marked as keywords.
std::string absaetze(int anzahl, int marken) {
    std::string text;
    // Starts at 0 in each call, so equal arguments give equal text; after 300,000 words the list
    // begins again.
    std::size_t wort = 0;
    for (int i = 0; i < anzahl; ++i) {
        const std::size_t ende = text.size() + 600;
        // The first `marken` words of a paragraph are marked: 2,000 paragraphs with 5 each give
        // the 10,000 marks of the index benchmark. The last word may run past the 600 characters.
        for (int k = 0; text.size() < ende; ++k)
            text += (k < marken ? "{W1}" : "") + deutsche_woerter()[wort++ % 300000] + (k < marken ? "{w} " : " ");
        text += '\n';
    }
    return text;
}

void LookUpWord(benchmark::State& zustand) {
    const Woerterbuecher buecher = woerterbuecher();
    std::size_t i = 0;
    for (auto _ : zustand)
        benchmark::DoNotOptimize(buecher.kennt(von_utf8(deutsche_woerter()[i++ % 300000])));
    // Adds the words looked up per second to the output.
    zustand.SetItemsProcessed(zustand.iterations());
}
BENCHMARK(LookUpWord)->Unit(benchmark::kMicrosecond);

void SuggestWords(benchmark::State& zustand) {
    const Woerterbuecher buecher = woerterbuecher();
    for (auto _ : zustand)
        benchmark::DoNotOptimize(buecher.erzeuge_vorschlaege("Versicherungsgeselschaften"));
}
BENCHMARK(SuggestWords);

void Hyphenate3MillionCharacters(benchmark::State& zustand) {
    Woerterbuecher buecher = woerterbuecher();
    const Schreibfenster fenster(absaetze(5000, 0));
    for (auto _ : zustand)
        fuer_jeden_absatz(nimm_absatzfolge(), [&] { return trenne_absatz(buecher); });
}
BENCHMARK(Hyphenate3MillionCharacters)->Iterations(2);

void IndexOf10000Marks(benchmark::State& zustand) {
    const Schreibfenster fenster(absaetze(2000, 5));
    for (auto _ : zustand)
        erstelle_stichwortverzeichnis();
}
BENCHMARK(IndexOf10000Marks)->Iterations(1);

}  // namespace
