/*
 * Turns formula objects given in grid steps into lines, arcs and bounding boxes in internal units.
 * Constant tables hold the shapes as step vectors, and the kanten_von, strecke_von and bogen_von
 * functions scale them by the raster and move them to the object's position. For rings and bonds
 * Vermesser measures the output of those functions, so a changed table entry changes the box as
 * well. The ausdehnung_von functions apply Vermesser to a payload, a tree node or a chain. Table
 * indexes are taken from the objects unchecked, so they must be in range beforehand.
 */
#include "chemistry/shapes.h"

#include <cmath>

#include "base/arithmetic.h"
#include "chemistry/text.h"
#include "graphics/drawing_context.h"

namespace {

// In grid steps.
struct Schritt {
    double dx;
    // Positive is downwards, as c_nach_unten is {0, 2}.
    double dy;
};

using Schrittliste = std::vector<Schritt>;

// clang-format off
const Schrittliste c_ringe[c_anzahl_ringarten] = {
    {{-2, -1}, {0, -2}, {2, -1}, {2, 1}, {0, 2}, {-2, 1}},
    {{1, -2}, {2, 1}, {0, 2}, {-2, 1}, {-1, -2}},
    {{-1, 2}, {-2, -1}, {0, -2}, {2, -1}, {1, 2}},
    {{2, 1}, {-1, 2}, {-2, 0}, {-1, -2}, {2, -1}},
    {{-2, -1}, {1, -2}, {2, 0}, {1, 2}, {-2, 1}},
    {{1, -2}, {2, 0}, {1, 2}, {-1, 2}, {-2, 0}, {-1, -2}},
    {{1, -2}, {2, -0.5}, {2, 1.5}, {0, 2}, {-2, 1.5}, {-2, -0.5}, {-1, -2}},
    {{-1, 2}, {-2, 0.5}, {-2, -1.5}, {0, -2}, {2, -1.5}, {2, 0.5}, {1, 2}},
    {{2, 1}, {0.5, 2}, {-1.5, 2}, {-2, 0}, {-1.5, -2}, {0.5, -2}, {2, -1}},
    {{-2, -1}, {-0.5, -2}, {1.5, -2}, {2, 0}, {1.5, 2}, {-0.5, 2}, {-2, 1}},
};

// As in c_ringe, the steps of each row add up to {0, 0}, which brings the outline back to its
// start. A row can have at most seven edges, because a u8 set keeps edge n in bit n and bit 0
// stays unused.
const Schrittliste c_3d_ringe[c_anzahl_3d_typen] = {
    {{4, 2}, {-2, 2}, {-4, 0}, {-2, -2}, {4, -2}},
    {{-2, 2}, {-4, 0}, {-2, -2}, {2, -2}, {4, 0}, {2, 2}},
    {{3, 5}, {5, -2}, {4, 2}, {-3, -5}, {-5, 2}, {-4, -2}},
    {{3, -5}, {5, 2}, {4, -2}, {-3, 5}, {-5, -2}, {-4, 2}},
    {{3, 4}, {7, 0}, {3, -4}, {-3, 1}, {-7, 0}, {-3, -1}},
    {{3, -4}, {7, 0}, {3, 4}, {-3, -1}, {-7, 0}, {-3, 1}},
};

// The index is a t_winkel_datum. Opposite directions are eight entries apart, and the lengths
// differ: {2, 1} is about 2.24 steps long, {1, 1} about 1.41.
constexpr Schritt c_richtungen[c_anzahl_richtungen] = {
    {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}, {-1, 2}, {-1, 1}, {-2, 1},
    {-2, 0}, {-2, -1}, {-1, -1}, {-1, -2}, {0, -2}, {1, -2}, {1, -1}, {2, -1},
};

// Angles in degrees, and the divisors of one grid step that give the two radii. Where `ende` is
// below `anfang` the arc runs on through 0, so 270 to 30 covers 120 degrees.
constexpr struct {
    int anfang, ende, teiler_x, teiler_y;
} c_kleine_boegen[c_anzahl_kleine_boegen] = {
    {210, 330, 1, 1}, {270, 30, 1, 1}, {330, 90, 1, 1}, {30, 150, 1, 1}, {90, 210, 1, 1}, {150, 270, 1, 1},
    {225, 360, 2, 1}, {0, 135, 2, 1}, {45, 180, 2, 1}, {180, 315, 2, 1},
    {270, 45, 1, 2}, {315, 90, 1, 2}, {90, 225, 1, 2}, {135, 270, 1, 2},
};
// clang-format on

t_x_y_datum in_zoll(Schritt schritt, Chemieraster raster) {
    return {runde(schritt.dx * raster.schritt_zoll()), runde(schritt.dy * raster.schritt_zoll())};
}

std::vector<t_strecke> schreite_ab(t_rasterpunkt start, const Schrittliste& schritte, Chemieraster raster) {
    std::vector<t_strecke> kanten;
    t_x_y_datum ecke = raster.zoll_pos(start);
    for (const Schritt schritt : schritte) {
        kanten.push_back({ecke, ecke + in_zoll(schritt, raster)});
        // The next edge starts at the rounded end of this one, so rounding cannot open a gap
        // between neighbours.
        ecke = kanten.back().bis;
    }
    return kanten;
}

// A bone is longer than the other bonds, and has only eight directions.
Schritt knochenschritt(Schritt richtung) {
    if (richtung.dx == 0 || richtung.dy == 0)
        return {2 * richtung.dx, 2 * richtung.dy};
    // Only the signs survive: {2, 1}, {1, 1} and {1, 2} all become {2, 3}, while along an axis {2,
    // 0} became {4, 0}.
    return {std::copysign(2, richtung.dx), std::copysign(3, richtung.dy)};
}

// A blank second character is dropped, so that a one-letter symbol is measured as one cell and the
// pairs sit close to it.
t_chemie_text symbol_von(const t_elektronen& elektronen) {
    t_chemie_text text{elektronen.position, {{elektronen.symbol[0]}}};
    if (elektronen.symbol[1] != ' ')
        text.zeichen.push_back({elektronen.symbol[1]});
    return text;
}

t_ausdehnung erweitert(const t_ausdehnung& ecken, i32 rand_x, i32 rand_y) {
    return {ecken.x1 - rand_x, ecken.y1 - rand_y, ecken.x2 + rand_x, ecken.y2 + rand_y};
}

t_ausdehnung um_punkt(t_x_y_datum mitte, i32 rand) {
    return t_ausdehnung::zwischen(mitte, mitte).erweitert(rand);
}

struct Vermesser {
    Chemieraster raster;

