// The stored form of a graphic: a chain of byte blocks, the first of which is
// this header. See docs/formats/graphics.md.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "base/bytes.h"
#include "document/paragraph_layout.h"

// By value; a paragraph holds it as a chain of `t_para`.
using t_graphikkette = std::vector<Bytes>;

// Documents, graphic files and the clipboard count a chain's blocks in 16 bits and give each block's length in a
// signed 32-bit field. A chain beyond that is refused where it is made, so every chain that a paragraph holds can be
// written whole.
inline constexpr std::size_t c_hoechste_blockzahl = 65535;
bool ist_speicherbar(const t_graphikkette& kette);

struct t_systemgrafik_header {
    static constexpr std::size_t groesse = 202;
    static constexpr u8 aktuelle_version = 5;
    // Width and height in files and on the clipboard.
    static constexpr i32 ohne_groesse = 2147483647;

    // New at every writing; also the key of the screen's picture cache.
    i32 zeitstempel = 0;
    // Old documents link a PCX or plot file instead of holding it. Never written
    // by this version.
    string_79 dateiname;
    // The bottom and the right edge of a drawing, in internal units.
    i32 hoehe = 0;
    i32 breite = 0;
    t_art_der_graphik art = t_art_der_graphik::vektorgrafik;
    u8 formelgroesse = 0;
    u8 version = 0;
    bool farbig = false;
    // Of a picture: positive in pixels, negative in hundredths of a millimetre.
    i32 bildbreite = 0;
    i32 bildhoehe = 0;
    u8 kennung = 0;  // 100 for a vector graphic, 110 for a picture
    i16 aufloesung_dpi = 0;
    i16 skalierung_prozent = 0;
    bool ungepackt = false;
    // What old versions kept about the linked file. Carried along.
    std::array<u8, 23> reserviert{};

    bool ist_bild() const { return art == t_art_der_graphik::bild || art == t_art_der_graphik::metafile; }
};

void felder(auto& io, t_systemgrafik_header& kopf) {
    io.frei(13);
    io.i32(kopf.zeitstempel);
    io.text(kopf.dateiname);
    io.i32(kopf.hoehe);
    io.roh(kopf.reserviert);
    io.u8(kopf.art);
    io.u8(kopf.formelgroesse);
    io.u8(kopf.version);
    io.i32(kopf.breite);
    io.u8(kopf.farbig);
    io.i32(kopf.bildbreite);
    io.i32(kopf.bildhoehe);
    io.u8(kopf.kennung);
    io.i16(kopf.aufloesung_dpi);
    io.i16(kopf.skalierung_prozent);
    io.u8(kopf.ungepackt);
    io.frei(56);
}

// A header of the present version with a new time stamp.
t_systemgrafik_header neuer_grafikkopf(t_art_der_graphik art);

// Nothing for an empty chain or a damaged header.
std::optional<t_systemgrafik_header> lies_grafikkopf(const t_graphikkette& kette);
std::optional<t_systemgrafik_header> lies_grafikkopf(const t_para* kette);

t_graphikkette kopiere_graphikkette(const t_para* kette);
