/*
 * Keeps the drawing state that a metafile's records build up: mapping, selected objects, colours,
 * clipping and saved states. `stelle_ein` takes the records in file order, changes the mapping
 * first, and then either enters a new object in the table or sets one part of the state. Its
 * result is true after a record that set, added to or restored the clipping, and false otherwise.
 * `wmf_anfang` supplies the mapping to start from.
 */
#include "platform/wmf/state.h"

namespace {

// Bounds on what a picture can make grow: once they are reached, further saves and clip steps are
// ignored.
constexpr std::size_t c_max_gesichert = 256;
constexpr std::size_t c_max_clipschritte = 32;
constexpr int c_deckend = 2;
constexpr int c_windung = 2;
constexpr int c_mische_schwarz = 1;
constexpr int c_mische_nichts = 11;
constexpr int c_mische_weiss = 16;

}  // namespace

bool WmfZustand::zeichnet_nichts() const {
    return mischmodus == c_mische_nichts;
}

Farbe WmfZustand::gemischt(Farbe farbe) const {
    // Modes other than black and white leave the colour as it is, so their mixing is not
    // reproduced here.
    return mischmodus == c_mische_schwarz ? c_schwarz : mischmodus == c_mische_weiss ? c_weiss : farbe;
}

Stift WmfZustand::wirksamer_stift() const {
    // The width follows the x axis alone, and the cast cuts it: 1.9 becomes 1, which
    // `wmf_formecken` treats as a thin pen.
    return {gemischt(stift.farbe), static_cast<int>(x.laenge(stift.breite)),
            zeichnet_nichts() ? Strichart::keine : stift.art};
}

WmfAnfang wmf_anfang(const WmfFenster& fenster, PunktF rahmen) {
    const Rechteck& b = fenster.bereich;
    // The window's length maps to the whole frame; a window with swapped corners has a negative
    // length, which turns that axis round.
    if (!fenster.gemessen)
        return {{static_cast<double>(b.links), static_cast<double>(b.breite()), 0, rahmen.x},
                {static_cast<double>(b.oben), static_cast<double>(b.hoehe()), 0, rahmen.y}};
    // The records map the picture into the device's units as they will; the area that they draw in there fills the
    // frame, whatever window origin or viewport they set.
    const double x = rahmen.x / b.breite();
    // A measured area must have width and height, as both are divisors; `wmf_fenster` returns no
    // other.
    const double y = rahmen.y / b.hoehe();
    // An area from 50 to 150 in a frame 200 wide gets scale 200 / 100 = 2 and shift -50 * 2 =
    // -100, so 50 lands at 0 and 150 at 200.
    return {{0, 1, 0, 1, -b.links * x, x}, {0, 1, 0, fenster.aufwaerts ? -1.0 : 1.0, -b.oben * y, y}};
}

// The starting viewport lengths are kept apart, because the first viewport size record is measured
// against them after `zustand_` may have changed.
WmfEinstellungen::WmfEinstellungen(const WmfAnfang& anfang)
    : ganzer_ausschnitt_{anfang.x.ausschnitt_laenge, anfang.y.ausschnitt_laenge} {
    zustand_.x = anfang.x;
    zustand_.y = anfang.y;
}

