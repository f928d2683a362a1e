/*
 * Lays out and paints a function plot. do_plot reserves the margins, has the function sampled at a
 * density that suits the device and hands the curve to a Plotmaler, which scales values to
 * internal units and paints axes and numbers before the curve. The font has to be set before
 * anything is measured, since text height and width decide the layout. A plot under an inch in
 * size or without a usable curve gives a short note. Stored plots take the same path once decoded.
 */
#include "formula/plot/plot_drawing.h"

#include <cmath>
#include <utility>

#include "base/arithmetic.h"
#include "base/font_numbers.h"
#include "base/messages/formula.h"
#include "base/units.h"
#include "formula/plot/plot_samples.h"
#include "layout/gdi.h"
#include "platform/boxes.h"

namespace {

constexpr i32 c_rand_links = 8100, c_rand_rechts = 1350, c_rand_oben = 1350, c_rand_unten = 2700;
constexpr i32 c_strichlaenge = 750;
constexpr i32 c_zahlenrand_rechts = 7050;
constexpr i32 c_rasterabstand = 300, c_rasterstrich = 75;
constexpr int c_schriftgroesse = 10, c_hinweisgroesse = 8;
constexpr int c_max_nachkomma = 2;

// Off the screen the curve is sampled finely, but ticks are no denser than on a screen at 100 %.
constexpr i32 c_abtastweite_auf_papier = c_ein_zoll / 200;
constexpr i32 c_pixel_auf_papier = c_ein_zoll / g_screen_res_x;

void zeichne_hinweis(TGdi& gdi, t_meldung hinweis) {
    constexpr i32 rand = 150;
    gdi.definiere_font(c_helvetica, c_hinweisgroesse, 0);
    gdi.textout_zoll_mit_umbruch(rand, rand + gdi.versal_basis_zoll(), txt(hinweis));
}

// do_plot reserves one text line for each entry and zeichne_achsen writes them, so both take the
// list from here.
std::vector<std::string> gleichungen(const xt_parameter& parameter) {
    if (parameter.ohne_gleichung)
        return {};
    if (parameter.parameterform)
        return {"x(t) = " + parameter.x_von_t.str(), "y(t) = " + parameter.y_von_t.str()};
    return {"f(x) = " + parameter.f_von_x.str()};
}

// Empty for a tick that gets no number.
std::string konvertiere(double wert, int nachkomma) {
    // Without decimals only whole values are numbered: 2.5 prints as "2.5" and gets nothing, 3
    // prints as "3.0" and goes on.
    if (nachkomma == 0 && !F(wert, 1, 1).ends_with(".0"))
        return {};
    const std::string text = F(wert, 1, std::min(nachkomma, c_max_nachkomma));
    return text == "-0" ? "0" : text;
}

// The multiples of the step within the range, from below.
std::vector<double> skalenwerte(t_intervall bereich, double& schrittweite, int pixel) {
    // A step of zero or less is caught here as well, before the division below. With 5000 units on
    // 500 pixels a pixel covers 10, so a step of 1 becomes round(11) = 11.
    if (const double pro_pixel = bereich.laenge() / pixel; schrittweite < pro_pixel)
        schrittweite = std::round(pro_pixel + 1);
    const double erstes_vielfaches = std::ceil(bereich.von / schrittweite);
    std::vector<double> werte;
    // Multiplying instead of adding up steps keeps zero exact, which zeichne_hilfslinie tests for:
    // from -1 with step 0.25 the first multiple is -4, and i = 4 gives 0. The pixel count bounds
    // the loop.
    for (int i = 0; i <= pixel && (erstes_vielfaches + i) * schrittweite <= bereich.bis; ++i)
        werte.push_back((erstes_vielfaches + i) * schrittweite);
    return werte;
}

class Plotmaler {
public:
    Plotmaler(TGdi& gdi, xt_parameter& parameter, Rechteck flaeche, t_kurve kurve)
        : m_gdi(gdi),
          m_parameter(parameter),
          m_flaeche(flaeche),
          m_kurve(std::move(kurve)),
          m_x_massstab(flaeche.breite() / m_kurve.x.laenge()),
          m_y_massstab(flaeche.hoehe() / m_kurve.y.laenge()) {
        // The smaller scale fits both ranges: 3000 across and 5000 down become 3000 for both. Part
        // of the height then stays unused, so helper lines end at the range's limit and not at the
        // area's edge.
        if (parameter.gleiche_skalierung)
            m_x_massstab = m_y_massstab = std::min(m_x_massstab, m_y_massstab);
    }

