/*
 * Resolves what a paragraph layout inherits and blends complete layouts into one that shows where
 * they differ. Two visitors hand a component's validity bit, member and mixed marker to a
 * callback, so copying, testing and mixing work from the same rows. Inheritance follows
 * `basiert_auf` and fills only what is still missing, so the nearest layout wins. Tab stops and
 * character attributes have no rows and are merged by steps of their own.
 */
#include "document/paragraph_layout.h"

namespace {

using L = t_absatz_layout;

// The components with a mixed value of their own.
void fuer_jeden_wert(auto&& aktion) {
    aktion(Komponente::abstand_vor, &L::abstand_vor_zoll, c_abstand_gemischt);
    aktion(Komponente::abstand_nach, &L::abstand_nach_zoll, c_abstand_gemischt);
    aktion(Komponente::zeilenabstand, &L::zeilenabstand_zoll, c_mass_gemischt);
    aktion(Komponente::ausrichtung, &L::ausrichtung, t_formatierung::gemischt);
    aktion(Komponente::zusammenhalten, &L::zusammenhalten, boolean_3::gemischt);
    aktion(Komponente::seitenumbruch_vorher, &L::seitenumbruch_vorher, boolean_3::gemischt);
    aktion(Komponente::mit_naechstem, &L::mit_naechstem, boolean_3::gemischt);
    aktion(Komponente::rahmen, &L::rahmen, Rahmen::gemischt);
    aktion(Komponente::korrekturlesen, &L::korrekturlesen, boolean_3::gemischt);
    aktion(Komponente::schattierung, &L::schattierung, t_schattierung::gemischt);
    aktion(Komponente::aufzaehlung, &L::aufzaehlung, boolean_3::gemischt);
}

// The indents, each with its "mixed" flag.
void fuer_jeden_einzug(auto&& aktion) {
    aktion(Komponente::erstzeileneinzug, &L::erstzeileneinzug_zoll, &L::erstzeileneinzug_gemischt);
    aktion(Komponente::linker_einzug, &L::linker_einzug_zoll, &L::linker_einzug_gemischt);
    aktion(Komponente::rechter_einzug, &L::rechter_einzug_zoll, &L::rechter_einzug_gemischt);
}

// With A and B valid in `quelle` and B in `ziel`, only A is copied unless `immer` is set; both end
// up valid. The mask has to be taken before the bits of `ziel` are set.
void ergaenze_zeichenlayout(const t_zeichen_layout& quelle, t_zeichen_layout& ziel, bool immer) {
    kopiere_attribute(immer ? quelle.gueltig : quelle.gueltig.ohne(ziel.gueltig), quelle, ziel);
    ziel.gueltig.setze(quelle.gueltig);
}

void behalte_gemeinsame_tabs(L& layout, const t_tabs& andere) {
    t_tabs& tabs = layout.tabs;
    const int vorher = tabs.anzahl;
    // The stops that stay close up in their old order, so a sorted list remains sorted, and the
    // smaller `anzahl` cuts off the tail. Three stops with one foreign among them leave 2 and set
    // the flag.
    const auto fremde = std::ranges::remove_if(tabs, [&](const t_tab& tab) { return !tab_in_liste(tab, andere); });
    tabs.anzahl = static_cast<i16>(vorher - std::ssize(fremde));
    if (tabs.anzahl != vorher || (vorher == 0 && andere.anzahl > 0))
        layout.tabs_gemischt = true;
}

}  // namespace

// The walk along `basiert_auf` ends at "Normal", so with all bits valid there each component finds
// a value.
void setze_wenn_normal_alles_auf_gueltig(t_absatz_layout& layout) {
    if (layout.ist_normal()) {
        layout.gueltig = c_alle_komponenten;
        layout.zeichen.gueltig = c_alle_attribute;
    }
}

void loesche_graphikeintrag(t_absatz_layout& layout) {
    layout.hat_graphik = false;
    layout.graphik.kette = nullptr;
    layout.graphik_freiraum_oben_zoll = 0;
    layout.graphik_freiraum_unten_zoll = 0;
}

void loesche_bereichseintrag(t_absatz_layout& layout) {
    layout.beginnt_bereich = false;
    layout.bereich = nullptr;
}

std::string liefere_kompletten_namen(const t_absatz_layout& layout) {
    if (layout.ist_basislayout || !layout.basiert_auf)
        return layout.name.str();
    return string_20(layout.basiert_auf->name.str() + "+" + str1(layout.nummer)).str();
}

