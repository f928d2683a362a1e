/*
 * Lays out a temporary paragraph with the separator frame as if it were the whole document, then
 * puts the document's state back.
 */
#include "layout/footnote_separator.h"

#include "base/guards.h"
#include "base/units.h"
#include "document/cursor.h"
#include "layout/gdi.h"
#include "layout/paragraph_format.h"

i32 behandle_fussnoten_absatz(t_show anzeige) {
    t_absatz_layout layout;
    belege_basis_layout(layout, c_normal);
    layout.rahmen = Rahmen::fussnotentrenner;
    layout.abstand_vor_zoll = 10 * c_ein_punkt;

    t_bereichs_layout* const bereich = &aktueller_bereich();
    t_para* const trenner = erzeuge_para({&c_eo_para, 1}, &layout);
    // Declared before the guards and so run after them: the paragraph is freed only when cursor
    // and document no longer point to it.
    const AmEnde gib_frei([trenner] { free_para(trenner); });

    const CursorMerker cursor;
    const Voruebergehend erster(g.erster_absatz, trenner);
    const Voruebergehend letzter(g.letzter_absatz, trenner);
    const Voruebergehend ohne_block(g.block, {});
    const Voruebergehend gdi(g.gdi, g.gdi ? g.gdi : std::make_shared<TGdi>());
    // Needs the device that the line above provides.
    const Voruebergehend modus(g.gdi->modus, t_gdi_modus::messen);
    setze_cursor({trenner, 1, 1, 1, bereich, g.absatz_y_zoll});
    format_and_show_para(anzeige);
    return g_para_info.hoehe;
}