    void zeichne_achsen(i32 pixelgroesse) {
        i32 y = 0;
        for (const std::string& gleichung : gleichungen(m_parameter))
            schreibe(c_rand_links, std::exchange(y, y + m_gdi.textheight_zoll()), gleichung);
        zeichne_y_achse(m_flaeche.hoehe() / pixelgroesse);
        zeichne_x_achse(m_flaeche.breite() / pixelgroesse);
    }

    void zeichne_graph() {
        // linienzug is given unrounded device coordinates, while the TGdi calls in this class take
        // internal units.
        const double geraet = static_cast<double>(m_gdi.zoom) / m_gdi.x_divisor;
        for (std::vector<PunktF> stueck : m_kurve.stuecke) {
            for (PunktF& punkt : stueck)
                punkt = {x_lage(punkt.x) * geraet, y_lage(punkt.y) * geraet};
            m_gdi.dc().linienzug(stueck, m_gdi.dicker_stift());
        }
    }

private:
    double x_lage(double wert) const { return m_flaeche.links + (wert - m_kurve.x.von) * m_x_massstab; }
    double y_lage(double wert) const { return m_flaeche.oben + (m_kurve.y.bis - wert) * m_y_massstab; }

    void schreibe(i32 links, i32 oben, std::string_view text) {
        m_gdi.textout_zoll(links, oben + m_gdi.versal_basis_zoll(), text);
    }

    void zeichne_y_achse(int pixel) {
        std::optional<i32> letzte_zahl;
        for (const double wert : skalenwerte(m_kurve.y, m_parameter.y.schrittweite, pixel)) {
            const i32 y = runde(y_lage(wert));
            m_gdi.line_zoll(m_flaeche.links - c_strichlaenge, y, m_flaeche.links, y);
            zeichne_hilfslinie(wert, {m_flaeche.links, y}, {runde(x_lage(m_kurve.x.bis)), y});
            const std::string zahl = konvertiere(wert, m_parameter.y.nachkomma);
            // Values rise, so y falls. A number closer than one text height to the last one
            // written is left out, but its tick and line stay. At a height of 600 and ticks 400
            // apart, every second one is numbered.
            if (zahl.empty() || (letzte_zahl && *letzte_zahl - y < m_gdi.textheight_zoll()))
                continue;
            schreibe(std::max(c_zahlenrand_rechts - m_gdi.textwidth_zoll(zahl), 0), y - m_gdi.textheight_zoll() / 2,
                     zahl);
            letzte_zahl = y;
        }
    }

    void zeichne_x_achse(int pixel) {
        // Starts at 0, so a number that would stick out on the left is dropped; afterwards it is
        // the end of the last number plus a blank.
        i32 frei_ab = 0;
        for (const double wert : skalenwerte(m_kurve.x, m_parameter.x.schrittweite, pixel)) {
            const i32 x = runde(x_lage(wert));
            m_gdi.line_zoll(x, m_flaeche.unten, x, m_flaeche.unten + c_strichlaenge);
            zeichne_hilfslinie(wert, {x, m_flaeche.oben}, {x, runde(y_lage(m_kurve.y.von))});
            const std::string zahl = konvertiere(wert, m_parameter.x.nachkomma);
            const i32 links = x - m_gdi.textwidth_zoll(zahl) / 2;
            if (zahl.empty() || links < frei_ab)
                continue;
            schreibe(links, m_flaeche.unten + c_strichlaenge, zahl);
            frei_ab = links + m_gdi.textwidth_zoll(zahl) + m_gdi.textwidth_zoll(' ');
        }
    }

