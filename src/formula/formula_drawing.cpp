#include "formula/formula_drawing.h"

#include <cmath>
#include <numbers>

#include "base/font_numbers.h"
#include "formula/formula_layout.h"
#include "formula/measures.h"
#include "layout/font_cache.h"
#include "layout/gdi.h"
#include "platform/clipboard.h"
#include "platform/picture_device.h"

namespace {

constexpr i32 c_strichdicke = c_ein_punkt / 2;

// Draws what belongs to one node itself. All coordinates are relative to that node's box.
class Knotenmaler {
public:
    Knotenmaler(TGdi& gdi, const t_stack& formel, int index, i32 x, i32 y)
        : m_gdi(gdi),
          m_formel(formel),
          m_index(index),
          m_knoten(formel[index]),
          m_x(x + m_knoten.left),
          m_y(y + m_knoten.top),
          m_breite(m_knoten.width),
          m_hoehe(m_knoten.height) {}

    void zeichne() {
        using enum t_tokenart;
        switch (m_knoten.form.art) {
        case zeichen:
            return zeichne_zeichen();
        case bruch:
            return waagrechte(c_bruchrand, m_breite - c_bruchrand, m_knoten.deco_y);
        case wurzel:
        case n_te_wurzel:
            return zeichne_wurzel();
        case grenzsymbol:
            return zeichne_grenzsymbol();
        case klammer_unterhalb:
            return zeichne_brace(m_knoten.deco_y - c_ein_punkt, true);
        case klammer_oberhalb:
            return zeichne_brace(m_knoten.deco_y, false);
        case klammerpaar:
        case klammer_links:
        case klammer_rechts:
            return zeichne_klammern();
        case rahmen:
            return m_gdi.rahmen_zoll_dick(m_x, m_y + c_strichdicke, m_x + m_breite, m_y + m_hoehe);
        case vektor:
            return zeichne_vektor();
        case tilde:
            return zeichne_tilde();
        case dach:
            return linienzug({{0, akzenthoehe()}, {m_breite / 2, 0}, {m_breite, akzenthoehe()}});
        case strecke:
            return waagrechte(0, m_breite, akzenthoehe());
        case strecke_mit_enden:
            return zeichne_strecke_2();
        case unterstrichen:
            return waagrechte(0, m_breite, m_knoten.baseline + 2 * c_ein_punkt);
        case ableitung:
            return zeichne_ableitungen_t();
        default:
            return;
        }
    }

    void markiere_leerstelle() {
        if (m_knoten.ist(t_tokenart::leerstelle))
            m_gdi.rahmen_zoll(m_x + m_breite / 6, m_y + m_hoehe / 6, m_x + m_breite - m_breite / 6,
                              m_y + m_hoehe - m_hoehe / 6);
        else if (m_knoten.ist(t_tokenart::unsichtbare_leerstelle))
            m_gdi.pixel_zoll(m_x + m_breite, m_y + m_hoehe / 2);
    }

private:
    const t_stack_entry& operand(int nummer) const { return m_formel[m_formel.operand(m_index, nummer)]; }
    i32 akzenthoehe() const { return operand(0).y; }

    void waagrechte(i32 von, i32 bis, i32 y) { m_gdi.line_zoll_dick(m_x + von, m_y + y, m_x + bis, m_y + y); }

    // One stroke, so that its corners have no gaps.
    void linienzug(std::initializer_list<Punkt> ecken) {
        std::vector<Punkt> punkte;
        for (const Punkt ecke : ecken)
            punkte.push_back(m_gdi.geraet(m_x + ecke.x, m_y + ecke.y));
        m_gdi.dc().linienzug(punkte, m_gdi.dicker_stift());
    }

    PunktF genau(double x, double y) const {
        return {(m_x + x) * m_gdi.zoom / m_gdi.x_divisor, (m_y + y) * m_gdi.zoom / m_gdi.y_divisor};
    }

