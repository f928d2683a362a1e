/*
 * Builds chemistry objects from the variants currently chosen, and changes existing ones in place.
 * The make functions copy the choices into a new object and turn stored numbers into enumerations
 * where needed. The functions that change an object accept any kind and leave those without the
 * property as they are.
 */
#include "chemistry/editing.h"

#include "document/config.h"

t_ring make_ring(t_rasterpunkt position, const t_chemie_varianten& varianten) {
    return {position, varianten.ring_innenlinien, varianten.ring_kanten, varianten.ringart};
}

t_bindung make_bindung(t_rasterpunkt position, t_winkel_datum richtung, const t_chemie_varianten& varianten) {
    // The braces convert a number to the enumeration without checking that it names an enumerator;
    // this also holds for the conversions below.
    return {position, richtung, t_bindungsart{varianten.bindungsart}};
}

t_kreis make_kreis(t_rasterpunkt position, const t_chemie_varianten& varianten) {
    return {position, varianten.kreisgroesse, t_kreis_ellipse_art{varianten.kreisart}};
}

t_kleine_boegen make_kleine_boegen(t_rasterpunkt position, const t_chemie_varianten& varianten) {
    return {position, varianten.bogenart, t_strichenden{varianten.bogen_strichenden}};
}

t_elektronen make_elektronen(t_rasterpunkt position, const t_chemie_varianten& varianten) {
    return {position, varianten.elektronen_symbol, varianten.elektronen_seiten, varianten.elektronen_drehung};
}

t_chemie_3d make_chem_3d(t_rasterpunkt position, const t_chemie_varianten& varianten) {
    return {position, varianten.ring_3d_stiele, varianten.ring_3d_kanten, varianten.ring_3d_art};
}

t_freie_linie make_freie_linie(t_rasterpunkt von, t_rasterpunkt bis, const t_chemie_varianten& varianten) {
    return {von, bis, t_freilinientyp{varianten.freilinientyp}, t_strichenden{varianten.freilinie_strichenden}};
}

t_uebergang make_uebergang(t_rasterpunkt links, t_position_datum rechts, const t_chemie_varianten& varianten) {
    return {links, rechts, varianten.reaktionspfeil};
}

void verschiebe(t_chemie_nutzlast& objekt, t_x_y_datum um_zoll, Chemieraster raster) {
    const auto verschoben = [&](t_rasterpunkt punkt) {
        // Objects hold grid positions but the shift is a length, so a point is converted, moved
        // and converted back.
        return raster.zoll_to_position(raster.zoll_pos(punkt) + um_zoll);
    };
    // This compiles only while all kinds of object have a member `position`.
    std::visit([&](auto& inhalt) { inhalt.position = verschoben(inhalt.position); }, objekt);
    // The second point has to move too, or the line would be stretched instead of shifted.
    if (auto* linie = std::get_if<t_freie_linie>(&objekt))
        linie->ende = verschoben(linie->ende);
    // The arrow stores just an x for its right end. It is wrapped in a point for the conversion,
    // and the y that results is dropped.
    if (auto* pfeil = std::get_if<t_uebergang>(&objekt))
        pfeil->x2 = verschoben({pfeil->x2}).x;
}

void setze_strichenden(t_chemie_nutzlast& objekt, t_strichenden enden) {
    // get_if gives null for any kind but its own, so at most one of these assignments takes place.
    if (auto* boegen = std::get_if<t_kleine_boegen>(&objekt))
        boegen->enden = enden;
    if (auto* bogen = std::get_if<t_bogen_datum>(&objekt))
        bogen->enden = enden;
    if (auto* linie = std::get_if<t_freie_linie>(&objekt))
        linie->enden = enden;
}

void setze_strichart(t_chemie_nutzlast& objekt, t_strichart art) {
    if (auto* bogen = std::get_if<t_bogen_datum>(&objekt))
        bogen->strichart = art;
    if (auto* linie = std::get_if<t_freie_linie>(&objekt))
        linie->strichart = art;
}

void setze_textstil(t_chemie_nutzlast& objekt, u8 maske, u8 stil) {
    if (auto* text = std::get_if<t_chemie_text>(&objekt))
        for (t_chemie_zeichen& zeichen : text->zeichen)
            zeichen.attribut = (zeichen.attribut & ~maske) | (stil & maske);
}
