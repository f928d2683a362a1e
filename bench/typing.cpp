// The main road: keys, scrolling and redrawing, in a document of one page and in one of 3 million characters.

#include <benchmark/benchmark.h>

#include "edit/dispatcher.h"
#include "layout/redisplay.h"
#include "support/test_window.h"

namespace {

constexpr int c_fensterhoehe = 900;
constexpr int c_eine_seite = 7;  // paragraphs of 600 characters
constexpr int c_drei_millionen = 5000;

// With the cursor in the middle of its middle paragraph.
class Buch : public Schreibfenster {
public:
    // The window must exist before the click can set the cursor, hence the order. The division
    // rounds down: paragraph 3 of 7, 2500 of 5000.
    explicit Buch(int absaetze) : Schreibfenster(text(absaetze), c_fensterhoehe) { klicke(absaetze / 2, 300); }

private:
    // Static because it supplies the argument of the base class, before the object itself exists.
    static std::string text(int absaetze) {
        std::string ganzer;
        // Ten sentences make a paragraph; the tenth ends with the line break instead of a blank.
        for (int satz = 1; satz <= absaetze * 10; ++satz) {
            ganzer += "Zwölf Boxkämpfer jagen Viktor über den {B1}großen{b} Sylter Deich.";
            ganzer += satz % 10 == 0 ? '\n' : ' ';
        }
        return ganzer;
    }
};

void typing_a_letter_and_backspace(benchmark::State& state) {
    const Buch buch(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // The commands are not given the window; they act on the one that `buch` keeps open. The
        // backspace restores the text, so every round starts from the same state.
        ex_text("x");
        ex(t_kommando::rueckschritt);
    }
}
BENCHMARK(typing_a_letter_and_backspace)->Arg(c_eine_seite)->Arg(c_drei_millionen);

void typing_return_and_backspace(benchmark::State& state) {
    const Buch buch(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // Splits the paragraph at the cursor, in its middle, and joins it again, so the paragraph
        // count stays the same.
        ex(t_kommando::neuer_absatz);
        ex(t_kommando::rueckschritt);
    }
}
BENCHMARK(typing_return_and_backspace)->Arg(c_eine_seite)->Arg(c_drei_millionen);

// Nothing moves the cursor back, so each round goes on from where the last one stopped.
void moving_down(benchmark::State& state, t_kommando kommando) {
    const Buch buch(c_drei_millionen);
    for (auto _ : state)
        ex(kommando);
}
// The counts are fixed because the way down is finite: it starts at paragraph 2500 of 5000, and at
// the end of the text the command would have nowhere to go.
BENCHMARK_CAPTURE(moving_down, line, t_kommando::runter)->Iterations(5000);
BENCHMARK_CAPTURE(moving_down, line_marking, t_kommando::block_runter)->Iterations(5000);
BENCHMARK_CAPTURE(moving_down, page, t_kommando::seite_runter)->Iterations(200);

void redrawing_the_window(benchmark::State& state) {
    const Buch buch(c_drei_millionen);
    // Nothing changes between the rounds, so this is the cost of showing the same view again.
    for (auto _ : state)
        format_and_show_all_visible();
}
BENCHMARK(redrawing_the_window);

void formatting_3_million_characters(benchmark::State& state) {
    const Buch buch(c_drei_millionen);
    for (auto _ : state)
        benchmark::DoNotOptimize(Ermittle_dokumentenhoehe_zoll_ohne_last_para());
}
BENCHMARK(formatting_3_million_characters);

}  // namespace
