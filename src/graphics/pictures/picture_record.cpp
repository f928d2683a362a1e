/*
 * Turns bitmaps and metafiles into the one record that documents keep, and such a record back into
 * DIB bytes or a drawable image. Incoming bitmap bytes pass a row check, are decoded by `Bild` and
 * then copied pixel by pixel into a bottom-up buffer, with a new palette at 8 bits or less. Row
 * length and pixel offsets are recomputed from `breite`, `hoehe` and `farben` on each access, so
 * these must not change once `erzeuge_bmp_bereich` has sized `daten`. A metafile's bytes go into
 * the same buffer without becoming pixels.
 */
#include "graphics/pictures/picture_record.h"

#include <unordered_map>

#include "platform/wmf.h"

namespace {

constexpr i64 c_hoechste_pixelzahl = 64 << 20;
constexpr std::size_t c_bmp_dateikopf = 14;
constexpr u32 c_infokopf = 40;
constexpr u32 c_os2_infokopf = 12;

int helligkeit(Farbe farbe) {
    return 30 * farbe.rot + 59 * farbe.gruen + 11 * farbe.blau;
}

std::array<Farbe, 256> angezeigte_palette(const t_bmp_header& bild) {
    // The stored colours of a two-colour picture are ignored on output, so number 0 must already
    // stand for the darker one, which `ordne_schwarzweiss` sees to.
    return bild.bits_pro_pixel() == 1 ? std::array<Farbe, 256>{c_schwarz, c_weiss} : bild.palette;
}

// Whether an uncompressed bitmap holds all the rows that its header promises, if they begin at `pixel_ab` or, where
// that is 0, behind the header. The platform's reader would make up the missing ones, so that a few damaged bytes
// could stand for a picture of millions of pixels.
bool hat_alle_zeilen(Bytesicht dib, std::size_t pixel_ab) {
    constexpr u32 ungepackt = 0, bitfelder = 3;
    ByteLeser leser(dib);
    const u32 kopfgroesse = leser.lies<u32>();
    i64 breite = 0, hoehe = 0;
    u16 bits = 0;
    u32 packung = ungepackt;
    if (kopfgroesse == c_os2_infokopf) {
        breite = leser.lies<u16>();
        hoehe = leser.lies<u16>();
        leser.lies<u16>();  // planes
        bits = leser.lies<u16>();
    } else {
        breite = leser.lies<i32>();
        hoehe = leser.lies<i32>();
        leser.lies<u16>();
        bits = leser.lies<u16>();
        packung = leser.lies<u32>();
    }
    if (packung != ungepackt && packung != bitfelder)
        return true;
    if (pixel_ab == 0)
        pixel_ab = kopfgroesse;
    if (pixel_ab > dib.size())
        return false;
    // A row can hold 2^31 pixels of up to 65535 bits, and there can be 2^31 rows: their product would not fit.
    const i64 zeilenlaenge = (std::abs(breite) * bits + 31) / 32 * 4;
    // Dividing the bytes at hand avoids the product. A row length of 0 has to be sorted out first,
    // and a negative height, which marks rows stored from the top, counts by its amount.
    return zeilenlaenge == 0 || std::abs(hoehe) <= static_cast<i64>(dib.size() - pixel_ab) / zeilenlaenge;
}

i32 farbanzahl_der_dib(Bytesicht dib) {
    ByteLeser leser(dib);
    // The bit count follows the size field, two dimensions and the planes: 4 + 2 + 2 + 2 = 10 with
    // 16-bit dimensions, 4 + 4 + 4 + 2 = 14 with 32-bit ones.
    leser.gehe_zu(leser.lies<u32>() == c_os2_infokopf ? 10 : 14);
    const u16 bits = leser.lies<u16>();
    return bits <= 8 ? 1 << bits : 0;
}

void kopiere_echtfarben(const Bild& quelle, t_bmp_header& bild) {
    for (int y = 0; y < bild.hoehe; ++y) {
        auto ziel = bild.zeile(y).begin();
        for (int x = 0; x < bild.breite; ++x) {
            const Farbe farbe = quelle.pixel(x, y);
            ziel = std::ranges::copy(std::array{farbe.blau, farbe.gruen, farbe.rot}, ziel).out;
        }
    }
}

// The palette is made anew, from the colours as they come.
void kopiere_mit_palette(const Bild& quelle, t_bmp_header& bild) {
    std::unordered_map<u32, u8> nummern;
    for (int y = 0; y < bild.hoehe; ++y) {
        for (int x = 0; x < bild.breite; ++x) {
            const Farbe farbe = quelle.pixel(x, y);
            const u8 nummer =
                nummern.try_emplace(farbe.rot << 16 | farbe.gruen << 8 | farbe.blau, nummern.size()).first->second;
            bild.palette[nummer] = farbe;
            bild.setze_pixel(x, y, nummer);
        }
    }
    ordne_schwarzweiss(bild);
}

t_bmp_header aus_bild(const Bild& quelle, i32 farben) {
    verlange(!quelle.leer(), "unreadable bitmap");
    t_bmp_header bild = erzeuge_bmp_bereich(quelle.breite(), quelle.hoehe(), farben);
    if (farben == 0)
        kopiere_echtfarben(quelle, bild);
    else
        kopiere_mit_palette(quelle, bild);
    return bild;
}

}  // namespace

