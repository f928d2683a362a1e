/*
 * Tells how far an object reaches and whether it still draws anything, through one overload set
 * each that std::visit picks from, and measures texts to derive their box.
 */
#include "graphics/vector/objects.h"

#include "graphics/vector/curves.h"
#include "layout/gdi.h"

namespace {

t_ausdehnung ausdehnung(const t_linien_datum& linie) {
    return linie.ecken;
}
t_ausdehnung ausdehnung(const t_rechteck_datum& rechteck) {
    return rechteck.ecken.geordnet();
}
t_ausdehnung ausdehnung(const t_ellipse_datum& ellipse) {
    return ellipse.bogen.ausdehnung();
}

t_ausdehnung ausdehnung(const t_text_datum& text) {
    t_ausdehnung ecken = text.ecken;
    ecken.x1 -= text.ueberhang;
    return ecken.geordnet();
}

t_ausdehnung ausdehnung(const t_streckenzug_datum& zug) {
    t_ausdehnung alle = c_keine_ausdehnung;
    const auto nimm = [&](t_x_y_datum punkt) { alle = alle.vereinigt(t_ausdehnung::zwischen(punkt, punkt)); };
    std::ranges::for_each(zug.punkte, nimm);
    // A Bezier curve stays within the hull of its control points, but a spline can swing beyond
    // its points, so its samples count too.
    if (zug.form & Form::spline)
        for (const t_reellpunkt punkt : spline(zug.punkte))
            nimm(punkt.gerundet());
    return alle;
}

// A line or box without width but with some height is still visible, so both corners have to
// coincide.
bool leiche(const auto& objekt) {
    return objekt.ecken.ist_punkt();
}
bool leiche(const t_ellipse_datum& ellipse) {
    return ellipse.bogen.radius_x < 1 || ellipse.bogen.radius_y < 1;
}
bool leiche(const t_streckenzug_datum& zug) {
    // True if all points equal the first, also for a single point; front() needs at least one.
    return std::ranges::count(zug.punkte, zug.punkte.front()) == std::ssize(zug.punkte);
}

}  // namespace

t_ausdehnung ermittle_maximale_ausdehnung_grafikobjekt(const t_grafiknutzlast& objekt) {
    return std::visit([](const auto& daten) { return ausdehnung(daten); }, objekt);
}

bool ist_leiche(const t_grafiknutzlast& objekt) {
    return std::visit([](const auto& daten) { return leiche(daten); }, objekt);
}

void miss_text(t_text_datum& text) {
    TGdi gdi;
    gdi.definiere_font(text.schrift.fontnummer, text.schrift.groesse, text.schrift.stil);
    const t_textausdehnung mass = gdi.textausdehung_zoll_mit_overhang(text.text);
    text.ueberhang = static_cast<u16>(std::abs(mass.links));
    // The box grows from x1 and y1, so these must be set before the call.
    text.ecken.x2 = text.ecken.x1 + mass.rechts;
    text.ecken.y2 = text.ecken.y1 + mass.hoehe;
}
