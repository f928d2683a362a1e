/*
 * Samples curves into chains of straight pieces. A Bezier curve is evaluated at 101 evenly spaced
 * parameters. A spline first thins its points to usable supports, then solves once for the
 * curvature at them and evaluates the cubic pieces from left to right.
 */
#include "graphics/vector/curves.h"

#include "graphics/vector/objects.h"

namespace {

constexpr int c_bezierschritte = 100;
constexpr int c_splineschritte = 160;
constexpr i32 c_splineabstand_zoll = 150;

t_reellpunkt de_casteljau(std::vector<t_reellpunkt> punkte, double t) {
    // Each pass replaces neighbours by the point between them at t and leaves one fewer. The
    // vector is a copy, so it can be overwritten.
    for (std::size_t anzahl = punkte.size(); anzahl > 1; --anzahl)
        for (std::size_t i = 0; i + 1 < anzahl; ++i)
            punkte[i] = {punkte[i].x + t * (punkte[i + 1].x - punkte[i].x),
                         punkte[i].y + t * (punkte[i + 1].y - punkte[i].y)};
    return punkte.front();
}

std::vector<t_reellpunkt> stuetzstellen(std::span<const t_x_y_datum> punkte) {
    std::vector<t_reellpunkt> sortiert(punkte.begin(), punkte.end());
    std::ranges::stable_sort(sortiert, {}, &t_reellpunkt::x);
    std::vector<t_reellpunkt> stellen;
    // The distance counts from the last support kept: of x = 0, 100 and 160, the 100 is dropped
    // and 160 stays. So each h(i) is at least 150 and no division by it meets a 0.
    for (const t_reellpunkt punkt : sortiert)
        if (stellen.empty() || punkt.x - stellen.back().x >= c_splineabstand_zoll)
            stellen.push_back(punkt);
    return stellen;
}

// Needs at least two supports with rising x, and they must outlive the object, which holds just a
// span. With two, both loops are skipped and the curve is a straight line.
class Splinekurve {
public:
    // Solves the tridiagonal system for `c_`, a sixth of the second derivative, which is 0 at both ends.
    explicit Splinekurve(std::span<const t_reellpunkt> stellen) : p_(stellen), c_(stellen.size()) {
        const std::size_t m = p_.size() - 1;
        std::vector<double> faktor(m);
        for (std::size_t i = 1; i < m; ++i) {
            const double diagonale = 2 * (h(i - 1) + h(i)) - h(i - 1) * faktor[i - 1];
            faktor[i] = h(i) / diagonale;
            c_[i] = (s(i) - s(i - 1) - h(i - 1) * c_[i - 1]) / diagonale;
        }
        // Back substitution starts from the end, where the last c_ has stayed 0.
        for (std::size_t i = m - 1; i > 0; --i)
            c_[i] -= faktor[i] * c_[i + 1];
    }

    double operator()(double x) const {
        std::size_t i = p_.size() - 2;
        while (i > 0 && p_[i].x > x)
            --i;
        const double t = x - p_[i].x;
        const double b = s(i) - (2 * c_[i] + c_[i + 1]) * h(i);
        return p_[i].y + t * (b + t * (3 * c_[i] + t * (c_[i + 1] - c_[i]) / h(i)));
    }

private:
    double h(std::size_t i) const { return p_[i + 1].x - p_[i].x; }
    double s(std::size_t i) const { return (p_[i + 1].y - p_[i].y) / h(i); }

    std::span<const t_reellpunkt> p_;
    std::vector<double> c_;
};

}  // namespace

std::vector<t_reellpunkt> bezier(std::span<const t_x_y_datum> punkte, bool geschlossen) {
    std::vector<t_reellpunkt> stuetzen(punkte.begin(), punkte.end());
    // A closed curve gets its start as a further control point, but not when the 30 points of a
    // full polyline are used up.
    if (geschlossen && stuetzen.size() < t_streckenzug_datum::hoechste_punktzahl)
        stuetzen.push_back(stuetzen.front());
    // The last point counts twice; the shape of stored curves depends on it.
    stuetzen.push_back(stuetzen.back());
    // Steps are counted, not summed up, so that the last one is exactly 1 and the curve ends on its last point.
    std::vector<t_reellpunkt> kurve;
    for (int schritt = 0; schritt <= c_bezierschritte; ++schritt)
        kurve.push_back(de_casteljau(stuetzen, static_cast<double>(schritt) / c_bezierschritte));
    return kurve;
}

std::vector<t_reellpunkt> spline(std::span<const t_x_y_datum> punkte) {
    const std::vector<t_reellpunkt> stellen = stuetzstellen(punkte);
    if (stellen.size() < 2)
        return {};
    const Splinekurve f(stellen);
    const double schrittweite = (stellen.back().x - stellen.front().x) / c_splineschritte;
    std::vector<t_reellpunkt> kurve;
    for (int schritt = 0; schritt < c_splineschritte; ++schritt) {
        const double x = stellen.front().x + schritt * schrittweite;
        kurve.emplace_back(x, f(x));
    }
    // The last support is added as it is, not computed, so that rounding cannot move the end.
    kurve.push_back(stellen.back());
    return kurve;
}