int t_bmp_header::bits_pro_pixel() const {
    // A count outside 1 to 256 means true colour, so whatever number a stored record holds leads
    // to one of four depths.
    if (farben <= 0 || farben > 256)
        return 24;
    return farben <= 2 ? 1 : farben <= 16 ? 4 : 8;
}

std::size_t t_bmp_header::zeilenlaenge() const {
    return (i64{breite} * bits_pro_pixel() + 31) / 32 * 4;
}

std::span<u8> t_bmp_header::zeile(int y) {
    // The top row lies last: with 3 rows, y = 0 begins after two row lengths and y = 2 at byte 0.
    return std::span(daten).subspan((hoehe - 1 - y) * zeilenlaenge(), zeilenlaenge());
}

void t_bmp_header::setze_pixel(int x, int y, u8 farbnummer) {
    const int bits = bits_pro_pixel();
    // For 4 bits and x = 3 the byte is 12 / 8 = 1 and the shift 8 - 4 - 12 % 8 = 0, the low half.
    // The mask keeps the neighbouring pixels and cuts off a number that is too large for the
    // depth.
    const int stelle = 8 - bits - x * bits % 8;
    const int maske = ((1 << bits) - 1) << stelle;
    u8& byte = zeile(y)[x * bits / 8];
    byte = (byte & ~maske) | (farbnummer << stelle & maske);
}

t_bmp_header erzeuge_bmp_bereich(i32 breite, i32 hoehe, i32 farben) {
    verlange(breite > 0 && hoehe > 0 && i64{breite} * hoehe <= c_hoechste_pixelzahl, "impossible picture size");
    t_bmp_header bild{breite, hoehe, farben};
    bild.daten.resize(hoehe * bild.zeilenlaenge());
    return bild;
}

void setze_zeile_aus_ebenen(t_bmp_header& bild, int y, std::span<const Bytesicht> ebenen) {
    for (int x = 0; x < bild.breite; ++x) {
        u8 farbnummer = 0;
        for (std::size_t k = 0; k < ebenen.size(); ++k)
            if (x / 8 < std::ssize(ebenen[k]) && (ebenen[k][x / 8] & 0x80 >> x % 8))
                farbnummer |= 1 << k;
        bild.setze_pixel(x, y, farbnummer);
    }
}

void lies_palette(t_bmp_header& bild, Bytesicht tripel) {
    for (std::size_t i = 0; i < std::min<std::size_t>(tripel.size() / 3, bild.farben); ++i)
        bild.palette[i] = {tripel[3 * i], tripel[3 * i + 1], tripel[3 * i + 2]};
}

