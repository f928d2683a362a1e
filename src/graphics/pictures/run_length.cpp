/*
 * Packs bytes as a 12-byte header followed by runs, and unpacks them again. A control byte up to
 * 127 repeats the one byte after it; from 128 on, it announces that many less 128 literal bytes.
 * `felder` lays out the header for reading and writing alike.
 */
#include "graphics/pictures/run_length.h"

#include "base/bytes.h"

namespace {

constexpr std::size_t c_laengster_lauf = 127;
constexpr u8 c_woertlich = 128;
constexpr u32 c_groesste_laenge = 256 << 20;

struct t_packkopf {
    u32 entpackt = 0;
    u32 gepackt = 0;
};

void felder(auto& io, t_packkopf& kopf) {
    io.u32(kopf.entpackt);
    io.u32(kopf.gepackt);
    io.frei(4);
}

void schreibe_laeufe(ByteSchreiber& aus, Bytesicht bytes, bool woertlich) {
    while (!bytes.empty()) {
        // Longer stretches are split: 300 equal bytes become runs of 127, 127 and 46.
        const std::size_t anzahl = std::min(bytes.size(), c_laengster_lauf);
        aus.u8(woertlich ? c_woertlich + anzahl : anzahl);
        aus.roh(bytes.first(woertlich ? anzahl : 1));
        bytes = bytes.subspan(anzahl);
    }
}

}  // namespace

Bytes packe_lauflaengen(Bytesicht daten) {
    ByteSchreiber laeufe;
    auto position = daten.begin();
    while (daten.end() - position > 1) {
        // A last byte that no repeat reaches always gets a run of its own.
        const auto paar = std::min(std::adjacent_find(position, daten.end()), daten.end() - 1);
        // The stretch is empty when a repeat begins right at `position`, and then nothing is
        // written.
        schreibe_laeufe(laeufe, {position, paar}, true);
        position = paar;
        if (daten.end() - paar > 1) {
            position = std::find_if(paar, daten.end(), [wert = *paar](u8 byte) { return byte != wert; });
            schreibe_laeufe(laeufe, {paar, position}, false);
        }
    }
    schreibe_laeufe(laeufe, {position, daten.end()}, true);

    ByteSchreiber block;
    block.schreibe(t_packkopf{static_cast<u32>(daten.size()), static_cast<u32>(laeufe.position())});
    block.roh(laeufe.bytes);
    return std::move(block.bytes);
}

Bytes entpacke_lauflaengen(Bytesicht block) {
    ByteLeser leser(block);
    const auto kopf = leser.lies<t_packkopf>();
    // Checked before the runs are expanded, since this length decides how far `daten` may grow.
    verlange(kopf.entpackt <= c_groesste_laenge, "picture too large");
    ByteLeser laeufe(leser.nimm(kopf.gepackt));
    Bytes daten;
    while (daten.size() < kopf.entpackt) {
        // A count of 0 adds nothing yet uses up input, so the loop can't go on for ever: the
        // reader runs out and throws.
        const u8 steuerbyte = laeufe.lies<u8>();
        if (steuerbyte & c_woertlich) {
            const Bytesicht bytes = laeufe.nimm(steuerbyte - c_woertlich);
            daten.insert(daten.end(), bytes.begin(), bytes.end());
        } else {
            daten.insert(daten.end(), steuerbyte, laeufe.lies<u8>());
        }
    }
    daten.resize(kopf.entpackt);
    return daten;
}
