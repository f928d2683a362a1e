/*
 * Writes an object tree depth first into the blocks of a chain and finds its pieces again. Block
 * changes are not marked, so stueck must ask for the same piece lengths that schreibe_stueck was
 * given.
 */
#include "graphics/model/object_storage.h"

namespace {

constexpr std::size_t c_blockgroesse = 10240;

// A piece never spans two blocks.
void schreibe_stueck(t_graphikkette& kette, Bytesicht stueck) {
    // The chain must already have a block. With 10200 bytes in it, a piece of 40 still fits and
    // one of 41 opens the next.
    if (kette.back().size() + stueck.size() > c_blockgroesse)
        kette.emplace_back();
    kette.back().insert(kette.back().end(), stueck.begin(), stueck.end());
}

}  // namespace

ByteLeser Stueckleser::stueck(std::size_t laenge) {
    if (block_ < kette_.size() && laenge > kette_[block_].size() - position_) {
        ++block_;
        position_ = 0;
    }
    verlange(block_ < kette_.size(), "the chain ends early");
    ByteLeser block(kette_[block_]);
    block.gehe_zu(position_);
    const Bytesicht bytes = block.nimm(laenge);
    position_ += laenge;
    return ByteLeser(bytes);
}

void objektspeicher::schreibe_ebene(t_graphikkette& kette, const t_kette<t_objektsatz>& ebene) {
    ByteSchreiber knoten;
    for (const auto& objekt : ebene) {
        const t_objektsatz& satz = objekt.nutzlast;
        knoten.bytes.clear();
        knoten.schreibe(t_knotenbild{satz.typ, objekt.ist_gruppe(), &objekt != &ebene.back()});
        knoten.roh(satz.nutzlast);
        schreibe_stueck(kette, knoten.bytes);
        schreibe_stueck(kette, satz.anhang);
        // Members follow their group at once, before its next sibling, as lies_ebene expects.
        schreibe_ebene(kette, objekt.mitglieder);
    }
}
