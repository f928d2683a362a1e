#include <array>
#include <iterator>
#include <numbers>
#include <ranges>

#include "platform/fonts.h"
#include "platform/wmf/state.h"

namespace {

namespace Ausrichtung {
constexpr u16 an_position = 1;
constexpr u16 waagrecht = 6;
constexpr u16 rechts = 2;
constexpr u16 mitte = 6;
constexpr u16 senkrecht = 24;
constexpr u16 unten = 8;
constexpr u16 grundlinie = 24;
}  // namespace Ausrichtung

constexpr u16 c_rechteck_fuellen = 2;
constexpr u16 c_rechteck_beschneiden = 4;
constexpr int c_standardhoehe = 16;

struct Textsatz {
    Punkt ort;
    std::string_view text;
    u16 optionen = 0;
    Rechteck rechteck;
    WmfParameter vorschuebe{{}};
};

Textsatz lies_textsatz(WmfFunktion funktion, WmfParameter& p) {
    Textsatz satz;
    const auto lies_text = [&](std::size_t laenge) {
        satz.text = als_text(p.nimm(laenge));
        if (laenge % 2 == 1 && !p.rest().empty())
            p.nimm(1);
    };
    if (funktion == WmfFunktion::text) {
        lies_text(p.wort());
        satz.ort = p.punkt_yx();
        return satz;
    }
    satz.ort = p.punkt_yx();
    const std::size_t laenge = p.wort();
    satz.optionen = p.wort();
    if (satz.optionen & (c_rechteck_fuellen | c_rechteck_beschneiden))
        satz.rechteck = p.rechteck_vorwaerts();
    lies_text(laenge);
    if (p.woerter() >= laenge)
        satz.vorschuebe = p;
    return satz;
}

Textstil stil_von(const WmfZustand& zustand, std::span<const std::string> familien) {
    const WmfSchrift& gewuenscht = zustand.schrift;
    const bool installiert = std::ranges::find(familien, gewuenscht.name) != familien.end();
    const Schrift& schrift =
        Schrift::hole(installiert ? gewuenscht.name : gewuenscht.ersatz, gewuenscht.fett, gewuenscht.kursiv);
    double groesse = zustand.y.laenge(gewuenscht.hoehe == 0 ? c_standardhoehe : gewuenscht.hoehe);
    if (gewuenscht.hoehe >= 0)
        groesse /= schrift.masse().oberlaenge + schrift.masse().unterlaenge;
    // Where just one axis is mirrored, angles run the other way.
    const bool gespiegelt = zustand.x.massstab() * zustand.y.massstab() < 0;
    return {&schrift, groesse, zustand.textfarbe, gewuenscht.winkel / (gespiegelt ? -10.0 : 10.0)};
}

// In font sizes: the blank and the small letters, weighted by how often they occur, as TrueType defines it.
double mittlere_breite(const Schriftmasse& masse) {
    constexpr int promille[] = {64, 14, 27, 35, 100, 20, 14, 42, 63, 3,  6, 35, 20,
                                56, 56, 17, 4,  49,  56, 71, 31, 10, 18, 3, 18, 2};
    constexpr int promille_leerzeichen = 166;
    double summe = promille_leerzeichen * masse.zeichen[' '].vorschub;
    for (std::size_t i = 0; i < std::size(promille); ++i)
        summe += promille[i] * masse.zeichen['a' + i].vorschub;
    return summe / 1000;
}

// How much wider than natural the characters are. Turned text keeps its natural width.
double dehnung_von(const WmfZustand& zustand, const Textstil& stil) {
    constexpr double hoechstens = 20;
    const double dehnung =
        zustand.x.laenge(zustand.schrift.breite) / (mittlere_breite(stil.schrift->masse()) * stil.groesse);
    return std::isnormal(dehnung) && stil.winkel == 0 ? std::clamp(dehnung, 1 / hoechstens, hoechstens) : 1;
}

// Glyphs are drawn in the frame's device units rather than in its finer ones: Qt thickens a family that has no bold
// face by an amount that it takes from the size it is given, which the fineness would make eight times too much.
void zeichne_gedehnt(TDC& dc, PunktF ursprung, std::string text, Textstil stil, std::vector<double>&& abstaende,
                     double dehnung) {
    std::ranges::replace_if(
        text, [](char c) { return c < ' '; }, ' ');
    for (double& abstand : abstaende)
        abstand /= dehnung * c_wmf_feinheit;
    stil.groesse /= c_wmf_feinheit;
    const TDC::Zustand gesichert(dc);
    dc.verschiebe(ursprung.x, ursprung.y);
    dc.skaliere(dehnung * c_wmf_feinheit, c_wmf_feinheit);
    dc.text({}, text, stil, abstaende);
}

// Hands each character's distance from the first to `nimm`, and returns the whole width.
template <class Nimm>
double lege_zeichen(Textsatz& satz, const WmfZustand& zustand, const Textstil& stil, double dehnung, Nimm&& nimm) {
    const bool vorgegeben = satz.vorschuebe.woerter() > 0;
    const double massstab = std::abs(zustand.x.massstab());
    const Schriftmasse& masse = stil.schrift->masse();
    double abstand = 0;
    for (const char c : satz.text) {
        nimm(abstand);
        const double eigener = masse.zeichen[static_cast<u8>(c)].vorschub * stil.groesse * dehnung;
        const double vorschub =
            vorgegeben ? satz.vorschuebe.zahl() * massstab : eigener + zustand.zeichenabstand * massstab;
        abstand = zustand.x.begrenzt(abstand + vorschub);
    }
    return abstand;
}

// Where the characters of a text record go, in the frame's units.
class Textlage {
public:
    // Only a text that is drawn needs the place of each character; measuring it takes no more than that.
    Textlage(const WmfZustand& zustand, Textsatz& satz, std::span<const std::string> familien, bool zum_zeichnen)
        : stil(stil_von(zustand, familien)),
          dehnung(dehnung_von(zustand, stil)),
          breite(lege_zeichen(satz, zustand, stil, dehnung, [&](double abstand) {
              if (!zum_zeichnen)
                  return;
              if (abstaende.empty())
                  abstaende.reserve(satz.text.size());
              abstaende.push_back(abstand);
          })) {
        const Schriftmasse& masse = stil.schrift->masse();
        const u16 waagrecht = zustand.textausrichtung & Ausrichtung::waagrecht;
        const u16 senkrecht = zustand.textausrichtung & Ausrichtung::senkrecht;
        links_ = waagrecht == Ausrichtung::mitte ? -breite / 2 : waagrecht == Ausrichtung::rechts ? -breite : 0;
        grundlinie_ = senkrecht == Ausrichtung::grundlinie ? 0
                      : senkrecht == Ausrichtung::unten    ? -masse.unterlaenge
                                                           : masse.oberlaenge;
        anker_ = zustand.abgebildet(zustand.textausrichtung & Ausrichtung::an_position ? zustand.position : satz.ort);
        sinus_ = std::sin(stil.winkel * std::numbers::pi / 180);
        cosinus_ = std::cos(stil.winkel * std::numbers::pi / 180);
    }

