/*
 * Compiles a plot's expressions, evaluates them step by step and collects the curve in pieces,
 * together with the ranges for its axes. taste_funktion_ab sets X or T in its copy of the
 * calculator's variables; a Koordinate evaluates its expression with them and widens its extremes
 * by each accepted value. The axis ranges taken from the extremes are therefore known only after
 * the loop.
 */
#include "formula/plot/plot_samples.h"

#include <cmath>

namespace {

constexpr double c_randanteil = 0.05;
constexpr int c_min_stuetzpunkte = 3;

// NaN fails the comparisons, and an empty or reversed domain fails the length. Steps need only be
// finite, as skalenwerte raises those that are too small.
bool ist_brauchbar(const xt_parameter& parameter) {
    const t_intervall& bereich = parameter.definitionsbereich;
    return t_intervall{}.enthaelt(bereich.von) && t_intervall{}.enthaelt(bereich.bis) && bereich.laenge() > 1e-9 &&
           std::isfinite(parameter.x.schrittweite) && std::isfinite(parameter.y.schrittweite);
}

t_intervall erweitert(t_intervall bereich, double rand) {
    return {bereich.von - rand, bereich.bis + rand};
}

// One coordinate of the curve, with the extremes that it has taken.
class Koordinate {
public:
    Koordinate(std::string_view text, t_intervall grenzen)
        : m_ausdruck(uebersetze_plotfunktion(text)), m_grenzen(grenzen) {}

    std::optional<double> wert(const t_variablen& variablen) {
        if (!m_ausdruck)
            return std::nullopt;
        const t_rechenwert ergebnis = m_ausdruck->werte_aus(variablen, t_rechenmodus::plot);
        if (!ergebnis.gueltig() || !m_grenzen.enthaelt(ergebnis.wert))
            return std::nullopt;
        m_extreme = {std::min(m_extreme.von, ergebnis.wert), std::max(m_extreme.bis, ergebnis.wert)};
        return ergebnis.wert;
    }

    t_intervall achsenbereich() const {
        // Extremes -1 and 3 give 5 % of 4 as margin, so -1.2 to 3.2; a constant 2 has no length to
        // take a share of and gives 0.95 to 3.05.
        constexpr double konstant_bis = 0.001, rand_einer_konstanten = 1.05;
        return erweitert(
            m_extreme, m_extreme.laenge() >= konstant_bis ? c_randanteil * m_extreme.laenge() : rand_einer_konstanten);
    }

private:
    std::optional<Ausdruck> m_ausdruck;
    t_intervall m_grenzen;
    t_intervall m_extreme{HUGE_VAL, -HUGE_VAL};
};

}  // namespace

std::optional<Ausdruck> uebersetze_plotfunktion(std::string_view text) {
    std::optional<Ausdruck> ausdruck = Ausdruck::uebersetze(bereite_ausdruck_vor(text, false));
    return ausdruck && ausdruck->ziel().empty() ? ausdruck : std::nullopt;
}

std::optional<t_kurve> taste_funktion_ab(const xt_parameter& parameter, int schritte) {
    const bool explizit = !parameter.parameterform;
    if (!explizit)
        schritte = parameter.funktionswerte;
    if (schritte < 1 || !ist_brauchbar(parameter))
        return std::nullopt;
    // The explicit form is sampled 5 % past each end, so 0 to 10 becomes -0.5 to 10.5.
    const t_intervall bereich =
        erweitert(parameter.definitionsbereich, explizit ? c_randanteil * parameter.definitionsbereich.laenge() : 0);

    // A copy, so that showing a plot does not change the user's X and T.
    t_variablen variablen = rechner_variablen();
    double& stelle = variablen[explizit ? "X" : "T"];
    Koordinate x(parameter.x_von_t, parameter.x.grenzen);
    Koordinate y(explizit ? parameter.f_von_x : parameter.y_von_t, parameter.y.grenzen);

    t_kurve kurve;
    int gueltige = 0;
    bool unterbrochen = true;
    // One place beyond the end counts for the ranges, but is not drawn.
    for (int i = 0; i <= schritte + 1; ++i) {
        // Computed from i, so rounding errors do not add up. The check for at least one step above
        // keeps the divisor from being 0.
        stelle = bereich.von + i * bereich.laenge() / schritte;
        const std::optional<double> x_wert = explizit ? stelle : x.wert(variablen);
        const std::optional<double> y_wert = y.wert(variablen);
        const bool gueltig = x_wert && y_wert;
        gueltige += gueltig;
        // Valid, valid, invalid, valid gives two pieces, of two points and of one, so no line
        // crosses the gap.
        if (gueltig && i <= schritte)
            (unterbrochen ? kurve.stuecke.emplace_back() : kurve.stuecke.back()).push_back({*x_wert, *y_wert});
        unterbrochen = !gueltig;
    }
    if (gueltige < c_min_stuetzpunkte)
        return std::nullopt;
    kurve.x = explizit ? bereich : x.achsenbereich();
    kurve.y = y.achsenbereich();
    return kurve;
}