    // Needs at least one edge. It begins with the first corner instead of an empty box, which
    // would pull the origin into the result. After that the end points suffice, since each edge
    // starts where the previous one ended.
    static t_ausdehnung huelle(const std::vector<t_strecke>& kanten) {
        t_ausdehnung ecken = um_punkt(kanten.front().von, 0);
        for (const t_strecke& kante : kanten)
            ecken = ecken.vereinigt(um_punkt(kante.bis, 0));
        return ecken;
    }

    // Edges that are switched off count too, so the box does not depend on `kanten`.
    t_ausdehnung operator()(const t_ring& ring) const { return huelle(kanten_von(ring, raster)); }

    // The margin of one step goes above and below only, because the strokes of `stiele` are
    // vertical.
    t_ausdehnung operator()(const t_chemie_3d& ring) const {
        return erweitert(huelle(kanten_von(ring, raster)), 0, raster.schritt_zoll());
    }

    t_ausdehnung operator()(const t_bindung& bindung) const {
        const t_ausdehnung ecken = huelle({strecke_von(bindung, raster)});
        // Room for a wave across the bond, whatever its `art`. A horizontal bond has height 0 and
        // grows only upwards and downwards, a vertical one only sideways, and a slanting one both
        // ways.
        return erweitert(ecken, ecken.hoehe() == 0 ? 0 : c_sinus_hoehe_zoll,
                         ecken.breite() == 0 ? 0 : c_sinus_hoehe_zoll);
    }

    t_ausdehnung operator()(const t_kreis& kreis) const {
        // A dot is measured with a fifth of a step around its centre, a little more than the
        // seventh that bogen_von gives it as radius.
        return kreis.groesse == 0 ? um_punkt(raster.zoll_pos(kreis.position), raster.schritt_zoll() / 5)
                                  : bogen_von(kreis, raster).ausdehnung();
    }

