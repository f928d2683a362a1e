// Loading and saving large documents, and listing a large folder.
#include <benchmark/benchmark.h>

#include "base/files.h"
#include "files/document_list.h"
#include "files/writer.h"
#include "support/environment.h"
#include "support/loaded_document.h"
#include "support/native_files.h"

namespace {

// Paragraphs of 600 characters; every tenth has a style of its own and is the target of a reference.
std::string grosses_dokument(int absaetze) {
    // One style and one reference for every ten paragraphs: 5,000 paragraphs give 500 of each.
    const int layouts = absaetze / 10;
    std::string datei = header_satz(layouts, 0, layouts) + textlayout_satz() + basislayout_satz("Normal", 1, 0, 0);
    // Starts at 2 because "Normal" has already been written as style 1.
    for (int i = 2; i <= layouts; ++i)
        datei += basislayout_satz("Layout " + str_l(i, 5), i, 1, 10);
    for (int i = 1; i <= layouts; ++i)
        datei += Satz(10).lang(4, 10 * i).byte(9, 1);
    std::string text;
    // The sentence has 60 characters with its control codes, so the loop stops after ten of them,
    // at 600.
    while (text.size() < 590)
        text += "Ein Satz mit \033B1\033fettem\033b!\033 Wort und etwas mehr Text darin. ";
    // Paragraphs 0 to 9 get style 1, and paragraph 4999 gets 4999 / 10 + 1 = 500, the last one.
    // This fits only while the count is a multiple of ten.
    for (int i = 0; i < absaetze; ++i)
        datei += absatz_satz(kopf_fuer_basislayout(i / 10 + 1), text + '\r');
    return datei;
}

void LoadAndClose(benchmark::State& zustand) {
    const Pfad datei = testdatei("GROSS.MVK", grosses_dokument(static_cast<int>(zustand.range())));
    for (auto _ : zustand) {
        // Declared in the condition, the document is destroyed at the end of each round, so
        // closing it is timed together with reading and loading.
        if (const GeladenesDokument dokument(lies_datei(datei).value()); !dokument)
            zustand.SkipWithError("refused");
    }
}
BENCHMARK(LoadAndClose)->Arg(5000)->Arg(50000);

void Save(benchmark::State& zustand) {
    const GeladenesDokument dokument(grosses_dokument(static_cast<int>(zustand.range())));
    // The call is not given the document, so `dokument` has to stay alive for the whole loop.
    for (auto _ : zustand)
        speichere_in({testordner() / "GROSS.MVK"}, t_block_datei::dokument, t_show::nur_formatieren, true);
}
BENCHMARK(Save)->Arg(5000)->Arg(50000)->UseRealTime();

void ListDocuments(benchmark::State& zustand) {
    const std::string muster = musterdatei();
    // The files are copies of one sample and are written before the loop, so only the listing is
    // timed.
    for (int i = 0; i < 2000; ++i)
        testdatei("D" + str1(i) + ".TBS", muster);
    for (auto _ : zustand)
        benchmark::DoNotOptimize(lies_directory({testordner(), Pfad("*.tbs"), false, {}}, [] { return true; }));
}
BENCHMARK(ListDocuments);

}  // namespace
