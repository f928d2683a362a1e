/*
 * Turns a drawing record into one of the `WmfForm` alternatives, and such a form into corner
 * points in device units. `lies_wmf_form` picks a reader by function code; the readers share one
 * `WmfParameter`, so the order of their reads is the order of the words in the record.
 * `wmf_formecken` then lets `Ecken` collect the mapped corners and widens them by the pen where
 * the shape has an outline. Reading a line is the one case that changes the state.
 */
#include "platform/wmf/shapes.h"

#include <algorithm>
#include <ranges>

namespace {

// A negative size gives swapped corners: corner (10, 20) with size (5, -5) becomes {10, 20, 15,
// 15}.
Rechteck ab_ecke(Punkt ecke, Punkt groesse) {
    return {ecke.x, ecke.y, ecke.x + groesse.x, ecke.y + groesse.y};
}

Rechteck lies_groesse_und_ecke(WmfParameter& p) {
    // The size stands before the corner in the record, so it has to be read first.
    const Punkt groesse = p.punkt_yx();
    return ab_ecke(p.punkt_yx(), groesse);
}

// All of them, or none where the record is too short.
std::vector<Punkt> lies_punkte(WmfParameter& p, std::size_t anzahl) {
    // A point takes two words. Comparing before allocating keeps a huge count from claiming
    // memory: 3 points with 5 words left give none, as 5 / 2 is 2.
    std::vector<Punkt> punkte(anzahl <= p.woerter() / 2 ? anzahl : 0);
    for (Punkt& punkt : punkte)
        punkt = p.punkt_xy();
    return punkte;
}

WmfPolygone lies_polygone(WmfParameter& p, std::size_t polygone) {
    WmfPolygone form;
    // Each polygon needs at least its count word, so the words left bound the number of polygons.
    form.anzahlen.resize(std::min(polygone, p.woerter()));
    std::size_t summe = 0;
    // Stores each count and adds it up: counts 3 and 4 ask for 7 points. When those do not fit,
    // `punkte` stays empty while `anzahlen` keeps its counts.
    for (int& anzahl : form.anzahlen)
        summe += anzahl = p.wort();
    form.punkte = lies_punkte(p, summe);
    return form;
}

std::optional<WmfForm> lies_figur(WmfFunktion funktion, WmfParameter& p) {
    // Only a rounded rectangle has these two words, and they come before the frame.
    const Punkt rundung = funktion == WmfFunktion::rundes_rechteck ? p.punkt_yx() : Punkt{};
    const Rechteck rahmen = p.rechteck();
    if (!p.vollstaendig())
        return std::nullopt;
    return WmfFigur{funktion, rahmen, rundung};
}

WmfBogen lies_bogen(WmfParameter& p, Bogenform form) {
    // The end point is stored before the start point, and the frame last.
    const Punkt ende = p.punkt_yx();
    const Punkt anfang = p.punkt_yx();
    return {form, p.rechteck(), anfang, ende};
}

std::optional<WmfForm> lies_region(WmfFunktion funktion, WmfParameter& p, const WmfZustand& zustand,
                                   const WmfObjekttabelle& objekte) {
    const auto* region = objekte.hole<WmfRegion>(p.wort());
    const auto* pinsel = funktion == WmfFunktion::fuelle_region ? objekte.hole<Pinsel>(p.wort()) : &zustand.pinsel;
    if (!region || !pinsel)
        return std::nullopt;
    // The form carries the pointer that the table gave, not a copy of the region, so it has to be
    // used before another record changes the table.
    return WmfRegionsflaeche{region, *pinsel};
}

WmfBlock lies_block(WmfFunktion funktion, WmfParameter& p) {
    // The high byte of a function code is its number of parameter words without a bitmap.
    const bool ohne_bitmap = p.woerter() <= static_cast<u16>(funktion) >> 8u;
    const bool mit_quellgroesse = funktion == WmfFunktion::dib_dehnen || funktion == WmfFunktion::dib_bits_dehnen;
    // Takes two words, so the count for `ohne_bitmap` had to be made before this.
    WmfBlock block{.operation = p.doppelwort()};
    if (ohne_bitmap) {
        // The target is in the last four words: with 7 left, 3 are skipped. The maximum keeps a
        // shorter record from wrapping around.
        p.ueberspringe(std::max<std::size_t>(p.woerter(), 4) - 4);
        block.ziel = lies_groesse_und_ecke(p);
        return block;
    }
    block.von_unten = funktion == WmfFunktion::dib_bits_dehnen || funktion == WmfFunktion::dib_auf_geraet;
    // These two kinds hold three words before the source, one more than was read as `operation`.
    p.ueberspringe(block.von_unten ? 1 : 0);
    const Punkt quellgroesse = mit_quellgroesse ? p.punkt_yx() : Punkt{};
    const Punkt quellecke = p.punkt_yx();
    block.ziel = lies_groesse_und_ecke(p);
    // Without a source size of its own, the bitmap is taken at the size of the target, unscaled.
    block.quelle = ab_ecke(quellecke, mit_quellgroesse ? quellgroesse : Punkt{block.ziel.breite(), block.ziel.hoehe()});
    block.dib = p.rest();
    return block;
}

struct Ecken {
    const WmfZustand& zustand;
    std::vector<PunktF> ecken{};
    bool umrandet = false;

