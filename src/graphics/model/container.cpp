/*
 * Packs a graphic chain into one run of bytes and takes it apart again: a magic, a 16-bit count,
 * then each block behind its own header. Both directions share c_formate and the layout in felder,
 * so a change there also affects how existing files are read. Unpacking accepts the older magics
 * too, and the table tells which of them have the old block header.
 */
#include "graphics/model/container.h"

namespace {

struct t_containerformat {
    std::string_view magic;
    t_zeichnungsart art;
    bool alter_blockkopf;
};

constexpr std::size_t c_magiclaenge = 8;

// Length-prefixed. The first of each kind is the one that is written.
constexpr t_containerformat c_formate[] = {
    {"\a008010~", t_zeichnungsart::grafik, false},  {"\a008009~", t_zeichnungsart::grafik, true},
    {"\a008008~", t_zeichnungsart::grafik, true},   {"\a008007~", t_zeichnungsart::grafik, true},
    {"\aCHEM04\2", t_zeichnungsart::chemie, false}, {"\aCHEM01\2", t_zeichnungsart::chemie, true},
};

// 24 bytes in front of every block.
struct t_blockkopf {
    // Written for each block but not consulted in unpacking, where the count decides.
    bool hat_nachfolger = false;
    u32 laenge = 0;
};

void felder(auto& io, t_blockkopf& kopf) {
    io.u32(kopf.hat_nachfolger);
    io.frei(8);
    io.u32(kopf.laenge);
    io.frei(8);
}

const t_containerformat* erkenne(Bytesicht bytes, t_zeichnungsart art) {
    for (const t_containerformat& format : c_formate)
        if (format.art == art && als_text(bytes).starts_with(format.magic))
            return &format;
    return nullptr;
}

}  // namespace

std::optional<Bytes> packe_container(const t_graphikkette& kette, t_zeichnungsart art) {
    if (!ist_speicherbar(kette))
        return std::nullopt;
    ByteSchreiber aus;
    // Each kind needs an entry in c_formate, and its first must have alter_blockkopf false,
    // because the headers written below have the present layout.
    aus.roh(std::ranges::find(c_formate, art, &t_containerformat::art)->magic);
    aus.u16(static_cast<u16>(kette.size()));
    for (const Bytes& block : kette) {
        aus.schreibe(t_blockkopf{&block != &kette.back(), static_cast<u32>(block.size())});
        aus.roh(block);
    }
    return std::move(aus.bytes);
}

bool ist_container(Bytesicht bytes, t_zeichnungsart art) {
    return erkenne(bytes, art) != nullptr;
}

std::optional<t_graphikkette> entpacke_container(Bytesicht bytes, t_zeichnungsart art) try {
    const t_containerformat* format = erkenne(bytes, art);
    if (!format)
        return std::nullopt;
    ByteLeser leser(bytes);
    leser.frei(c_magiclaenge);
    t_graphikkette kette;
    for (int anzahl = leser.lies<u16>(); anzahl > 0; --anzahl) {
        // The old record has a 16-bit length where the upper half of the present
        // one lies.
        const u32 laenge = leser.lies<t_blockkopf>().laenge >> (format->alter_blockkopf ? 16 : 0);
        // In an old file a length field of 0x28000000 gives 0x2800, that is 10240 bytes. If fewer
        // are left, the whole chain is given up.
        const Bytesicht block = leser.nimm(laenge);
        kette.emplace_back(block.begin(), block.end());
    }
    return kette;
} catch (const Formatfehler&) {
    return std::nullopt;
}
