/*
 * Manages the paragraph layouts: base layouts in a chain sorted by name behind "Normal", and local
 * ones that live as long as paragraphs link to them. setze_layout_des_absatzes moves a paragraph
 * to another layout through dec_links and inc_links, which also keep `g.gemeinsame_layouts` in
 * step. privates_layout gives a paragraph a layout that can be edited without touching others.
 * Deleting, importing and numbering base layouts keep the `basiert_auf` relations intact.
 */
#include "document/layout_store.h"

#include "base/fatal.h"
#include "base/messages/document.h"
#include "base/progress_box.h"
#include "document/codecs.h"
#include "document/page_geometry.h"

#include <unordered_map>
#include <utility>

namespace {

constexpr i32 c_inhalt_tab_vom_rand_zoll = c_ein_zoll / 2;
constexpr i32 c_stichwort_tab_zoll = 3 * c_ein_zoll;
constexpr i16 c_fussnotengroesse = 10;

void setze_rechten_tab(t_absatz_layout& layout, i32 position_zoll) {
    layout.gueltig.setze(Komponente::tabs);
    insert_tab(t_tab_eintrag::rechts, ' ', position_zoll, layout.tabs);
}

bool ist_lokal_auf(const t_absatz_layout& layout, const t_absatz_layout* basis) {
    return !layout.ist_basislayout && layout.basiert_auf == basis;
}

// A base layout of another document without what ties it to that document.
t_absatz_layout losgeloest(t_absatz_layout layout, i32 link_count) {
    layout.ist_basislayout = true;
    // The caller passes 0 for a new layout, but the present count when overwriting one in place,
    // since its paragraphs still point to it. `basiert_auf` is left for uebernimm_basislayouts to
    // set.
    layout.link_count = link_count;
    layout.zellenzahl = layout.spalte = 0;
    loesche_graphikeintrag(layout);
    loesche_bereichseintrag(layout);
    setze_wenn_normal_alles_auf_gueltig(layout);
    return layout;
}

}  // namespace

t_absatz_layout* create_new_absatzlayout(const t_absatz_layout& vorlage) {
    // Paired with free_absatzlayout; a layout created or deleted otherwise would put the memory
    // count out.
    g.b1_total_in_ram += c_absatz_layout_bytes;
    return new t_absatz_layout(vorlage);
}

void free_absatzlayout(t_absatz_layout* layout) {
    g.b1_total_in_ram -= c_absatz_layout_bytes;
    delete layout;
}

void fuege_layout_in_liste_ein(t_absatz_layout* layout, t_absatzlayout_kette& kette, bool sortiert) {
    auto platz = kette.layouts.begin();
    if (sortiert && !kette.layouts.empty()) {
        if (!layout->ist_basislayout)
            interner_fehler_(Meldung::lokales_layout_einsortiert);
        // The search starts behind the head, which is exempt from the order: "Inhalt" goes between
        // "Brief" and "Zitat", whatever the head is called. In an empty chain the first layout
        // becomes the head, so "Normal" has to come first.
        platz = std::partition_point(platz + 1, kette.layouts.end(), [&](const t_absatz_layout* anderes) {
            return anderes->name.view() < layout->name.view();
        });
    }
    kette.layouts.insert(platz, layout);
}

void entferne_layout_aus_liste(const t_absatz_layout* layout, t_absatzlayout_kette& kette) {
    std::erase(kette.layouts, layout);
}

void free_layoutkette(t_absatzlayout_kette& kette) {
    // The chain is emptied before the layouts are freed, so it holds no dangling pointers. Link
    // counts are not consulted.
    std::ranges::for_each(std::exchange(kette.layouts, {}), free_absatzlayout);
}

void inc_links(t_para* p) {
    t_absatz_layout* layout = p->absatzlayout;
    // A local layout enters the shared chain at its second link, and further links must not enter
    // it again.
    if (++layout->link_count == 2 && !layout->ist_basislayout)
        fuege_layout_in_liste_ein(layout, g.gemeinsame_layouts, false);
}