    // `hoehe` counts upward from the baseline, in font sizes.
    PunktF punkt(double entlang, double hoehe) const {
        const double x = links_ + entlang;
        const double y = (grundlinie_ - hoehe) * stil.groesse;
        return {anker_.x + x * cosinus_ + y * sinus_, anker_.y - x * sinus_ + y * cosinus_};
    }

    // Along the whole text, from `oben` down by `dicke`.
    std::array<PunktF, 4> streifen(double oben, double dicke) const {
        return {punkt(0, oben), punkt(breite, oben), punkt(breite, oben - dicke), punkt(0, oben - dicke)};
    }

    std::array<PunktF, 4> zeichenzelle() const {
        const Schriftmasse& masse = stil.schrift->masse();
        return streifen(masse.oberlaenge, masse.oberlaenge + masse.unterlaenge);
    }

    // Text that is placed at the current position moves it on, unless it is centred or right-aligned.
    void ruecke_vor(WmfZustand& zustand) const {
        if ((zustand.textausrichtung & Ausrichtung::an_position) &&
            (zustand.textausrichtung & Ausrichtung::waagrecht) == 0)
            zustand.position.x =
                static_cast<int>(zustand.x.begrenzt(zustand.position.x + breite / zustand.x.massstab()));
    }

    const Textstil stil;
    const double dehnung;
    std::vector<double> abstaende;  // the characters' distances from the first, when drawn
    const double breite;

private:
    double links_ = 0;
    double grundlinie_ = 0;
    PunktF anker_;
    double sinus_ = 0;
    double cosinus_ = 1;
};

}  // namespace

