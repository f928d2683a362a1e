/*
 * Holds the table of graphic kinds. Registering a kind again replaces its entry; no entry is
 * erased, so pointers handed out stay valid.
 */
#include "graphics/graphic_kinds.h"

#include <map>

namespace {

std::map<t_art_der_graphik, t_grafikart> l_grafikarten;

}  // namespace

void melde_grafikart_an(t_art_der_graphik art, t_grafikart beschreibung) {
    l_grafikarten[art] = std::move(beschreibung);
}

const t_grafikart* suche_grafikart(t_art_der_graphik art) {
    const auto fund = l_grafikarten.find(art);
    return fund == l_grafikarten.end() ? nullptr : &fund->second;
}
