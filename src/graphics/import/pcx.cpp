/*
 * Decodes run-length coded PCX pictures into a bitmap. ist_pcx_datei vets the header, and load_pcx
 * goes on only if it agrees; Laufleser then expands the lines of all planes of a row into one
 * buffer, from which speichere_zeile fills the bitmap. One Laufleser serves the whole picture
 * because it keeps the unfinished run between rows. The extra column on the right is filled last.
 */
#include "graphics/import/pcx.h"

namespace {

constexpr std::size_t c_kopflaenge = 128;
constexpr std::size_t c_palettenlaenge = 768;
constexpr u8 c_laufmarke = 0xC0;
constexpr u8 c_pcx_kennung = 10;  // byte 0 of every PCX file
constexpr u8 c_lauflaengen = 1;   // the one encoding there is
constexpr u8 c_hoechstens_ebenen = 4;

// For files whose colour map is all zero.
// clang-format off
constexpr std::array<u8, 48> c_standardpalette{
      0,  0,  0,     0, 0, 171,     0, 171, 0,     0, 171, 171,
    171,  0,  0,   171, 0, 171,   171,  87, 0,   171, 171, 171,
     87, 87, 87,     0, 0, 255,     0, 255, 0,     0, 255, 255,
    255,  0,  0,   255, 0, 255,   255, 255, 0,   255, 255, 255};
// clang-format on

struct t_pcx_kopf {
    u8 hersteller = 0;
    u8 kodierung = 0;
    u8 bits = 0;
    i16 xmin = 0;
    i16 ymin = 0;
    i16 xmax = 0;
    i16 ymax = 0;
    std::array<u8, 48> farbkarte{};
    u8 ebenen = 0;
    u16 zeilenlaenge = 0;
};

// Fields and gaps add up to 128 bytes, so the reader stands at the first run once load_pcx has
// taken the header.
void felder(auto& io, t_pcx_kopf& kopf) {
    io.u8(kopf.hersteller);
    io.frei(1);  // version
    io.u8(kopf.kodierung);
    io.u8(kopf.bits);
    io.i16(kopf.xmin);
    io.i16(kopf.ymin);
    io.i16(kopf.xmax);
    io.i16(kopf.ymax);
    io.frei(4);  // resolution
    io.roh(kopf.farbkarte);
    io.frei(1);
    io.u8(kopf.ebenen);
    io.u16(kopf.zeilenlaenge);
    io.frei(60);
}

// A run may go on in the next plane or row.
class Laufleser {
public:
    explicit Laufleser(ByteLeser& leser) : leser_(leser) {}

    // How many bytes there were before the end of the file.
    std::size_t fuelle(std::span<u8> zeile) {
        for (std::size_t i = 0; i < zeile.size(); ++i) {
            // A loop, because a run may have the length 0 (byte 0xC0) and then yields nothing.
            while (rest_ == 0)
                if (!naechster_lauf())
                    return i;
            zeile[i] = wert_;
            --rest_;
        }
        return zeile.size();
    }

private:
    bool naechster_lauf() {
        if (leser_.am_ende())
            return false;
        wert_ = leser_.lies<u8>();
        rest_ = 1;
        if (wert_ < c_laufmarke)
            return true;
        if (leser_.am_ende())
            return false;
        // 0xC5 followed by 7 gives five times 7. A value from 0xC0 up can therefore only be stored
        // as a run, if need be of length 1.
        rest_ = wert_ - c_laufmarke;
        wert_ = leser_.lies<u8>();
        return true;
    }

