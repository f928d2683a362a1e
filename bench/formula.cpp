/*
 * Times three kinds of formula work: editing and redrawing one large formula, paginating a
 * document with 5,000 small ones, and drawing a function plot. The first two share the same term,
 * once as cells of a matrix and once as the content of a field in running text. The drawing
 * benchmarks bind a TGdi to the canvas before the loop and clear the canvas before each picture.
 */
#include <benchmark/benchmark.h>

#include "formula/editor.h"
#include "formula/formula.h"
#include "formula/formula_drawing.h"
#include "formula/formula_layout.h"
#include "formula/plot/plot_drawing.h"
#include "layout/gdi.h"
#include "layout/pagination.h"
#include "platform/canvas.h"
#include "support/test_document.h"

namespace {

// Eight tokens, each ended by @. With the one token in front, 64 terms make 64 * 8 + 1 = 513.
constexpr std::string_view c_term = "frc@!.@/Ta@!.@.Y+@/Tb@sr@/Tx@";

// A key in a matrix of 64 terms, 513 tokens in all: the change, the layout and the picture.
void FormelTaste(benchmark::State& lauf) {
    std::string tokens = "ZHH@";
    for (int zelle = 0; zelle < 64; ++zelle)
        tokens += c_term;
    FormelEditor editor(tokens, 12, c_max_absatzlaenge);
    Leinwand leinwand(1280, 800);
    TGdi gdi(200);
    gdi.mache_dc_fuer_zq_gdi_bekannt(leinwand.dc());
    bool tippen = false;
    // Typing and deleting alternate, so the formula never grows by more than one letter and the
    // time is the mean of both.
    for (auto _ : lauf) {
        (tippen = !tippen) ? editor.tippe("x", 0, true) : editor.loesche_links();
        leinwand.loesche();
        draw_formel(gdi, editor.formel(), 0, 0, Leerstellen::zeigen);
    }
}
BENCHMARK(FormelTaste);

void Paginiere5000Formeln(benchmark::State& lauf) {
    Init_formeln();
    t_stack formel = t_stack::aus_text(c_term).value();
    // The header is worked out once from the laid-out formula and is the same in all paragraphs.
    const std::string absatz = "Es gilt {$X:" + make_formel_header(formel_layout(formel, 12)) + c_term + "} immer.\n";
    std::string text;
    for (int i = 0; i < 5000; ++i)
        text += absatz;
    for (auto _ : lauf) {
        // Every round paginates a new document, so none starts from finished pages; building it is
        // not timed.
        lauf.PauseTiming();
        const Testdokument dokument(text);
        t_ext ext;
        lauf.ResumeTiming();
        paginiere_text(ext, t_show::nur_formatieren, false);
        lauf.counters["Seiten"] = g.seitenanzahl;
    }
}
BENCHMARK(Paginiere5000Formeln);

// A plot of the size that the document gives it, on the screen: sampling once per pixel, axes and curve.
void PlotZeichnen(benchmark::State& lauf) {
    Init_zq_mathe();
    xt_parameter parameter;
    parameter.f_von_x = "x*sin(x)";
    parameter.definitionsbereich = {-10, 10};
    Leinwand leinwand(400, 200);
    TGdi gdi;
    gdi.mache_dc_fuer_zq_gdi_bekannt(leinwand.dc());
    for (auto _ : lauf) {
        leinwand.loesche();
        // Converts the canvas size from pixels, so that the plot fills it.
        do_plot(gdi, parameter, gdi.X_zoll(400), gdi.Y_zoll(200));
    }
}
BENCHMARK(PlotZeichnen);

}  // namespace
