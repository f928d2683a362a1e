/*
 * Computes the triangle of an arrow head, or nothing if the line is too short or corners coincide.
 * pfeilspitze compares the line's ends in device units, so a line that comes out level or upright
 * there counts as straight. gerade_spitze or schraege_spitze then gives side corner, tip and side
 * corner.
 */
#include "graphics/arrow_heads.h"

#include <cmath>

#include "base/arithmetic.h"
#include "base/geometry.h"

namespace {

bool region_test(const T_pfeile::Dreieck& ecken) {
    return ecken[0] != ecken[1] && ecken[1] != ecken[2] && ecken[0] != ecken[2];
}

}  // namespace

// A straight line must be at least laenge long, a slanted one twice that: with a laenge of 100, a
// level line of 150 gets a head and a slanted one does not.
std::optional<T_pfeile::Dreieck> T_pfeile::pfeilspitze(t_x_y_datum von, t_x_y_datum spitze) const {
    const TGdi& gdi = ausschnitt.gdi;
    const t_x_y_datum weg = spitze - von;
    std::optional<Dreieck> ecken;
    if (gdi.geraet_x(von.x) == gdi.geraet_x(spitze.x)) {
        if (std::abs(weg.y) >= laenge)
            ecken = gerade_spitze(spitze, {0, weg.y > 0 ? 1 : -1});
    } else if (gdi.geraet_y(von.y) == gdi.geraet_y(spitze.y)) {
        if (std::abs(weg.x) >= laenge)
            ecken = gerade_spitze(spitze, {weg.x > 0 ? 1 : -1, 0});
    } else if (std::hypot(weg.x, weg.y) >= 2 * laenge) {
        ecken = schraege_spitze(von, spitze);
    }
    return ecken && region_test(*ecken) ? ecken : std::nullopt;
}

T_pfeile::Dreieck T_pfeile::gerade_spitze(t_x_y_datum spitze, t_x_y_datum richtung) const {
    // The width is converted once, so that the head comes out symmetric.
    const Punkt basis = ausschnitt.bildpos(spitze - t_x_y_datum{richtung.x * laenge, richtung.y * laenge});
    // x and y change places to give the direction across the line.
    const Punkt quer = ausschnitt.gdi.geraet(richtung.y * laenge / 2, richtung.x * laenge / 2);
    return {Punkt{basis.x + quer.x, basis.y + quer.y}, ausschnitt.bildpos(spitze),
            Punkt{basis.x - quer.x, basis.y - quer.y}};
}

T_pfeile::Dreieck T_pfeile::schraege_spitze(t_x_y_datum von, t_x_y_datum spitze) const {
    const TGdi& gdi = ausschnitt.gdi;
    const Punkt p = ausschnitt.bildpos(spitze);
    const Punkt s = ausschnitt.bildpos(von);
    // Share of the line that the head takes up: tip {300, 400}, start {0, 0} and a head of 50 give
    // 0.1 and a base at {270, 360}. The lower bound of 1.0 prevents a division by zero.
    const double anteil = gdi.geraet_x(laenge) / std::max(1.0, std::hypot(p.x - s.x, p.y - s.y));
    const Punkt basis{p.x - runde((p.x - s.x) * anteil), p.y - runde((p.y - s.y) * anteil)};
    const Verschiebung seitlich = berechne_orthogonal_verschiebung4(von.x, von.y, spitze.x, spitze.y, laenge / 2);
    const Punkt quer = gdi.geraet(seitlich.x, seitlich.y);
    return {Punkt{basis.x + quer.x, basis.y + quer.y}, p, Punkt{basis.x - quer.x, basis.y - quer.y}};
}