    void dazu(Punkt p) { ecken.push_back(zustand.abgebildet(p)); }
    // Two opposite corners are enough, since each axis is mapped on its own.
    void dazu(Rechteck r) {
        dazu(Punkt{r.links, r.oben});
        dazu(Punkt{r.rechts, r.unten});
    }

    void operator()(const WmfLinie& linie) {
        dazu(linie.von);
        dazu(linie.nach);
        umrandet = true;
    }
    void operator()(const WmfLinienzug& zug) {
        std::ranges::for_each(zug.punkte, [&](Punkt p) { dazu(p); });
        umrandet = true;
    }
    void operator()(const WmfPolygone& polygone) {
        std::ranges::for_each(polygone.punkte, [&](Punkt p) { dazu(p); });
        umrandet = true;
    }
    void operator()(const WmfFigur& figur) {
        dazu(figur.rahmen);
        umrandet = true;
    }
    void operator()(const WmfBogen& bogen) {
        // Counts the whole frame, even where the arc covers only part of it.
        dazu(bogen.rahmen);
        umrandet = true;
    }
    void operator()(const WmfPixel& pixel) {
        // Rounded first, then one unit wide and high: (3, 4) covers up to (4, 5).
        const Punkt ort = zustand.gerundet(pixel.ort);
        ecken.push_back({static_cast<double>(ort.x), static_cast<double>(ort.y)});
        ecken.push_back({ort.x + 1.0, ort.y + 1.0});
    }
    void operator()(const WmfRegionsflaeche& flaeche) {
        for (const Rechteck& teil : *flaeche.region)
            dazu(teil);
    }
    void operator()(const WmfBlock& block) { dazu(block.ziel); }
};

}  // namespace

std::optional<WmfForm> lies_wmf_form(WmfFunktion funktion, WmfParameter p, WmfZustand& zustand,
                                     const WmfObjekttabelle& objekte) {
    switch (funktion) {
    case WmfFunktion::pixel: {
        const Farbe farbe = lies_wmf_farbe(p, zustand.palette);
        return WmfPixel{p.punkt_yx(), farbe};
    }
    case WmfFunktion::linie_nach: {
        const Punkt nach = p.punkt_yx();
        // Hands out the old position and stores the new one in one step, so that the next line
        // starts where this one ends.
        return WmfLinie{std::exchange(zustand.position, nach), nach};
    }
    case WmfFunktion::linienzug: {
        const std::size_t anzahl = p.wort();
        return WmfLinienzug{lies_punkte(p, anzahl)};
    }
    case WmfFunktion::polygon:
        return lies_polygone(p, 1);
    case WmfFunktion::polygone: {
        const std::size_t polygone = p.wort();
        return lies_polygone(p, polygone);
    }
    case WmfFunktion::ellipse:
    case WmfFunktion::rechteck:
    case WmfFunktion::rundes_rechteck:
        return lies_figur(funktion, p);
    case WmfFunktion::bogen:
        return lies_bogen(p, Bogenform::offen);
    case WmfFunktion::sehne:
        return lies_bogen(p, Bogenform::sehne);
    case WmfFunktion::sektor:
        return lies_bogen(p, Bogenform::sektor);
    case WmfFunktion::male_region:
    case WmfFunktion::fuelle_region:
        return lies_region(funktion, p, zustand, objekte);
    case WmfFunktion::musterblock:
    case WmfFunktion::dib_kopieren:
    case WmfFunktion::dib_dehnen:
    case WmfFunktion::dib_bits_dehnen:
    case WmfFunktion::dib_auf_geraet:
        return lies_block(funktion, p);
    default:
        return std::nullopt;
    }
}

std::vector<PunktF> wmf_formecken(const WmfForm& form, const WmfZustand& zustand) {
    Ecken ecken{zustand};
    // The visitor is passed as an lvalue, so the corners gathered stay in `ecken`.
    std::visit(ecken, form);
    const Stift stift = zustand.wirksamer_stift();
    std::vector<PunktF>& punkte = ecken.ecken;
    if (!ecken.umrandet || stift.art == Strichart::keine || punkte.empty())
        return std::move(punkte);
    // A pen of width 4 at (10, 10) reaches from (8, 8) to (12, 12).
    if (stift.breite >= 2) {
        const double halb = stift.breite / 2.0;
        std::vector<PunktF> breit;
        for (const PunktF p : punkte)
            breit.insert(breit.end(), {{p.x - halb, p.y - halb}, {p.x + halb, p.y + halb}});
        return breit;
    }
    // A thin pen draws the pixels up to the right and bottom edge of a shape, not beyond; a straight line along an
    // axis is still one pixel wide.
    const auto [links, rechts] = std::ranges::minmax(punkte | std::views::transform(&PunktF::x));
    const auto [oben, unten] = std::ranges::minmax(punkte | std::views::transform(&PunktF::y));
    // A vertical line at x = 3 from y = 0 to 10 adds (4, 10), which makes it one unit wide without
    // lengthening it.
    punkte.push_back({std::max(rechts, links + 1), std::max(unten, oben + 1)});
    // `punkte` is a reference, so without the move the return would copy the vector.
    return std::move(punkte);
}
