/*
 * Converts internal units into device units by a factor of zoom over divisor and passes lines,
 * boxes, patterns and text to the bound device context. The scale functions go through
 * setze_massstab, which sets mode, zoom, divisors and pixel size together, and the drawing methods
 * then convert their coordinates with geraet_x and geraet_y. Colour and font are state that later
 * calls use, so they have to be set before the drawing they are meant for. Measuring reads only
 * the font cache and works without a context; drawing needs one bound first.
 */
#include "layout/gdi.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <string>
#include <utility>
#include <vector>

#include "base/arithmetic.h"
#include "base/character_classes.h"
#include "base/colours.h"
#include "base/font_numbers.h"
#include "layout/font_cache.h"

namespace {

constexpr i32 c_zoll = 10800;
constexpr i32 c_punkt_zoll = 150;
constexpr i32 c_halber_punkt_zoll = 75;
// Far outside any device, yet sums and differences of such coordinates cannot overflow.
constexpr i64 c_fernste_koordinate = 1 << 29;

// The first `laenge` device units of each `periode` are black, so {8, 16} gives dashes of 8 with
// gaps of 8.
struct Muster {
    int laenge;
    int periode;
};
// In the order of t_strichmuster.
constexpr Muster c_muster[] = {{1, 1}, {1, 3}, {1, 4}, {1, 8}, {8, 16}, {14, 16}};

// Multiplies in 64 bits before dividing, so no precision is lost beforehand; the quotient is cut
// toward zero and then limited.
i32 umgerechnet(i64 wert, i32 zaehler, i32 nenner) {
    return static_cast<i32>(std::clamp(wert * zaehler / nenner, -c_fernste_koordinate, c_fernste_koordinate));
}

// `mitte` fails both this test and the next, which leaves a box with top and bottom only.
bool hat_linke_seite(t_box_modus box) {
    return box == t_box_modus::links || box == t_box_modus::beide;
}

bool hat_rechte_seite(t_box_modus box) {
    return box == t_box_modus::rechts || box == t_box_modus::beide;
}

TGdi l_bildschirm;

}  // namespace

TGdi* GDI = &l_bildschirm;

TGdi::TGdi(int zoom) : fontwahl_{c_times, 10, 0} {
    set_screen_zoom(zoom);
}

// `zoom` and `modus` must be set before the pixel size, which is computed from both. `neuer_zoom`
// must not be 0 on the screen, because it divides there.
int TGdi::setze_massstab(t_gdi_modus neuer_modus, int neuer_zoom, int divisor) {
    const int vorher = std::exchange(zoom, neuer_zoom);
    modus = neuer_modus;
    x_divisor = y_divisor = divisor;
    pixelbreite_zoll = pixelhoehe_zoll = auf_bildschirm() ? divisor / zoom : 0;
    return vorher;
}

int TGdi::set_screen_zoom(int prozent) {
    // 100 * 10800 / 96 = 11250. At 75 percent a pixel is 11250 / 75 = 150 units; at 100 percent it
    // would be 112.5, so the divisor moves to a multiple of 100. The upper limit of the zoom keeps
    // a pixel from falling below one unit.
    constexpr i32 divisor = 100 * c_zoll / g_screen_res_x;
    prozent = std::clamp(prozent, 1, divisor);
    // A multiple of the zoom, so that a pixel is a whole number of internal units.
    return setze_massstab(t_gdi_modus::bildschirm, prozent, round_auf_naechstes_vielfaches(prozent, divisor));
}

// 1000 / 7500 turns the 10800 units of an inch into 1440 twips.
int TGdi::scale_to_twips() {
    return setze_massstab(t_gdi_modus::twips, 1000, 7500);
}

// 127 / 540 turns the 10800 units of an inch into 2540 hundredths of a millimetre.
int TGdi::scale_to_himetric() {
    return setze_massstab(t_gdi_modus::himetric, 127, 540);
}

// Keeps only a pointer and takes no ownership. Scale and font stay as they were.
void TGdi::mache_dc_fuer_zq_gdi_bekannt(TDC& dc) {
    dc_ = &dc;
    stelle_farbe_ein(c_standard_farbnummer);
}

TDC& TGdi::dc() const {
    assert(dc_);
    return *dc_;
}

