// The plain values that drawing deals in: points, rectangles, colours, pens and brushes.
// y grows downward on every device.
#pragma once

#include <algorithm>
#include <cstdint>

struct Punkt {
    int x = 0;
    int y = 0;
    bool operator==(const Punkt&) const = default;
};

// For curves and text, which look better when they are not snapped to whole device units.
struct PunktF {
    double x = 0;
    double y = 0;
    bool operator==(const PunktF&) const = default;
};

// Excludes its right and bottom edge.
struct Rechteck {
    int links = 0;
    int oben = 0;
    int rechts = 0;
    int unten = 0;

    constexpr int breite() const { return rechts - links; }
    constexpr int hoehe() const { return unten - oben; }
    constexpr bool leer() const { return rechts <= links || unten <= oben; }
    constexpr bool enthaelt(Punkt p) const { return p.x >= links && p.x < rechts && p.y >= oben && p.y < unten; }
    constexpr Rechteck geordnet() const {
        return {std::min(links, rechts), std::min(oben, unten), std::max(links, rechts), std::max(oben, unten)};
    }
    bool operator==(const Rechteck&) const = default;
};

struct Farbe {
    std::uint8_t rot = 0;
    std::uint8_t gruen = 0;
    std::uint8_t blau = 0;

    // Mixed with white: 0 percent leaves the colour as it is, 100 gives white.
    constexpr Farbe aufgehellt(int prozent) const {
        const auto mische = [prozent](int c) {
            return static_cast<std::uint8_t>(std::min(255, c + prozent * (255 - c) / 100));
        };
        return {mische(rot), mische(gruen), mische(blau)};
    }
    constexpr Farbe invertiert() const {
        const auto kehre = [](int c) { return static_cast<std::uint8_t>(255 - c); };
        return {kehre(rot), kehre(gruen), kehre(blau)};
    }
    bool operator==(const Farbe&) const = default;
};

// Paper is white and text black under any desktop theme.
inline constexpr Farbe c_schwarz{0, 0, 0};
inline constexpr Farbe c_weiss{255, 255, 255};

enum class Strichart : std::uint8_t { voll, gestrichelt, gepunktet, strichpunkt, strichpunktpunkt, keine };

struct Stift {
    Farbe farbe = c_schwarz;
    int breite = 0;  // device units; 0 is a hairline: one pixel on a screen, a quarter point on paper
    Strichart art = Strichart::voll;
};

inline constexpr Stift c_kein_stift{c_schwarz, 0, Strichart::keine};

enum class Fuellart : std::uint8_t { voll, hohl, waagrecht, senkrecht, fallend, steigend, kreuz, diagonalkreuz };

struct Pinsel {
    Farbe farbe = c_schwarz;
    Fuellart art = Fuellart::voll;
};

inline constexpr Pinsel c_kein_pinsel{c_schwarz, Fuellart::hohl};
