/*
 * Interprets the commands of a plot one after another and collects what they draw. hpgl_import
 * fetches a command from the scanner and gives it to Plotter, whose methods pull their numbers
 * from that same scanner and change the shared state: position, pen, colour and lettering. Lines,
 * rectangles and arcs go to Plotblatt with two corners in plotter units. Only after the last
 * command is the extent known, so eingepasst then maps everything to the target at once and gives
 * the objects away.
 */
#include "graphics/import/hpgl.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "base/arithmetic.h"
#include "base/bytes.h"
#include "base/files.h"
#include "base/messages/graphics.h"
#include "graphics/import/hpgl_scanner.h"
#include "platform/places.h"

namespace {

constexpr char c_standardabschluss = 3;
constexpr std::size_t c_laengste_beschriftung = 250;
// Plotter units are worked with in thousandths wherever the result is rounded.
constexpr double c_feinheit = 1000;

double bogenmass(double grad) {
    return grad * std::numbers::pi / 180;
}

t_reellpunkt operator+(t_reellpunkt a, t_reellpunkt b) {
    return {a.x + b.x, a.y + b.y};
}

// Counter-clockwise, with y upwards.
t_reellpunkt gedreht(t_reellpunkt p, double grad) {
    const double sinus = std::sin(bogenmass(grad));
    const double kosinus = std::cos(bogenmass(grad));
    return {p.x * kosinus - p.y * sinus, p.x * sinus + p.y * kosinus};
}

// The circle through three points is computed on these rounded values, 1.2346 becoming 1235, and
// bogen_ueber_punkt divides its result by the same factor.
t_reellpunkt fein(t_reellpunkt p) {
    return {std::round(p.x * c_feinheit), std::round(p.y * c_feinheit)};
}

// The contents of HPGL.FNT (docs/formats/stroke-font.md).
class Strichschrift {
public:
    // 2 bytes for the cell, then 96 records from the space to character 127, each with a count and
    // room for 23 strokes: 2 + 96 * (1 + 4 * 23) = 8930.
    static constexpr std::size_t dateilaenge = 8930;
    static constexpr int grundlinie = 9;

    explicit Strichschrift(Bytes datei) : datei_(std::move(datei)) {}

    int zellenbreite() const { return datei_[0]; }
    int zellenhoehe() const { return datei_[1]; }

    // Four signed bytes for each stroke.
    ByteLeser striche(char zeichen) const {
        constexpr std::size_t hoechste_strichzahl = 23;
        if (zeichen < ' ' || zeichen > 127)
            return ByteLeser(Bytesicht());
        // 'A' is 65, so its record starts at 2 + 33 * 93 = 3071. The count is capped at 23 so that
        // a larger one does not run into the next record.
        const Bytesicht glyphe = Bytesicht(datei_).subspan(2 + (zeichen - ' ') * (1 + 4 * hoechste_strichzahl));
        return ByteLeser(glyphe.subspan(1, 4 * std::min<std::size_t>(glyphe[0], hoechste_strichzahl)));
    }

private:
    Bytes datei_;
};

std::optional<Strichschrift> lade_strichschrift() {
    const Pfad pfad = datei_im_ordner(pfad_morvek(), "HPGL.FNT");
    auto datei = lies_datei_falls_moeglich(pfad, Strichschrift::dateilaenge);
    // The exact length is required because the glyph offsets are computed without a further check.
    if (datei && datei->size() == Strichschrift::dateilaenge)
        return Strichschrift(std::move(*datei));
    gib_fehler_aus(Meldung::hpgl_zeichensatz_fehlt, pfad);
    return std::nullopt;
}

// The objects of a plot. Their positions wait in plotter units until the whole extent is known.
class Plotblatt {
public:
    // The corners of a line or a rectangle, or of the box around an arc's circle.
    void zeichne(t_grafiknutzlast objekt, t_reellpunkt a, t_reellpunkt b) {
        // Only lines, rectangles and ellipses may be passed; eingepasst would throw on any other
        // kind of object.
        figuren_.push_back({std::move(objekt), a, b});
        kleinstes_ = {std::min({kleinstes_.x, a.x, b.x}), std::min({kleinstes_.y, a.y, b.y})};
        groesstes_ = {std::max({groesstes_.x, a.x, b.x}), std::max({groesstes_.y, a.y, b.y})};
    }

