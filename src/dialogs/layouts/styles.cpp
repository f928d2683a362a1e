/*
 * Keeps the style list, the styles in it and the text in step when a style is made, renamed,
 * edited or deleted. A style is a pointer held in the chain `kette`, and an edit is reduced to
 * what the base does not already give. Tab stops need the most work, since a style can also hold
 * markers that delete a stop of its base.
 */
#include "dialogs/layouts/styles.h"

#include "base/characters.h"
#include "base/messages/dialogs.h"
#include "document/paragraph.h"

namespace {

// Closes the gaps in place and keeps the order of the rest. Only `anzahl` shrinks; what lies
// behind it no longer counts.
void entferne_tabs(t_tabs& tabs, auto&& bedingung) {
    tabs.anzahl = static_cast<i16>(std::remove_if(tabs.begin(), tabs.end(), bedingung) - tabs.begin());
}

bool hat_halt_bei(const t_tabs& tabs, i32 position) {
    return std::ranges::any_of(tabs, [position](const t_tab& tab) {
        return tab.position_zoll == position && tab.art < t_tab_eintrag::geloescht;
    });
}

// A style keeps only what differs from its base. A deletion marker that took away a stop of the style's own is needed
// no longer, unless the base has a stop there as well, which would show through again.
t_tabs eigene_tabs(t_tabs tabs, const t_tabs& geerbte, const t_tabs& bisherige) {
    // Example: the style had its own stop at 500 and the edit holds a marker there. The marker
    // goes if the base has no stop at 500 and stays if it has one.
    entferne_tabs(tabs, [&](const t_tab& tab) {
        return tab.art == t_tab_eintrag::wiederbelebt || tab_in_liste(tab, geerbte) ||
               (tab.art == t_tab_eintrag::geloescht && hat_halt_bei(bisherige, tab.position_zoll) &&
                !hat_halt_bei(geerbte, tab.position_zoll));
    });
    return tabs;
}

}  // namespace

bool stilname_vergeben(const t_absatzlayout_kette& kette, std::string_view name) {
    return std::ranges::any_of(kette.layouts,
                               [name](const t_absatz_layout* stil) { return qy_strcmp(stil->name, name) == 0; });
}

std::string neuer_stilname(const t_absatzlayout_kette& kette) {
    // With the numbers 1 and 3 taken, the result carries 2.
    for (int nummer = 1;; ++nummer)
        if (std::string name = txt(Meldung::neuer_layoutname) + str1(nummer); !stilname_vergeben(kette, name))
            return name;
}

t_absatz_layout* erzeuge_stil(t_absatzlayout_kette& kette, std::string_view name, t_absatz_layout* basis) {
    t_absatz_layout* const stil = create_new_absatzlayout();
    stil->name = name;
    stil->ist_basislayout = true;
    stil->basiert_auf = basis;
    fuege_layout_in_liste_ein(stil, kette, true);
    Set_file_changed();
    return stil;
}

void benenne_stil_um(t_absatzlayout_kette& kette, t_absatz_layout* stil, std::string_view name) {
    entferne_layout_aus_liste(stil, kette);
    // The name changes while the style is out of the list, so that the insertion works with the
    // new one.
    stil->name = name;
    fuege_layout_in_liste_ein(stil, kette, true);
    Set_file_changed();
}

void loesche_stil(t_absatzlayout_kette& kette, t_absatz_layout* stil) {
    // The text comes first, while the style still exists. After free_absatzlayout no pointer to it
    // may be used.
    realisiere_layout_loeschen_am_text(stil);
    entferne_layout_aus_liste(stil, kette);
    free_absatzlayout(stil);
    Set_all_changed_paginierung_ungueltig();
    Set_file_changed();
}

void aendere_stil(t_absatz_layout& stil, const t_absatz_layout& bearbeitet) {
    // Copied before the next call writes to `stil`; eigene_tabs needs the stops from before the
    // edit.
    const t_tabs bisherige = stil.tabs;
    ergaenze_absatzlayout(bearbeitet, stil, true);
    if (stil.ist_normal()) {
        entferne_tabs(stil.tabs, [](const t_tab& tab) { return tab.art >= t_tab_eintrag::geloescht; });
        setze_wenn_normal_alles_auf_gueltig(stil);
    } else {
        stil.tabs = eigene_tabs(bearbeitet.tabs, ermittle_komplettes_basislayout(stil).tabs, bisherige);
        // With no entry left the component is not valid, so the tabs come from the base again.
        stil.gueltig.setze(Komponente::tabs, stil.tabs.anzahl > 0);
    }
    Set_all_changed_paginierung_ungueltig();
    Set_file_changed();
}
