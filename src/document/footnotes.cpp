/*
 * Stores footnote texts by key in `g.fussnotentabelle`; storing again replaces the text, and a
 * pointer returned by the lookup refers into the table.
 */
#include "document/footnotes.h"

#include "document/document.h"

const Bytes* fussnotendatei_im_hintergrund(std::string_view kennung) {
    const auto eintrag = g.fussnotentabelle.find(kennung);
    return eintrag == g.fussnotentabelle.end() ? nullptr : &eintrag->second;
}

void schreibe_fussnotendatei_in_den_hintergrund(std::string_view kennung, Bytes text) {
    g.fussnotentabelle.insert_or_assign(std::string(kennung), std::move(text));
}