void kopiere_komponenten(t_komponenten komponenten, const t_absatz_layout& quelle, t_absatz_layout& ziel) {
    const auto kopiere = [&](Komponente bit, auto feld, auto) {
        if (komponenten.any(bit))
            ziel.*feld = quelle.*feld;
    };
    fuer_jeden_einzug(kopiere);
    fuer_jeden_wert(kopiere);
}

void ergaenze_absatzlayout(const t_absatz_layout& quelle, t_absatz_layout& ziel, bool immer) {
    // The tab bit is held back here and set below only once a stop is handed over.
    const t_komponenten vorhanden = quelle.gueltig.ohne(Komponente::tabs);
    kopiere_komponenten(immer ? vorhanden : vorhanden.ohne(ziel.gueltig), quelle, ziel);
    ziel.gueltig.setze(vorhanden);

    for (const t_tab& tab : quelle.tabs) {
        // Without `immer`, an entry that `ziel` has at exactly this position wins, even a removal
        // marker, which keeps the inherited stop hidden.
        if (immer || !tab_position_vorhanden(tab.position_zoll, ziel.tabs)) {
            insert_tab(tab.art, tab.fuellzeichen, tab.position_zoll, ziel.tabs);
            ziel.gueltig.setze(Komponente::tabs);
        }
    }
    ergaenze_zeichenlayout(quelle.zeichen, ziel.zeichen, immer);
}

t_absatz_layout ermittle_komplettes_basislayout(const t_absatz_layout& layout) {
    t_absatz_layout basis = layout.basiert_auf ? *layout.basiert_auf : layout;
    // Nearer layouts come first and their bits block the farther ones: with a left indent of 500
    // in the base and 700 in the base of that, 500 stays.
    for (const t_absatz_layout* weiter = basis.basiert_auf; weiter; weiter = weiter->basiert_auf)
        ergaenze_absatzlayout(*weiter, basis, false);
    return basis;
}

// Only components are filled in, so graphic, area and cell entries stay those of `layout`. The
// copy shares `kette` and `bereich` with it and does not own them.
t_absatz_layout ermittle_komplettes_absatzlayout(const t_absatz_layout& layout) {
    t_absatz_layout komplett = layout;
    if (layout.basiert_auf)
        ergaenze_absatzlayout(ermittle_komplettes_basislayout(layout), komplett, false);
    return komplett;
}

t_zeichen_layout ermittle_basis_zeichenlayout(const t_absatz_layout& layout) {
    t_zeichen_layout z = layout.zeichen;
    for (const t_absatz_layout* basis = layout.basiert_auf; basis; basis = basis->basiert_auf)
        ergaenze_zeichenlayout(basis->zeichen, z, false);
    // The bits steer the merging above, so they can be cleared only after the last base.
    z.gueltig = {};
    z.stil_gemischt = {};
    return z;
}

t_komponenten gemischte_komponenten(const t_absatz_layout& layout) {
    t_komponenten bits;
    fuer_jeden_wert([&](Komponente bit, auto feld, auto gemischt) { bits.setze(bit, layout.*feld == gemischt); });
    return bits;
}

void setze_absatzlayout_auf_gemischt(t_absatz_layout& layout) {
    layout.name_gemischt = true;
    layout.tabs_gemischt = true;
    fuer_jeden_einzug([&](Komponente, auto, auto gemischt) { layout.*gemischt = true; });
    fuer_jeden_wert([&](Komponente, auto feld, auto gemischt) { layout.*feld = gemischt; });
    setze_zeichenlayout_auf_gemischt(layout.zeichen);
}

// Can be applied to one layout after another: spaces of 0, 120 and 0 give 0xFFFF after the second,
// and the third differs from that, so the value stays mixed. An indent keeps its first value and
// only raises its flag.
void mische_absatzlayouts(t_absatz_layout& layout, const t_absatz_layout& anderes) {
    layout.name_gemischt = layout.name_gemischt || layout.name != anderes.name;
    fuer_jeden_einzug([&](Komponente, auto feld, auto gemischt) {
        if (layout.*feld != anderes.*feld)
            layout.*gemischt = true;
    });
    fuer_jeden_wert([&](Komponente, auto feld, auto gemischt) {
        if (layout.*feld != anderes.*feld)
            layout.*feld = gemischt;
    });
    behalte_gemeinsame_tabs(layout, anderes.tabs);
    ermittle_und_setze_komponenten_von_z_eff_auf_gemischt(layout.zeichen, anderes.zeichen);
}