    // Callable on an rvalue only, since it moves the objects out of the sheet.
    t_grafikobjekte eingepasst(i32 breite, i32 hoehe) && {
        constexpr i32 rand = 300;
        const Achse x(kleinstes_.x, groesstes_.x, breite);
        const Achse y(kleinstes_.y, groesstes_.y, hoehe);
        // Plotter y grows upwards and editor y downwards. Subtracting from the scaled height puts
        // the highest point at the upper margin.
        const i32 unterkante = trunc32(y.laenge(groesstes_.y - y.anfang));
        const auto abgebildet = [&](t_reellpunkt p) { return t_x_y_datum{x(p.x) + rand, unterkante - y(p.y) + rand}; };

        t_grafikobjekte objekte;
        for (auto& [objekt, a, b] : figuren_) {
            if (auto* ellipse = std::get_if<t_ellipse_datum>(&objekt)) {
                ellipse->bogen.mitte = abgebildet({(a.x + b.x) / 2, (a.y + b.y) / 2});
                // Each axis has its own scale, so a circle turns into an ellipse when the two
                // differ.
                ellipse->bogen.radius_x = als_koordinate(x.laenge((b.x - a.x) / 2));
                ellipse->bogen.radius_y = als_koordinate(y.laenge((b.y - a.y) / 2));
            } else {
                auto* linie = std::get_if<t_linien_datum>(&objekt);
                (linie ? linie->ecken : std::get<t_rechteck_datum>(objekt).ecken) =
                    t_ausdehnung::zwischen(abgebildet(a), abgebildet(b));
            }
            objekte.push_back({std::move(objekt)});
        }
        return objekte;
    }

private:
    struct Figur {
        t_grafiknutzlast objekt;
        t_reellpunkt a;
        t_reellpunkt b;
    };

    // Leaves a gap of a fifth of the minimum in front of the plot, on the lower side for either
    // sign: 1000 starts at 800, -1000 at -1200. With a maximum of 10800 and a target of 10000 the
    // scale is 0.975, and 5800 maps to 4875.
    struct Achse {
        // Must be declared before the scale, whose initializer already uses it.
        double anfang;
        double massstab;

        // A plot without extent along the axis comes to lie at its start.
        Achse(double minimum, double maximum, i32 ziel)
            : anfang(minimum - 0.2 * std::abs(minimum)),
              massstab(maximum - anfang > 1 / c_feinheit ? 0.975 * ziel / (maximum - anfang) : 0) {}

        double laenge(double wert) const { return wert * massstab; }
        i32 operator()(double wert) const { return als_koordinate(laenge(wert - anfang)); }
    };

    std::vector<Figur> figuren_;
    t_reellpunkt kleinstes_{HUGE_VAL, HUGE_VAL};
    t_reellpunkt groesstes_{0, 0};
};

class Plotter {
public:
    Plotter(HpglScanner& scanner, std::optional<Strichschrift> schrift, t_reellpunkt ziel)
        : scanner_(scanner), schrift_(std::move(schrift)), p2_(ziel) {}

    Plotblatt blatt;

    // Unknown commands do nothing, and the scanner passes over their numbers.
    void fuehre_aus(std::string_view befehl) {
        // The names are in upper case, as the scanner delivers them. A command takes only the
        // numbers it needs; the scanner drops the remainder when it looks for the next one.
        static constexpr std::pair<std::string_view, void (Plotter::*)()> befehle[] = {
            {"PU", &Plotter::stift_heben},     {"PD", &Plotter::stift_senken},      {"PA", &Plotter::absolut},
            {"PR", &Plotter::relativ},         {"SP", &Plotter::stift_waehlen},     {"LT", &Plotter::linientyp},
            {"RA", &Plotter::flaeche},         {"EA", &Plotter::umrandung},         {"CI", &Plotter::kreis},
            {"AA", &Plotter::bogen_um_mitte},  {"AT", &Plotter::bogen_ueber_punkt}, {"DI", &Plotter::schriftrichtung},
            {"SI", &Plotter::schriftgroesse},  {"SR", &Plotter::relative_groesse},  {"SL", &Plotter::schriftneigung},
            {"CP", &Plotter::zeichenschritte}, {"IP", &Plotter::bezugspunkte},      {"SC", &Plotter::skalierung},
            {"DT", &Plotter::textabschluss},   {"LB", &Plotter::beschriftung},      {"BL", &Plotter::beschriftung},
        };
        for (const auto& [name, aktion] : befehle)
            if (name == befehl)
                (this->*aktion)();
    }

private:
    // A lone x at the end of a list is consumed and dropped, so 1,2,3 gives one pair.
    std::optional<t_reellpunkt> paar() {
        const auto x = scanner_.zahl();
        const auto y = scanner_.zahl();
        return x && y ? std::optional(t_reellpunkt{*x, *y}) : std::nullopt;
    }