    t_ausdehnung operator()(const t_kleine_boegen& boegen) const {
        // The full surroundings of the centre, not just the part of the circle that the arc
        // covers. The radii are at most one step, which leaves half a step on each side.
        return um_punkt(raster.zoll_pos(boegen.position), raster.schritt_zoll() * 3 / 2);
    }

    t_ausdehnung operator()(const t_bogen_datum& bogen) const {
        // The margin for arrow heads is added even if `enden` has none.
        return bogen_von(bogen, raster).ausdehnung().erweitert(c_pfeillaenge_zoll / 2);
    }

    t_ausdehnung operator()(const t_elektronen& elektronen) const {
        constexpr i32 rand_zoll = 1500;
        const t_ausdehnung zelle = (*this)(symbol_von(elektronen));
        // Once the pairs are turned, the margin is three quarters of the cell's diagonal, the same
        // for every angle.
        return zelle.erweitert(elektronen.drehung == 0 ? rand_zoll
                                                       : runde(1.5 * std::hypot(zelle.breite(), zelle.hoehe()) / 2));
    }

    t_ausdehnung operator()(const t_uebergang& pfeil) const {
        const t_x_y_datum links = raster.zoll_pos(pfeil.position);
        const t_ausdehnung achse{links.x, links.y, raster.zoll_pos(pfeil.x2), links.y};
        // `x2` may lie to the left of `position`, hence the ordering before the margins are added.
        return erweitert(achse.geordnet(), 0, 2 * raster.doppel_linien_abstand_zoll());
    }

    t_ausdehnung operator()(const t_freie_linie& linie) const {
        return t_ausdehnung::zwischen(raster.zoll_pos(linie.position), raster.zoll_pos(linie.ende));
    }

    t_ausdehnung operator()(const t_chemie_text& text) const { return ermittle_ausdehnung_chemie_text(text, raster); }

    // A new payload type needs its own overload above. Without one it would still compile, because
    // the object converts back to the variant, and this operator would then call itself endlessly.
    t_ausdehnung operator()(const t_chemie_nutzlast& objekt) const { return std::visit(*this, objekt); }
};

}  // namespace

std::vector<t_strecke> kanten_von(const t_ring& ring, Chemieraster raster) {
    return schreite_ab(ring.position, c_ringe[ring.art], raster);
}

std::vector<t_strecke> kanten_von(const t_chemie_3d& ring, Chemieraster raster) {
    return schreite_ab(ring.position, c_3d_ringe[ring.art], raster);
}

// Puts a frame round the symbol's cell and returns the middle part of each side, in the order
// left, top, right, bottom that `seiten` uses.
std::vector<t_strecke> kanten_von(const t_elektronen& elektronen, Chemieraster raster) {
    const t_ausdehnung zelle = zellen_von(symbol_von(elektronen), raster);
    i32 breite = zelle.breite() + 5 * c_ein_punkt;
    i32 hoehe = zelle.hoehe() + 4 * c_ein_punkt;
    // A turned frame is made square, so that the four pairs keep the same distance from the centre
    // at every angle.
    if (elektronen.drehung != 0)
        breite = hoehe = std::max(zelle.breite() + 11 * c_ein_punkt, zelle.hoehe() + 5 * c_ein_punkt);

    const t_x_y_datum mitte{(zelle.x1 + zelle.x2) / 2, (zelle.y1 + zelle.y2) / 2 - c_ein_punkt};
    const double sinus = std::sin(elektronen.drehung * c_grad);
    const double cosinus = std::cos(elektronen.drehung * c_grad);
    const auto gedreht = [&](i32 x, i32 y) {
        // `drehung` is in degrees and turns counterclockwise on the screen, as y grows downwards:
        // at 90 a point on the right moves to the top.
        return mitte + t_x_y_datum{runde(x * cosinus + y * sinus), runde(y * cosinus - x * sinus)};
    };
    const t_x_y_datum seite{breite / 2, hoehe / 2};
    // Leaves out a fifth at both ends of a side. With a width of 100, `seite.x` is 50 and
    // `strich.x` is 30, so the upper line runs from -30 to 30.
    const t_x_y_datum strich{seite.x - runde(0.2 * breite), seite.y - runde(0.2 * hoehe)};
    return {{gedreht(-seite.x, strich.y), gedreht(-seite.x, -strich.y)},
            {gedreht(-strich.x, -seite.y), gedreht(strich.x, -seite.y)},
            {gedreht(seite.x, strich.y), gedreht(seite.x, -strich.y)},
            {gedreht(-strich.x, seite.y), gedreht(strich.x, seite.y)}};
}