void dec_links(t_para* p) {
    t_absatz_layout* layout = p->absatzlayout;
    --layout->link_count;
    // Base layouts belong to their chain and survive a count of 0.
    if (layout->ist_basislayout)
        return;
    // From 2 to 1 the layout is no longer shared but still in use; at 0 it is freed and the
    // paragraph's pointer cleared.
    if (layout->link_count == 1)
        entferne_layout_aus_liste(layout, g.gemeinsame_layouts);
    else if (layout->link_count == 0)
        free_absatzlayout(std::exchange(p->absatzlayout, nullptr));
}

void setze_layout_des_absatzes(t_para* p, t_absatz_layout* layout) {
    // Needed for more than speed: releasing the paragraph's sole link first would free the very
    // layout to be set.
    if (p->absatzlayout == layout)
        return;
    if (p->absatzlayout)
        dec_links(p);
    p->absatzlayout = layout;
    inc_links(p);
}

t_absatz_layout& privates_layout(t_para* p) {
    t_absatz_layout* alt = p->absatzlayout;
    // Already local and linked once, so it can be edited as it is.
    if (!alt->ist_basislayout && alt->link_count == 1)
        return *alt;
    // From a base layout comes an empty local one based on it; from a shared local layout, a full
    // copy.
    t_absatz_layout* neu = create_new_absatzlayout(alt->ist_basislayout ? t_absatz_layout{.basiert_auf = alt} : *alt);
    neu->nummer = Liefere_naechste_nummer();
    // The copy brought the count of its original along; from 0, inc_links takes it to 1.
    neu->link_count = 0;
    setze_layout_des_absatzes(p, neu);
    return *neu;
}

i32 Liefere_naechste_nummer() {
    // The last number comes from the file, and may be any.
    g.letzte_layoutnummer = g.letzte_layoutnummer == INT32_MAX ? 1 : g.letzte_layoutnummer + 1;
    return g.letzte_layoutnummer;
}

t_absatz_layout* normal_layout() {
    return g.basislayouts.kopf();
}

// Behind "Normal" the chain is sorted by name, so a large one is searched by halves.
t_absatz_layout* liefere_basislayout_nach_namen(std::string_view name) {
    const std::vector<t_absatz_layout*>& layouts = g.basislayouts.layouts;
    if (layouts.empty())
        return nullptr;
    // The head stands outside the sorted part, so halving would not find it.
    if (layouts.front()->name == name)
        return layouts.front();
    const auto platz = std::partition_point(layouts.begin() + 1, layouts.end(), [name](const t_absatz_layout* layout) {
        return layout->name.view() < name;
    });
    return platz != layouts.end() && (*platz)->name == name ? *platz : nullptr;
}

t_absatz_layout* lege_evtl_neues_layout_an(std::string_view name) {
    t_absatz_layout* layout = liefere_basislayout_nach_namen(name);
    if (!layout) {
        layout = create_new_absatzlayout();
        // Name and base flag must be set before the insertion, which checks the flag and sorts by
        // the name.
        belege_basis_layout(*layout, name);
        fuege_layout_in_liste_ein(layout, g.basislayouts, true);
    }
    return layout;
}

void belege_basis_layout(t_absatz_layout& layout, std::string_view name) {
    layout.name = name;
    layout.ist_basislayout = true;
    layout.basiert_auf = layout.ist_normal() ? nullptr : normal_layout();
    setze_wenn_normal_alles_auf_gueltig(layout);

    if (name == "Inhalt") {
        // With a text width of 6 inches the tab stands at 5.5 inches.
        const i32 textbreite = papierbreite_zoll() - linker_rand_zoll() - rechter_rand_zoll();
        setze_rechten_tab(layout, textbreite - c_inhalt_tab_vom_rand_zoll);
    } else if (name == "Stichwort") {
        setze_rechten_tab(layout, c_stichwort_tab_zoll);
    } else if (name == "Fußnote"_t) {
        layout.zeichen.gueltig.setze(Attribut::groesse);
        layout.zeichen.groesse = c_fussnotengroesse;
    }
}