bool WmfEinstellungen::stelle_ein(WmfFunktion funktion, WmfParameter p) {
    // Gets its own copy of the reader, so the cases below still start at the record's first word.
    // Functions that do not concern the mapping pass through it without effect.
    aendere_abbildung(funktion, p);
    if (std::optional<WmfObjekt> objekt = lies_wmf_objekt(funktion, p, zustand_.palette)) {
        // A new object only takes a place in the table; it has no effect until a later record
        // selects it.
        objekte_.trage_ein(std::move(*objekt));
        return false;
    }
    switch (funktion) {
    case WmfFunktion::waehle_objekt:
    case WmfFunktion::waehle_palette:
        return waehle(p.wort());
    case WmfFunktion::waehle_clipregion:
        return waehle_clipregion(p.wort());
    case WmfFunktion::beschneide:
    case WmfFunktion::schliesse_aus:
        return beschneide(funktion, p);
    case WmfFunktion::loesche_objekt:
        objekte_.loesche(p.wort());
        return false;
    case WmfFunktion::hintergrundmodus:
        zustand_.hintergrund_deckend = p.zahl() == c_deckend;
        return false;
    case WmfFunktion::hintergrundfarbe:
        zustand_.hintergrund = lies_wmf_farbe(p, zustand_.palette);
        return false;
    case WmfFunktion::textfarbe:
        zustand_.textfarbe = lies_wmf_farbe(p, zustand_.palette);
        return false;
    case WmfFunktion::textausrichtung:
        zustand_.textausrichtung = p.wort();
        return false;
    case WmfFunktion::zeichenabstand:
        zustand_.zeichenabstand = p.zahl();
        return false;
    case WmfFunktion::mischmodus:
        zustand_.mischmodus = p.zahl();
        return false;
    case WmfFunktion::fuellregel:
        // Any number other than 2 means the alternating rule.
        zustand_.fuellregel = p.zahl() == c_windung ? Fuellregel::windung : Fuellregel::abwechselnd;
        return false;
    case WmfFunktion::gehe_nach:
        zustand_.position = p.punkt_yx();
        return false;
    case WmfFunktion::sichere_dc:
        if (gesichert_.size() < c_max_gesichert)
            gesichert_.push_back(zustand_);
        return false;
    case WmfFunktion::stelle_dc_wieder_her:
        return stelle_wieder_her(p.zahl());
    default:
        return false;
    }
}

bool WmfEinstellungen::waehle(std::size_t platz) {
    // The type found in the place decides what is replaced. A place that holds none of these types
    // leaves the selection as it was.
    if (const auto* stift = objekte_.hole<Stift>(platz))
        zustand_.stift = *stift;
    else if (const auto* pinsel = objekte_.hole<Pinsel>(platz))
        zustand_.pinsel = *pinsel;
    else if (const auto* schrift = objekte_.hole<WmfSchrift>(platz))
        zustand_.schrift = *schrift;
    else if (const auto* palette = objekte_.hole<WmfPalette>(platz))
        zustand_.palette = *palette;
    else if (objekte_.hole<WmfRegion>(platz))
        return waehle_clipregion(platz);
    return false;
}

// Clips to the region's outer bounds; anything else in its place lifts the clipping.
bool WmfEinstellungen::waehle_clipregion(std::size_t platz) {
    // Cleared before the lookup, so a missing or empty region leaves no clipping; the result is
    // true either way.
    zustand_.clip.clear();
    if (const auto* region = objekte_.hole<WmfRegion>(platz); region && !region->empty()) {
        // Top and bottom come from the first and last rectangle, which relies on the region being
        // ordered downward; left and right are searched. {10, 0, 20, 5} and {5, 5, 15, 9} give {5,
        // 0, 20, 9}.
        const Rechteck umriss{std::ranges::min(*region, {}, &Rechteck::links).links, region->front().oben,
                              std::ranges::max(*region, {}, &Rechteck::rechts).rechts, region->back().unten};
        zustand_.clip.push_back({zustand_.abgebildet(umriss)});
    }
    return true;
}

bool WmfEinstellungen::beschneide(WmfFunktion funktion, WmfParameter p) {
    if (zustand_.clip.size() >= c_max_clipschritte)
        return false;
    // Mapped now, so later changes of the window do not move the clip. Steps add up until a region
    // selection or a restore replaces them.
    zustand_.clip.push_back({zustand_.abgebildet(p.rechteck()), funktion == WmfFunktion::schliesse_aus});
    return true;
}

