/*
 * Decodes a single GIF image into a picture of the size of the logical screen. load_gif_pic reads
 * the screen header, the palette and the image descriptor in file order from one reader, then
 * hands that reader to dekodiere_pixel. There Codeleser cuts the sub-blocks into codes,
 * Codetabelle turns each code into a string of pixels, and Zeilenschreiber collects these into
 * rows and places them in the picture. Code length and table grow together, so each code must be
 * expanded before the next is read.
 */
#include "graphics/import/gif.h"

#include <ranges>

namespace {

constexpr std::string_view c_signatur = "GIF87a";
constexpr u8 c_bildtrenner = ',';
constexpr u8 c_hat_farbtabelle = 0x80;
constexpr u8 c_verschachtelt = 0x40;
constexpr int c_groesste_codelaenge = 12;

struct t_schirm {
    u16 breite = 0;
    u16 hoehe = 0;
    u8 merkmale = 0;
    u8 hintergrund = 0;
};

// The order of the calls is the layout in the file: 6 + 2 + 2 + 1 + 1 + 1 = 13 bytes, after which
// the palette starts.
void felder(auto& io, t_schirm& schirm) {
    io.frei(c_signatur.size());
    io.u16(schirm.breite);
    io.u16(schirm.hoehe);
    io.u8(schirm.merkmale);
    io.u8(schirm.hintergrund);
    io.frei(1);
}

struct t_teilbild {
    u8 trenner = 0;
    u16 links = 0;
    u16 oben = 0;
    u16 breite = 0;
    u16 hoehe = 0;
    u8 merkmale = 0;
};

void felder(auto& io, t_teilbild& teil) {
    io.u8(teil.trenner);
    io.u16(teil.links);
    io.u16(teil.oben);
    io.u16(teil.breite);
    io.u16(teil.hoehe);
    io.u8(teil.merkmale);
}

// Codes of changing length, lowest bit first, across the data sub-blocks.
class Codeleser {
public:
    explicit Codeleser(ByteLeser& leser) : leser_(leser) {}

    // Tops up the bit store bytewise until it holds a whole code. With length 3, the byte 0x8C
    // (binary 10001100) gives 4, then 1, and its upper two bits wait for the next byte. Fewer than
    // 12 bits are left when a byte is added, so the store stays below 20 bits.
    std::optional<int> lies(int laenge) {
        for (; anzahl_ < laenge; anzahl_ += 8, --blockrest_) {
            if (blockrest_ == 0 && !leser_.am_ende())
                blockrest_ = leser_.lies<u8>();
            // A sub-block of length 0 closes the image data, so it ends the codes just as the end
            // of the file does.
            if (blockrest_ == 0 || leser_.am_ende())
                return std::nullopt;
            bits_ |= leser_.lies<u8>() << anzahl_;
        }
        const int code = bits_ & ((1 << laenge) - 1);
        bits_ >>= laenge;
        anzahl_ -= laenge;
        return code;
    }

private:
    ByteLeser& leser_;
    int blockrest_ = 0;
    int bits_ = 0;
    int anzahl_ = 0;
};

// Puts the stream of pixels into the rows of the picture.
class Zeilenschreiber {
public:
    Zeilenschreiber(t_bmp_header& bild, const t_teilbild& teil, Importfortschritt& fortschritt)
        : bild_(bild), teil_(teil), fortschritt_(fortschritt) {
        using Durchgaenge = std::vector<std::pair<int, int>>;
        // Interlaced rows arrive in four passes; a height of 10 gives the order 0, 8, 4, 2, 6, 1,
        // 3, 5, 7, 9.
        const auto durchgaenge =
            teil.merkmale & c_verschachtelt ? Durchgaenge{{0, 8}, {4, 8}, {2, 4}, {1, 2}} : Durchgaenge{{0, 1}};
        for (const auto& [erste, schritt] : durchgaenge)
            for (int y = erste; y < teil.hoehe; y += schritt)
                reihenfolge_.push_back(y);
    }

    bool fertig() const { return zeilen_ == reihenfolge_.size(); }

    // The last string may run past the final row. Its surplus pixels are still taken here, and
    // speichere_zeile discards them.
    void nimm(u8 pixel) {
        zeile_.push_back(pixel);
        if (zeile_.size() == teil_.breite)
            speichere_zeile();
    }

    void speichere_zeile() {
        if (!fertig()) {
            const int y = teil_.oben + reihenfolge_[zeilen_++];
            // Clips the part of the image that lies outside the screen. With a left edge beyond
            // the right border the count turns negative, and the loop does not run.
            const int sichtbar = y < bild_.hoehe ? std::min<int>(std::ssize(zeile_), bild_.breite - teil_.links) : 0;
            // In a picture of two colours a pixel can only be 0 or 1, so any other number becomes
            // 1.
            for (int x = 0; x < sichtbar; ++x)
                bild_.setze_pixel(teil_.links + x, y, bild_.farben == 2 ? zeile_[x] != 0 : zeile_[x]);
            fortschritt_.setze_wert(zeilen_);
        }
        zeile_.clear();
    }

private:
    t_bmp_header& bild_;
    t_teilbild teil_;
    Importfortschritt& fortschritt_;
    std::vector<int> reihenfolge_;
    std::size_t zeilen_ = 0;
    Bytes zeile_;
};

// The strings that the codes stand for. Those below the clear code are single pixels.
class Codetabelle {
public:
    explicit Codetabelle(int wurzelbits) : wurzelbits_(wurzelbits) { leere(); }

