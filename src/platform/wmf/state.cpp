#include "platform/wmf/state.h"

namespace {

constexpr std::size_t c_max_gesichert = 256;
constexpr int c_deckend = 2;
constexpr int c_windung = 2;

}  // namespace

bool WmfEinstellungen::stelle_ein(WmfFunktion funktion, WmfParameter p) {
    if (std::optional<WmfObjekt> objekt = lies_wmf_objekt(funktion, p, zustand_.palette)) {
        objekte_.trage_ein(std::move(*objekt));
        return false;
    }
    switch (funktion) {
    case WmfFunktion::waehle_objekt:
    case WmfFunktion::waehle_palette:
        return waehle(p.wort());
    case WmfFunktion::waehle_clipregion:
        return waehle_clipregion(p.wort());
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
    zustand_.clip.clear();
    if (const auto* region = objekte_.hole<WmfRegion>(platz); region && !region->empty()) {
        const Rechteck umriss{std::ranges::min(*region, {}, &Rechteck::links).links, region->front().oben,
                              std::ranges::max(*region, {}, &Rechteck::rechts).rechts, region->back().unten};
        zustand_.clip.push_back({zustand_.abgebildet(umriss)});
    }
    return true;
}

// A negative level counts back from the newest.
bool WmfEinstellungen::stelle_wieder_her(int stufe) {
    const auto index = stufe < 0 ? std::ssize(gesichert_) + stufe : stufe - 1;
    if (index < 0 || index >= std::ssize(gesichert_))
        return false;
    zustand_ = gesichert_[index];
    gesichert_.resize(index);
    return true;
}
