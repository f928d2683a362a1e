/*
 * Walks, measures and draws table lines by moving the cursor paragraph from cell to cell. A line
 * is first measured by formatiere_tabellenzeile, which also limits the height of its cells, and
 * the result is then handed to zeige_tabellenzeile. Both pass their results through globals such
 * as g_para_info and g_page_y_zoll, which describe the cell laid out last, so values must be taken
 * before the next cell is formatted. The remaining functions find neighbouring lines and keep
 * edits from tearing a line apart.
 */
#include "layout/table_lines.h"

#include <algorithm>

#include "base/character_classes.h"
#include "base/messages/layout.h"
#include "document/effective_layout.h"
#include "document/page_geometry.h"
#include "layout/frames.h"
#include "layout/line_display.h"
#include "layout/paragraph_format.h"
#include "layout/print_state.h"
#include "layout/screen.h"
#include "layout/table_cells.h"
#include "platform/deferred.h"

namespace {

constexpr i32 c_hoechste_zelle_zoll = 118800;
constexpr i32 c_punkt_zoll = 150;
constexpr int c_groesster_notabstand = 200;  // points

// Steps to the next cell of the same table line, if there is one.
bool gehe_zur_naechsten_zelle() {
    // Two table lines can follow each other directly, so the closing cell has to end the walk even
    // when the next paragraph is a cell too.
    if (Para_ist_z_letzter() || !para_ist_nebeneinander(g.cur_para->naechster) || Is_last_para())
        return false;
    Give_next_para();
    return true;
}

std::optional<int> zellenzahl_wenn(bool (*schritt)()) {
    const CursorMerker cursor;
    // The count is read before `cursor` goes out of scope, so it belongs to the cell that the step
    // reached.
    return schritt() ? std::optional<int>(g.cur_para->absatzlayout->zellenzahl) : std::nullopt;
}

// With the cursor at its end, a cell is laid out only once.
void formatiere_zelle() {
    Give_last_char_of_para();
    baue_zeilenbasis_auf(t_show::nur_formatieren);
}

bool druck_haelt_an(t_show anzeige) {
    return anzeige == t_show::drucker && (g_druckabbruch || g_angeforderte_seiten_gedruckt);
}

// Draws the formatted cell from line `erste_zeile` on, at g_page_y_zoll.
void zeige_zelle(t_show anzeige, i32 oben, i32 unten, int erste_zeile) {
    const i32 grenze = rechte_zeichengrenze_zoll(anzeige);
    striche_ziehen(oben, unten, grenze);
    zeige_zeilen(anzeige, [=](int zeile) { return zeile >= erste_zeile; });
    invertiere_markierte_zelle(oben, unten, grenze);
}

// The break lines that open the first cell come first: on paper they decide where the table line stands.
// Gives the y that the table line's measures count from.
i32 zeige_umbruchzeilen(t_show anzeige) {
    const i32 anfang = g_page_y_zoll;
    const int erste_textzeile = g_erste_zeile_nach_seitentrenner;
    if (erste_textzeile == 1)
        return anfang;
    zeige_zeilen(anzeige, [=](int zeile) { return zeile < erste_textzeile; });
    if (anzeige != t_show::drucker || g_blockdruck_ist_aktiv)
        return anfang;
    // On paper the table line begins where the break lines have led, so y is taken anew. Elsewhere
    // y stays at the start and mass.oben makes room for the breaks.
    return g_page_y_zoll - g_formatiertes_layout.abstand_vor_zoll;
}

void zeige_zellen(t_show anzeige, t_tabellenzeilenmass mass) {
    formatiere_zelle();
    const i32 y = zeige_umbruchzeilen(anzeige);
    if (druck_haelt_an(anzeige))
        return;
    zeige_zelle(anzeige, y + mass.oben, y + mass.hoehe, g_erste_zeile_nach_seitentrenner);
    while (!druck_haelt_an(anzeige) && gehe_zur_naechsten_zelle()) {
        // Drawing a cell moves g_page_y_zoll down, so each further cell is put back to the common
        // top.
        g_page_y_zoll = y + mass.oben;
        g_printer_start_line = 1;
        formatiere_zelle();
        zeige_zelle(anzeige, y + mass.oben, y + mass.hoehe, 1);
    }
    g_page_y_zoll = y + mass.hoehe;
}

}  // namespace

