// The structure of a Windows metafile: an optional placeable header, a header of 18 bytes, and records that each hold
// their length in words, a function code and parameters. Everything is little-endian; points are stored y first.
#pragma once

#include <functional>
#include <optional>

#include "platform/drawing.h"
#include "platform/integers.h"

enum class WmfFunktion : u16 {
    ende = 0x0000,
    sichere_dc = 0x001E,
    neue_palette = 0x00F7,
    hintergrundmodus = 0x0102,
    abbildungsart = 0x0103,
    mischmodus = 0x0104,
    fuellregel = 0x0106,
    zeichenabstand = 0x0108,
    stelle_dc_wieder_her = 0x0127,
    male_region = 0x012B,
    waehle_clipregion = 0x012C,
    waehle_objekt = 0x012D,
    textausrichtung = 0x012E,
    neuer_dib_pinsel = 0x0142,
    loesche_objekt = 0x01F0,
    neuer_musterpinsel = 0x01F9,
    hintergrundfarbe = 0x0201,
    textfarbe = 0x0209,
    fensterursprung = 0x020B,
    fenstergroesse = 0x020C,
    ausschnittursprung = 0x020D,
    ausschnittgroesse = 0x020E,
    verschiebe_fenster = 0x020F,
    verschiebe_ausschnitt = 0x0211,
    linie_nach = 0x0213,
    gehe_nach = 0x0214,
    fuelle_region = 0x0228,
    waehle_palette = 0x0234,
    neuer_stift = 0x02FA,
    neue_schrift = 0x02FB,
    neuer_pinsel = 0x02FC,
    polygon = 0x0324,
    linienzug = 0x0325,
    skaliere_fenster = 0x0410,
    skaliere_ausschnitt = 0x0412,
    schliesse_aus = 0x0415,
    beschneide = 0x0416,
    ellipse = 0x0418,
    rechteck = 0x041B,
    pixel = 0x041F,
    text = 0x0521,
    polygone = 0x0538,
    rundes_rechteck = 0x061C,
    musterblock = 0x061D,
    neue_region = 0x06FF,
    bogen = 0x0817,
    sektor = 0x081A,
    sehne = 0x0830,
    dib_kopieren = 0x0940,
    erweiterter_text = 0x0A32,
    dib_dehnen = 0x0B41,
    dib_auf_geraet = 0x0D33,
    dib_bits_dehnen = 0x0F43,
};

// Reads a record's parameters in order. Beyond their end it gives zeros and counts as cut short.
class WmfParameter {
public:
    explicit WmfParameter(Bytesicht bytes) : bytes_(bytes) {}

    bool vollstaendig() const { return vollstaendig_; }
    std::size_t woerter() const { return bytes_.size() / 2; }
    Bytesicht rest() const { return bytes_; }

    Bytesicht nimm(std::size_t anzahl);
    void ueberspringe(std::size_t woerter) { nimm(2 * woerter); }
    u16 wort();
    int zahl() { return static_cast<i16>(wort()); }
    u32 doppelwort();
    Punkt punkt_yx();
    Punkt punkt_xy();
    // Bottom, right, top, left.
    Rechteck rechteck();
    // Left, top, right, bottom.
    Rechteck rechteck_vorwaerts();

private:
    Bytesicht bytes_;
    bool vollstaendig_ = true;
};

struct WmfDatei {
    Bytesicht daten;                 // from the header of 18 bytes on
    std::optional<Rechteck> rahmen;  // of the placeable header
    int einheiten_pro_zoll = 0;

    // Stops at the end record, or at a record that does not fit into the file.
    void fuer_jeden_satz(const std::function<void(WmfFunktion, WmfParameter)>& aktion) const;
};

std::optional<WmfDatei> oeffne_wmf(Bytesicht datei);

// Where a picture lies when playing begins.
struct WmfFenster {
    // The logical window that fills the frame; its corners are swapped where an axis runs the other way. For a picture
    // that sets no window, the area that its records draw in, where at the start a logical unit is a unit of the device
    // and y runs down on it, or up with `aufwaerts`.
    Rechteck bereich;
    bool gemessen = false;
    bool aufwaerts = false;

    bool operator==(const WmfFenster&) const = default;
};

// Nothing when the area is empty. A picture is measured once, however often it is played.
std::optional<WmfFenster> wmf_fenster(const WmfDatei& datei);
