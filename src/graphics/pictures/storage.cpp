/*
 * Stores a picture as a chain of two blocks, the coded graphic header and the picture record, and
 * reads such chains back. Bitmap records go through the run-length code while metafiles stay as
 * they are, and `ungepackt` in the graphic header tells the loader which way to take. Loading then
 * splits by version: old bitmaps are rebuilt row by row, newer ones are copied in one piece.
 * Damage found on the way surfaces as a `Formatfehler`, which `lade_bmp_grafik` turns into an
 * empty result.
 */
#include "graphics/pictures/storage.h"

#include "base/date_time.h"
#include "graphics/pictures/run_length.h"
#include "platform/wmf.h"

namespace {

constexpr u32 c_satzkopf = 875;
constexpr u8 c_kennung_bild = 110;
constexpr u8 c_alte_bildversion = 4;

// What the 875 bytes in front of the data hold besides the fields of `t_bmp_header`.
struct t_satzlaengen {
    // Of old pictures only.
    u32 zeile = 0;
    // For old pictures of 16 colours, of one bit plane.
    u32 daten = 0;
};

// Reader and writer share this order of fields, which adds up to the 875 bytes: 1 + 4 * 4 + 2 +
// 256 * 3 + 2 * 4 + 80. On reading, the version and the total length land in locals and are
// dropped.
void satzkopf(auto& io, auto& bild, t_satzlaengen& laengen) {
    u8 formatmarke = t_systemgrafik_header::aktuelle_version;
    u32 gesamt = c_satzkopf + laengen.daten;
    io.u8(formatmarke);
    io.i32(bild.breite);
    io.u32(laengen.zeile);
    io.i32(bild.hoehe);
    io.i32(bild.farben);
    io.frei(2);  // planes
    for (auto& farbe : bild.palette) {
        io.u8(farbe.rot);
        io.u8(farbe.gruen);
        io.u8(farbe.blau);
    }
    io.u32(laengen.daten);
    io.u32(gesamt);
    io.frei(80);
}

t_bmp_header leeres_bild_wie(const t_bmp_header& kopf, std::size_t datenlaenge) {
    // A pixel takes at least one bit, so 8000 by 8000 pixels need 8,000,000 bytes. A header that
    // claims them over a few bytes fails here, before the buffer is allocated.
    verlange(i64{kopf.breite} * kopf.hoehe / 8 <= static_cast<i64>(datenlaenge), "far too little data for the size");
    t_bmp_header bild = erzeuge_bmp_bereich(kopf.breite, kopf.hoehe, kopf.farben);
    bild.palette = kopf.palette;
    return bild;
}

// Copies what fits; the rest stays 0.
void kopiere_anfang(Bytesicht quelle, std::span<u8> ziel) {
    std::ranges::copy(quelle.first(std::min(quelle.size(), ziel.size())), ziel.begin());
}

// Old pictures have their top row first, and 16 colours as four bit planes.
t_bmp_header konvertiere_alt_bmp(const t_bmp_header& kopf, t_satzlaengen laengen, ByteLeser daten) {
    t_bmp_header bild = leeres_bild_wie(kopf, daten.rest());
    const auto alte_zeile = [&](u64 ebene, u64 y) {
        // With rows of 40 bytes and planes of 4000, row 3 of plane 2 begins at 2 * 4000 + 3 * 40 =
        // 8120. The sum is formed in 64 bits, as both lengths come from the record.
        daten.gehe_zu(ebene * laengen.daten + y * laengen.zeile);
        return daten.nimm(std::min<std::size_t>(laengen.zeile, daten.rest()));
    };
    for (int y = 0; y < bild.hoehe; ++y) {
        if (bild.farben == 16)
            setze_zeile_aus_ebenen(bild, y,
                                   std::array{alte_zeile(0, y), alte_zeile(1, y), alte_zeile(2, y), alte_zeile(3, y)});
        else
            kopiere_anfang(alte_zeile(0, y), bild.zeile(y));
    }
    return bild;
}

t_bmp_header lies_bildsatz(Bytesicht bytes, const t_systemgrafik_header& grafikkopf) {
    ByteLeser leser(bytes);
    t_bmp_header kopf;
    t_satzlaengen laengen;
    satzkopf(leser, kopf, laengen);
    // The data length may cover a single plane in an old picture, so the conversion gets all the
    // bytes that are left.
    if (ist_altes_bild(grafikkopf))
        return konvertiere_alt_bmp(kopf, laengen, ByteLeser(leser.nimm(leser.rest())));
    const Bytesicht daten = leser.nimm(laengen.daten);
    // A metafile's size can be negative, which `leeres_bild_wie` would refuse, so it has to leave
    // before that call.
    if (grafikkopf.art == t_art_der_graphik::metafile) {
        kopf.daten.assign(daten.begin(), daten.end());
        return kopf;
    }
    t_bmp_header bild = leeres_bild_wie(kopf, daten.size());
    kopiere_anfang(daten, bild.daten);
    return bild;
}

}  // namespace

bool ist_altes_bild(const t_systemgrafik_header& kopf) {
    return kopf.art == t_art_der_graphik::bild && kopf.version == c_alte_bildversion;
}

t_graphikkette speichere_bmp_grafik(const t_bild& bild, const t_systemgrafik_header& vorlage) {
    t_systemgrafik_header kopf = vorlage;
    kopf.zeitstempel = liefere_systemzeit_packed();
    kopf.dateiname = {};
    kopf.art = bild.art;
    kopf.version = t_systemgrafik_header::aktuelle_version;
    kopf.farbig = bild.satz.farben > 2;
    kopf.bildbreite = bild.satz.breite;
    kopf.bildhoehe = bild.satz.hoehe;
    kopf.ungepackt = bild.art == t_art_der_graphik::metafile;
    // A scale of 0 marks a template that brings no resolution or scale of its own.
    if (kopf.skalierung_prozent == 0) {
        kopf.kennung = c_kennung_bild;
        kopf.aufloesung_dpi = 100;
        kopf.skalierung_prozent = 100;
    }

    ByteSchreiber satz;
    t_satzlaengen laengen{.daten = static_cast<u32>(bild.satz.daten.size())};
    satzkopf(satz, bild.satz, laengen);
    satz.roh(bild.satz.daten);
    t_graphikkette kette{kodiere(kopf)};
    kette.push_back(kopf.ungepackt ? std::move(satz.bytes) : packe_lauflaengen(satz.bytes));
    return kette;
}

std::optional<t_bild> lade_bmp_grafik(const t_graphikkette& kette) try {
    const auto kopf = lies_grafikkopf(kette);
    if (!kopf || !kopf->ist_bild() || kette.size() < 2)
        return std::nullopt;
    // The unpacked bytes live only until `lies_bildsatz` has returned, so the record has to copy
    // what it keeps.
    return t_bild{kopf->art, kopf->ungepackt ? lies_bildsatz(kette[1], *kopf)
                                             : lies_bildsatz(entpacke_lauflaengen(kette[1]), *kopf)};
} catch (const Formatfehler&) {
    return std::nullopt;
}

void zeichne_bild(const t_bild& bild, TDC& dc, Rechteck ziel) {
    if (bild.art == t_art_der_graphik::metafile)
        spiele_wmf(dc, bild.satz.daten, ziel);
    else
        dc.bild(ziel, als_bild(bild.satz));
}