void zeichne_wmf_text(TDC& dc, WmfZustand& zustand, WmfFunktion funktion, WmfParameter p,
                      std::span<const std::string> familien) {
    Textsatz satz = lies_textsatz(funktion, p);
    if (!p.vollstaendig())
        return;
    const TDC::Zustand gesichert(dc);
    if (satz.optionen & c_rechteck_fuellen)
        dc.fuelle(zustand.abgebildet(satz.rechteck), zustand.hintergrund);
    if (satz.optionen & c_rechteck_beschneiden)
        dc.beschneide(zustand.abgebildet(satz.rechteck));
    if (satz.text.empty())
        return;

    Textlage lage(zustand, satz, familien, true);
    const Schriftmasse& masse = lage.stil.schrift->masse();
    const auto streifen = [&](double oben, double dicke, Farbe farbe) {
        dc.polygon(lage.streifen(oben, dicke), c_kein_stift, {farbe});
    };
    if (zustand.hintergrund_deckend)
        dc.polygon(lage.zeichenzelle(), c_kein_stift, {zustand.hintergrund});
    zeichne_gedehnt(dc, lage.punkt(0, 0), std::string(satz.text), lage.stil, std::move(lage.abstaende), lage.dehnung);
    if (zustand.schrift.unterstrichen)
        streifen(masse.unterstrich_lage, masse.unterstrich_dicke, lage.stil.farbe);
    if (zustand.schrift.durchgestrichen)
        streifen(masse.durchstrich_lage, masse.durchstrich_dicke, lage.stil.farbe);
    lage.ruecke_vor(zustand);
}

std::vector<PunktF> wmf_textumriss(WmfZustand& zustand, WmfFunktion funktion, WmfParameter p,
                                   std::span<const std::string> familien) {
    Textsatz satz = lies_textsatz(funktion, p);
    std::vector<PunktF> ecken;
    if (!p.vollstaendig())
        return ecken;
    if (satz.optionen & c_rechteck_fuellen) {
        const Rechteck r = zustand.abgebildet(satz.rechteck);
        ecken = {{static_cast<double>(r.links), static_cast<double>(r.oben)},
                 {static_cast<double>(r.rechts), static_cast<double>(r.unten)}};
    }
    if (satz.text.empty())
        return ecken;
    const Textlage lage(zustand, satz, familien, false);
    const std::array<PunktF, 4> zelle = lage.zeichenzelle();
    if (satz.optionen & c_rechteck_beschneiden) {
        // What lies outside the clip rectangle is not drawn, so only the part of the cell inside it counts.
        const Rechteck clip = zustand.abgebildet(satz.rechteck).geordnet();
        const auto [links, rechts] = std::ranges::minmax(zelle | std::views::transform(&PunktF::x));
        const auto [oben, unten] = std::ranges::minmax(zelle | std::views::transform(&PunktF::y));
        const PunktF von{std::max(links, static_cast<double>(clip.links)),
                         std::max(oben, static_cast<double>(clip.oben))};
        const PunktF bis{std::min(rechts, static_cast<double>(clip.rechts)),
                         std::min(unten, static_cast<double>(clip.unten))};
        if (von.x < bis.x && von.y < bis.y)
            ecken.insert(ecken.end(), {von, bis});
    } else {
        std::ranges::copy(zelle, std::back_inserter(ecken));
    }
    lage.ruecke_vor(zustand);
    return ecken;
}
