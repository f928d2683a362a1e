// Pagination, printing and the preview on 3 million characters, about 700 pages: plain, and with a header and three
// footnotes a page.

#include <benchmark/benchmark.h>

#include "base/units.h"
#include "document/fields.h"
#include "document/footnotes.h"
#include "edit/typing.h"
#include "layout/page_output.h"
#include "layout/pagination.h"
#include "support/test_pages.h"
#include "support/test_window.h"

namespace {

constexpr int c_absaetze = 5000;
constexpr int c_absaetze_je_seite = 7;

std::string langer_text() {
    std::string absatz;
    // Stops at the first full sentence past 560, so 5,000 paragraphs come to nearly 3 million
    // characters.
    while (absatz.size() < 560)
        absatz += "Der Versuch zeigt, wie sich die Lösung beim Erwärmen verhält. ";
    std::string text;
    for (int i = 0; i < c_absaetze; ++i)
        text += absatz + "\n";
    return text;
}

void ergaenze_kopftext_und_fussnoten() {
    aktueller_bereich().kopftext_hoehe = c_ein_zoll / 2;
    schreibe_nebentext(t_dokumentenart::kopftext_gerade, "Bericht, Seite {$S:x}");
    schreibe_fussnote(" Vergleiche dazu die Messung im Anhang.");
    // A copy of the one footnote written through the editor; it serves as the text of all the
    // others, while the table may change.
    const Bytes text = g.fussnotentabelle.begin()->second;
    int nummer = 0;
    for (t_para* p = g.erster_absatz; p != g.letzter_absatz; p = p->naechster) {
        // Remainders 0, 1 and 2 get a footnote: paragraphs 1, 2, 7, 8, 9, 14 and so on, three in
        // every seven, which is about a page.
        if (++nummer % c_absaetze_je_seite >= 3)
            continue;
        // The paragraph number makes the identifier, and the field and the stored text must carry
        // the same one.
        const std::string kennung = str_l(nummer, c_fussnotenkennung_laenge);
        p->ersetze(p->textlaenge(), 0, erzeuge_feld(t_system_tbs::fussnote, kennung + "S1#0#"));
        schreibe_fussnotendatei_in_den_hintergrund(kennung, text);
    }
}

void paginiere() {
    t_ext ext;
    paginiere_text(ext, t_show::nur_formatieren, false);
}

// The common frame: `schritt` takes no arguments and works on the document that the window holds
// open.
void pages(benchmark::State& zustand, void (*schritt)()) {
    const Schreibfenster fenster(langer_text());
    if (zustand.range(0))
        ergaenze_kopftext_und_fussnoten();
    // Paginated once before the loop, so that the steps find finished pages, and after the
    // footnotes, so that these count.
    paginiere();
    klicke(c_absaetze / 2, 10);
    for (auto _ : zustand)
        schritt();
    zustand.counters["pages"] = g.seitenanzahl;
}

void paginiere_alles() {
    // Without this, rounds after the first would find the pages still valid.
    Set_all_changed_paginierung_ungueltig();
    paginiere();
}

void paginiere_nach_tippen() {
    do_normal_string('x');
    paginiere();
    Give_next_char_of_para();
    // Takes the letter out again, so the text does not grow. No pagination follows, so the next
    // round's covers this deletion as well as its own letter.
    do_backspace(t_show::nur_formatieren);
}

void drucke_alles() {
    drucke_pdf();
}

void zeichne_eine_seite() {
    Leinwand blatt(700, 1000);
    blatt.dc().skaliere(0.059, 0.059);
    // Takes a page from the middle; the page count comes from the pagination before the loop.
    xdrucke_eine_seite(g.seitenanzahl / 2, blatt.dc());
}

void mit_und_ohne_fussnoten(benchmark::internal::Benchmark* messung) {
    // Registers each benchmark twice; the argument arrives in `pages` as range(0) and switches
    // header and footnotes on.
    messung->ArgName("footnotes")->Arg(0)->Arg(1)->UseRealTime();
}

BENCHMARK_CAPTURE(pages, paginate_all, paginiere_alles)->Apply(mit_und_ohne_fussnoten);
BENCHMARK_CAPTURE(pages, paginate_after_one_edit, paginiere_nach_tippen)->Apply(mit_und_ohne_fussnoten);
BENCHMARK_CAPTURE(pages, print_to_pdf, drucke_alles)->Apply(mit_und_ohne_fussnoten);
BENCHMARK_CAPTURE(pages, draw_preview, zeichne_eine_seite)->Apply(mit_und_ohne_fussnoten);

}  // namespace
