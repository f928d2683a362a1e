/*
 * Writes and reads the clipboard container: a header with kind, width and height, then each piece
 * behind its length, up to the end of the bytes.
 */
#include "document/multi_file.h"

#include "base/bytes.h"

namespace {

constexpr std::string_view c_spalte = "Multi-File-Spalte";
constexpr std::string_view c_tabelle = "Multi-File-Tabelle";

// Serves writer and reader alike, so that the order of the header fields cannot differ between
// them.
void kopf(auto& io, string_20& art, auto& datei) {
    io.text(art);
    io.u16(datei.breite);
    io.u16(datei.hoehe);
}

}  // namespace

Bytes kodiere_multi_file(const t_multi_file& datei) {
    ByteSchreiber schreiber;
    string_20 art = datei.ist_tabelle ? c_tabelle : c_spalte;
    kopf(schreiber, art, datei);
    for (const Bytes& teil : datei.teile) {
        schreiber.u32(teil.size());
        schreiber.roh(teil);
    }
    return std::move(schreiber.bytes);
}

std::optional<t_multi_file> dekodiere_multi_file(Bytesicht bytes) try {
    ByteLeser leser(bytes);
    t_multi_file datei;
    string_20 art;
    kopf(leser, art, datei);
    verlange(art == c_spalte || art == c_tabelle);
    datei.ist_tabelle = art == c_tabelle;
    while (!leser.am_ende()) {
        const Bytesicht teil = leser.nimm(leser.lies<u32>());
        datei.teile.emplace_back(teil.begin(), teil.end());
    }
    verlange(!datei.teile.empty());
    // The width is tested first because it divides: 6 pieces at width 3 need a height of 2.
    verlange(!datei.ist_tabelle || (datei.breite > 0 && datei.hoehe == datei.teile.size() / datei.breite));
    return datei;
} catch (const Formatfehler&) {
    return std::nullopt;
}
