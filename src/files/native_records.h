// The small records of the native format (docs/formats/document.md). The layout records are in document/codecs.h.
#pragma once

#include "base/bytes.h"
#include "files/stored_document.h"

// The length byte in front of the product word is 32, not 8.
inline constexpr std::string_view c_dateimagie{"\040MORVEK\r\n\0\0\0\0\0\0\0\0\0\0\0\0", 21};
inline constexpr std::string_view c_aktuelle_version = "V 4.5001";
inline constexpr std::size_t c_header_bytes = 174;

// What follows the magic in every version.
struct t_headeranfang {
    string_10 version;
    u16 basislayouts = 0;
    u16 gemeinsame_layouts = 0;
    i32 letzte_layoutnummer = 0;
    u16 verweise = 0;
};

void felder(auto& io, t_headeranfang& kopf) {
    io.text(kopf.version);
    io.i16(kopf.basislayouts);
    io.i16(kopf.gemeinsame_layouts);
    io.i32(kopf.letzte_layoutnummer);
    io.i16(kopf.verweise);
}

struct t_verweissatz {
    i32 absatznummer = 0;
    bool benutzt = false;
};

void felder(auto& io, t_verweissatz& verweis) {
    bool zeiger = verweis.benutzt;  // without meaning on disk
    io.u32(zeiger);
    io.i32(verweis.absatznummer);
    io.frei(1);
    io.u8(verweis.benutzt);
}

// In front of every stored paragraph.
struct t_absatzkopf {
    bool ist_basislayout = false;
    i16 layoutnummer = 0;  // 0: the layout follows in this record
    u16 grafikbloecke = 0;
    bool beginnt_bereich = false;
    u16 fussnoten = 0;
    u16 textlaenge = 0;
};

void felder(auto& io, t_absatzkopf& kopf) {
    io.u8(kopf.ist_basislayout);
    io.i16(kopf.layoutnummer);
    io.u16(kopf.grafikbloecke);
    io.u8(kopf.beginnt_bereich);
    io.u16(kopf.fussnoten);
    io.u16(kopf.textlaenge);
}

struct t_fussnotenkopf {
    string_16 kennung;
    u32 groesse = 0;
};

void felder(auto& io, t_fussnotenkopf& kopf) {
    io.text(kopf.kennung);
    io.u32(kopf.groesse);
}