    void linie(t_reellpunkt von, t_reellpunkt bis) {
        blatt.zeichne(t_linien_datum{.strichart = strichart_, .strichfarbe = farbe_}, von, bis);
    }

    // The angles are the editor's: clockwise, with y downwards.
    void bogen(t_reellpunkt mitte, double radius, double anfang, double ende) {
        const t_ellipse_datum ellipse{.bogen{.anfangswinkel = anfang, .endwinkel = ende},
                                      .muster = t_fuellung::transparent,
                                      .strichart = strichart_,
                                      .strichfarbe = farbe_,
                                      .fuellfarbe = farbe_};
        blatt.zeichne(ellipse, mitte + t_reellpunkt{-radius, -radius}, mitte + t_reellpunkt{radius, radius});
    }

    // The pen state decides only whether a line is drawn; the position moves in any case. In
    // relative mode each pair counts from the point before it: from 10,10 the pair 5,0 leads to
    // 15,10.
    void fahre(t_reellpunkt punkt) {
        const t_reellpunkt von = std::exchange(position_, relativ_ ? position_ + punkt : punkt);
        if (gesenkt_)
            linie(von, position_);
    }

    void fahre_alle() {
        while (const auto punkt = paar())
            fahre(*punkt);
    }

    void stift_heben() {
        gesenkt_ = false;
        if (const auto punkt = paar())
            fahre(*punkt);
    }

    void stift_senken() {
        gesenkt_ = true;
        fahre_alle();
    }

    void absolut() {
        relativ_ = false;
        fahre_alle();
    }

    void relativ() {
        relativ_ = true;
        fahre_alle();
    }

    // Colours stay between 0 and 14. Pens 0, 1 and 15 give colour 0, pen 2 gives 2 and pen 17
    // gives 2 again; a missing number counts as pen 0.
    void stift_waehlen() {
        const i32 stift = std::abs(runde(scanner_.zahl().value_or(0)));
        farbe_ = stift == 1 ? 0 : stift % 15;
    }

    // The remainder is taken before the shift, so the result is 1, 2, 4 or 8: type 5 gives 1 << 1
    // = 2.
    void linientyp() { strichart_ = static_cast<t_strichart>(1 << runde(std::abs(scanner_.zahl().value_or(0))) % 4); }

    // Spans from the current position to the given corner, which is taken as absolute in either
    // mode. The position does not move.
    void rechteck(t_fuellung muster) {
        if (const auto ecke = paar())
            blatt.zeichne(t_rechteck_datum{.muster = muster, .strichfarbe = farbe_, .fuellfarbe = farbe_}, position_,
                          *ecke);
    }

    void flaeche() { rechteck(t_fuellung::papierfarbe); }
    void umrandung() { rechteck(t_fuellung::transparent); }

    void kreis() {
        if (const auto radius = scanner_.zahl())
            bogen(position_, std::abs(*radius), 0, 360);
    }

    // Plot angles run counter-clockwise and the editor's clockwise, so both ends are mirrored and
    // change places. From 30 degrees a span of 60 covers 30 to 90, which becomes 270 to 330. From
    // 90 a span of -60 covers the same stretch, and the maximum and minimum with 0 give the same
    // two angles.
    void bogen_um_mitte() {
        const auto mitte = paar();
        const auto spanne = scanner_.zahl();
        if (!mitte || !spanne || *spanne == 0)
            return;
        const double radius = std::hypot(position_.x - mitte->x, position_.y - mitte->y);
        const double start = winkel_um(*mitte, position_);
        // The two ends of a full turn would fall together after normalizing, so it is drawn as 0
        // to 360.
        const bool voll = runde(std::abs(*spanne)) >= 360;
        const auto gespiegelt = [](double winkel) { return normiere_winkel(360 - normiere_winkel(winkel)); };
        if (voll)
            bogen(*mitte, radius, 0, 360);
        else
            bogen(*mitte, radius, gespiegelt(start + std::max(*spanne, 0.0)),
                  gespiegelt(start + std::min(*spanne, 0.0)));
        // The next command continues from the end of the arc, which the unmirrored angle gives.
        position_ = *mitte + gedreht({radius, 0}, start + *spanne);
    }

