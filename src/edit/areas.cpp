/*
 * Turns the cursor paragraph into the start of an area or makes it an ordinary paragraph again.
 * Both ways change the paragraph's layout first and then meet in bereichsgrenze_geaendert(), which
 * updates the current section, marks the paragraphs up to the next section as changed and lays out
 * the text. A deleted definition can be kept in one file-wide place, from which
 * undo_bereich_loeschen() starts the area anew.
 */
#include "edit/areas.h"

#include <optional>

#include "base/messages/editing.h"
#include "document/cursor.h"
#include "document/layout_store.h"
#include "layout/paragraph_format.h"
#include "layout/redisplay.h"

namespace {

std::optional<t_bereichs_layout> l_geloeschter_bereich;

// After the cursor paragraph has become the start of an area, or has ceased to be one.
void bereichsgrenze_geaendert(t_show show) {
    ermittle_cur_p_section();
    set_all_to_next_section_changed(g.cur_para);
    Set_file_changed();
    if (auf_bildschirm(show))
        format_and_show_all_visible();
    else
        format_and_show_para(show);
}

void beginne_bereich(const t_bereichs_layout& vorlage, t_show show) {
    t_absatz_layout& layout = privates_layout(g.cur_para);
    layout.beginnt_bereich = true;
    layout.bereich = create_new_bereichs_definition(vorlage);
    bereichsgrenze_geaendert(show);
}

}  // namespace

void erzeuge_neue_bereichs_definition(t_show show, t_bereichs_art art) {
    if (g.cur_para->absatzlayout->ist_zelle()) {
        gib_fehler_aus(Meldung::kein_bereich_in_zelle);
        return;
    }
    if (g.cur_para->absatzlayout->beginnt_bereich) {
        gib_fehler_aus(Meldung::nur_ein_bereichstrenner);
        return;
    }
    ermittle_cur_p_section();
    // The new area takes over the settings in force at the cursor, but not the number.
    t_bereichs_layout bereich = aktueller_bereich();
    bereich.nummer = 0;
    if (art != t_bereichs_art::benutzer)
        bereich.wechsel = t_bereichswechsel::neue_seite;
    beginne_bereich(bereich, show);
}

bool loesche_bereichs_definition(t_show show, bool fuer_undo_merken) {
    t_absatz_layout& layout = *g.cur_para->absatzlayout;
    if (!layout.beginnt_bereich) {
        if (auf_bildschirm(show))
            gib_fehler_aus(Meldung::keine_bereichsdefinition);
        return false;
    }
    // Copied before the definition is freed below; a later deletion with this flag overwrites it.
    if (fuer_undo_merken)
        l_geloeschter_bereich = *layout.bereich;
    free_bereichs_definition(layout.bereich);
    loesche_bereichseintrag(layout);
    bereichsgrenze_geaendert(show);
    return true;
}

void undo_bereich_loeschen(t_show show) {
    // Does nothing without a kept definition or when the paragraph already starts an area.
    if (l_geloeschter_bereich && !g.cur_para->absatzlayout->beginnt_bereich)
        beginne_bereich(*l_geloeschter_bereich, show);
}
