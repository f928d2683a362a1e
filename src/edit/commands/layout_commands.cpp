/*
 * Runs the layout dialogs and applies what they give. Page and section layouts are edited as a
 * copy, which replaces the original only if it was accepted and differs. The functions for
 * paragraph, character and base layouts apply the result themselves and also return it, so the
 * calling command can keep it for repeating. Paragraph layouts pass through the shared g_eff,
 * which must be filled before an apply function is called.
 */
#include "edit/commands/layout_commands.h"

#include "dialogs/layout_dialogs.h"
#include "dialogs/page_dialogs.h"
#include "document/cursor.h"
#include "document/effective_layout.h"
#include "edit/character_format.h"
#include "edit/table_widths.h"
#include "layout/apply_layout.h"
#include "layout/redisplay.h"
#include "layout/table_lines.h"
#include "layout/viewport.h"

namespace {

// Zoom and margins are adapted only if the text width really changed and the view follows the page
// width, and before the redraw that uses them.
void zeige_mit_textbreite(i32 bisherige_breite_zoll) {
    if (Textspiegel_zoll() != bisherige_breite_zoll && g.ansicht.zoom_seitenbreite)
        passe_zoom_und_raender_an();
    format_and_show_all_visible();
}

}  // namespace

void Ex_textlayout() {
    // Measured before setze_text_layout, as the old width can no longer be found out afterwards.
    const i32 textbreite = Textspiegel_zoll();
    t_text_layout layout = g.text_layout;
    if (!zeichne_seitenlayout(layout) || layout == g.text_layout)
        return;
    setze_text_layout(std::move(layout));
    Set_all_changed_paginierung_ungueltig();
    Set_file_changed();
    zeige_mit_textbreite(textbreite);
}

void Ex_bereichslayout() {
    t_para* const erster_absatz = ermittle_cur_p_section();
    // A reference, so the assignment below changes the document's own section; the dialog works on
    // the copy.
    t_bereichs_layout& bereich = aktueller_bereich();
    t_bereichs_layout neu = bereich;
    if (!fuehre_bereichsdialog_durch(neu, g.text_layout) || neu == bereich)
        return;
    // Has to be compared before neu is moved into the section. Only a new column count or
    // orientation leads to an immediate redraw.
    const bool zeilen_aendern_sich = neu.s_spalten != bereich.s_spalten || neu.querformat != bereich.querformat;
    bereich = std::move(neu);
    set_all_to_next_section_changed(erster_absatz);
    Set_file_changed();
    if (zeilen_aendern_sich)
        format_and_show_all_visible();
}

std::optional<t_absatzlayout_ergebnis> ex_absatzlayout() {
    ermittle_effektives_absatzlayout(false);
    t_absatz_layout layout = g_eff;
    // A layout over a block goes to its paragraphs as components, and never changes a table's width.
    if (!oeffne_absatzlayout_fenster(layout, einzuege_im_block(t_layout_anwendung::komponenten)) ||
        (layout.gueltig.leer() && layout.zeichen.gueltig.leer()))
        return std::nullopt;
    g_eff = layout;
    // The test takes no argument, so g_eff must already hold the new layout. Its answer chooses
    // between the route for the whole table and the ordinary one.
    const bool tabellenbreite_geaendert = Teste_ob_tabellen_breite_aenderung();
    if (tabellenbreite_geaendert)
        aendere_tabellenbreite_nach_g_eff();
    else
        wende_effektives_absatzlayout_an(false, false, t_layout_anwendung::komponenten, t_show::bildschirm);
    return t_absatzlayout_ergebnis{layout, tabellenbreite_geaendert};
}

void aendere_tabellenbreite_nach_g_eff() {
    // The cell comes first and is only formatted, because its line and then the whole table are
    // aligned to it.
    wende_effektives_absatzlayout_an(false, true, t_layout_anwendung::komponenten_und_zellen, t_show::nur_formatieren);
    Richte_tabellenzeile_aus();
    Richte_ganze_tabelle_an_aktueller_zeile_aus();
}

std::optional<t_zeichen_layout> ex_zeichenlayout() {
    t_zeichen_layout layout = ermittle_effektives_zeichenlayout();
    // A dialog that was confirmed without setting any component counts as cancelled.
    if (!oeffne_zeichenlayout_fenster(layout) || layout.gueltig.leer())
        return std::nullopt;
    wende_zeichenlayout_an(layout);
    return layout;
}

t_absatz_layout* ex_basislayout_auswaehlen() {
    t_absatz_layout* const layout = auswahl_absatzlayout(g.basislayouts);
    if (layout)
        weise_anderes_basislayout_zu(layout, t_show::bildschirm, true);
    return layout;
}