    void bogen_ueber_punkt() {
        const auto zwischen = paar();
        const auto ende = paar();
        if (!zwischen || !ende)
            return;
        // Reached only with both points complete; otherwise the position stays where it was.
        const t_reellpunkt start = std::exchange(position_, *ende);
        // No circle passes through three points on a line. The second line matters where the
        // middle point lies beyond the end: from 0,0 over 20,0 to 10,0 the first reaches only 10.
        if (drei_punkte_auf_einer_geraden(fein(start), fein(*zwischen), fein(*ende))) {
            linie(start, *ende);
            if (start.x != zwischen->x)
                linie(start, *zwischen);
            else if (zwischen->x != ende->x)
                linie(*zwischen, *ende);
            return;
        }
        const t_umkreis kreis = kreis_durch_drei_punkte(fein(start), fein(*zwischen), fein(*ende));
        const auto winkel = [&](t_reellpunkt p) { return 360 - winkel_um(kreis.mitte, fein(p)); };
        // How far a point lies clockwise from the end of the arc. 360 is added first because fmod
        // keeps the sign of its argument.
        const auto ab_ende = [&](t_reellpunkt p) { return std::fmod(winkel(p) + 360 - winkel(*ende), 360); };
        // Decides which of the two arcs contains the middle point. With the end at 0 and the start
        // at 90, a middle point at 180 comes after the start, so the arc runs from start to end;
        // one at 45 makes it run from end to start.
        const bool vorwaerts = ab_ende(*zwischen) >= ab_ende(start);
        bogen({kreis.mitte.x / c_feinheit, kreis.mitte.y / c_feinheit}, kreis.radius / c_feinheit,
              winkel(vorwaerts ? start : *ende), winkel(vorwaerts ? *ende : start));
    }

    void schriftrichtung() { richtung_ = runde(winkel_um({}, paar().value_or(t_reellpunkt{1, 0}))); }

    void schriftgroesse() { zeichengroesse_ = paar().value_or(t_reellpunkt{1, 1}); }

    // The pair holds percentages of the extent between the reference points, halved by the factor
    // 0.0005 per unit of font size. An extent of 10000 by 6000 with 2,4 gives 10 and 12.
    void relative_groesse() {
        const auto prozent = paar();
        const t_reellpunkt anteil =
            prozent ? t_reellpunkt{prozent->x * 0.0005, prozent->y * 0.0005} : t_reellpunkt{0.075, 0.15};
        zeichengroesse_ = {std::abs(p2_.x - p1_.x) * anteil.x, std::abs(p2_.y - p1_.y) * anteil.y};
    }

    void schriftneigung() { neigung_ = std::tan(bogenmass(scanner_.zahl().value_or(0))); }

    void zeichenschritte() {
        // Both numbers are read even without a font, but then there is no cell size to move by.
        const double zeichen = scanner_.zahl().value_or(0);
        const double zeilen = scanner_.zahl().value_or(0);
        if (schrift_)
            position_ = position_ + t_reellpunkt{schrift_->zellenbreite() * zeichengroesse_.x * zeichen,
                                                 -schrift_->zellenhoehe() * zeichengroesse_.y * zeilen};
    }

    // This and the scaling only serve relative character sizes; coordinates are taken as they come.
    void bezugspunkte() {
        const auto erster = paar();
        if (!erster)
            return;
        p1_ = {-erster->x, -erster->y};
        if (const auto zweiter = paar())
            p2_ = *zweiter + p1_;
    }

    // Each pair holds the two bounds of one axis, not a point. 0,100,0,50 sets the second
    // reference point to -100,-50; relative_groesse takes the absolute value of the difference.
    void skalierung() {
        gesenkt_ = false;
        if (const auto x = paar())
            p2_.x = x->x - x->y;
        if (const auto y = paar())
            p2_.y = y->x - y->y;
    }

