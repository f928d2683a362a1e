#include <numbers>
#include <utility>

#include "platform/fonts.h"
#include "platform/wmf.h"
#include "platform/wmf/state.h"

namespace {

constexpr int c_mische_schwarz = 1;
constexpr int c_mische_nichts = 11;
constexpr int c_mische_weiss = 16;

class Spieler {
public:
    Spieler(TDC& dc, const WmfAnfang& anfang) : dc_(dc), einstellungen_(anfang) { dc_.sichere(); }
    ~Spieler() { dc_.stelle_wieder_her(); }
    Spieler(const Spieler&) = delete;
    Spieler& operator=(const Spieler&) = delete;

    void spiele(WmfFunktion funktion, WmfParameter p) {
        if (einstellungen_.stelle_ein(funktion, p))
            erneuere_clip();
        zeichne(funktion, p);
    }

private:
    void erneuere_clip() {
        dc_.stelle_wieder_her();
        dc_.sichere();
        for (const WmfClipschritt& schritt : zustand_.clip)
            wende_an(schritt);
    }

    void wende_an(const WmfClipschritt& schritt) {
        if (schritt.ausschliessen)
            dc_.schliesse_aus(schritt.bereich);
        else
            dc_.beschneide(schritt.bereich);
    }

    Farbe gemischt(Farbe farbe) const {
        return zustand_.mischmodus == c_mische_schwarz ? c_schwarz
               : zustand_.mischmodus == c_mische_weiss ? c_weiss
                                                       : farbe;
    }

    Stift stift() const {
        const Stift& gewaehlt = zustand_.stift;
        return {gemischt(gewaehlt.farbe), static_cast<int>(zustand_.x.laenge(gewaehlt.breite)),
                zustand_.mischmodus == c_mische_nichts ? Strichart::keine : gewaehlt.art};
    }

    // Calls `form` with pen and brush, and before that for the ground between a hatch's lines.
    void fuelle(auto form) {
        if (zustand_.mischmodus == c_mische_nichts)
            return;
        if (zustand_.pinsel.art > Fuellart::hohl && zustand_.hintergrund_deckend)
            form(c_kein_stift, Pinsel{zustand_.hintergrund});
        form(stift(), Pinsel{gemischt(zustand_.pinsel.farbe), zustand_.pinsel.art});
    }

    std::vector<PunktF> lies_punkte(WmfParameter& p, std::size_t anzahl) const {
        std::vector<PunktF> punkte(anzahl <= p.woerter() / 2 ? anzahl : 0);
        for (PunktF& punkt : punkte)
            punkt = zustand_.abgebildet(p.punkt_xy());
        return punkte;
    }

    void zeichne_polygone(WmfParameter p, std::size_t polygone) {
        std::vector<int> anzahlen(std::min(polygone, p.woerter()));
        std::size_t summe = 0;
        for (int& anzahl : anzahlen)
            summe += anzahl = p.wort();
        const std::vector<PunktF> punkte = lies_punkte(p, summe);
        fuelle([&](auto stift, auto pinsel) { dc_.polygone(punkte, anzahlen, stift, pinsel, zustand_.fuellregel); });
    }

    void zeichne_bogen(WmfParameter p, Bogenform form) {
        const PunktF ende = zustand_.abgebildet(p.punkt_yx());
        const PunktF anfang = zustand_.abgebildet(p.punkt_yx());
        const Rechteck r = zustand_.abgebildet(p.rechteck()).geordnet();
        const auto winkel = [&](PunktF punkt) {
            const double dx = punkt.x - (r.links + r.rechts) / 2.0;
            const double dy = punkt.y - (r.oben + r.unten) / 2.0;
            return std::atan2(-dy * r.breite(), dx * r.hoehe()) * 180 / std::numbers::pi;
        };
        const double spanne = winkel(ende) - winkel(anfang);
        fuelle([&](auto stift, auto pinsel) {
            dc_.bogen(r, winkel(anfang), spanne > 0 ? spanne : spanne + 360, stift, form, pinsel);
        });
    }

