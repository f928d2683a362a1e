// The commands that change a character or paragraph layout: each first remembers its paragraph for undo.

#include <optional>

#include "base/messages/commands.h"
#include "document/document.h"
#include "edit/character_format.h"
#include "edit/commands/bodies.h"
#include "edit/commands/layout_commands.h"
#include "edit/dispatcher.h"
#include "edit/undo.h"
#include "layout/apply_layout.h"
#include "layout/graphic_frame.h"
#include "layout/indent_limits.h"

namespace {

// Its base layout goes by name: the copy may be applied in another document, or after that layout is gone.
struct t_layout_kopie {
    t_absatz_layout layout;
    std::string basis;
};

// Empty until ex_lokales_layout_kopieren first succeeds, then kept whichever document is current.
std::optional<t_layout_kopie> l_layout_kopie;

t_ausgang erledigt(bool umkehrbar) {
    return umkehrbar ? t_ausgang::erledigt : t_ausgang::nicht_umkehrbar;
}

// The paragraph is noted before the change runs, and the answer of merke_absatz_wenn_lokal alone
// decides whether the command counts as reversible.
t_ausgang aendere_text(void (*aenderung)()) {
    const bool umkehrbar = merke_absatz_wenn_lokal();
    aenderung();
    return erledigt(umkehrbar);
}

t_ausgang wende_absatzlayout_an(const t_absatz_layout& layout, bool tabs_behalten) {
    const bool umkehrbar = merke_layout_wenn_lokal();
    // The layout travels in the shared g_eff, which the next call applies, so nothing that refills
    // g_eff may come between them.
    g_eff = layout;
    wende_effektives_absatzlayout_an(false, false, t_layout_anwendung::komponenten, t_show::bildschirm, tabs_behalten);
    return erledigt(umkehrbar);
}

}  // namespace

t_ausgang ex_zeichenlayout_dialog() {
    // Guards the undo data while the dialog is open. On the early return it is still active;
    // verwirf gives it up once a layout has been applied.
    UndoSicherung sicherung;
    const bool umkehrbar = merke_absatz_wenn_lokal();
    const std::optional<t_zeichen_layout> layout = ex_zeichenlayout();
    if (!layout)
        return t_ausgang::abgebrochen;
    sicherung.verwirf();
    // Kept for ex_zeichenlayout_anwenden, which applies the same layout again without a dialog.
    g_ex.zeichenlayout = *layout;
    return erledigt(umkehrbar);
}

t_ausgang ex_zeichenlayout_anwenden() {
    return aendere_text([] { wende_zeichenlayout_an(g_ex.zeichenlayout); });
}

t_ausgang ex_standardschrift() {
    return aendere_text(Wende_standard_an);
}

t_ausgang ex_grossschreiben() {
    return aendere_text(Qy_block_upcase);
}

t_ausgang ex_absatzlayout_dialog() {
    UndoSicherung sicherung;
    const bool umkehrbar = merke_layout_wenn_lokal();
    ermittle_effektives_absatzlayout(false);
    const std::optional<t_absatzlayout_ergebnis> ergebnis = ex_absatzlayout();
    if (!ergebnis)
        return t_ausgang::abgebrochen;
    sicherung.verwirf();
    g_ex.absatzlayout = ergebnis->layout;
    // A new table width also changes other cells of the table, so noting one layout is not enough
    // to undo it.
    return erledigt(umkehrbar && !ergebnis->tabellenbreite_geaendert);
}

t_ausgang ex_absatzlayout_anwenden() {
    return wende_absatzlayout_an(g_ex.absatzlayout, true);
}

// Repeats a paragraph layout that changed a table's width. It takes the route over the whole table
// and notes nothing for undo.
void ex_absatzlayout_mit_tabelle_anwenden() {
    g_eff = g_ex.absatzlayout;
    aendere_tabellenbreite_nach_g_eff();
}

t_ausgang ex_basislayout_dialog() {
    if (Graphik_aktiviert())
        Buttons_umschalten(false);
    UndoSicherung sicherung;
    const bool umkehrbar = merke_layout_wenn_lokal();
    t_absatz_layout* layout = ex_basislayout_auswaehlen();
    if (!layout)
        return t_ausgang::abgebrochen;
    sicherung.verwirf();
    // The pointer is kept, not a copy: a repeat assigns the base layout as it stands by then and
    // needs it to still exist.
    g_ex.basislayout = layout;
    return erledigt(umkehrbar);
}

t_ausgang ex_basislayout_zuweisen() {
    const bool umkehrbar = merke_layout_wenn_lokal();
    weise_anderes_basislayout_zu(g_ex.basislayout, t_show::bildschirm, true);
    return erledigt(umkehrbar);
}

bool ex_lokales_layout_kopieren() {
    if (g_ex.absatzlayout.ist_basislayout) {
        gib_fehler_aus(Meldung::keine_lokale_aenderung);
        return false;
    }
    l_layout_kopie = {g_ex.absatzlayout, g_ex.absatzlayout.basiert_auf->name.str()};
    return true;
}

std::optional<t_absatz_layout> kopiertes_lokales_layout() {
    if (!l_layout_kopie)
        return std::nullopt;
    // Works on a second copy, so the remembered layout stays as it was and can be applied any
    // number of times.
    t_absatz_layout layout = l_layout_kopie->layout;
    t_absatz_layout* basis = liefere_basislayout_nach_namen(l_layout_kopie->basis);
    // The base is looked up by name on each call. A copy based on "Titel" takes the layout found
    // under that name, or the normal layout if there is none, so the pointer from copying time is
    // not used.
    layout.basiert_auf = basis ? basis : normal_layout();
    // Without these two entries the copy brings neither a graphic nor a section into the paragraph
    // it is applied to.
    loesche_graphikeintrag(layout);
    loesche_bereichseintrag(layout);
    return layout;
}

t_ausgang ex_lokales_layout_anwenden() {
    // Both refusals below come before wende_absatzlayout_an notes anything for undo or overwrites
    // g_eff.
    const std::optional<t_absatz_layout> layout = kopiertes_lokales_layout();
    if (!layout) {
        gib_fehler_aus(Meldung::keine_aenderung_kopiert);
        return t_ausgang::abgebrochen;
    }
    // Indents that fitted where they were copied may leave another paragraph no line.
    if (!einzuege_passen_hier(*layout)) {
        beep();
        return t_ausgang::abgebrochen;
    }
    return wende_absatzlayout_an(*layout, false);
}
