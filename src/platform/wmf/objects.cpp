/*
 * Reads the records that create metafile objects and keeps the objects in a table, where their
 * places serve as their numbers. lies_wmf_objekt chooses the reader for a function, and each
 * reader takes its fields in file order from its own copy of the parameters, so no read may be
 * moved or left out. Colours and bitmaps go through lies_wmf_farbe and lies_wmf_dib, which check
 * an index or a size before using it.
 */
#include "platform/wmf/objects.h"

#include <cstdlib>

namespace {

// The format names objects by 16-bit numbers, so a place beyond these could not be selected.
constexpr std::size_t c_max_objekte = 0x10000;
constexpr std::size_t c_max_palette = 256;
constexpr std::size_t c_max_regionsrechtecke = 4096;
constexpr Farbe c_grau{128, 128, 128};

Stift lies_stift(WmfParameter p, const WmfPalette& palette) {
    constexpr Strichart arten[] = {Strichart::voll,        Strichart::gestrichelt,      Strichart::gepunktet,
                                   Strichart::strichpunkt, Strichart::strichpunktpunkt, Strichart::keine};
    // Only the low four bits hold the dash pattern. A value past the list, such as 6, gives a
    // solid line.
    const std::size_t stil = p.wort() & 0x0F;
    // The width is stored as a point of which only x counts, but both words must be read to reach
    // the colour.
    const int breite = std::abs(p.punkt_xy().x);
    return {lies_wmf_farbe(p, palette), breite, stil < std::size(arten) ? arten[stil] : Strichart::voll};
}

Pinsel lies_pinsel(WmfParameter p, const WmfPalette& palette) {
    constexpr u16 hohl = 1;
    constexpr u16 schraffiert = 2;
    constexpr Fuellart schraffuren[] = {Fuellart::waagrecht, Fuellart::senkrecht, Fuellart::fallend,
                                        Fuellart::steigend,  Fuellart::kreuz,     Fuellart::diagonalkreuz};
    const u16 stil = p.wort();
    // Read for hollow brushes too, because the hatch number follows it.
    const Farbe farbe = lies_wmf_farbe(p, palette);
    const std::size_t schraffur = p.wort();
    if (stil == schraffiert && schraffur < std::size(schraffuren))
        return {farbe, schraffuren[schraffur]};
    return {farbe, stil == hohl ? Fuellart::hohl : Fuellart::voll};
}

// Such patterns are mostly dithered tints, for which their mean colour is right at any resolution.
Pinsel lies_dib_pinsel(WmfParameter p) {
    constexpr int seite = 8;
    p.ueberspringe(2);
    const Bild muster = lies_wmf_dib(p.rest());
    if (muster.leer())
        return {c_grau};
    int rot = 0;
    int gruen = 0;
    int blau = 0;
    // The remainders repeat a pattern smaller than 8 by 8; of a larger one only the first 8
    // columns and rows count. A sum is at most 64 * 255, so the mean fits a byte.
    for (int i = 0; i < seite * seite; ++i) {
        const Farbe farbe = muster.pixel(i % seite % muster.breite(), i / seite % muster.hoehe());
        rot += farbe.rot;
        gruen += farbe.gruen;
        blau += farbe.blau;
    }
    const auto mittel = [](int summe) { return static_cast<u8>(summe / (seite * seite)); };
    return {{mittel(rot), mittel(gruen), mittel(blau)}};
}

WmfSchrift lies_schrift(WmfParameter p) {
    constexpr int halbfett = 600;
    constexpr int symbolzeichensatz = 2;
    constexpr int feste_breite = 1;
    constexpr int mit_serifen = 1;
    constexpr int schreibmaschine = 3;
    constexpr std::size_t namenslaenge = 32;

    WmfSchrift schrift;
    schrift.hoehe = p.zahl();
    schrift.breite = p.zahl();
    schrift.winkel = p.zahl();
    p.ueberspringe(1);
    schrift.fett = p.zahl() >= halbfett;
    // Four one-byte fields in a single read, from the lowest byte up: italic, underlined, struck
    // out and character set.
    const u32 merkmale = p.doppelwort();
    schrift.kursiv = (merkmale & 0xFF) != 0;
    schrift.unterstrichen = (merkmale >> 8 & 0xFF) != 0;
    schrift.durchgestrichen = (merkmale >> 16 & 0xFF) != 0;
    // Only the last of these four bytes is used: the pitch in its low two bits, the family in its
    // high four. 0x31 gives pitch 1 and family 3, a typewriter face.
    const u32 teilung_und_gattung = p.doppelwort() >> 24;
    const std::string_view name = als_text(p.nimm(namenslaenge));
    schrift.name = name.substr(0, name.find('\0'));

    // The order decides: a font with fixed pitch and serifs, 0x11, must become Courier New, so
    // that test precedes the one for serifs.
    if (merkmale >> 24 == symbolzeichensatz)
        schrift.ersatz = "Symbol";
    else if ((teilung_und_gattung & 3) == feste_breite || teilung_und_gattung >> 4 == schreibmaschine ||
             name.starts_with("Cour"))
        schrift.ersatz = "Courier New";
    else if (teilung_und_gattung >> 4 == mit_serifen || name.starts_with("Times") || name.starts_with("Tms"))
        schrift.ersatz = "Times New Roman";
    return schrift;
}

WmfPalette lies_palette(WmfParameter p) {
    p.ueberspringe(2);
    WmfPalette palette;
    // The stored number of entries is skipped; the record's length and the limit decide how many
    // are read.
    while (p.woerter() >= 2 && palette.size() < c_max_palette) {
        const Bytesicht eintrag = p.nimm(4);
        palette.push_back({eintrag[0], eintrag[1], eintrag[2]});
    }
    return palette;
}

// Bands from top to bottom, each a count, its top and bottom, pairs of left and right, and the count again.
WmfRegion lies_region(WmfParameter p) {
    p.ueberspringe(5);
    int baender = p.zahl();
    p.ueberspringe(5);
    WmfRegion region;
    for (; baender > 0 && p.vollstaendig(); --baender) {
        int kanten = p.wort();
        const int oben = p.zahl();
        const int unten = p.zahl();
        // The count is of edges, two for each rectangle, so 4 gives two. Braces evaluate from left
        // to right, which ensures that the left edge is read before the right one.
        for (; kanten >= 2 && p.woerter() >= 2 && region.size() < c_max_regionsrechtecke; kanten -= 2)
            region.push_back({p.zahl(), oben, p.zahl(), unten});
        p.ueberspringe(1);
    }
    return region;
}

}  // namespace