bool para_ist_nebeneinander(const t_para* absatz) {
    return absatz && absatz->absatzlayout->ist_zelle();
}

bool para_ist_z_erster(const t_para* absatz) {
    return absatz && absatz->absatzlayout->ist_erste_zelle();
}

bool Para_ist_z_letzter() {
    return g.cur_para->absatzlayout->ist_abschlusszelle();
}

bool ist_erstes_zeichen(const t_para* absatz, int position) {
    return position == erste_zeichenposition(absatz);
}

// Besides a marked first cell, the start of the document, a paragraph that is no cell and a
// preceding closing cell also end the way back.
void Liefere_ersten_dieser_zeile() {
    while (!Is_first_para() && para_ist_nebeneinander(g.cur_para) && !para_ist_z_erster(g.cur_para) &&
           para_ist_nebeneinander(g.cur_para->vorheriger) &&
           !g.cur_para->vorheriger->absatzlayout->ist_abschlusszelle())
        Give_prev_para();
}

void Liefere_letzten_dieser_zeile() {
    while (para_ist_nebeneinander(g.cur_para) && gehe_zur_naechsten_zelle()) {
    }
}

bool Liefere_ersten_der_naechsten_zeile() {
    Liefere_letzten_dieser_zeile();
    if (Is_last_para())
        return false;
    Give_next_para();
    return para_ist_z_erster(g.cur_para);
}

bool Liefere_letzten_der_vorhergehenden_zeile() {
    Liefere_ersten_dieser_zeile();
    if (Is_first_para())
        return false;
    Give_prev_para();
    return Para_ist_z_letzter();
}

std::optional<int> naechste_zeile_ist_tabelle() {
    return zellenzahl_wenn(Liefere_ersten_der_naechsten_zeile);
}

std::optional<int> vorhergehende_zeile_ist_tabelle() {
    return zellenzahl_wenn(Liefere_letzten_der_vorhergehenden_zeile);
}

void begrenze_tabellenzellenhoehe() {
    Korrigiere_evtl_einzuege_fuer_tabelle();
    baue_zeilenbasis_auf(t_show::nur_formatieren);
    // A cell of a single line is left alone however high it is, since the remedy below works by
    // dividing the height among the lines.
    if (g_para_info.hoehe_ungerundet <= c_hoechste_zelle_zoll || g_para_info.zeilen <= 1)
        return;

    // For 60 lines this is 118800 / (60 * 150) = 13 points, lowered to 12 below. The cell then
    // takes 60 * 1800 = 108000 and stays under the limit.
    int punkte = std::clamp(c_hoechste_zelle_zoll / (g_para_info.zeilen * c_punkt_zoll), 1, c_groesster_notabstand);
    if (punkte > 2)
        --punkte;
    // The negative sign marks the spacing as exact. The largest value, 200 * 150 = 30000, still
    // fits an i16.
    const auto abstand = static_cast<i16>(-punkte * c_punkt_zoll);
    // The emergency spacing is already in force, so a further pass neither repeats the message nor
    // writes the layout again.
    if (g_eff.zeilenabstand_zoll == abstand && g_eff.abstand_vor_zoll == 0 && g_eff.abstand_nach_zoll == 0)
        return;

    erledige_spaeter([punkte] { gib_fehler_aus(Meldung::tabellenzelle_zu_hoch, punkte); });
    // Only these three components are marked, so that applying them leaves the paragraph's other
    // settings as they are.
    g_eff.gueltig = Komponente::abstand_vor | Komponente::abstand_nach | Komponente::zeilenabstand;
    g_eff.abstand_vor_zoll = g_eff.abstand_nach_zoll = 0;
    g_eff.zeilenabstand_zoll = abstand;
    schreibe_effektives_absatzlayout(t_layout_anwendung::komponenten, true);
    // The callers read g_para_info right after this, so it must describe the cell with its new
    // spacing.
    baue_zeilenbasis_auf(t_show::nur_formatieren);
}