int TGdi::geraet_x(i64 x) const {
    return umgerechnet(x, zoom, x_divisor);
}

int TGdi::geraet_y(i64 y) const {
    return umgerechnet(y, zoom, y_divisor);
}

// Swaps the factors of geraet_x. Off the screen the way back can lose a unit: in twips 1 becomes 7
// internal units, and these become 0 again.
i32 TGdi::X_zoll(int x) const {
    return umgerechnet(x, x_divisor, zoom);
}

i32 TGdi::Y_zoll(int y) const {
    return umgerechnet(y, y_divisor, zoom);
}

i32 TGdi::screenquant_y(i32 y) const {
    // The lower limit of 1 keeps the step from being 0 when the divisor is smaller than the zoom,
    // as with a divisor of 1.
    const i32 gerundet = auf_bildschirm() ? erhoehe_auf_naechstes_vielfaches(std::max(1, y_divisor / zoom), y) : y;
    g_screenquant_fehler_zoll = gerundet - y;
    return gerundet;
}

// The colour number yields 0xRRGGBB, which is split into its three bytes.
void TGdi::stelle_farbe_ein(int nummer, int toenung) {
    const u32 rgb = ermittle_farbe_aus_zahl(nummer);
    farbe_ = {static_cast<u8>(rgb >> 16), static_cast<u8>(rgb >> 8), static_cast<u8>(rgb)};
    if (toenung < 100)
        farbe_ = farbe_.aufgehellt(toenung);
}

// On a small screen scale the width is cut to 0, the hairline of stift(): at 75 percent a pixel is
// 150 units and half a point only 75.
Stift TGdi::dicker_stift(Strichart art) const {
    return {farbe_, geraet_x(c_halber_punkt_zoll), art};
}

void TGdi::definiere_font(i32 nummer, int groesse, u8 stil) {
    definiere_font(give_font_index_and_load_evtl_data(nummer, groesse, stil));
}

// Copies number, size and style out of the entry, so that font() can find the font again when the
// index no longer fits.
void TGdi::definiere_font(u16 index) {
    const t_font_desc_entry& eintrag = font_eintrag(index);
    fontwahl_ = {eintrag.nummer, eintrag.groesse, eintrag.stil};
    font_index_ = index;
}

// The index is only a hint: it counts if it lies within the cache and its entry still has the
// chosen number, size and style. Otherwise the font is looked up or loaded again, which is why the
// index is mutable.
const t_font_desc_entry& TGdi::font() const {
    const auto [nummer, groesse, stil] = fontwahl_;
    if (font_index_ < G_font.size()) {
        const t_font_desc_entry& eintrag = G_font[font_index_];
        if (eintrag.nummer == nummer && eintrag.groesse == groesse && eintrag.stil == stil)
            return eintrag;
    }
    font_index_ = give_font_index_and_load_evtl_data(nummer, groesse, stil);
    return G_font[font_index_];
}

i32 TGdi::textwidth_zoll(char zeichen) const {
    return font().breite(zeichen);
}

i32 TGdi::textwidth_zoll(std::string_view text) const {
    const t_font_desc_entry& masse = font();
    i32 breite = 0;
    for (const char zeichen : text)
        breite += masse.breite(zeichen);
    return breite;
}

i32 TGdi::textheight_zoll() const {
    return font().hoehe;
}

i32 TGdi::versal_basis_zoll() const {
    return font().oberlaenge;
}

// The pen advances by the full character width, while the extent follows the ink. A first
// character of width 600 with bearings -30 and 40 gives left -30 and right 560. Empty text still
// has the height of one line.
t_textausdehnung TGdi::textausdehung_zoll_mit_overhang(std::string_view text) const {
    const t_font_desc_entry& masse = font();
    t_textausdehnung ausdehnung{.hoehe = masse.hoehe};
    i32 stift = 0;
    for (const char zeichen : text) {
        if (zeichen == '\n') {
            ausdehnung.hoehe += masse.hoehe;
            stift = 0;
            continue;
        }
        const t_zeichenmass& mass = masse.zeichen[zeichen];
        ausdehnung.links = std::min(ausdehnung.links, stift + mass.links);
        stift += mass.breite;
        ausdehnung.rechts = std::max(ausdehnung.rechts, stift - mass.rechts);
    }
    return ausdehnung;
}

