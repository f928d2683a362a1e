/*
 * Builds payloads from raw input and the settings for new objects, and tests the result for
 * visibility, so that a caller gets either an object worth drawing or an empty optional.
 */
#include "graphics/vector/new_objects.h"

namespace {

t_neues_objekt falls_sichtbar(t_grafiknutzlast objekt) {
    return ist_leiche(objekt) ? t_neues_objekt() : std::move(objekt);
}

template <class Objekt>
t_neues_objekt mit_farben(Objekt objekt, const t_objektvorgaben& vorgaben) {
    objekt.strichfarbe = vorgaben.strichfarbe;
    objekt.fuellfarbe = vorgaben.fuellfarbe;
    return falls_sichtbar(std::move(objekt));
}

}  // namespace

t_neues_objekt make_line(const t_ausdehnung& enden, t_starrheit starrheit, const t_objektvorgaben& vorgaben) {
    return falls_sichtbar(
        t_linien_datum{enden, vorgaben.strichenden, starrheit, vorgaben.strichart, vorgaben.strichfarbe});
}

t_neues_objekt make_ellipse(const t_ausdehnung& box, const t_objektvorgaben& vorgaben) {
    const t_ausdehnung ecken = box.geordnet();
    // For x from -50 to 150, halb.x is 100 and mitte.x is 50, so the radius becomes 50 and the
    // centre stays. A centre beyond the edge gives a negative radius, and with it no object.
    const t_x_y_datum halb{ecken.breite() / 2, ecken.hoehe() / 2};
    const t_x_y_datum mitte = ecken.anfang() + halb;
    // It never reaches beyond the left or the top edge of the drawing area.
    const t_bogen bogen{mitte, std::min(halb.x, mitte.x), std::min(halb.y, mitte.y)};
    return mit_farben(t_ellipse_datum{.bogen = bogen, .muster = vorgaben.muster, .strichart = vorgaben.strichart},
                      vorgaben);
}

t_neues_objekt make_box(const t_ausdehnung& box, t_ecken eckenart, const t_objektvorgaben& vorgaben) {
    // Has to come before the sides are widened, which would turn a mere click into a box.
    if (box.ist_punkt())
        return std::nullopt;
    t_ausdehnung ecken = box.geordnet();
    ecken.x2 = std::max(ecken.x2, ecken.x1 + c_mindestseite_zoll);
    ecken.y2 = std::max(ecken.y2, ecken.y1 + c_mindestseite_zoll);
    return mit_farben(t_rechteck_datum{ecken, vorgaben.muster, eckenart}, vorgaben);
}

t_neues_objekt make_streckenzug(std::vector<t_x_y_datum> punkte, const t_objektvorgaben& vorgaben) {
    if (punkte.empty())
        return std::nullopt;
    return mit_farben(t_streckenzug_datum{.punkte = std::move(punkte), .muster = vorgaben.muster}, vorgaben);
}

t_neues_objekt make_text(t_x_y_datum ecke, std::string text, const t_objektvorgaben& vorgaben) {
    // Done first, so that a text of nothing but carriage returns counts as empty.
    std::erase(text, '\r');
    if (text.empty())
        return std::nullopt;
    t_text_datum objekt{t_ausdehnung::zwischen(ecke, ecke), vorgaben.schrift,
                        text.substr(0, t_text_datum::hoechstlaenge)};
    // The box is still a single point here, and mit_farben would reject the text as invisible.
    miss_text(objekt);
    return mit_farben(std::move(objekt), vorgaben);
}