    // The solid line at zero, or a broken one of the grid; it runs to the right or downwards.
    void zeichne_hilfslinie(double wert, Punkt von, Punkt bis) {
        if (wert == 0)
            return m_gdi.line_zoll(von.x, von.y, bis.x, bis.y);
        if (!m_parameter.mit_raster)
            return;
        // One component is 1 and the other 0, so the loop moves along the line and ends.
        const Punkt richtung{von.y == bis.y, von.y != bis.y};
        for (; von.x <= bis.x && von.y <= bis.y;
             von = {von.x + richtung.x * c_rasterabstand, von.y + richtung.y * c_rasterabstand}) {
            if (m_gdi.auf_bildschirm())
                m_gdi.pixel_zoll(von.x, von.y);
            else
                m_gdi.line_zoll(von.x, von.y, von.x + richtung.x * c_rasterstrich, von.y + richtung.y * c_rasterstrich);
        }
    }

    TGdi& m_gdi;
    xt_parameter& m_parameter;
    const Rechteck m_flaeche;
    // Must stay in front of the scales: members are initialised in order of declaration, and the
    // scales are computed from this curve after it has been moved in.
    const t_kurve m_kurve;
    double m_x_massstab, m_y_massstab;  // internal units per unit of the function
};

}  // namespace

void do_plot(TGdi& gdi, xt_parameter& parameter, i32 breite, i32 hoehe) {
    hoehe = std::abs(hoehe);
    if (breite < c_ein_zoll || hoehe < c_ein_zoll)
        return zeichne_hinweis(gdi, Meldung::plot_flaeche_zu_klein);

    gdi.definiere_font(c_helvetica, c_schriftgroesse, 0);
    const i32 oben = c_rand_oben + static_cast<i32>(gleichungen(parameter).size()) * gdi.textheight_zoll();
    const Rechteck flaeche{c_rand_links, oben, breite - c_rand_rechts, hoehe - c_rand_unten};
    const i32 pixel = gdi.auf_bildschirm() ? gdi.pixelbreite_zoll : c_pixel_auf_papier;
    // Inside the margins at least one pixel must remain each way, or the pixel counts that
    // skalenwerte divides by would be 0.
    if (flaeche.breite() < pixel || flaeche.hoehe() < pixel)
        return;

    // Each sample runs the calculator, which can take a while for a long expression.
    const Sanduhr sanduhr;
    // An even number of steps meets the middle of the range, where a pole is most likely.
    const int schritte = flaeche.breite() / (gdi.auf_bildschirm() ? pixel : c_abtastweite_auf_papier);
    // 401 steps become 402, and step 201 falls on the middle. The parametric form ignores this
    // count.
    std::optional<t_kurve> kurve = taste_funktion_ab(parameter, schritte + schritte % 2);
    if (!kurve)
        return zeichne_hinweis(gdi, Meldung::plot_zu_wenige_punkte);
    Plotmaler maler(gdi, parameter, flaeche, std::move(*kurve));
    maler.zeichne_achsen(pixel);
    maler.zeichne_graph();
}

void zeichne_gespeicherten_plot(const t_graphikkette& kette, TGdi& gdi, i32 breite, i32 hoehe) {
    // The decoded parameters are a local copy, so a raised step does not reach the chain.
    if (std::optional<xt_parameter> parameter = lade_plot(kette))
        do_plot(gdi, *parameter, breite, hoehe);
    else
        zeichne_hinweis(gdi, Meldung::plot_zu_wenige_punkte);
}