t_tabellenzeilenmass formatiere_tabellenzeile(t_show anzeige) {
    Liefere_ersten_dieser_zeile();
    Give_last_char_of_para();
    begrenze_tabellenzellenhoehe();
    // Taken from the first cell, before the loop formats another one.
    t_tabellenzeilenmass mass{g_tabellen_freiraum_fuer_umbruch_zoll, g_para_info.hoehe};
    while (gehe_zur_naechsten_zelle()) {
        Give_last_char_of_para();
        begrenze_tabellenzellenhoehe();
        // The other cells start below the first cell's breaks. With breaks of 300, a first cell of
        // 1000 and a second of 900, the line is 1200 high.
        mass.hoehe = std::max(mass.hoehe, mass.oben + g_para_info.hoehe);
    }
    g_cursorverschiebung_wegen_tabelle_zoll = mass.oben;
    // In print the breaks are already behind when the cells are placed, so they are taken out of
    // the height: 1200 with breaks of 300 becomes {0, 900}.
    return anzeige == t_show::drucker ? t_tabellenzeilenmass{0, mass.hoehe - mass.oben} : mass;
}

void zeige_tabellenzeile(t_show anzeige, t_tabellenzeilenmass mass) {
    Liefere_ersten_dieser_zeile();
    if (!auf_bildschirm(anzeige)) {
        zeige_zellen(anzeige, mass);
    } else if (const Fensterstreifen streifen(g.absatz_y_zoll, g.absatz_y_zoll + mass.hoehe); streifen) {
        // The strip has its own vertical origin, so the cells are drawn from 0 and not from the
        // paragraph's place in the window.
        g_page_y_zoll = 0;
        zeige_zellen(t_show::seitenposition, mass);
    }
    // Drawing may have been skipped or stopped midway, so the walk to the last cell is made here
    // in each case.
    Liefere_letzten_dieser_zeile();
    Give_last_char_of_para();
}

bool Teste_ob_tabellen_breite_aenderung() {
    return !Block_definiert() && para_ist_nebeneinander(g.cur_para) && g_eff.gueltig.any(c_einzuege);
}

// A block inside one paragraph may go, and so may one that takes whole table lines. If an end lies
// in a cell, it must lie at the very start of a first cell, or cells would be lost from the middle
// of a line.
bool Block_darf_geloescht_oder_ausgeschnitten_werden() {
    const t_block& block = g.block;
    if (!block.definiert())
        return true;
    if (block.blockart == t_blockart::tabellenblock)
        return false;
    const t_para* anfang = block.anfang.absatz;
    const t_para* ende = block.ende.absatz;
    const bool anfang_frei =
        !para_ist_nebeneinander(anfang) || (para_ist_z_erster(anfang) && ist_erstes_zeichen(anfang, block.anfang.pos));
    const bool ende_frei = !para_ist_nebeneinander(ende) || (para_ist_z_erster(ende) && block.letzte_pos == 0);
    return block.in_einem_absatz() || (anfang_frei && ende_frei);
}

void substituiere_evtl_umbrueche_und_tabs_wenn_tabelle(bool auch_am_anfang) {
    t_para* zelle = g.cur_para;
    if (!para_ist_nebeneinander(zelle))
        return;
    // True while the leading breaks of a first cell are being passed. The first other character
    // ends this, so in break, break, "a", break only the last one becomes "-".
    bool erlaubt = para_ist_z_erster(zelle) && !auch_am_anfang;
    bool ersetzt = false;
    for (int pos = erste_zeichenposition(zelle); pos < zelle->textlaenge();
         pos = naechste_zeichenposition(zelle, pos)) {
        if (!g_array_seiten_umbrueche[zelle->zeichen(pos)]) {
            erlaubt = false;
        } else if (!erlaubt) {
            zelle->setze_zeichen(pos, '-');
            ersetzt = true;
        }
    }
    if (!ersetzt)
        return;
    set_para_changed(zelle);
    Set_file_changed();
    gib_fehler_aus(Meldung::umbruch_in_tabelle);
}