void WmfEinstellungen::aendere_abbildung(WmfFunktion funktion, WmfParameter p) {
    if (funktion == WmfFunktion::ausschnittgroesse && !geraeteeinheit_) {
        // The first viewport size without a zero side is taken as the whole frame and fixes the
        // unit: 400 in a frame of 200 makes 0.5, so a later size of 800 gives 400. It reads from a
        // copy, since `p` is read again below.
        if (const Punkt groesse = WmfParameter(p).punkt_yx(); groesse.x != 0 && groesse.y != 0)
            geraeteeinheit_ = PunktF{ganzer_ausschnitt_.x / groesse.x, ganzer_ausschnitt_.y / groesse.y};
    }
    const PunktF einheit = geraeteeinheit_.value_or(PunktF{});
    // Points are y first; a scaling gives a denominator and a numerator for y, and then for x.
    const double wert_y = p.zahl();
    const double wert_x = p.zahl();
    const double nenner_y = wert_y;
    const double zaehler_y = wert_x;
    // Records with only two words give zeros here, which matter to no case but the scalings.
    const double nenner_x = p.zahl();
    const double zaehler_x = p.zahl();
    const auto setze_laenge = [](double& laenge, double neu) {
        // Turns away zero, infinity and NaN and keeps the old length, while a negative length
        // passes and mirrors the axis.
        if (std::isnormal(neu))
            laenge = neu;
    };
    const auto skaliere = [&](double& laenge, double zaehler, double nenner) {
        // A length of 100 scaled by 3 over 2 becomes 150; a zero denominator changes nothing.
        if (nenner != 0)
            setze_laenge(laenge, laenge * zaehler / nenner);
    };
    WmfAchse& x = zustand_.x;
    WmfAchse& y = zustand_.y;
    switch (funktion) {
    case WmfFunktion::fensterursprung:
        y.fenster_anfang = wert_y;
        x.fenster_anfang = wert_x;
        return;
    case WmfFunktion::verschiebe_fenster:
        y.fenster_anfang += wert_y;
        x.fenster_anfang += wert_x;
        return;
    case WmfFunktion::fenstergroesse:
        // Each axis is set by itself, so a height of 0 keeps the old one while the width still
        // changes.
        setze_laenge(y.fenster_laenge, wert_y);
        return setze_laenge(x.fenster_laenge, wert_x);
    case WmfFunktion::skaliere_fenster:
        skaliere(y.fenster_laenge, zaehler_y, nenner_y);
        return skaliere(x.fenster_laenge, zaehler_x, nenner_x);
    case WmfFunktion::ausschnittursprung:
        y.ausschnitt_anfang = wert_y * einheit.y;
        x.ausschnitt_anfang = wert_x * einheit.x;
        return;
    case WmfFunktion::verschiebe_ausschnitt:
        y.ausschnitt_anfang += wert_y * einheit.y;
        x.ausschnitt_anfang += wert_x * einheit.x;
        return;
    case WmfFunktion::ausschnittgroesse:
        setze_laenge(y.ausschnitt_laenge, wert_y * einheit.y);
        return setze_laenge(x.ausschnitt_laenge, wert_x * einheit.x);
    case WmfFunktion::skaliere_ausschnitt:
        skaliere(y.ausschnitt_laenge, zaehler_y, nenner_y);
        return skaliere(x.ausschnitt_laenge, zaehler_x, nenner_x);
    default:
        return;
    }
}

// A negative level counts back from the newest.
bool WmfEinstellungen::stelle_wieder_her(int stufe) {
    // With three saved states, -1 gives index 2 and 1 gives index 0, while 0 and -4 both give -1
    // and are refused.
    const auto index = stufe < 0 ? std::ssize(gesichert_) + stufe : stufe - 1;
    if (index < 0 || index >= std::ssize(gesichert_))
        return false;
    // Has to come before the shrinking, which destroys this entry along with all newer ones.
    zustand_ = gesichert_[index];
    gesichert_.resize(index);
    return true;
}
