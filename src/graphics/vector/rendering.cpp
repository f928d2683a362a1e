/*
 * Draws payloads through overloads that std::visit picks, and uses the same overloads for hit
 * tests: objekt_getroffen runs the drawing with a testing context. Where an overload would paint a
 * filled shape or a text itself, it first asks testet() and takes another way that reports hits to
 * the context. Pen and brush of the fillable shapes come from two shared helpers, so edge and
 * pattern mean the same for all of them.
 */
#include "graphics/vector/rendering.h"

#include "base/colours.h"
#include "graphics/vector/curves.h"

namespace {

constexpr i32 c_eckenrundung_zoll = 1800;

// How many percent of white each fill pattern mixes in.
constexpr int c_aufhellung[] = {0, 25, 40, 60, 70, 81, 90, 95, 96, 98, 100};

Farbe farbe(u8 nummer) {
    const u32 rgb = ermittle_farbe_aus_zahl(nummer);
    // The value carries red in bits 16 to 23, green below it and blue lowest; the casts cut off
    // the rest.
    return {static_cast<u8>(rgb >> 16), static_cast<u8>(rgb >> 8), static_cast<u8>(rgb)};
}

Pinsel fuellung(const auto& objekt) {
    // transparent and gemischt lie above papierfarbe and get no brush. The test also keeps the
    // index within c_aufhellung, whose last entry is number 10. A pattern of 3 mixes in 60 percent
    // of white.
    if (objekt.muster > t_fuellung::papierfarbe)
        return c_kein_pinsel;
    return {farbe(objekt.fuellfarbe).aufgehellt(c_aufhellung[static_cast<int>(objekt.muster)])};
}

Stift umriss(const auto& objekt, const Zeichenkontext& kontext) {
    return objekt.randart == t_randart::mit_rand ? kontext.stift(farbe(objekt.strichfarbe)) : c_kein_stift;
}

void teste_kanten(std::span<const t_x_y_datum> ecken, bool geschlossen, Zeichenkontext& kontext) {
    for (std::size_t i = 1; i < ecken.size(); ++i)
        kontext.Line(ecken[i - 1], ecken[i]);
    if (geschlossen)
        kontext.Line(ecken.front(), ecken.back());
}

void zeichne(const t_linien_datum& linie, Zeichenkontext& kontext) {
    kontext.zeichne_linie(linie.ecken.anfang(), linie.ecken.ende(), linie.strichenden, linie.strichart,
                          farbe(linie.strichfarbe));
}

void zeichne(const t_rechteck_datum& rechteck, Zeichenkontext& kontext) {
    const auto [x1, y1, x2, y2] = rechteck.ecken;
    if (kontext.testet()) {
        teste_kanten(std::array<t_x_y_datum, 4>{{{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}}}, true, kontext);
        return;
    }
    const Rechteck flaeche = kontext.ausschnitt().bildpos(rechteck.ecken);
    const Punkt rundung = kontext.gdi().geraet(c_eckenrundung_zoll, c_eckenrundung_zoll);
    if (rechteck.eckenart == t_ecken::eckig)
        kontext.dc().rechteck(flaeche, umriss(rechteck, kontext), fuellung(rechteck));
    else
        kontext.dc().rundes_rechteck(flaeche, rundung.x, rundung.y, umriss(rechteck, kontext), fuellung(rechteck));
}

void zeichne(const t_ellipse_datum& ellipse, Zeichenkontext& kontext) {
    const t_bogen& bogen = ellipse.bogen;
    if (!kontext.hat_pixelradien(bogen))
        return;
    // Just a full ellipse with a solid stroke gets a fill and heeds randart. Arcs and broken
    // strokes go through kontext.bogen, which receives neither, and a test takes that path as
    // well.
    if (!kontext.testet() && ellipse.strichart == t_strichart::durchgezogen && bogen.ist_voll()) {
        kontext.dc().ellipse(kontext.ausschnitt().bildpos(bogen.ausdehnung()), umriss(ellipse, kontext),
                             fuellung(ellipse));
        return;
    }
    const Farbe strich = farbe(ellipse.strichfarbe);
    kontext.bogen(bogen, ellipse.strichenden, ellipse.strichart, strich);
    // The two radii are drawn but not tested, so a click on them alone does not hit the object.
    if (!kontext.testet() && (ellipse.form & Form::geschlossen)) {
        kontext.Line(bogen.anfangspunkt(), bogen.mitte, strich, ellipse.strichart);
        kontext.Line(bogen.mitte, bogen.endpunkt(), strich, ellipse.strichart);
    }
}

void zeichne(const t_text_datum& text, Zeichenkontext& kontext) {
    if (kontext.testet()) {
        const t_klickrechteck box =
            klickrechteck(kontext.bildpos(text.ecken.anfang()), kontext.bildpos(text.ecken.ende()));
        // Either rectangle may contain the other, so a text smaller than the click area is hit
        // too.
        if (box.enthaelt(kontext.klick()) || kontext.klick().enthaelt(box))
            kontext.melde_treffer();
        return;
    }
    TGdi& gdi = kontext.gdi();
    gdi.definiere_font(text.schrift.fontnummer, text.schrift.groesse, text.schrift.stil);
    gdi.setze_farbe(farbe(text.strichfarbe));
    const t_x_y_datum ecke = text.ecken.anfang() - kontext.ausschnitt().offset_zoll;
    gdi.textout_zoll_mit_umbruch(ecke.x, ecke.y + gdi.versal_basis_zoll(), text.text);
}

void zeichne(const t_streckenzug_datum& zug, Zeichenkontext& kontext) {
    const bool geschlossen = zug.form & Form::geschlossen;
    // Curves are outlines without fill, and one call serves drawing and testing. With both bits
    // set the Bezier curve wins, and a spline ignores geschlossen.
    if (zug.form & (Form::bezier | Form::spline)) {
        kontext.linienzug(zug.form & Form::bezier ? bezier(zug.punkte, geschlossen) : spline(zug.punkte),
                          farbe(zug.strichfarbe));
        return;
    }
    if (kontext.testet()) {
        teste_kanten(zug.punkte, geschlossen, kontext);
        return;
    }
    std::vector<Punkt> pixel;
    for (const t_x_y_datum punkt : zug.punkte)
        pixel.push_back(kontext.bildpos(punkt));
    // The ends are compared in pixels: an open line whose ends fall on the same pixel is filled
    // like a closed one.
    if (geschlossen || pixel.front() == pixel.back())
        kontext.dc().polygon(pixel, umriss(zug, kontext), fuellung(zug));
    else
        kontext.dc().linienzug(pixel, umriss(zug, kontext));
}

}  // namespace

void zeichne_objekt(const t_grafiknutzlast& objekt, Zeichenkontext& kontext) {
    std::visit([&](const auto& daten) { zeichne(daten, kontext); }, objekt);
}

void interpretiere_grafik(const t_grafikobjekte& objekte, Zeichenkontext& kontext) {
    for (const t_objektdatum& objekt : objekte)
        fuer_jede_nutzlast(objekt, [&](const t_grafiknutzlast& daten) { zeichne_objekt(daten, kontext); });
}

bool objekt_getroffen(const t_grafiknutzlast& objekt, Zeichenkontext& test) {
    // The extent is a quick first check that spares the test drawing for objects away from the
    // click.
    return !test.nicht_betroffen(ermittle_maximale_ausdehnung_grafikobjekt(objekt)) &&
           test.trifft([&] { zeichne_objekt(objekt, test); });
}
