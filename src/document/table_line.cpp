/*
 * Moves through tables by the column numbers and cell counts in the paragraph layouts, following
 * the paragraph chain. `zelle_der_zeile` does the stepping within a line, and the other searches
 * build on the first and closing cell it finds. Except in `ist_zelle`, the paragraph passed in
 * must be a cell, not null.
 */
#include "document/table_line.h"

#include "document/paragraph.h"
#include "document/paragraph_layout.h"

bool ist_zelle(const t_para* p) {
    return p && p->absatzlayout->ist_zelle();
}

t_para* zelle_der_zeile(t_para* zelle, int spalte) {
    while (zelle->absatzlayout->spalte > std::max(spalte, 1) && ist_zelle(zelle->vorheriger))
        zelle = zelle->vorheriger;
    // The closing cell stops the walk, so column 33 in a line of 4 cells gives the fourth;
    // `abschlusszelle` relies on this.
    while (zelle->absatzlayout->spalte < spalte && !zelle->absatzlayout->ist_abschlusszelle() &&
           ist_zelle(zelle->naechster))
        zelle = zelle->naechster;
    return zelle;
}

t_para* erste_zelle(t_para* zelle) {
    return zelle_der_zeile(zelle, 1);
}

t_para* abschlusszelle(t_para* zelle) {
    return zelle_der_zeile(zelle, c_max_zellen);
}

std::vector<t_para*> zellen_der_zeile(t_para* zelle) {
    std::vector<t_para*> zellen{erste_zelle(zelle)};
    for (const t_para* letzte = abschlusszelle(zellen.front()); zellen.back() != letzte;)
        zellen.push_back(zellen.back()->naechster);
    return zellen;
}

t_para* naechste_tabellenzeile(t_para* zelle) {
    t_para* dahinter = abschlusszelle(zelle)->naechster;
    return ist_zelle(dahinter) ? dahinter : nullptr;
}

t_para* vorherige_tabellenzeile(t_para* zelle) {
    t_para* davor = erste_zelle(zelle)->vorheriger;
    return ist_zelle(davor) ? erste_zelle(davor) : nullptr;
}

// Goes back to the first cell of the whole table, then hops from line to line, so the result does
// not depend on the starting cell.
std::vector<t_para*> zeilen_der_tabelle(t_para* zelle) {
    while (ist_zelle(zelle->vorheriger))
        zelle = zelle->vorheriger;
    std::vector<t_para*> zeilen;
    for (; zelle; zelle = naechste_tabellenzeile(zelle))
        zeilen.push_back(zelle);
    return zeilen;
}