bool ist_lokal_oder_basislayout(std::string_view name) {
    const t_absatz_layout* layout = g.cur_para->absatzlayout;
    // A local layout has the name of its base compared, not its own.
    return (layout->ist_basislayout ? layout : layout->basiert_auf)->name == name;
}

bool basislayout_wird_noch_benutzt(const t_absatz_layout* layout) {
    // The count covers paragraphs linked directly. Local layouts based on this one do not add to
    // it, so the text has to be searched for them.
    if (layout->link_count > 0)
        return true;
    for (const t_para* p = g.erster_absatz; p; p = p->naechster)
        if (ist_lokal_auf(*p->absatzlayout, layout))
            return true;
    return false;
}

void realisiere_layout_loeschen_am_text(t_absatz_layout* layout) {
    Fortschrittsbox box(Meldung::absatzlayout_wird_geloescht, layout->name);
    // The base of the deleted layout takes its place everywhere. "Normal" has no base and must not
    // be passed here.
    t_absatz_layout* erbe = layout->basiert_auf;
    for (t_absatz_layout* anderes : g.basislayouts)
        if (anderes->basiert_auf == layout)
            anderes->basiert_auf = erbe;
    // Paragraphs linked directly change over with their counts; local layouts just get the new
    // base. One shared by several paragraphs is altered at the first and no longer matches at the
    // next. Unchaining and freeing `layout` is left to the caller.
    for (t_para* p = g.erster_absatz; p; p = p->naechster) {
        if (p->absatzlayout == layout)
            setze_layout_des_absatzes(p, erbe);
        else if (ist_lokal_auf(*p->absatzlayout, layout))
            p->absatzlayout->basiert_auf = erbe;
        box.weiter();
    }
    Set_all_changed_paginierung_ungueltig();
}

std::vector<t_absatz_layout*> uebernimm_basislayouts(const std::vector<t_absatz_layout>& fremde, bool ersetzen) {
    std::vector<t_absatz_layout*> eigene;
    std::vector<t_absatz_layout*> uebernommene;
    std::unordered_map<i16, t_absatz_layout*> nach_kettennummer;
    for (const t_absatz_layout& fremdes : fremde) {
        t_absatz_layout* layout = liefere_basislayout_nach_namen(fremdes.name);
        if (!layout) {
            layout = create_new_absatzlayout(losgeloest(fremdes, 0));
            fuege_layout_in_liste_ein(layout, g.basislayouts, true);
            uebernommene.push_back(layout);
        } else if (ersetzen) {
            *layout = losgeloest(fremdes, layout->link_count);
            uebernommene.push_back(layout);
        }
        // Own layouts that were kept are entered too, since an adopted layout may be based on one.
        nach_kettennummer[fremdes.kettennummer] = layout;
        eigene.push_back(layout);
    }
    // A second pass, because a base may come later in `fremde` than the layouts built on it. If
    // foreign layout 3 is based on number 2, it now gets the own layout that stands for 2. An
    // unknown number, or one leading back to the layout itself, gives "Normal".
    for (t_absatz_layout* layout : uebernommene) {
        const auto basis = nach_kettennummer.find(layout->basiert_auf_number);
        if (layout->ist_normal())
            layout->basiert_auf = nullptr;
        else
            layout->basiert_auf =
                basis != nach_kettennummer.end() && basis->second != layout ? basis->second : normal_layout();
    }
    // One entry for each foreign layout, in the same order, whether adopted or already there.
    return eigene;
}

void nummeriere_basiert_auf_number(const t_absatzlayout_kette& kette) {
    i16 nummer = 0;
    // Numbers start at 1, which leaves 0 for a layout without a base.
    for (t_absatz_layout* layout : kette)
        layout->kettennummer = ++nummer;
    // Runs after the numbering is complete, as a base may stand behind its dependants. A base from
    // another chain contributes the number it has at this moment, so that chain must be numbered
    // first.
    for (t_absatz_layout* layout : kette)
        layout->basiert_auf_number = layout->basiert_auf ? layout->basiert_auf->kettennummer : i16{0};
}