t_strecke strecke_von(const t_bindung& bindung, Chemieraster raster) {
    const Schritt schritt = c_richtungen[bindung.richtung];
    const t_x_y_datum start = raster.zoll_pos(bindung.position);
    return {start, start + in_zoll(bindung.art == t_bindungsart::knochen ? knochenschritt(schritt) : schritt, raster)};
}

t_bogen bogen_von(const t_kreis& kreis, Chemieraster raster) {
    const t_x_y_datum mitte = raster.zoll_pos(kreis.position);
    if (kreis.groesse == 0)
        return {mitte, raster.schritt_zoll() / 7, raster.schritt_zoll() / 7};
    // `groesse` is a diameter, so 4 gives a radius of two steps. An ellipse of that size is two
    // steps wide and one step high on each side of its centre.
    const i32 radius = kreis.groesse * raster.schritt_zoll() / 2;
    return {mitte, radius, kreis.art == t_kreis_ellipse_art::ellipse ? runde(radius / 2.0) : radius};
}

t_bogen bogen_von(const t_kleine_boegen& boegen, Chemieraster raster) {
    const auto& form = c_kleine_boegen[boegen.art];
    return {raster.zoll_pos(boegen.position), raster.schritt_zoll() / form.teiler_x,
            raster.schritt_zoll() / form.teiler_y, static_cast<double>(form.anfang), static_cast<double>(form.ende)};
}

t_bogen bogen_von(const t_bogen_datum& bogen, Chemieraster raster) {
    const t_x_y_datum radien = raster.zoll_pos(bogen.radien);
    return {raster.zoll_pos(bogen.position), radien.x, radien.y, bogen.anfangswinkel, bogen.endwinkel};
}

std::optional<t_winkel_datum> ermittle_winkel_durch_taste(t_log_taste taste, int steigungsart) {
    // With 0 the diagonals are the directions 1, 7, 9 and 15, with 1 they are 2, 6, 10 and 14,
    // with 2 they are 3, 5, 11 and 13. A value of 3 would fall on the vertical.
    const int steilheit = 1 + steigungsart;  // directions away from the horizontal
    switch (taste) {
    case t_log_taste::shift_right:
        return c_nach_rechts;
    case t_log_taste::shift_down:
        return c_nach_unten;
    case t_log_taste::shift_left:
        return c_nach_links;
    case t_log_taste::shift_up:
        return c_nach_oben;
    case t_log_taste::shift_page_down:
        return c_nach_rechts + steilheit;
    case t_log_taste::shift_end:
        return c_nach_links - steilheit;
    case t_log_taste::shift_home:
        return c_nach_links + steilheit;
    case t_log_taste::shift_page_up:
        return c_anzahl_richtungen - steilheit;
    default:
        return std::nullopt;
    }
}

// Tries each direction on its own copy of the bond. The comparison is exact, so `ende` has to be a
// point that strecke_von yields. For bones several directions share an end, and the lowest is
// returned: 1 for 1, 2 and 3.
std::optional<t_winkel_datum> ermittle_winkel_mit_maus(t_bindung bindung, t_x_y_datum ende, Chemieraster raster) {
    for (bindung.richtung = 0; bindung.richtung < c_anzahl_richtungen; ++bindung.richtung)
        if (strecke_von(bindung, raster).bis == ende)
            return bindung.richtung;
    return std::nullopt;
}

t_ausdehnung ausdehnung_von(const t_chemie_nutzlast& objekt, Chemieraster raster) {
    return Vermesser{raster}(objekt);
}

t_ausdehnung ausdehnung_von(const t_chemie_objektdatum& objekt, Chemieraster raster) {
    return rekursiv_ermitteln_objektausdehnung(objekt, Vermesser{raster});
}

t_ausdehnung ausdehnung_von(const t_chemiekette& objekte, Chemieraster raster) {
    return ermittle_maximale_ausdehnung(objekte, Vermesser{raster});
}