    // Reads the raw character right after the command, as zahl would skip separators. A semicolon,
    // a line break or the end of the file restores the standard terminator.
    void textabschluss() {
        const char zeichen = scanner_.zeichen().value_or(';');
        abschluss_ = zeichen == '\n' || zeichen == ';' ? c_standardabschluss : zeichen;
    }

    void beschriftung() {
        // The text is taken from the scanner before the font is checked; otherwise the letters of
        // a label would be read as commands. Characters past the limit are consumed too, but not
        // drawn.
        const std::string_view text = scanner_.text_bis(abschluss_).substr(0, c_laengste_beschriftung);
        if (!schrift_)
            return;
        // Remains in force after the label, until the next LT.
        strichart_ = t_strichart::durchgezogen;
        t_reellpunkt zeilenanfang = position_;
        for (const char zeichen : text) {
            zeichne_glyphe(zeichen);
            // Characters without strokes advance as well. For a line break this step is
            // overwritten by the new line start below, which counts from the start of the old line
            // and so keeps rotated text aligned.
            position_ = position_ + gedreht({(schrift_->zellenbreite() - 2) * zeichengroesse_.x, 0}, richtung_);
            if (zeichen == '\n')
                position_ = zeilenanfang =
                    zeilenanfang + gedreht({0, (2 - schrift_->zellenhoehe()) * zeichengroesse_.y}, richtung_);
        }
    }

    // Needs a loaded font, which beschriftung checks.
    void zeichne_glyphe(char zeichen) {
        ByteLeser striche = schrift_->striche(zeichen);
        const auto naechster_punkt = [&] {
            const i8 x = striche.lies<i8>();
            const i8 y = striche.lies<i8>();
            const t_reellpunkt punkt{x * zeichengroesse_.x + y * neigung_ * 100,
                                     (y - Strichschrift::grundlinie) * zeichengroesse_.y};
            return t_reellpunkt{std::round(position_.x), std::round(position_.y)} + gedreht(punkt, richtung_);
        };
        while (!striche.am_ende()) {
            // Read in a statement of its own: as two arguments of one call, the points could be
            // taken from the reader in either order.
            const t_reellpunkt von = naechster_punkt();
            linie(von, naechster_punkt());
        }
    }

    HpglScanner& scanner_;
    std::optional<Strichschrift> schrift_;
    t_reellpunkt p1_;
    t_reellpunkt p2_;

    t_reellpunkt position_;
    bool gesenkt_ = false;
    bool relativ_ = false;
    t_strichart strichart_ = t_strichart::durchgezogen;
    u8 farbe_ = 1;

    // Plotter units for each unit of the font.
    t_reellpunkt zeichengroesse_{1, 1};
    int richtung_ = 0;
    double neigung_ = 0;
    char abschluss_ = c_standardabschluss;
};

}  // namespace

// "PA100,200;" has 8 such characters out of 10, or 80 percent. The test for an empty file comes
// first and prevents a division by zero.
bool ist_hpgl_datei(Bytesicht datei) {
    const std::string_view probe = als_text(datei).substr(0, 2048);
    const auto typisch = std::ranges::count_if(
        probe, [](char c) { return std::string_view("0123456789.;,\r\n").find(c) != std::string_view::npos; });
    return !probe.empty() && runde(100.0 * typisch / probe.size()) >= 45;
}

// The height comes before the width here, while the points built from them start with the width.
// Both have the same type, so the compiler does not notice an exchange.
bool hpgl_import(Bytesicht datei, i32 hoehe, i32 breite, t_grafikobjekte& objekte, Importfortschritt& fortschritt) {
    if (!ist_hpgl_datei(datei))
        return false;
    HpglScanner scanner(als_text(datei));
    // Loading the font only after the test keeps a file that is no plot from reporting a missing
    // font.
    Plotter plotter(scanner, lade_strichschrift(), t_x_y_datum{breite, hoehe});
    fortschritt.zeigen("HPGL-Import", std::ssize(datei));
    for (std::string befehl; !(befehl = scanner.befehl()).empty();) {
        plotter.fuehre_aus(befehl);
        fortschritt.setze_wert(static_cast<i64>(datei.size() - scanner.rest()));
    }
    objekte = std::move(plotter.blatt).eingepasst(breite, hoehe);
    return true;
}
