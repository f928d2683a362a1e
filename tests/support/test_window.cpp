/*
 * Combines a canvas and a test document into a window that editing commands can draw to. The
 * constructor fixes font, size and zoom, so that tests can rely on where lines break, and then has
 * `zeige_erstmals` draw the first picture.
 */
#include "support/test_window.h"

#include <QImage>

#include "document/layout_store.h"
#include "edit/sub_documents.h"
#include "layout/caret.h"
#include "layout/font_table.h"
#include "layout/gdi.h"
#include "layout/paragraph_format.h"
#include "layout/redisplay.h"
#include "layout/viewport.h"

Schreibfenster::Schreibfenster(std::string_view text, int hoehe_in_pixeln)
    : m_leinwand(800, hoehe_in_pixeln), m_dokument(text) {
    Init_nebentexte();
    t_absatz_layout& normal = *normal_layout();
    normal.zeichen.font = ermittle_unikate_nummer_aus_namen("Courier New");
    normal.zeichen.groesse = 10;
    g.ansicht.zoom = 100;
    g.ansicht.zoom_seitenbreite = false;
    g.fenster = this;
    g.gdi = std::make_shared<TGdi>();
    // Comes last, since it draws with the layout, zoom, window and `gdi` set above.
    zeige_erstmals();
}

void Schreibfenster::zeige_erstmals() {
    passe_zoom_und_raender_an();
    g.fenster_bereit = true;
    format_and_show_all_visible();
    get_current_state_and_define_cursor(t_show::bildschirm);
}

bool Schreibfenster::zeigt_den_text() {
    const QImage gezeigt = m_leinwand.qt().copy();
    m_leinwand.loesche();
    format_and_show_all_visible();
    return gezeigt == m_leinwand.qt();
}

void klicke(int absatznummer, int zeichen) {
    stelle_cursor(absatznummer, zeichen);
    // Places the paragraph at the window's top edge, so that it is visible wherever it stands in
    // the document.
    g.absatz_y_zoll = g.fenster_oben_zoll;
    g.merk_x_uebernehmen = true;
    format_and_show_all_visible();
    get_current_state_and_define_cursor(t_show::bildschirm);
}

std::string text_mit_cursor() {
    // The mark stands in the document just while it is read; the second `ersetze` takes the same
    // byte out again.
    g.cur_para->ersetze(g.zeichen_pos, 0, "|");
    std::string text = dokumenttext();
    g.cur_para->ersetze(g.zeichen_pos, 1, {});
    return text;
}

std::string nummerierte_absaetze(int anzahl, std::string_view vorsatz) {
    std::string text;
    for (int nummer = 1; nummer <= anzahl; ++nummer)
        text += vorsatz + std::to_string(nummer) + "\n";
    return text;
}
