/*
 * Keeps one document live in `g` and parks the others in `g_file_table`; `setze_g` moves them in
 * and out. Opening claims a slot, switches to it and fills `g` with defaults; closing releases
 * what `g` owns and then empties both `g` and its table entry. Code that may meet any document has
 * to go through `dokument_im_slot`, since the table entry of the current slot does not hold its
 * contents.
 */
#include "document/open_documents.h"

#include "base/date_time.h"
#include "base/fatal.h"
#include "base/messages/document.h"
#include "document/config.h"
#include "document/cursor.h"
#include "document/markers.h"
#include "platform/file_system.h"

#include <utility>

t_dokument g;
std::array<t_file_table_eintrag, c_max_dokumente + 1> g_file_table;
int g_cur_file = 0;
int g_number_of_files = 0;

namespace {

void lege_normal_an() {
    t_absatz_layout* normal = create_new_absatzlayout(g_config.normal_layout);
    belege_basis_layout(*normal, c_normal);
    // The layout is a copy of the configured one, whose counts say nothing about this document; no
    // paragraph uses it yet.
    normal->link_count = normal->link_count_tbs = 0;
    fuege_layout_in_liste_ein(normal, g.basislayouts, false);
}

// Takes no account of link counts, which would search the chain of shared layouts again and again.
void free_absaetze_und_layouts() {
    std::vector<t_absatz_layout*> layouts = std::move(g.gemeinsame_layouts.layouts);
    for (t_para* p = g.erster_absatz; p;) {
        // The pointer is cleared before `free_para`, which then finds no layout and neither counts
        // links nor frees a picture that other paragraphs still share.
        t_absatz_layout* layout = std::exchange(p->absatzlayout, nullptr);
        if (layout && !layout->ist_basislayout)
            layouts.push_back(layout);
        free_para(std::exchange(p, p->naechster));
    }
    // A shared layout with three paragraphs is in the list four times, once from the chain and
    // once for each paragraph. Equal pointers must become neighbours for `unique`, or it would be
    // freed repeatedly.
    std::ranges::sort(layouts);
    layouts.erase(std::unique(layouts.begin(), layouts.end()), layouts.end());
    for (t_absatz_layout* layout : layouts) {
        free_graphik_und_bereich(*layout);
        free_absatzlayout(layout);
    }
    free_layoutkette(g.basislayouts);
}

}  // namespace

bool slot_belegt(int slot) {
    return slot >= 1 && slot <= c_max_dokumente && g_file_table[slot].belegt;
}

t_dokument& dokument_im_slot(int slot) {
    return slot == g_cur_file ? g : g_file_table[slot].g;
}

t_dokument& hauptdokument() {
    // A part whose parent slot is not in use counts as its own main document.
    return ist_unterdokument(g.dokumentenart) && slot_belegt(g.vater_slot) ? dokument_im_slot(g.vater_slot) : g;
}

int erster_freier_slot() {
    for (int slot = 1; slot <= c_max_dokumente; ++slot)
        if (!slot_belegt(slot))
            return slot;
    return 0;
}

int Give_next_file_index() {
    // From slot 6 the search runs 7, 1, 2 and so on up to 6 itself, so the current document is
    // found only if no other is open.
    for (int schritt = 0; schritt < c_max_dokumente; ++schritt)
        if (const int slot = (g_cur_file + schritt) % c_max_dokumente + 1; slot_belegt(slot))
            return slot;
    return 0;
}

int setze_g(int slot) {
    // Without this test, the current document would be parked and fetched for nothing. Slot 0 has
    // an entry too, which takes the empty `g` from before the first document.
    if (slot != g_cur_file) {
        g_file_table[g_cur_file].g = std::move(g);
        g = std::exchange(g_file_table[slot].g, {});
    }
    return std::exchange(g_cur_file, slot);
}

void pop_file(int slot) {
    setze_g(slot == 0 ? Give_next_file_index() : slot);
}

DokumentWechsel::~DokumentWechsel() {
    // If the earlier document has been closed meanwhile, the one that is current now stays so.
    if (slot_belegt(vorher))
        setze_g(vorher);
}

std::optional<int> datei_schon_geladen(const Pfad& name) {
    for (int slot = 1; slot <= c_max_dokumente; ++slot)
        if (slot_belegt(slot) && ist_dieselbe_datei(dokument_im_slot(slot).dateiname, name))
            return slot;
    return std::nullopt;
}

t_text_layout text_layout_fuer_neues_dokument() {
    t_text_layout layout = g_config.text_layout;
    layout.serienbrief_datei = layout.folgedokument = {};
    layout.info = {.titel = {},
                   .autor = {},
                   .thema = {},
                   .erstelldatum = liefere_datumstring(false),
                   .reserviert = layout.info.reserviert};
    layout.bereich.nummer = 0;
    layout.bereich.wechsel = t_bereichswechsel::neue_seite;
    layout.bereich.texte = {};
    return layout;
}

void init_globals_prolog(Dokumentfenster* fenster) {
    const int slot = erster_freier_slot();
    if (slot == 0)
        runerror(Laufzeitfehler::range_check);
    setze_g(slot);
    g_file_table[slot].belegt = true;
    ++g_number_of_files;

    // Needed even after the switch: if the slot is the one closed last, `setze_g` has moved
    // nothing.
    g = {};
    g.fenster = fenster;
    g.ansicht = g_config.ansicht;
    g.text_layout = text_layout_fuer_neues_dokument();
    // Points into `g` itself, so it fits only while this document is current; after parking and
    // return the address is the same again.
    g.cur_p_static_section = &g.text_layout.bereich;
    lege_normal_an();
}

void setze_dokument_an_den_anfang() {
    g.geaendert = false;
    g.paginierung_gueltig = false;
    g.block = {};
    Give_first_para();
    Give_first_char_of_para();
    g.cur_zeile = 1;
    g.absatz_y_zoll = g.fenster_oben_zoll;
}

void gib_dokument_frei() {
    // Without these tables, a paragraph goes without a search.
    g.seitentabelle.clear();
    g.verweistabelle.clear();
    // The marker table is common to all documents, hence the choice by slot.
    std::erase_if(g_marker_table, [](const t_marker& marker) { return marker.slot == g_cur_file; });
    free_absaetze_und_layouts();
    free_kopf_fusstexte(g.text_layout.bereich);

    // Read before `g` is emptied, and reported only when the slot is free again. Everything
    // counted must have been given back by now, so the rest has to be 0.
    const i64 rest = g.b1_total_in_ram;
    g = {};
    g_file_table[g_cur_file] = {};
    --g_number_of_files;
    if (rest != 0)
        interner_fehler_(Meldung::dokumentspeicher_nicht_frei, rest);
}

bool Zyklusliste::is_in_zyklus_list(const Pfad& name) const {
    return std::ranges::any_of(namen, [&](const Pfad& besucht) { return ist_dieselbe_datei(besucht, name); });
}
