/*
 * Turns chemistry objects into lines, arcs, polygons and text on the drawing context, and uses the
 * same code for click tests. interpretiere_chemie goes through the list layer by layer and hands
 * payloads to the public zeichne, which picks the private overload for the kind held. trifft runs
 * that same zeichne inside the context's test, so the lines an overload passes to the context are
 * what a click can hit. Code that paints directly through dc() therefore asks testet() first.
 * Positions become lengths through m_raster, and offsets to the side of a line come from quer_zu.
 */
#include "chemistry/drawing.h"

#include <cmath>
#include <numbers>

#include "base/arithmetic.h"
#include "base/geometry.h"
#include "base/guards.h"
#include "chemistry/text.h"

namespace {

enum class Lage { formen, bindungen, texte };

// Whatever is neither text nor bond counts as a shape, so a new kind of object lands in the lowest
// layer unless it is added here.
Lage lage_von(const t_chemie_nutzlast& objekt) {
    if (std::holds_alternative<t_chemie_text>(objekt))
        return Lage::texte;
    return std::holds_alternative<t_bindung>(objekt) ? Lage::bindungen : Lage::formen;
}

// To the right of one who walks along the segment, which is the inside of a ring.
t_x_y_datum quer_zu(t_strecke strecke, i32 laenge) {
    const auto [x, y] =
        berechne_orthogonal_verschiebung4(strecke.von.x, strecke.von.y, strecke.bis.x, strecke.bis.y, laenge);
    return {x, y};
}

// 0 gives the start and 1 the end; the offset is rounded in x and y separately.
t_x_y_datum punkt_auf(t_strecke strecke, double anteil) {
    const t_x_y_datum weg = strecke.bis - strecke.von;
    return strecke.von + t_x_y_datum{runde(anteil * weg.x), runde(anteil * weg.y)};
}

double laenge_von(t_strecke strecke) {
    return std::hypot(strecke.bis.x - strecke.von.x, strecke.bis.y - strecke.von.y);
}

// The rings in perspective have three bold edges in front, from this one on.
std::optional<int> erste_vordere_kante(const t_chemie_3d& ring) {
    constexpr int fuenfring = 0;
    constexpr int sechsring = 1;
    // Edges count from 1: the bold ones are 2 to 4 for the first kind and 1 to 3 for the second.
    // Other kinds have none.
    return ring.art == fuenfring ? 2 : ring.art == sechsring ? std::optional(1) : std::nullopt;
}

}  // namespace

void Chemiezeichner::interpretiere_chemie(const t_chemiekette& objekte) {
    for (const Lage lage : {Lage::formen, Lage::bindungen, Lage::texte})
        for (const t_chemie_objektdatum& objekt : objekte)
            fuer_jede_nutzlast(objekt, [&](const t_chemie_nutzlast& nutzlast) {
                // The layer is decided for the single payload, not for the list entry it comes
                // from.
                if (lage_von(nutzlast) == lage)
                    zeichne(nutzlast);
            });
}

void Chemiezeichner::zeichne(const t_chemie_nutzlast& objekt) {
    std::visit([this](const auto& inhalt) { zeichne(inhalt); }, objekt);
}

bool Chemiezeichner::trifft(const t_chemie_nutzlast& objekt) {
    // The extent is asked first, so an object it rules out is not run through the test drawing.
    return !m_kontext.nicht_betroffen(ausdehnung_von(objekt, m_raster)) && m_kontext.trifft([&] { zeichne(objekt); });
}

void Chemiezeichner::zeichne(const t_ring& ring) {
    for (int nummer = 0; const t_strecke& kante : kanten_von(ring, m_raster)) {
        // The number must advance for edges that are left out too, since both sets refer to it. An
        // edge left out also loses its inner line.
        if (!inn(++nummer, ring.kanten))
            continue;
        m_kontext.Line(kante.von, kante.bis);
        if (inn(nummer, ring.innenlinien))
            parallele({punkt_auf(kante, 0.2), punkt_auf(kante, 0.8)},
                      m_raster.doppel_linien_abstand_zoll() * (m_miniatur ? 3 : 2) / 2);
    }
}

