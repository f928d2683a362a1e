/*
 * Keeps the table of cross reference targets, whose entries are addressed by position plus one. An
 * entry is therefore cleared in place and reused later, since erasing it would renumber those
 * behind it.
 */
#include "document/references.h"

#include "document/open_documents.h"

const std::vector<t_verweis>& sichtbare_verweistabelle() {
    return hauptdokument().verweistabelle;
}

int suche_verweis_des_absatzes(const t_para* p) {
    const auto eintrag =
        std::ranges::find_if(g.verweistabelle, [p](const t_verweis& v) { return v.benutzt && v.absatz == p; });
    return eintrag == g.verweistabelle.end() ? 0 : static_cast<int>(eintrag - g.verweistabelle.begin()) + 1;
}

void trage_verweis_ein() {
    std::vector<t_verweis>& tabelle = g.verweistabelle;
    const int vorhanden = suche_verweis_des_absatzes(g.cur_para);
    // Entry number 3 is `begin() + 2`. Without an entry for the paragraph the first free one is
    // taken, and only a table without a free one grows.
    auto eintrag = vorhanden ? tabelle.begin() + vorhanden - 1 : std::ranges::find(tabelle, false, &t_verweis::benutzt);
    if (eintrag == tabelle.end())
        eintrag = tabelle.emplace(eintrag);
    *eintrag = {g.cur_para, g.cur_absatznummer, true};
}

void entferne_verweise_auf(const t_para* p) {
    for (t_verweis& verweis : g.verweistabelle) {
        if (verweis.absatz == p) {
            verweis = {};
        }
    }
}
