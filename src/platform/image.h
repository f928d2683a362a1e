// A raster picture. Copies share their pixels, so it is cheap to pass around.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/drawing.h"

class QImage;

class Bild {
public:
    Bild() = default;
    explicit Bild(QImage bild);

    // The makers give an empty picture when the data is bad or too short.

    // Bottom row first, each row `zeilenlaenge` bytes; 1, 4 or 8 bits per pixel with a palette, or 24 as B, G, R.
    static Bild aus_zeilen(int breite, int hoehe, int bits_pro_pixel, int zeilenlaenge,
                           std::span<const std::uint8_t> zeilen, std::span<const Farbe> palette);
    // The contents of a BMP or PNG file.
    static Bild aus_datei(std::span<const std::uint8_t> inhalt);
    // A device-independent bitmap: a BMP file without its first 14 bytes.
    static Bild aus_dib(std::span<const std::uint8_t> dib);

    bool leer() const { return !bild_; }
    int breite() const;
    int hoehe() const;
    std::size_t bytes() const;
    // Transparent pixels count as lying on white.
    Farbe pixel(int x, int y) const;
    std::vector<std::uint8_t> als_png() const;

    const QImage& qt() const;

private:
    std::shared_ptr<const QImage> bild_;
};