void Chemiezeichner::zeichne(const t_bindung& bindung) {
    using enum t_bindungsart;
    const t_strecke achse = strecke_von(bindung, m_raster);
    const i32 abstand = m_raster.doppel_linien_abstand_zoll();
    const bool schmal = bindung.art == schmaler_keil || bindung.art == schmal_schraffiert;
    // Half the width of wedges and hatchings: a tenth of a grid step for the narrow kinds, a fifth
    // for the wide ones, and twice that in a miniature. A step of 300 gives 30 or 60.
    const i32 halbe_breite = m_raster.schritt_zoll() / (schmal ? 10 : 5) * (m_miniatur ? 2 : 1);
    switch (bindung.art) {
    case einfach:
        return m_kontext.zeichne_linie(achse.von, achse.bis, bindung.enden, t_strichart::durchgezogen);
    case gepunktet:
        return m_kontext.zeichne_linie(achse.von, achse.bis, bindung.enden, t_strichart::gepunktet);
    case doppelt:
        // Half a distance to either side leaves one whole distance between the two lines; the
        // triple bond needs a whole one per side because of its middle line.
        parallele(achse, abstand / 2);
        return parallele(achse, -abstand / 2);
    case dreifach:
        parallele(achse, abstand);
        parallele(achse, 0);
        return parallele(achse, -abstand);
    case schmaler_keil:
    case breiter_keil:
        // No width at the start makes the polygon a triangle with its tip at achse.von.
        return keil(achse, {}, quer_zu(achse, halbe_breite));
    case schmal_schraffiert:
    case breit_schraffiert:
        return zeichne_schraffur(achse, halbe_breite);
    case knochen:
        return zeichne_knochen(achse);
    case welle:
        return zeichne_welle(achse);
    }
}

void Chemiezeichner::zeichne_schraffur(t_strecke achse, i32 halbe_breite) {
    const i32 abstand = m_miniatur ? m_raster.schritt_zoll() / 3 : 180;
    const double laenge = laenge_von(achse);
    // At least 1, because it is a divisor below. An axis of 1800 with a spacing of 180 gives 10
    // steps and 9 lines, at 0 to 1440.
    const int stufen = std::max(runde(laenge / abstand), 1);
    for (int i = 0; i < std::max(stufen - 1, 1); ++i) {
        const t_x_y_datum mitte = punkt_auf(achse, i * abstand / laenge);
        // Multiplying before the integer division matters: 60 * 3 / 10 is 18, whereas 3 / 10 alone
        // would be 0.
        const t_x_y_datum seite = quer_zu(achse, halbe_breite * (stufen - i) / stufen);
        m_kontext.Line(mitte - seite, mitte + seite);
    }
}

// Two bowed sides between the circles round its atoms, which themselves stay invisible.
void Chemiezeichner::zeichne_knochen(t_strecke achse) {
    const i32 radius = m_raster.schritt_zoll();
    const double richtung = winkel_um(achse.von, achse.bis);
    // Both arcs are quarter circles that face each other along the axis. Their end points are
    // where the sides begin and end.
    const t_bogen vorn{achse.von, radius, radius, normiere_winkel(richtung - 45), richtung + 45};
    const t_bogen hinten{achse.bis, radius, radius, richtung + 135, richtung + 225};
    // A tenth of the chord across the quarter circle: a radius of 300 has a chord of about 424 and
    // gives 42.
    const i32 bauch = runde(0.1 * laenge_von({vorn.anfangspunkt(), vorn.endpunkt()}));
    for (const t_strecke seite :
         {t_strecke{vorn.anfangspunkt(), hinten.endpunkt()}, {hinten.anfangspunkt(), vorn.endpunkt()}})
        m_kontext.bogen_durch_drei_punkte(seite.von, punkt_auf(seite, 0.5) + quer_zu(seite, bauch), seite.bis);
    // Only a test gets the circles and the atoms, so a click on them hits the bond although
    // nothing is painted there.
    if (m_kontext.testet()) {
        m_kontext.bogen(vorn);
        m_kontext.bogen(hinten);
        click_test(achse.von);
        click_test(achse.bis);
    }
}

