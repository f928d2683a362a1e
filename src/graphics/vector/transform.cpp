/*
 * Moves, scales and snaps vector objects by sending their points through a mapping.
 * bilde_objekt_ab reduces the change from one box to another to two Achse values and picks a plain
 * shift or a scaling, while richte_am_raster_aus supplies a snapping function. Both end in
 * forme_um, which knows where each kind of payload keeps its geometry and measures text boxes
 * again afterwards.
 */
#include "graphics/vector/transform.h"

#include <cmath>

namespace {

// The old corners are copied first because miss_text puts the measured ones into ecken. An edge
// that is far enough out stays; one that is too near moves to the measured edge, but not past
// c_zeichenflaeche_zoll.
void passe_box_an_text_an(t_text_datum& text) {
    const t_ausdehnung box = text.ecken;
    miss_text(text);
    const auto kante = [](i32 bisher, i32 noetig) {
        return bisher >= noetig ? bisher : std::min(noetig, c_zeichenflaeche_zoll);
    };
    text.ecken.x2 = kante(box.x2, text.ecken.x2);
    text.ecken.y2 = kante(box.y2, text.ecken.y2);
}

// Sends every position of the object through `punkt`, and the radii of an ellipse through `radien`.
void forme_um(t_grafiknutzlast& objekt, const auto& punkt, const auto& radien) {
    const auto umformen = [&]<class Objekt>(Objekt& daten) {
        if constexpr (std::is_same_v<Objekt, t_ellipse_datum>) {
            t_bogen& bogen = daten.bogen;
            const t_x_y_datum neu = radien(t_x_y_datum{bogen.radius_x, bogen.radius_y});
            bogen = {punkt(bogen.mitte), neu.x, neu.y, bogen.anfangswinkel, bogen.endwinkel};
        } else if constexpr (std::is_same_v<Objekt, t_streckenzug_datum>) {
            std::ranges::transform(daten.punkte, daten.punkte.begin(), punkt);
        } else {
            daten.ecken = t_ausdehnung::zwischen(punkt(daten.ecken.anfang()), punkt(daten.ecken.ende()));
        }
        if constexpr (std::is_same_v<Objekt, t_text_datum>)
            passe_box_an_text_an(daten);
    };
    std::visit(umformen, objekt);
}

// What happens to one axis when the edges of a box move.
struct Achse {
    i32 alt1;
    i32 alt2;
    i32 weg1;
    i32 weg2;

    Achse(i32 alt_1, i32 alt_2, i32 neu1, i32 neu2, i32 pixel)
        : alt1(alt_1), alt2(alt_2), weg1(spuerbar(neu1 - alt_1, pixel)), weg2(spuerbar(neu2 - alt_2, pixel)) {}

    static i32 spuerbar(i32 weg, i32 pixel) { return std::abs(weg) < pixel ? 0 : weg; }

    // An axis without extent gets factor 1, which avoids a division by zero. Going from 100..300
    // to 100..400 gives 1.5, so 200 maps to 100 + 100 * 1.5 = 250.
    double faktor() const { return alt1 == alt2 ? 1 : static_cast<double>(alt2 + weg2 - alt1 - weg1) / (alt2 - alt1); }
    // Even with ordered boxes the factor can be negative once a small move is dropped: 0..5 to
    // 8..8 with pixel 5 gives -0.6. The absolute value prevents mirroring.
    i32 operator()(i32 wert) const { return als_koordinate(alt1 + weg1 + (wert - alt1) * std::abs(faktor())); }
};

}  // namespace

void bilde_objekt_ab(t_objektdatum& objekt, const t_ausdehnung& alt, const t_ausdehnung& neu, i32 pixel_zoll,
                     std::optional<i32> raster) {
    // Handled before the boxes are ordered, since ordering would lose which end is which.
    if (auto* linie = objekt.als<t_linien_datum>()) {
        linie->ecken = neu;
        return;
    }
    const t_ausdehnung von = alt.geordnet();
    const t_ausdehnung nach = neu.geordnet();
    const Achse x(von.x1, von.x2, nach.x1, nach.x2, pixel_zoll);
    const Achse y(von.y1, von.y2, nach.y1, nach.y2, pixel_zoll);

    const auto verschoben = [&](t_x_y_datum p) {
        // In a pure move both edges travel equally far to within pixel_zoll; the second edge's
        // distance is used for all points.
        p = p + t_x_y_datum{x.weg2, y.weg2};
        return t_reellpunkt(raster ? auf_raster(p, *raster) : p).gerundet();
    };
    const auto skaliert = [&](t_x_y_datum p) { return t_x_y_datum{x(p.x), y(p.y)}; };
    const auto skalierte_radien = [&](t_x_y_datum r) {
        return t_reellpunkt(r.x * std::abs(x.faktor()), r.y * std::abs(y.faktor())).gerundet();
    };

    const bool nur_verschoben = std::abs(x.weg1 - x.weg2) < pixel_zoll && std::abs(y.weg1 - y.weg2) < pixel_zoll;
    fuer_jede_nutzlast(objekt, [&](t_grafiknutzlast& daten) {
        if (nur_verschoben)
            forme_um(daten, verschoben, std::identity{});
        else
            forme_um(daten, skaliert, skalierte_radien);
    });
}

void richte_am_raster_aus(t_grafiknutzlast& objekt, i32 raster) {
    const bool aufrunden = std::holds_alternative<t_text_datum>(objekt);
    const auto ausgerichtet = [&](t_x_y_datum p) { return auto_ausrichten(p, raster, aufrunden); };
    forme_um(objekt, ausgerichtet, ausgerichtet);
}
