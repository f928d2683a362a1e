// What a user waits for in the layout dialogs: a dialog full of fonts opening and painting, and a changed style
// reaching the paragraphs on screen.
#include <benchmark/benchmark.h>

#include "dialogs/character_table.h"
#include "dialogs/layout_dialogs.h"
#include "dialogs/layouts/styles.h"
#include "document/effective_layout.h"
#include "layout/redisplay.h"
#include "support/test_window.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

namespace {

// Paints the dialog that opens next into an image, as a screen would show it, and closes it.
void zeichne_und_schliesse() {
    QTimer::singleShot(0, [] {
        QWidget* const dialog = QApplication::activeModalWidget();
        benchmark::DoNotOptimize(dialog->grab());
        dialog->close();
    });
}

void OpenTheCharacterLayoutDialog(benchmark::State& lauf) {
    const Testdokument dokument("Text");
    for (auto _ : lauf) {
        t_zeichen_layout layout;
        zeichne_und_schliesse();
        oeffne_zeichenlayout_fenster(layout);
    }
}

void OpenTheParagraphLayoutDialog(benchmark::State& lauf) {
    const Testdokument dokument("Text");
    for (auto _ : lauf) {
        t_absatz_layout layout = *normal_layout();
        zeichne_und_schliesse();
        oeffne_absatzlayout_fenster(layout);
    }
}

// The table opens without blocking, so it is painted and closed in the loop itself.
void OpenTheCharacterTable(benchmark::State& lauf) {
    const Testdokument dokument("Text");
    for (auto _ : lauf) {
        Oeffne_zeichentabelle({[](char, i32) {}}, c_times, t_zeichentabelle_anwendung::text);
        QWidget* const tabelle = QApplication::activeModalWidget();
        benchmark::DoNotOptimize(tabelle->grab());
        tabelle->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Every paragraph of a window full of text has the style; it becomes justified and back again.
void ChangeAStyleOnScreen(benchmark::State& lauf) {
    const Schreibfenster fenster(nummerierte_absaetze(static_cast<int>(lauf.range()),
                                                      "Ein Absatz, der so lang ist, dass er über mehrere Zeilen "
                                                      "reicht, wenn das Fenster schmal ist und der Text läuft: "_t),
                                 800);
    t_absatz_layout* const stil = erzeuge_stil(g.basislayouts, "Bericht", normal_layout());
    markiere(1, 1, g.absatzanzahl, 1);
    setze_basislayout(stil, false);
    bool blocksatz = false;
    for (auto _ : lauf) {
        t_absatz_layout komplett = ermittle_komplettes_absatzlayout(*stil);
        komplett.gueltig = Komponente::ausrichtung;
        komplett.zeichen.gueltig = {};
        komplett.ausrichtung = (blocksatz = !blocksatz) ? t_formatierung::blocksatz : t_formatierung::links;
        aendere_stil(*stil, komplett);
        format_and_show_all_visible();
    }
}

}  // namespace

BENCHMARK(OpenTheCharacterLayoutDialog);
BENCHMARK(OpenTheParagraphLayoutDialog);
BENCHMARK(OpenTheCharacterTable);
BENCHMARK(ChangeAStyleOnScreen)->Arg(100)->Arg(5000);
