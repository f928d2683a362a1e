// The pens, brushes, fonts, palettes and regions that a metafile creates and then selects by their place in a table.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "platform/image.h"
#include "platform/wmf/records.h"

using WmfPalette = std::vector<Farbe>;
using WmfRegion = std::vector<Rechteck>;

struct WmfSchrift {
    std::string name;
    int hoehe = 0;   // negative: the font size; positive: the height of its character cell
    int breite = 0;  // the mean width of its characters; 0 for their natural one
    int winkel = 0;  // tenths of a degree
    bool fett = false;
    bool kursiv = false;
    bool unterstrichen = false;
    bool durchgestrichen = false;
    std::string_view ersatz = "Arial";  // where the family is not installed
};

// A pen's width is in logical units.
using WmfObjekt = std::variant<std::monostate, Stift, Pinsel, WmfSchrift, WmfPalette, WmfRegion>;

class WmfObjekttabelle {
public:
    // A new object takes the lowest free place.
    void trage_ein(WmfObjekt objekt);
    void loesche(std::size_t platz);

    template <typename T>
    const T* hole(std::size_t platz) const {
        return platz < plaetze_.size() ? std::get_if<T>(&plaetze_[platz]) : nullptr;
    }

private:
    std::vector<WmfObjekt> plaetze_;
    std::size_t erster_freier_ = 0;  // no place before it is free
};

// A colour is red, green and blue, or an index into the selected palette.
Farbe lies_wmf_farbe(WmfParameter& p, const WmfPalette& palette);
// Empty when the bitmap is bad, or claims far more pixels than its bytes can hold.
Bild lies_wmf_dib(Bytesicht dib);
// Nothing when the function creates no object.
std::optional<WmfObjekt> lies_wmf_objekt(WmfFunktion funktion, WmfParameter p, const WmfPalette& palette);