    void zeichne_zeichen() {
        const t_formelzeichen zeichen = ermittle_formelzeichen_aus_string(m_knoten.s);
        m_gdi.definiere_font(zeichen.font, m_knoten.size, liefere_schriftstil(zeichen));
        m_gdi.textout_zoll(m_x + m_knoten.deco_x, m_y + m_knoten.baseline, zeichen.zeichen);
    }

    void ausgabe_symbolmenge(i32 x, i32 y, const t_multisign& menge) {
        m_gdi.definiere_font(c_symbol, m_knoten.size, 0);
        y += m_gdi.versal_basis_zoll();
        for (const auto& [glyphe, anzahl] : menge.teile)
            for (int i = 0; i < anzahl; ++i, y += liefere_symbolschritt(m_gdi.font()))
                m_gdi.textout_zoll(m_x + x, m_y + y, glyphe);
    }

    void zeichne_klammern() {
        const i32 hoehe = zentrierte_hoehe_zoll(operand(0), m_knoten.size);
        const auto [auf, zu] = liefere_klammern(m_knoten);
        if (auf)
            ausgabe_symbolmenge(0, 0, liefere_symbolmenge(auf, m_knoten.size, hoehe));
        if (zu)
            ausgabe_symbolmenge(m_knoten.deco_x, 0, liefere_symbolmenge(zu, m_knoten.size, hoehe));
    }

    void zeichne_grenzsymbol() {
        const t_multisign menge = liefere_symbolmenge(m_knoten.s, m_knoten.size);
        ausgabe_symbolmenge(m_knoten.deco_x, m_knoten.deco_y, menge);
        if (m_knoten.s == "ink")
            m_gdi.kreis_zoll(m_x + m_knoten.deco_x + menge.width * 57 / 100,
                             m_y + m_knoten.deco_y + menge.height * 5 / 12, menge.width * 5 / 12, Fuellart::hohl);
    }

    void zeichne_wurzel() {
        constexpr i32 verstaerkung = 50;
        const bool mit_grad = m_knoten.ist(t_tokenart::n_te_wurzel);
        const t_wurzelwerte wurzel = ermittle_wurzelwerte(m_knoten.form.art, operand(mit_grad).height);
        const i32 haken_x = m_knoten.deco_x + wurzel.hakenbreite;
        const i32 haken_y = m_knoten.deco_y + wurzel.hoehe - wurzel.hakenhoehe;
        const i32 fuss_y = m_knoten.deco_y + wurzel.hoehe - 2 * c_ein_punkt;
        const i32 dach_y = m_knoten.deco_y + (mit_grad ? 0 : c_strichdicke);
        linienzug({{0, haken_y},
                   {haken_x, haken_y},
                   {haken_x, fuss_y},
                   {m_knoten.deco_x + wurzel.breite, dach_y},
                   {m_breite, dach_y}});
        linienzug({{haken_x - verstaerkung, haken_y}, {haken_x - verstaerkung, fuss_y}});
    }

    void zeichne_brace(i32 y, bool spitze_unten) {
        const i32 hoehe = ermittle_brace_hoehe(m_knoten.size);
        const i32 schraege = std::min(m_breite / 15, 2 * c_ein_punkt);
        const i32 mitte = m_breite / 2;
        const i32 enden_y = spitze_unten ? y : y + hoehe;
        const i32 spitze_y = spitze_unten ? y + hoehe : y;
        const i32 arme_y = y + hoehe / 2;
        linienzug({{0, enden_y},
                   {schraege, arme_y},
                   {mitte - schraege, arme_y},
                   {mitte, spitze_y},
                   {mitte + schraege, arme_y},
                   {m_breite - schraege, arme_y},
                   {m_breite, enden_y}});
    }

    void zeichne_vektor() {
        const i32 hoehe = akzenthoehe();
        const i32 spitze_ab = std::max(m_breite / 2, m_breite - hoehe * 3 / 4);
        // The shaft ends inside the head, which would otherwise get a blunt tip.
        waagrechte(0, (spitze_ab + m_breite) / 2, hoehe / 2);
        m_gdi.pfeilspitze_zoll(m_x + spitze_ab, m_y, m_x + m_breite, m_y + hoehe / 2, m_x + spitze_ab, m_y + hoehe);
    }