void ordne_schwarzweiss(t_bmp_header& bild) {
    if (bild.bits_pro_pixel() != 1 || helligkeit(bild.palette[0]) <= helligkeit(bild.palette[1]))
        return;
    std::swap(bild.palette[0], bild.palette[1]);
    // Flipping the numbers along with the palette keeps each pixel's colour. In a row of 10 pixels
    // the second byte is flipped with the low byte of 0xFF00 >> 2, which is 0xC0, so the padding
    // bits stay as they are.
    for (int y = 0; y < bild.hoehe; ++y)
        for (int x = 0; x < bild.breite; x += 8)
            bild.zeile(y)[x / 8] ^= 0xFF00 >> std::min(8, bild.breite - x);
}

t_bmp_header conv_dib_to_bmp(Bytesicht dib) {
    verlange(hat_alle_zeilen(dib, 0), "rows missing");
    return aus_bild(Bild::aus_dib(dib), farbanzahl_der_dib(dib));
}

t_bmp_header lies_bmp_datei(Bytesicht datei) {
    verlange(datei.size() > c_bmp_dateikopf);
    ByteLeser kopf(datei);
    kopf.gehe_zu(10);
    const u32 pixel_ab = kopf.lies<u32>();
    const Bytesicht dib = datei.subspan(c_bmp_dateikopf);
    // The offset counts from the start of the BMP file, but the DIB lacks its first 14 bytes: 54
    // becomes 40. An offset that points into those 14 bytes falls back to 0, behind the header.
    verlange(hat_alle_zeilen(dib, pixel_ab > c_bmp_dateikopf ? pixel_ab - c_bmp_dateikopf : 0), "rows missing");
    return aus_bild(Bild::aus_datei(datei), farbanzahl_der_dib(dib));
}

Bytes conv_bmp_to_dib(const t_bmp_header& bild) {
    const int bits = bild.bits_pro_pixel();
    // The palette is written at the full size of the depth, not at `farben`: 5 colours take 4 bits
    // and 16 entries, so the pixels begin at 40 + 64 = 104.
    const int farben = bits <= 8 ? 1 << bits : 0;
    ByteSchreiber aus;
    aus.u32(c_infokopf);
    aus.i32(bild.breite);
    aus.i32(bild.hoehe);
    aus.u16(1);  // planes
    aus.u16(bits);
    aus.frei(4);  // no compression
    aus.u32(bild.daten.size());
    aus.frei(8);  // resolution
    aus.u32(farben);
    aus.frei(4);
    const auto palette = angezeigte_palette(bild);
    for (const Farbe farbe : std::span(palette).first(farben))
        aus.roh(std::array<u8, 4>{farbe.blau, farbe.gruen, farbe.rot, 0});
    aus.roh(bild.daten);
    return std::move(aus.bytes);
}

Bild als_bild(const t_bmp_header& bild) {
    return Bild::aus_zeilen(bild.breite, bild.hoehe, bild.bits_pro_pixel(), static_cast<int>(bild.zeilenlaenge()),
                            bild.daten, angezeigte_palette(bild));
}

t_bmp_header conv_meta_to_bmp(Bytesicht metafile, bool echte_groesse) {
    // The picture keeps the whole file as one block, whose length a drawing stores as a signed 32-bit number.
    verlange(metafile.size() <= c_groesste_metadatei, "metafile too large to keep");
    auto info = untersuche_wmf(metafile);
    verlange(info.has_value(), "no metafile, or one without a size");
    t_bmp_header bild{.breite = info->breite, .hoehe = info->hoehe, .daten = std::move(info->daten)};
    // The minus sign tells the two units apart: a width of 50 mm is kept as -5000. Unless both
    // sizes are above 0, the window extent stays.
    if (echte_groesse && info->breite_himetric > 0 && info->hoehe_himetric > 0) {
        bild.breite = -info->breite_himetric;
        bild.hoehe = -info->hoehe_himetric;
    }
    return bild;
}
