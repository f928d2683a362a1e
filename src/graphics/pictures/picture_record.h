// The picture record: a bitmap's rows or a metafile's bytes, as documents hold them.
// Functions that take outside sizes or bytes throw Formatfehler on bad ones.
#pragma once

#include <array>
#include <limits>

#include "base/bytes.h"
#include "platform/image.h"

struct t_bmp_header {
    // Of a metafile: its window extent, or negated its size in hundredths of a millimetre.
    i32 breite = 0;
    i32 hoehe = 0;
    // Palette entries in use; 0 for true colour. Two colours always show as black and white.
    i32 farben = 0;
    std::array<Farbe, 256> palette{};
    // Bottom row first, the leftmost pixel in the highest bits, true colour as blue, green, red.
    Bytes daten{};

    int bits_pro_pixel() const;
    // Padded to a multiple of 4 bytes.
    std::size_t zeilenlaenge() const;

    // Rows count from the top here.
    std::span<u8> zeile(int y);
    // For pictures with a palette.
    void setze_pixel(int x, int y, u8 farbnummer);
};

// Filled with colour 0.
t_bmp_header erzeuge_bmp_bereich(i32 breite, i32 hoehe, i32 farben);

// Plane k gives bit k of each pixel's colour number. Pixels beyond the end of a plane get 0 from it.
void setze_zeile_aus_ebenen(t_bmp_header& bild, int y, std::span<const Bytesicht> ebenen);

// Red, green and blue for each of the first entries.
void lies_palette(t_bmp_header& bild, Bytesicht tripel);

// Of two colours the darker becomes number 0, so that the picture does not show as its negative.
void ordne_schwarzweiss(t_bmp_header& bild);

// From a device-independent bitmap (a BMP file without its first 14 bytes) or a whole BMP file, of any depth or
// packing.
t_bmp_header conv_dib_to_bmp(Bytesicht dib);
t_bmp_header lies_bmp_datei(Bytesicht datei);
Bytes conv_bmp_to_dib(const t_bmp_header& bild);
Bild als_bild(const t_bmp_header& bild);

// A larger metafile would not fit its drawing block together with the block's record header.
constexpr std::size_t c_groesste_metadatei = std::numeric_limits<i32>::max() - 4096;

// With `echte_groesse` a placeable header's size counts before the window extent. A metafile beyond
// `c_groesste_metadatei` is refused as no picture.
t_bmp_header conv_meta_to_bmp(Bytesicht metafile, bool echte_groesse);