void Chemiezeichner::zeichne_welle(t_strecke achse) {
    constexpr int abschnitte = 64;
    // Half the height of the wave, as the sine swings to both sides of the axis.
    const i32 amplitude = (m_miniatur ? m_raster.schritt_zoll() * 2 / 3 : c_sinus_hoehe_zoll) / 2;
    std::vector<t_reellpunkt> punkte;
    for (int i = 0; i <= abschnitte; ++i) {
        const double anteil = static_cast<double>(i) / abschnitte;
        // 4 pi over the whole axis makes two full periods. The sine is 0 at both ends, so the wave
        // starts and stops exactly on the axis.
        punkte.emplace_back(punkt_auf(achse, anteil) -
                            quer_zu(achse, runde(amplitude * std::sin(4 * std::numbers::pi * anteil))));
    }
    m_kontext.linienzug(punkte);
}

void Chemiezeichner::zeichne(const t_kreis& kreis) {
    const t_bogen umriss = bogen_von(kreis, m_raster);
    // The smallest circle is painted as a filled dot. That goes directly to the device, so a test
    // takes the other branch and tries the outline instead.
    if (kreis.groesse == 0 && !m_kontext.testet())
        m_kontext.dc().ellipse(m_kontext.ausschnitt().bildpos(umriss.ausdehnung()), m_kontext.stift(), {c_schwarz});
    else
        m_kontext.bogen(umriss);
    click_test(umriss.mitte);
}

void Chemiezeichner::zeichne(const t_kleine_boegen& boegen) {
    // Shorter arrow heads for these small arcs; the guard has to live until the arc is drawn.
    const Voruebergehend kurze_spitzen(m_kontext.pfeillaenge_zoll, m_raster.schritt_zoll() / 2);
    const t_bogen bogen = bogen_von(boegen, m_raster);
    m_kontext.bogen(bogen, boegen.enden);
    click_test(bogen.mitte);
}

void Chemiezeichner::zeichne(const t_bogen_datum& datum) {
    const t_bogen bogen = bogen_von(datum, m_raster);
    m_kontext.bogen(bogen, datum.enden, datum.strichart);
    click_test(bogen.mitte);
}

void Chemiezeichner::zeichne(const t_elektronen& elektronen) {
    // Sides count from 1, and the number advances for those without a pair too. The centre can be
    // hit even if no side is set.
    for (int nummer = 0; const t_strecke& paar : kanten_von(elektronen, m_raster))
        if (inn(++nummer, elektronen.seiten))
            m_kontext.Line(paar.von, paar.bis);
    click_test(m_raster.zoll_pos(elektronen.position));
}

void Chemiezeichner::zeichne(const t_uebergang& pfeil) {
    const t_x_y_datum links = m_raster.zoll_pos(pfeil.position);
    // The right end takes its height from the left one, so the arrow is horizontal.
    const t_x_y_datum rechts{m_raster.zoll_pos(pfeil.x2), links.y};
    const t_kuerzung kuerzung = t_kuerzung::aus_byte(pfeil.kuerzung);
    // The shortening is split between both ends: 40 percent of 1800 takes 360 from each and leaves
    // 1080. The product is formed in 64 bits so that it cannot overflow.
    const i32 je_ende = static_cast<i32>(i64{rechts.x - links.x} * kuerzung.prozent / 100 / 2);
    const i32 abstand = m_raster.doppel_linien_abstand_zoll();
    // `sinn` is 1 for the upper line, which points right, and -1 for the lower.
    const auto halbpfeil = [&](t_x_y_datum von, t_x_y_datum bis, int sinn, bool gekuerzt) {
        // y grows downwards, so a negative offset lifts the upper line.
        const t_x_y_datum hoch{0, -sinn * abstand / 2};
        const t_x_y_datum einzug{gekuerzt ? sinn * je_ende : 0, 0};
        const t_x_y_datum spitze = bis + hoch - einzug;
        m_kontext.Line(von + hoch + einzug, spitze);
        // The single barb runs back from the tip and away from the other line: up and left on the
        // upper one, down and right on the lower.
        m_kontext.Line(spitze, spitze - t_x_y_datum{sinn * abstand, sinn * abstand});
        // The unshifted end between the two lines; the two calls together cover both ends of the
        // arrow.
        click_test(von);
    };
    halbpfeil(links, rechts, 1, kuerzung.oben);
    halbpfeil(rechts, links, -1, kuerzung.unten);
}

