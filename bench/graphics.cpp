// The graphics editor with a drawing of 50,000 objects, the picture readers, and metafiles drawn on a page.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <array>
#include <ctime>

#include "graphics/pictures/picture_record.h"
#include "graphics/pictures/storage.h"
#include "graphics/ui/graphics_window.h"
#include "graphics/vector/storage.h"
#include "platform/canvas.h"
#include "platform/canvas_widget.h"
#include "platform/wmf.h"
#include "support/environment.h"

namespace {

// Mostly short lines, as an imported plot has them.
t_graphikkette grosse_zeichnung() {
    t_grafikobjekte objekte;
    for (i32 i = 0; i < 50000; ++i) {
        const t_ausdehnung ecken = t_ausdehnung{0, 0, 900, 600}.verschoben({i % 250 * 200, i / 250 * 200});
        if (i % 10 == 0)
            objekte.push_back({t_rechteck_datum{ecken, t_fuellung::transparent}});
        else if (i % 10 == 1)
            objekte.push_back({t_ellipse_datum{{ecken.ende(), 500, 300}, t_fuellung::transparent}});
        else
            objekte.push_back({t_linien_datum{ecken}});
    }
    return speichere_grafik(objekte);
}

struct OffenerEditor {
    t_graphikkette kette;
    TGrafikEd fenster;

    explicit OffenerEditor(t_graphikkette zeichnung) : kette(std::move(zeichnung)), fenster(43200, 21600, kette) {
        fenster.show();
        QApplication::processEvents();
    }
};

void Grafikeditor_oeffnen_und_zeichnen(benchmark::State& zustand) {
    const t_graphikkette kette = grosse_zeichnung();
    for (auto _ : zustand)
        OffenerEditor editor(kette);
}

void Grafikeditor_alles_aktivieren(benchmark::State& zustand) {
    OffenerEditor editor(grosse_zeichnung());
    for (auto _ : zustand) {
        editor.fenster.fuehre_aus(112);
        QApplication::processEvents();
    }
}

void Grafikeditor_gummi_ziehen(benchmark::State& zustand) {
    OffenerEditor editor(grosse_zeichnung());
    editor.fenster.fuehre_aus(static_cast<int>(t_werkzeug::rechteck));
    QTest::mousePress(&editor.fenster.flaeche(), Qt::LeftButton, {}, {10, 10});
    int schritt = 0;
    for (auto _ : zustand) {
        const QPoint punkt(100 + ++schritt % 200, 200);
        QMouseEvent bewegung(QEvent::MouseMove, punkt, punkt, Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(&editor.fenster.flaeche(), &bewegung);
        QApplication::processEvents();
    }
}

void Grafikeditor_geaendert_schliessen(benchmark::State& zustand) {
    const t_graphikkette kette = grosse_zeichnung();
    for (auto _ : zustand) {
        zustand.PauseTiming();
        OffenerEditor editor(kette);
        editor.fenster.fuehre_aus(112);
        editor.fenster.fuehre_aus(135);
        zustand.ResumeTiming();
        editor.fenster.close();
    }
}

void Bild_importieren_und_speichern(benchmark::State& zustand, const std::string& wandler) {
    const Pfad datei = testdatei("bild.dat", ausgabe_von("pgmramp -ellipse 2000 1500 | " + wandler + " 2>/dev/null"));
    Importfortschritt unsichtbar;
    for (auto _ : zustand)
        benchmark::DoNotOptimize(
            speichere_bmp_grafik(std::get<t_bild>(importiere_grafikdatei(datei, unsichtbar).value())));
}

// 16 texts of 32,000 characters each, 500 KiB, in the standard font and all at one place, as a program writes a
// long protocol line by line at its current position. Without a window extent the picture's extent comes from the
// texts, one line high, so the glyphs are drawn large and run far out of the frame; with one the same texts keep
// their size within it.
Bytes metafile_aus_text(bool mit_fenstergroesse) {
    Bytes datei;
    const auto woerter = [&](std::initializer_list<int> liste) {
        for (const int wort : liste)
            datei.insert(datei.end(), {static_cast<u8>(wort), static_cast<u8>(wort >> 8)});
    };
    constexpr int zeichen = 32000;
    constexpr int zeilen = 16;
    woerter({1, 9, 0x300, 0, 0, 0, 0, 0, 0});
    if (mit_fenstergroesse)
        woerter({5, 0, 0x020C, 1000, 1000});
    for (int zeile = 0; zeile < zeilen; ++zeile) {
        woerter({6 + zeichen / 2, 0, 0x0521, zeichen});
        for (int i = 0; i < zeichen; ++i)
            datei.push_back(static_cast<u8>("Messwerte der Reihe "[i % 20]));
        woerter({0, 0});
    }
    woerter({3, 0, 0});
    return datei;
}

double prozesszeit() {
    timespec zeit{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &zeit);
    return static_cast<double>(zeit.tv_sec) + static_cast<double>(zeit.tv_nsec) / 1e9;
}

// As a page that shows the picture draws it, from the document's stored record: with its window extent and without,
// in turn and in either order, so that both see the same state of the process and of the machine. Measured one after
// the other, each took what earlier benchmarks had left, such as freed memory or a busy machine, and their ratio
// varied by a factor of two.
void Metafile_zeichnen(benchmark::State& zustand) {
    const auto gespeichert = [](bool mit_fenstergroesse) {
        return speichere_bmp_grafik(
            {t_art_der_graphik::metafile, conv_meta_to_bmp(metafile_aus_text(mit_fenstergroesse), false)});
    };
    const std::array<t_graphikkette, 2> ketten{gespeichert(true), gespeichert(false)};
    Leinwand leinwand(600, 200);
    std::array<double, 2> sekunden{};
    bool umgekehrt = false;
    for (auto _ : zustand) {
        for (const std::size_t welche :
             umgekehrt ? std::array<std::size_t, 2>{1, 0} : std::array<std::size_t, 2>{0, 1}) {
            const double anfang = prozesszeit();
            zeichne_bild(lade_bmp_grafik(ketten[welche]).value(), leinwand.dc(), leinwand.flaeche());
            sekunden[welche] += prozesszeit() - anfang;
        }
        umgekehrt = !umgekehrt;
    }
    const auto je_bild = [&](double summe) {
        return benchmark::Counter(summe * 1000, benchmark::Counter::kAvgIterations);
    };
    zustand.counters["mit_fenstergroesse_ms"] = je_bild(sekunden[0]);
    zustand.counters["ohne_fenstergroesse_ms"] = je_bild(sekunden[1]);
    zustand.counters["ohne_durch_mit"] = sekunden[0] > 0 ? sekunden[1] / sekunden[0] : 0;
    const t_bmp_header ohne = lade_bmp_grafik(ketten[1]).value().satz;
    zustand.counters["ohne_breite"] = ohne.breite;
    zustand.counters["ohne_hoehe"] = ohne.hoehe;
}

BENCHMARK(Grafikeditor_oeffnen_und_zeichnen);
BENCHMARK(Grafikeditor_alles_aktivieren);
BENCHMARK(Grafikeditor_gummi_ziehen);
BENCHMARK(Grafikeditor_geaendert_schliessen)->Iterations(5);
BENCHMARK_CAPTURE(Bild_importieren_und_speichern, gif, "pamtogif");
BENCHMARK_CAPTURE(Bild_importieren_und_speichern, pcx, "ppmtopcx");
BENCHMARK_CAPTURE(Bild_importieren_und_speichern, bmp, "ppmtobmp");
BENCHMARK(Metafile_zeichnen)->MinWarmUpTime(0.5);

}  // namespace
