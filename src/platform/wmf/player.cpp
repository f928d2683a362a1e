/*
 * Plays a metafile into a rectangle of a device context. spiele_wmf opens the bytes, sets clip,
 * origin and scale, and passes the records one by one to a Spieler. There each record first goes
 * to the settings, which keep the current state and the object table; then text is drawn directly,
 * while other drawing records become a WmfForm that std::visit hands to the matching zeichne. A
 * shape therefore depends on the records before it.
 */
#include <numbers>

#include "platform/fonts.h"
#include "platform/wmf.h"
#include "platform/wmf/shapes.h"

namespace {

class Spieler {
public:
    // One saved state stays open for the whole life of the player: the context without the
    // metafile's own clip. The destructor takes it back.
    Spieler(TDC& dc, const WmfAnfang& anfang) : dc_(dc), einstellungen_(anfang) { dc_.sichere(); }
    ~Spieler() { dc_.stelle_wieder_her(); }
    // A copy would restore the context a second time, and its references would point into the
    // first player's settings.
    Spieler(const Spieler&) = delete;
    Spieler& operator=(const Spieler&) = delete;

    void spiele(WmfFunktion funktion, WmfParameter p) {
        if (einstellungen_.stelle_ein(funktion, p))
            erneuere_clip();
        if (funktion == WmfFunktion::text || funktion == WmfFunktion::erweiterter_text) {
            // The families are fetched at the first text record and kept, so a picture without
            // text never asks for them.
            if (familien_.empty())
                familien_ = installierte_schriftfamilien();
            zeichne_wmf_text(dc_, zustand_, funktion, p, familien_);
        } else if (const std::optional<WmfForm> form = lies_wmf_form(funktion, p, zustand_, objekte_)) {
            std::visit([this](const auto& f) { zeichne(f); }, *form);
        }
    }

private:
    void erneuere_clip() {
        // Goes back to the unclipped state, saves it anew so that saving and restoring stay
        // paired, and then replays every clip step in order.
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

    // Calls `form` with pen and brush, and before that for the ground between a hatch's lines.
    void fuelle(auto form) {
        if (zustand_.zeichnet_nichts())
            return;
        // The ground is filled without a pen, so the outline is drawn only once, by the call
        // below. The comparison relies on the hatches coming after hohl in Fuellart.
        if (zustand_.pinsel.art > Fuellart::hohl && zustand_.hintergrund_deckend)
            form(c_kein_stift, Pinsel{zustand_.hintergrund});
        form(zustand_.wirksamer_stift(), Pinsel{zustand_.gemischt(zustand_.pinsel.farbe), zustand_.pinsel.art});
    }

    std::vector<PunktF> abgebildet(const std::vector<Punkt>& punkte) const {
        std::vector<PunktF> ergebnis;
        ergebnis.reserve(punkte.size());
        for (const Punkt p : punkte)
            ergebnis.push_back(zustand_.abgebildet(p));
        return ergebnis;
    }

    void zeichne(const WmfPixel& pixel) { dc_.pixel(zustand_.gerundet(pixel.ort), pixel.farbe); }

    void zeichne(const WmfLinie& linie) {
        dc_.linie(zustand_.gerundet(linie.von), zustand_.gerundet(linie.nach), zustand_.wirksamer_stift());
    }

    void zeichne(const WmfLinienzug& zug) { dc_.linienzug(abgebildet(zug.punkte), zustand_.wirksamer_stift()); }

    void zeichne(const WmfPolygone& polygone) {
        const std::vector<PunktF> punkte = abgebildet(polygone.punkte);
        fuelle([&](auto stift, auto pinsel) {
            dc_.polygone(punkte, polygone.anzahlen, stift, pinsel, zustand_.fuellregel);
        });
    }

    void zeichne(const WmfBogen& bogen) {
        const PunktF ende = zustand_.abgebildet(bogen.ende);
        const PunktF anfang = zustand_.abgebildet(bogen.anfang);
        const Rechteck r = zustand_.abgebildet(bogen.rahmen).geordnet();
        const auto winkel = [&](PunktF punkt) {
            const double dx = punkt.x - (r.links + r.rechts) / 2.0;
            const double dy = punkt.y - (r.oben + r.unten) / 2.0;
            // Each offset is multiplied by the frame's other side, which turns the ellipse into a
            // circle; dy is negated because y grows downwards. In a frame 200 by 100, dx 100 and
            // dy -50 give atan2(10000, 10000), 45 degrees.
            return std::atan2(-dy * r.breite(), dx * r.hoehe()) * 180 / std::numbers::pi;
        };
        // Arcs run counterclockwise, so a span that is not positive gains a full turn: from 170 to
        // -170 degrees is -340, drawn as 20. Equal angles give the whole ellipse.
        const double spanne = winkel(ende) - winkel(anfang);
        fuelle([&](auto stift, auto pinsel) {
            dc_.bogen(r, winkel(anfang), spanne > 0 ? spanne : spanne + 360, stift, bogen.form, pinsel);
        });
    }

    void zeichne(const WmfFigur& figur) {
        const Rechteck r = zustand_.abgebildet(figur.rahmen);
        fuelle([&](auto stift, auto pinsel) {
            if (figur.art == WmfFunktion::ellipse)
                dc_.ellipse(r, stift, pinsel);
            else if (figur.art == WmfFunktion::rechteck)
                dc_.rechteck(r, stift, pinsel);
            else
                dc_.rundes_rechteck(r, static_cast<int>(zustand_.x.laenge(figur.rundung.x)),
                                    static_cast<int>(zustand_.y.laenge(figur.rundung.y)), stift, pinsel);
        });
    }

    void zeichne(const WmfRegionsflaeche& flaeche) {
        for (const Rechteck teil : *flaeche.region)
            dc_.rechteck(zustand_.abgebildet(teil), c_kein_stift, flaeche.pinsel);
    }

    void zeichne(const WmfBlock& block) { zeichne_wmf_block(dc_, zustand_, block); }

    TDC& dc_;
    WmfEinstellungen einstellungen_;
    // These references point into einstellungen_, which must stay declared before them, as members
    // are initialized in that order.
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
    // An empty target is no failure: the metafile is valid, there is just nothing to draw.
    if (ziel.leer())
        return true;

    // Declared before the player and so destroyed after it, which undoes the saved states in
    // reverse order. The clip comes before the shift and scale because `ziel` is in the caller's
    // units.
    const TDC::Zustand gesichert(dc);
    dc.beschneide(ziel);
    dc.verschiebe(ziel.links, ziel.oben);
    dc.skaliere(1 / c_wmf_feinheit, 1 / c_wmf_feinheit);
    // The target is enlarged by the same factor that the scale above takes back, so both must
    // change together.
    Spieler spieler(dc, wmf_anfang(*fenster, {ziel.breite() * c_wmf_feinheit, ziel.hoehe() * c_wmf_feinheit}));
    datei->fuer_jeden_satz([&](WmfFunktion funktion, WmfParameter p) { spieler.spiele(funktion, p); });
    return true;
}
