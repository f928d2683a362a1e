/*
 * Creates, reads and checks the header block of a graphic chain, held either by value or in
 * paragraphs. Both readers go through lies_kopfblock, which turns a format error into an empty
 * result, so callers need no exception handling.
 */
#include "document/graphic_header.h"

#include "base/date_time.h"
#include "document/paragraph.h"

namespace {

std::optional<t_systemgrafik_header> lies_kopfblock(Bytesicht block) try {
    return dekodiere<t_systemgrafik_header>(block);
} catch (const Formatfehler&) {
    return std::nullopt;
}

}  // namespace

t_systemgrafik_header neuer_grafikkopf(t_art_der_graphik art) {
    t_systemgrafik_header kopf;
    kopf.zeitstempel = liefere_systemzeit_packed();
    kopf.art = art;
    kopf.version = t_systemgrafik_header::aktuelle_version;
    return kopf;
}

bool ist_speicherbar(const t_graphikkette& kette) {
    // Both limits come from the stored form: a 16-bit block count and a signed 32-bit length.
    return kette.size() <= c_hoechste_blockzahl &&
           std::ranges::all_of(kette, [](const Bytes& block) { return std::in_range<i32>(block.size()); });
}

std::optional<t_systemgrafik_header> lies_grafikkopf(const t_graphikkette& kette) {
    return kette.empty() ? std::nullopt : lies_kopfblock(kette.front());
}

std::optional<t_systemgrafik_header> lies_grafikkopf(const t_para* kette) {
    return kette ? lies_kopfblock(als_bytes(kette->text())) : std::nullopt;
}

t_graphikkette kopiere_graphikkette(const t_para* kette) {
    t_graphikkette bloecke;
    // The blocks read are views; copying their bytes makes the result independent of the paragraph
    // chain.
    for (const Bytesicht block : lies_graphikkette(kette))
        bloecke.emplace_back(block.begin(), block.end());
    return bloecke;
}