// Glyphs stand at fractions of a device unit along the baseline, which keeps their spacing even at every zoom.
void TGdi::gib_text_aus(i32 x, i32 y, std::string_view text, std::span<const i32> positionen, double winkel) {
    // Both buffers are kept between calls to reuse their memory, so this function must not run in
    // two threads at once.
    static std::string zeichen;
    static std::vector<double> abstaende;
    zeichen.clear();
    abstaende.clear();

    const t_font_desc_entry& masse = font();
    const double massstab = static_cast<double>(zoom) / x_divisor;
    i64 abstand = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Offsets count from x. Characters beyond the end of `positionen` follow on by their
        // widths: with x = 1000, positions 1000 and 1600 and a second width of 500, the third
        // stands at 1100.
        if (i < positionen.size())
            abstand = i64{positionen[i]} - x;
        // The glyph drawn comes from g_map, but the width below is that of the unmapped character.
        zeichen.push_back(g_map[text[i]]);
        abstaende.push_back(static_cast<double>(abstand) * massstab);
        abstand += masse.breite(text[i]);
    }
    // A divisor of 1 means that the caller counts in pixels; the font keeps its size for the screen.
    const double groesse = masse.groesse * (x_divisor == 1 ? g_screen_res_y / 72.0 : c_punkt_zoll * massstab);
    dc().text({x * massstab, static_cast<double>(geraet_y(y))}, zeichen, {masse.schrift, groesse, farbe_, winkel},
              x_divisor == 1 ? std::span<const double>() : abstaende);
}

void TGdi::textout_zoll(i32 x, i32 y, char zeichen) {
    textout_zoll(x, y, std::string_view(&zeichen, 1));
}

void TGdi::textout_zoll(i32 x, i32 y, std::string_view text, double winkel) {
    gib_text_aus(x, y, text, {}, winkel);
}

// The first position becomes the origin; without positions nothing is drawn, since front() needs
// an element.
void TGdi::textout_zoll_ex(std::span<const i32> x, i32 y, std::string_view text) {
    if (!x.empty())
        gib_text_aus(x.front(), y, text, x, 0);
}

// Without a line feed `ende` is npos, and substr then takes all the remaining text.
void TGdi::textout_zoll_mit_umbruch(i32 x, i32 y, std::string_view text) {
    for (;; y += textheight_zoll()) {
        const std::size_t ende = text.find('\n');
        textout_zoll(x, y, text.substr(0, ende));
        if (ende == std::string_view::npos)
            return;
        text.remove_prefix(ende + 1);
    }
}

void TGdi::pixel(int x, int y) {
    dc().pixel({x, y}, farbe_);
}

void TGdi::line(int x1, int y1, int x2, int y2) {
    dc().linie({x1, y1}, {x2, y2}, stift());
}

void TGdi::pixel_zoll(i32 x, i32 y) {
    dc().pixel(geraet(x, y), farbe_);
}

void TGdi::line_zoll(i32 x1, i32 y1, i32 x2, i32 y2) {
    dc().linie(geraet(x1, y1), geraet(x2, y2), stift());
}

void TGdi::line_zoll_dick(i32 x1, i32 y1, i32 x2, i32 y2, Strichart art) {
    dc().linie(geraet(x1, y1), geraet(x2, y2), dicker_stift(art));
}

// Draws in black whatever the current colour, one device unit high and including the right end.
void TGdi::muster_horizontal_line_zoll(t_strichmuster muster, i32 y, i32 x1, i32 x2, int phase) {
    const auto [links, zeile, rechts, unten] = geraet(x1, y, x2, y);
    // The enumerator is the index, so table and enumeration must keep the same order.
    const auto [laenge, periode] = c_muster[static_cast<int>(muster)];
    if (muster == t_strichmuster::voll) {
        dc().fuelle({links, zeile, rechts + 1, zeile + 1}, c_schwarz);
        return;
    }
    // The second remainder makes the offset non-negative for a negative left end too: -2 with
    // period 3 gives 1, so the pattern starts at -3 and a dot falls on 0.
    const int versatz = ((links + phase) % periode + periode) % periode;
    // Starts at or before the left end and clips the first dash: with 8 of 16 and a left end of 5,
    // the fill runs from 5 to 8.
    for (int x = links - versatz; x <= rechts; x += periode)
        if (x + laenge > links)
            dc().fuelle({std::max(x, links), zeile, std::min(x + laenge, rechts + 1), zeile + 1}, c_schwarz);
}