    void zeichne_figur(WmfFunktion funktion, WmfParameter p) {
        const Punkt ecke = funktion == WmfFunktion::rundes_rechteck ? p.punkt_yx() : Punkt{};
        const Rechteck r = zustand_.abgebildet(p.rechteck());
        if (!p.vollstaendig())
            return;
        fuelle([&](auto stift, auto pinsel) {
            if (funktion == WmfFunktion::ellipse)
                dc_.ellipse(r, stift, pinsel);
            else if (funktion == WmfFunktion::rechteck)
                dc_.rechteck(r, stift, pinsel);
            else
                dc_.rundes_rechteck(r, static_cast<int>(zustand_.x.laenge(ecke.x)),
                                    static_cast<int>(zustand_.y.laenge(ecke.y)), stift, pinsel);
        });
    }

    void zeichne_region(WmfFunktion funktion, WmfParameter p) {
        const auto* region = objekte_.hole<WmfRegion>(p.wort());
        const auto* pinsel =
            funktion == WmfFunktion::fuelle_region ? objekte_.hole<Pinsel>(p.wort()) : &zustand_.pinsel;
        if (region && pinsel)
            for (const Rechteck teil : *region)
                dc_.rechteck(zustand_.abgebildet(teil), c_kein_stift, *pinsel);
    }

    void zeichne(WmfFunktion funktion, WmfParameter p) {
        switch (funktion) {
        case WmfFunktion::pixel: {
            const Farbe farbe = lies_wmf_farbe(p, zustand_.palette);
            return dc_.pixel(zustand_.gerundet(p.punkt_yx()), farbe);
        }
        case WmfFunktion::linie_nach: {
            const Punkt von = std::exchange(zustand_.position, p.punkt_yx());
            return dc_.linie(zustand_.gerundet(von), zustand_.gerundet(zustand_.position), stift());
        }
        case WmfFunktion::linienzug:
            return dc_.linienzug(lies_punkte(p, p.wort()), stift());
        case WmfFunktion::polygon:
            return zeichne_polygone(p, 1);
        case WmfFunktion::polygone: {
            const std::size_t polygone = p.wort();
            return zeichne_polygone(p, polygone);
        }
        case WmfFunktion::ellipse:
        case WmfFunktion::rechteck:
        case WmfFunktion::rundes_rechteck:
            return zeichne_figur(funktion, p);
        case WmfFunktion::bogen:
            return zeichne_bogen(p, Bogenform::offen);
        case WmfFunktion::sehne:
            return zeichne_bogen(p, Bogenform::sehne);
        case WmfFunktion::sektor:
            return zeichne_bogen(p, Bogenform::sektor);
        case WmfFunktion::male_region:
        case WmfFunktion::fuelle_region:
            return zeichne_region(funktion, p);
        case WmfFunktion::text:
        case WmfFunktion::erweiterter_text:
            if (familien_.empty())
                familien_ = installierte_schriftfamilien();
            return zeichne_wmf_text(dc_, zustand_, funktion, p, familien_);
        case WmfFunktion::musterblock:
        case WmfFunktion::dib_kopieren:
        case WmfFunktion::dib_dehnen:
        case WmfFunktion::dib_bits_dehnen:
        case WmfFunktion::dib_auf_geraet:
            return zeichne_wmf_block(dc_, zustand_, funktion, p);
        default:
            return;
        }
    }

    TDC& dc_;
    WmfEinstellungen einstellungen_;
    WmfZustand& zustand_ = einstellungen_.zustand();
    const WmfObjekttabelle& objekte_ = einstellungen_.objekte();
    std::vector<std::string> familien_;
};

}  // namespace

bool spiele_wmf(TDC& dc, Bytesicht bytes, Rechteck ziel) {
    const std::optional<WmfDatei> datei = oeffne_wmf(bytes);
    const std::optional<WmfFenster> fenster = datei ? wmf_fenster(*datei) : std::nullopt;
    if (!fenster)
        return false;
    ziel = ziel.geordnet();
    if (ziel.leer())
        return true;

    const TDC::Zustand gesichert(dc);
    dc.beschneide(ziel);
    dc.verschiebe(ziel.links, ziel.oben);
    dc.skaliere(1 / c_wmf_feinheit, 1 / c_wmf_feinheit);
    Spieler spieler(dc, wmf_anfang(*fenster, {ziel.breite() * c_wmf_feinheit, ziel.hoehe() * c_wmf_feinheit}));
    datei->fuer_jeden_satz([&](WmfFunktion funktion, WmfParameter p) { spieler.spiele(funktion, p); });
    return true;
}