    void zeichne_tilde() {
        using std::numbers::pi;
        const i32 breite = std::max(m_breite, c_ein_punkt);
        const int schritte = std::max(breite / c_ein_punkt, 16);
        std::vector<PunktF> punkte;
        for (int i = 0; i <= schritte; ++i) {
            const double anteil = static_cast<double>(i) / schritte;
            punkte.push_back(genau(anteil * breite, (1 - std::sin(anteil * 2.5 * pi - pi / 4)) * akzenthoehe() / 2));
        }
        m_gdi.dc().linienzug(punkte, m_gdi.dicker_stift());
    }

    void zeichne_strecke_2() {
        waagrechte(0, m_breite, akzenthoehe() / 2);
        for (const i32 x : {0, m_breite})
            linienzug({{x, 0}, {x, akzenthoehe()}});
    }

    void zeichne_ableitungen_t() {
        for (int punkt = 0; punkt < liefere_ableitungsgrad(m_knoten.s); ++punkt) {
            const i32 x = m_x + m_knoten.deco_x + punkt * c_ableitungsabstand;
            m_gdi.fill_zoll(x, m_y, x + c_ableitungspunkt, m_y + c_ableitungspunkt);
        }
    }

    TGdi& m_gdi;
    const t_stack& m_formel;
    const int m_index;
    const t_stack_entry& m_knoten;
    const i32 m_x, m_y, m_breite, m_hoehe;
};

// The formula's box, widened by the ink that italic characters put beyond it.
std::pair<i32, i32> liefere_linken_und_rechten_rand(const t_stack& formel) {
    i32 links = 0;
    i32 rechts = formel.wurzel().width;
    for (int index = 1; index <= formel.count(); ++index) {
        const t_stack_entry& knoten = formel[index];
        if (!knoten.ist(t_tokenart::zeichen))
            continue;
        const t_formelzeichen zeichen = ermittle_formelzeichen_aus_string(knoten.s);
        const t_zeichenmass& mass =
            liefere_formelfont(zeichen.font, knoten.size, liefere_schriftstil(zeichen)).zeichen[zeichen.zeichen];
        links = std::min(links, knoten.left + knoten.deco_x + mass.links);
        rechts = std::max(rechts, knoten.left + knoten.deco_x + mass.breite - mass.rechts);
    }
    return {links, rechts};
}

}  // namespace

void draw_formel(TGdi& gdi, const t_stack& formel, i32 x, i32 y, Leerstellen leerstellen) {
    for (int index = formel.count(); index >= 1; --index) {
        Knotenmaler maler(gdi, formel, index, x, y);
        maler.zeichne();
        if (leerstellen == Leerstellen::zeigen)
            maler.markiere_leerstelle();
    }
}

void lege_formelbild_in_zwischenablage(t_stack formel, int groesse) {
    const t_formel_entry masse = formel_layout(formel, groesse);
    if (ist_zu_gross(masse))
        return;
    const auto [links, rechts] = liefere_linken_und_rechten_rand(formel);
    const i32 ursprung = c_ein_punkt - links;
    TGdi gdi;
    gdi.scale_to_himetric();
    const Punkt ausdehnung = gdi.geraet(ursprung + rechts + c_ein_punkt, masse.hoehe);
    const Zeichnung zeichnung = [&](TDC& dc) {
        gdi.mache_dc_fuer_zq_gdi_bekannt(dc);
        draw_formel(gdi, formel, ursprung, 0, Leerstellen::verbergen);
    };
    const OffeneZwischenablage offen;
    lege_in_zwischenablage(t_ablageformat::svg, als_bytes(zeichne_als_svg(ausdehnung.x, ausdehnung.y, zeichnung)));
    lege_in_zwischenablage(t_ablageformat::png, zeichne_als_bild(ausdehnung.x, ausdehnung.y, zeichnung).als_png());
}