    int loeschcode() const { return 1 << wurzelbits_; }
    int endcode() const { return loeschcode() + 1; }
    int codelaenge() const { return codelaenge_; }

    // Also run by the constructor, so a stream that does not begin with a clear code decodes as
    // well. Without a previous code, the first code afterwards adds no entry.
    void leere() {
        frei_ = endcode() + 1;
        codelaenge_ = wurzelbits_ + 1;
        vorheriger_.reset();
    }

    // Outputs the string of the code and makes the next entry. False for a code that stands for nothing yet.
    bool entfalte(int code, Zeilenschreiber& aus) {
        if (code > frei_ || (code == frei_ && !vorheriger_))
            return false;
        stapel_.clear();
        int glied = code;
        // The code may name the very entry that is about to be made. Its string is the previous
        // one followed by that string's own first pixel: with 2 root bits, the codes 4, 1, 6 give
        // pixel 1 and then 1, 1.
        if (code == frei_) {
            stapel_.push_back(erstes_pixel_);
            glied = *vorheriger_;
        }
        // The chain of prefixes runs from the last pixel to the first, hence the stack and its
        // reversed output.
        for (; glied > endcode(); glied = praefix_[glied])
            stapel_.push_back(suffix_[glied]);
        erstes_pixel_ = static_cast<u8>(glied);
        aus.nimm(erstes_pixel_);
        for (const u8 pixel : std::views::reverse(stapel_))
            aus.nimm(pixel);
        if (vorheriger_)
            trage_ein(*vorheriger_, erstes_pixel_);
        vorheriger_ = code;
        return true;
    }

private:
    static constexpr int groesse = 1 << c_groesste_codelaenge;

    // A full table stays as it is, and its codes remain usable until the next clear code.
    void trage_ein(int praefix, u8 suffix) {
        if (frei_ == groesse)
            return;
        praefix_[frei_] = static_cast<u16>(praefix);
        suffix_[frei_] = suffix;
        // The length grows as soon as the next free number needs another bit. With 2 root bits the
        // entries 6 and 7 fit into 3 bits; then 8 is next and 4 bits are read.
        if (++frei_ == 1 << codelaenge_ && codelaenge_ < c_groesste_codelaenge)
            ++codelaenge_;
    }

    int wurzelbits_;
    int codelaenge_ = 0;
    int frei_ = 0;
    std::optional<int> vorheriger_;
    u8 erstes_pixel_ = 0;
    std::array<u16, groesse> praefix_{};
    std::array<u8, groesse> suffix_{};
    Bytes stapel_;
};

void dekodiere_pixel(ByteLeser& leser, Zeilenschreiber& aus) {
    const int wurzelbits = leser.am_ende() ? 0 : leser.lies<u8>();
    if (wurzelbits < 2 || wurzelbits > 9)
        return;
    Codeleser codes(leser);
    Codetabelle tabelle(wurzelbits);
    while (!aus.fertig()) {
        const auto code = codes.lies(tabelle.codelaenge());
        // An empty optional equals neither special code, so the end of the data falls through to
        // the last branch. Only the end code stores an unfinished row.
        if (code == tabelle.loeschcode())
            tabelle.leere();
        else if (code == tabelle.endcode())
            return aus.speichere_zeile();
        else if (!code || !tabelle.entfalte(*code, aus))
            return;
    }
}

void fuelle_hintergrund(t_bmp_header& bild, u8 farbnummer) {
    for (int x = 0; x < bild.breite; ++x)
        bild.setze_pixel(x, 0, farbnummer);
    for (int y = 1; y < bild.hoehe; ++y)
        std::ranges::copy(bild.zeile(0), bild.zeile(y).begin());
}

}  // namespace

bool ist_gif_datei(Bytesicht datei) {
    return datei.size() >= 14 && als_text(datei).starts_with(c_signatur);
}

int gif_breite(Bytesicht datei) {
    return dekodiere<t_schirm>(datei).breite;
}

t_bmp_header load_gif_pic(Bytesicht datei, Importfortschritt& fortschritt) {
    ByteLeser leser(datei);
    const auto schirm = leser.lies<t_schirm>();
    // The low three bits give the size of the palette: 3 means 2 << 3 = 16 colours and thus 48
    // bytes. For 128 colours the picture is made with 256, but only the 128 in the file are read.
    const int tabellengroesse = 2 << (schirm.merkmale & 7);
    t_bmp_header bild =
        erzeuge_bmp_bereich(schirm.breite, schirm.hoehe, tabellengroesse == 128 ? 256 : tabellengroesse);
    if (schirm.merkmale & c_hat_farbtabelle)
        lies_palette(bild, leser.nimm(3 * tabellengroesse));

    const auto teil = leser.lies<t_teilbild>();
    verlange(teil.trenner == c_bildtrenner, "extension in front of the image");
    verlange(!(teil.merkmale & c_hat_farbtabelle), "local colour table");
    // With a width of 0 no row would ever count as full, since its length is compared after a
    // pixel was added.
    verlange(teil.breite > 0 && teil.hoehe > 0, "empty image");
    const bool deckt_schirm =
        teil.links == 0 && teil.oben == 0 && teil.breite >= schirm.breite && teil.hoehe >= schirm.hoehe;
    if (!deckt_schirm)
        fuelle_hintergrund(bild, schirm.hintergrund);

    fortschritt.zeigen("GIF-Import", teil.hoehe);
    Zeilenschreiber zeilen(bild, teil, fortschritt);
    dekodiere_pixel(leser, zeilen);
    ordne_schwarzweiss(bild);
    return bild;
}
