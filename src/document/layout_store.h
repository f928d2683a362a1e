// The paragraph layouts that the current document owns: creation, link counts,
// the chains of base and shared layouts, and the built-in base layouts. All
// functions here keep the memory count.
#pragma once

#include "document/paragraph_layout.h"

#include <vector>

struct t_absatzlayout_kette {
    std::vector<t_absatz_layout*> layouts;

    int anzahl_in_kette() const { return static_cast<int>(layouts.size()); }
    t_absatz_layout* kopf() const { return layouts.front(); }
    auto begin() const { return layouts.begin(); }
    auto end() const { return layouts.end(); }
};

// A copy of `vorlage`, link count included. A base layout then goes into
// `g.basislayouts`, a local one with several links into `g.gemeinsame_layouts`;
// a private one is in no chain and ends with its last link.
t_absatz_layout* create_new_absatzlayout(const t_absatz_layout& vorlage = {});
void free_absatzlayout(t_absatz_layout* layout);

// Sorted: by name behind the head, base layouts only. Otherwise at the head.
void fuege_layout_in_liste_ein(t_absatz_layout* layout, t_absatzlayout_kette& kette, bool sortiert);
void entferne_layout_aus_liste(const t_absatz_layout* layout, t_absatzlayout_kette& kette);
void free_layoutkette(t_absatzlayout_kette& kette);

void inc_links(t_para* p);
// Releases a local layout with its last link, and then clears the paragraph's
// pointer.
void dec_links(t_para* p);
// Moves the link of `p`, if it has one, to `layout`.
void setze_layout_des_absatzes(t_para* p, t_absatz_layout* layout);
// The layout of `p` for changing it in place: a base or shared one is first
// replaced by a private one.
t_absatz_layout& privates_layout(t_para* p);

i32 Liefere_naechste_nummer();

t_absatz_layout* normal_layout();
t_absatz_layout* liefere_basislayout_nach_namen(std::string_view name);  // null if there is none
// The base layout of that name, created from the built-in definition if need
// be.
t_absatz_layout* lege_evtl_neues_layout_an(std::string_view name);
void belege_basis_layout(t_absatz_layout& layout, std::string_view name);

// Whether the cursor paragraph has that base layout, or a local layout based on
// it.
bool ist_lokal_oder_basislayout(std::string_view name);
bool basislayout_wird_noch_benutzt(const t_absatz_layout* layout);

// Hands everything that uses the base layout over to the layout it is based on.
// The caller then takes it out of the chain and releases it.
void realisiere_layout_loeschen_am_text(t_absatz_layout* layout);

// Takes over the base layouts of another document, in which "based on" is given
// by `basiert_auf_number` and `kettennummer`. One whose name exists already
// replaces the contents of ours only with `ersetzen`. Returns our layout for
// each of them, in order.
std::vector<t_absatz_layout*> uebernimm_basislayouts(const std::vector<t_absatz_layout>& fremde, bool ersetzen);

// Sets `kettennummer` to 1, 2, ... and every `basiert_auf_number` of the chain
// to match.
void nummeriere_basiert_auf_number(const t_absatzlayout_kette& kette);