    ByteLeser& leser_;
    u8 wert_ = 0;
    int rest_ = 0;
};

// The view points into the file, the constant or kopf itself, so kopf must outlive it.
Bytesicht palette_der_datei(Bytesicht datei, const t_pcx_kopf& kopf) {
    if (kopf.bits == 1)
        return kopf.farbkarte == std::array<u8, 48>{} ? c_standardpalette : kopf.farbkarte;
    verlange(datei.size() > c_kopflaenge + c_palettenlaenge, "no palette");
    return datei.last(c_palettenlaenge);
}

// `zeile` holds the lines of one or more planes; their padding is cut off.
void speichere_zeile(t_bmp_header& bild, int y, Bytesicht zeile, const t_pcx_kopf& kopf) {
    if (kopf.bits == 8) {
        // The bitmap's last column is not part of the image, hence the width less one; load_pcx
        // has checked that a line has that many bytes.
        std::ranges::copy(zeile.first(bild.breite - 1), bild.zeile(y).begin());
        return;
    }
    std::vector<Bytesicht> ebenen;
    for (; !zeile.empty(); zeile = zeile.subspan(kopf.zeilenlaenge))
        ebenen.push_back(zeile.first(kopf.zeilenlaenge));
    setze_zeile_aus_ebenen(bild, y, ebenen);
}

}  // namespace

std::optional<t_pcx_art> ist_pcx_datei(Bytesicht datei) {
    if (datei.size() <= c_kopflaenge)
        return std::nullopt;
    const auto kopf = dekodiere<t_pcx_kopf>(datei);
    if (kopf.hersteller != c_pcx_kennung || kopf.kodierung != c_lauflaengen || (kopf.bits != 1 && kopf.bits != 8) ||
        kopf.ebenen < 1 || kopf.ebenen > c_hoechstens_ebenen)
        return std::nullopt;
    // 8 bits in several planes still count as PCX, so that the caller can give the colours as the
    // reason for refusing.
    return t_pcx_art{kopf.bits == 8 && kopf.ebenen > 1, kopf.zeilenlaenge};
}

t_bmp_header load_pcx(Bytesicht datei, Importfortschritt& fortschritt) {
    const auto art = ist_pcx_datei(datei);
    verlange(art && !art->echtfarben, "no readable PCX file");
    ByteLeser leser(datei);
    const auto kopf = leser.lies<t_pcx_kopf>();
    const int breite = kopf.xmax - kopf.xmin + 1;
    // For 640 pixels of 1 bit, zeilenlaenge must be at least 80. With a positive width it cannot
    // be 0, which the division in the loop relies on.
    verlange(breite > 0 && breite * kopf.bits <= 8 * kopf.zeilenlaenge, "lines shorter than the image");
    t_bmp_header bild = erzeuge_bmp_bereich(breite + 1, kopf.ymax - kopf.ymin + 1, 1 << (kopf.bits * kopf.ebenen));
    lies_palette(bild, palette_der_datei(datei, kopf));

    fortschritt.zeigen("PCX-Import", bild.hoehe);
    Laufleser laeufe(leser);
    Bytes zeile(kopf.ebenen * kopf.zeilenlaenge);
    // Of the row in which the file ends, the planes that are complete count.
    std::vector<int> ebenen_je_zeile;
    for (int y = 0; y < bild.hoehe; ++y) {
        // With 4 planes of 80 bytes and only 200 bytes left, 200 / 80 gives 2 planes; the row is
        // kept with those and is the last.
        const int ebenen = static_cast<int>(laeufe.fuelle(zeile) / kopf.zeilenlaenge);
        if (ebenen == 0)
            break;
        speichere_zeile(bild, y, Bytesicht(zeile).first(ebenen * kopf.zeilenlaenge), kopf);
        ebenen_je_zeile.push_back(ebenen);
        fortschritt.setze_wert(y + 1);
        if (ebenen < kopf.ebenen)
            break;
    }
    ordne_schwarzweiss(bild);
    // Two complete planes of 1 bit give colour 3, four give 15. Coming after ordne_schwarzweiss,
    // these numbers stay as computed here.
    for (int y = 0; y < std::ssize(ebenen_je_zeile); ++y)
        bild.setze_pixel(breite, y, static_cast<u8>((1 << (kopf.bits * ebenen_je_zeile[y])) - 1));
    return bild;
}