void Chemiezeichner::zeichne(const t_chemie_3d& ring) {
    const t_x_y_datum stiel{0, m_raster.schritt_zoll()};
    const t_x_y_datum dicke{0, m_raster.doppel_linien_abstand_zoll()};
    const std::optional<int> vorn = erste_vordere_kante(ring);
    for (int nummer = 0; const t_strecke& kante : kanten_von(ring, m_raster)) {
        // The stem stands on the corner where the edge begins. It is drawn before the edge is
        // checked, so it remains when the edge is left out.
        if (inn(++nummer, ring.stiele))
            m_kontext.Line(kante.von - stiel, kante.von + stiel);
        if (!inn(nummer, ring.kanten))
            continue;
        // The first bold edge widens from a point, the second is a bar of full thickness, and the
        // third narrows to a point again. The thickness is vertical for all three, so they share
        // their corners and join without gaps.
        if (vorn && nummer >= *vorn && nummer <= *vorn + 2)
            keil(kante, nummer == *vorn ? t_x_y_datum{} : dicke, nummer == *vorn + 2 ? t_x_y_datum{} : dicke);
        else
            m_kontext.Line(kante.von, kante.bis);
    }
}

void Chemiezeichner::zeichne(const t_freie_linie& linie) {
    // The axis runs from linie.ende to linie.position, so a wedge has its tip at linie.ende.
    const t_strecke achse{m_raster.zoll_pos(linie.ende), m_raster.zoll_pos(linie.position)};
    const t_x_y_datum seite = quer_zu(achse, m_raster.doppel_linien_abstand_zoll());
    if (linie.art == t_freilinientyp::linie)
        m_kontext.zeichne_linie(achse.von, achse.bis, linie.enden, linie.strichart);
    else
        keil(achse, linie.art == t_freilinientyp::balken ? seite : t_x_y_datum{}, seite);
}

void Chemiezeichner::zeichne(const t_chemie_text& text) {
    if (!m_kontext.testet())
        zeichne_chemie_text(text, m_raster, m_kontext);
    else if (!m_kontext.nicht_betroffen(ermittle_ausdehnung_chemie_text(text, m_raster)))
        m_kontext.melde_treffer();
}

void Chemiezeichner::parallele(t_strecke achse, i32 abstand) {
    // A negative distance gives the other side of the axis.
    const t_x_y_datum seite = quer_zu(achse, abstand);
    m_kontext.Line(achse.von + seite, achse.bis + seite);
}

void Chemiezeichner::keil(t_strecke achse, t_x_y_datum am_anfang, t_x_y_datum am_ende) {
    if (m_kontext.testet()) {
        // Tried even for an axis without length, which the painting branch leaves out.
        m_kontext.Line(achse.von, achse.bis);
    } else if (achse.von != achse.bis) {
        // The corners go round the outline, along one side and back along the other; exchanging
        // two of them would make the sides cross.
        const std::array ecken{m_kontext.bildpos(achse.von + am_anfang), m_kontext.bildpos(achse.bis + am_ende),
                               m_kontext.bildpos(achse.bis - am_ende), m_kontext.bildpos(achse.von - am_anfang)};
        m_kontext.dc().polygon(ecken, m_kontext.stift(), {c_schwarz});
    }
}

void Chemiezeichner::click_test(t_x_y_datum punkt) {
    // A line from the point to itself.
    m_kontext.clicktest_line(m_kontext.bildpos(punkt), m_kontext.bildpos(punkt));
}
