// The installed font families and their typefaces. Measures come from unhinted outlines, so they are the same on
// every machine and device. Characters are CP1252 bytes; symbol fonts are addressed by their raw codes.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Pfad;
class QRawFont;

// Sorted by name. "Times New Roman", "Arial", "Courier New" and "Symbol" are listed whenever a substitute with their
// measures is there; names over 32 characters are left out.
std::vector<std::string> installierte_schriftfamilien();

// Makes the families of a font file available to this process. False when it is no font.
bool lade_schriftdatei(const Pfad& datei);

// All lengths are fractions of the font size.
struct Schriftmasse {
    struct Zeichen {
        double vorschub = 0;
        double links = 0;   // from the pen to the ink; negative where the ink overhangs
        double rechts = 0;  // from the ink to the next pen position; negative where it overhangs
        bool vorhanden = false;
        bool ohne_tinte = false;  // a blank: drawing it leaves no mark
    };

    double oberlaenge = 0;
    double unterlaenge = 0;
    double mittlere_breite = 0;
    double unterstrich_lage = 0;  // above the baseline, so normally negative
    double unterstrich_dicke = 0;
    double durchstrich_lage = 0;
    double durchstrich_dicke = 0;
    std::array<Zeichen, 256> zeichen;
};

// One typeface at every size. Typefaces are loaded once and live as long as the program.
class Schrift {
public:
    // An unknown family gives the system's substitute.
    static const Schrift& hole(std::string_view familie, bool fett, bool kursiv);

    const std::string& familie() const;
    const Schriftmasse& masse() const;

    // For the device context.
    std::uint32_t glyphe(char zeichen) const;
    // How far the glyphs have to be sheared: 0 unless italics are wanted of a family that has none.
    double neigung() const;
    const QRawFont& qt(double groesse) const;

private:
    Schrift(std::string_view familie, bool fett, bool kursiv);

    struct Daten;
    std::shared_ptr<Daten> daten_;
};
