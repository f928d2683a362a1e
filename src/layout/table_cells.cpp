/*
 * Reads and writes the three indents of a table cell and fits the right one to the cell's
 * neighbour or to the paper. Reading follows the chain of base layouts, while writing goes to a
 * layout private to the cell. The correction reads the indents, changes only the right one and
 * writes back if it differs.
 */
#include "layout/table_cells.h"

#include "base/guards.h"
#include "document/page_geometry.h"
#include "layout/paragraph_format.h"

namespace {

// Climbs to the nearest layout that sets the component itself. The last layout in the chain
// supplies its value even without the mark.
i32 geerbter_einzug(const t_absatz_layout* layout, Komponente komponente, i32 t_absatz_layout::*einzug) {
    while (!layout->gueltig.any(komponente) && layout->basiert_auf)
        layout = layout->basiert_auf;
    return layout->*einzug;
}

}  // namespace

t_tabelleneinzuege_entry lies_einzuege_einer_zelle(const t_para* zelle) {
    const t_absatz_layout* layout = zelle->absatzlayout;
    return {geerbter_einzug(layout, Komponente::erstzeileneinzug, &t_absatz_layout::erstzeileneinzug_zoll),
            geerbter_einzug(layout, Komponente::linker_einzug, &t_absatz_layout::linker_einzug_zoll),
            geerbter_einzug(layout, Komponente::rechter_einzug, &t_absatz_layout::rechter_einzug_zoll)};
}

void setze_einzuege_einer_zelle(t_para* zelle, const t_tabelleneinzuege_entry& einzuege) {
    if (zelle->absatzlayout->gueltig.all(c_einzuege) && lies_einzuege_einer_zelle(zelle) == einzuege)
        return;
    t_absatz_layout& layout = privates_layout(zelle);
    layout.erstzeileneinzug_zoll = einzuege.erste_zeile;
    layout.linker_einzug_zoll = einzuege.links;
    layout.rechter_einzug_zoll = einzuege.rechts;
    layout.gueltig.setze(c_einzuege);
    set_para_changed(zelle);
    Set_file_changed();
}

void Korrigiere_evtl_einzuege_fuer_tabelle() {
    t_para* zelle = g.cur_para;
    const i32 breite = Ermittle_spaltenbreite_zoll();
    t_tabelleneinzuege_entry einzuege = lies_einzuege_einer_zelle(zelle);
    const i32 bisher = einzuege.rechts;
    if (zelle->absatzlayout->ist_abschlusszelle()) {
        // The right indent that leaves just the minimum width: from a left edge of 0 in a column
        // of 9000 it is 1800 - 9000 = -7200.
        const i32 schmalste = einzuege.kleinster_linker() + c_zellenmindestbreite_zoll - breite;
        if (bisher < schmalste || linker_rand_zoll() + breite + bisher > papierbreite_zoll())
            einzuege.rechts = schmalste;
    } else if (zelle->naechster) {
        // With the next cell at 5000 and a column of 9000 this gives -4900, so the cell ends at
        // 4100, 900 before its neighbour.
        einzuege.rechts =
            lies_einzuege_einer_zelle(zelle->naechster).kleinster_linker() - c_zellenabstand_zoll - breite;
    }
    if (einzuege.rechts != bisher) {
        // Must be in place before the call below, which reports a file change.
        const Voruebergehend keine_aenderung(g.geaendert, true);
        setze_einzuege_einer_zelle(zelle, einzuege);
    }
}
