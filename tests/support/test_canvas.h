// Looking at what was drawn, and a document window that is only a canvas.
#pragma once

#include <ostream>
#include <string>

#include "document/view.h"
#include "platform/canvas.h"

std::ostream& operator<<(std::ostream& aus, Rechteck r);
std::ostream& operator<<(std::ostream& aus, Farbe farbe);

// The smallest rectangle around all that is not white in `bereich`; all zero when there is nothing.
Rechteck tinte(const Bild& bild, Rechteck bereich);
Rechteck tinte(const Bild& bild);

// Row by row, ended by "\n": "." for white, "#" for black, "+" for any other colour.
std::string skizze(const Bild& bild, Rechteck bereich);

// The smallest rectangle around the pixels that differ.
Rechteck unterschied(const Bild& a, const Bild& b);

// Becomes the window of the current document, showing it from its top left corner. Nothing is drawn yet.
class Testleinwand final : public Dokumentfenster {
public:
    explicit Testleinwand(int breite = 800, int hoehe = 300, int zoom = 100, double pixeldichte = 1);
    ~Testleinwand() override;

    Leinwand& leinwand() override { return leinwand_; }
    void zeige_erstmals() override {}
    Bild bild() const { return leinwand_.bild(); }

private:
    Leinwand leinwand_;
};