void TGdi::fill_zoll(i32 x1, i32 y1, i32 x2, i32 y2) {
    dc().fuelle(geraet(x1, y1, x2, y2), farbe_);
}

void TGdi::reverse_fenster_zoll(i32 x1, i32 y1, i32 x2, i32 y2) {
    dc().invertiere(geraet(x1, y1, x2, y2));
}

void TGdi::rahmen_zoll(i32 x1, i32 y1, i32 x2, i32 y2) {
    dc().rechteck(geraet(x1, y1, x2, y2), stift());
}

// Uses the given colour for this frame only; the current one stays.
void TGdi::rahmen_zoll(i32 x1, i32 y1, i32 x2, i32 y2, Farbe farbe, Strichart art) {
    dc().rechteck(geraet(x1, y1, x2, y2), {farbe, 0, art});
}

void TGdi::rahmen_zoll_dick(i32 x1, i32 y1, i32 x2, i32 y2) {
    dc().rechteck(geraet(x1, y1, x2, y2), dicker_stift());
}

void TGdi::pfeilspitze_zoll(i32 x1, i32 y1, i32 x2, i32 y2, i32 x3, i32 y3) {
    dc().polygon(std::array{geraet(x1, y1), geraet(x2, y2), geraet(x3, y3)}, stift(), {farbe_});
}

void TGdi::kreis_zoll(i32 x, i32 y, i32 radius, Fuellart fuellung) {
    const Punkt mitte = geraet(x, y);
    // One radius serves both axes, so the figure stays round.
    const int r = std::max(2, geraet_x(radius));
    dc().ellipse({mitte.x - r, mitte.y - r, mitte.x + r, mitte.y + r}, stift(), {farbe_, fuellung});
}

void TGdi::underline_zoll(i32 x1, i32 x2, i32 y, i32 dicke, bool halbe_punkte) {
    // Rounds down, but never below half a point: 200 becomes 150, and 40 becomes 75.
    if (halbe_punkte)
        dicke = std::max(c_halber_punkt_zoll, dicke / c_halber_punkt_zoll * c_halber_punkt_zoll);
    Rechteck strich = geraet(x1, y, x2, y);
    // The thickness is converted by itself, so equal lines come out equally thick at every height.
    strich.unten += geraet_y(dicke);
    // A filled strip thinner than a pixel would fade away, also in the scaled-down preview.
    if (strich.hoehe() * dc().pixeldichte() < 1)
        line(strich.links, strich.oben, strich.rechts, strich.oben);
    else
        dc().fuelle(strich, farbe_);
}

void TGdi::echte_box_zoll(i32 x1, i32 y1, i32 x2, i32 y2, t_box_modus box) {
    line_zoll_dick(x1, y1, x2, y1);
    line_zoll_dick(x2, y2, x1, y2);
    if (hat_linke_seite(box))
        line_zoll_dick(x1, y2, x1, y1);
    if (hat_rechte_seite(box))
        line_zoll_dick(x2, y1, x2, y2);
}

// Ignores the current colour: the pattern is black and the sides use a default pen.
void TGdi::dotted_box_zoll(i32 x1, i32 y1, i32 x2, i32 y2, t_box_modus box) {
    muster_horizontal_line_zoll(t_strichmuster::punkte_3, y1, x1, x2);
    muster_horizontal_line_zoll(t_strichmuster::punkte_3, y2, x1, x2);
    if (hat_linke_seite(box))
        dc().linie(geraet(x1, y1), geraet(x1, y2), {});
    if (hat_rechte_seite(box))
        dc().linie(geraet(x2, y1), geraet(x2, y2), {});
}

// Takes device units, unlike the `_zoll` methods.
void dc_loeschen_trect(TDC& dc, Rechteck bereich) {
    dc.fuelle(bereich, c_weiss);
}