void WmfObjekttabelle::trage_ein(WmfObjekt objekt) {
    // With places 0 to 2 taken, deleting 1 sets the mark back to 1. The next object goes there,
    // and the one after it moves the mark to 3 and is appended.
    while (erster_freier_ < plaetze_.size() && !hole<std::monostate>(erster_freier_))
        ++erster_freier_;
    if (erster_freier_ < plaetze_.size())
        plaetze_[erster_freier_] = std::move(objekt);
    else if (plaetze_.size() < c_max_objekte)
        plaetze_.push_back(std::move(objekt));
}

void WmfObjekttabelle::loesche(std::size_t platz) {
    if (platz >= plaetze_.size())
        return;
    // The place is emptied, not erased, since erasing would renumber the objects behind it.
    plaetze_[platz] = {};
    erster_freier_ = std::min(erster_freier_, platz);
}

Farbe lies_wmf_farbe(WmfParameter& p, const WmfPalette& palette) {
    constexpr u32 palettenindex = 1;
    const u32 wert = p.doppelwort();
    // The highest byte marks an index, held in the low 16 bits; one beyond the palette gives
    // black. Otherwise red is lowest: 0x000080FF is red 255, green 128, blue 0.
    if (wert >> 24 == palettenindex)
        return (wert & 0xFFFF) < palette.size() ? palette[wert & 0xFFFF] : c_schwarz;
    return {static_cast<u8>(wert), static_cast<u8>(wert >> 8), static_cast<u8>(wert >> 16)};
}

Bild lies_wmf_dib(Bytesicht dib) {
    constexpr u32 alter_kopf = 12;
    constexpr i64 pixel_pro_byte = 128;  // at best, with run lengths
    WmfParameter kopf(dib);
    const bool alt = kopf.doppelwort() == alter_kopf;
    // The old 12-byte header has 16-bit sides, the later ones signed 32-bit sides, where a
    // negative height means rows from the top.
    const auto seite = [&]() -> i64 { return alt ? kopf.wort() : static_cast<i32>(kopf.doppelwort()); };
    const i64 breite = seite();
    const i64 hoehe = seite();
    // Checked before decoding, so that a few bytes cannot demand a huge picture: 1000 bytes allow
    // at most 128000 pixels. In 64 bits the product of two 32-bit sides cannot overflow.
    return std::abs(breite * hoehe) <= std::ssize(dib) * pixel_pro_byte ? Bild::aus_dib(dib) : Bild();
}

std::optional<WmfObjekt> lies_wmf_objekt(WmfFunktion funktion, WmfParameter p, const WmfPalette& palette) {
    switch (funktion) {
    case WmfFunktion::neuer_stift:
        return lies_stift(p, palette);
    case WmfFunktion::neuer_pinsel:
        return lies_pinsel(p, palette);
    case WmfFunktion::neuer_dib_pinsel:
        return lies_dib_pinsel(p);
    case WmfFunktion::neuer_musterpinsel:
        // The pattern itself is not read; grey stands in for it.
        return Pinsel{c_grau};
    case WmfFunktion::neue_schrift:
        return lies_schrift(p);
    case WmfFunktion::neue_palette:
        return lies_palette(p);
    case WmfFunktion::neue_region:
        return lies_region(p);
    default:
        return std::nullopt;
    }
}
