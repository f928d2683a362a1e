/*
 * Sets the cursor paragraph into lines and, if asked, draws them on the screen or the printer.
 * format_and_show_para decides whether a paragraph is handled alone or as part of its table line;
 * baue_zeilenbasis_auf then formats it and shows the lines that are wanted. The results are left
 * in globals: one record per line in g_para_info_zeilenbasis, the layout used in
 * g_formatiertes_layout and the totals in g_para_info. They describe the paragraph formatted last,
 * so code that visits another cell has to return and format its own paragraph again. g_zeile holds
 * the entries of a single line, the one that g.cur_zeile names.
 */
#include "layout/paragraph_format.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "base/messages/layout.h"
#include "document/effective_layout.h"
#include "document/page_geometry.h"
#include "layout/controls.h"
#include "layout/fields.h"
#include "layout/font_cache.h"
#include "layout/gdi.h"
#include "layout/line_display.h"
#include "layout/line_layout.h"
#include "layout/print_state.h"
#include "layout/redisplay.h"
#include "layout/table_lines.h"
#include "platform/deferred.h"

namespace {

void beginne_absatz() {
    g_tabellen_freiraum_fuer_umbruch_zoll = 0;
    g_verschiebe_zeilenanfaenge = verschiebe_zeilenanfaenge;
    wirf_ggf_G_font_raus();
    ermittle_effektives_absatzlayout(true);
    bestimme_font_index(g_eff.zeichen);
    g_formatiertes_layout = g_eff;
    g_formatiertes_layout.zeichen.gueltig = {};

    Free_zeilenbasis();
    g_max_x_zoll_in_para = g_linker_einzug_max_absolut_zoll = g_rechter_einzug_absolut_zoll = 0;
    // Starts at the largest value so that the first indent compared with it becomes the minimum.
    g_linker_einzug_min_absolut_zoll = std::numeric_limits<i32>::max();
    g_war_fussnote_im_absatz = g_war_counter_im_absatz = false;
    g_erste_zeile_nach_seitentrenner = g_letzte_zeile_vor_seitentrenner = 1;
}

void merke_umbruchzeile(const t_zeileninfo& zeile, i32 hoehe) {
    if (!zeile.umbruchzeile) {
        g_letzte_zeile_vor_seitentrenner = g.cur_zeile;
        return;
    }
    // Only a table line reads it.
    if (para_ist_nebeneinander(g.cur_para) && (g.cur_zeile > 1 || !zeile.neben_graphik))
        g_tabellen_freiraum_fuer_umbruch_zoll += hoehe;
    if (g_erste_zeile_nach_seitentrenner == g.cur_zeile)
        ++g_erste_zeile_nach_seitentrenner;
}

// The rest of such a paragraph is kept but not shown. The user hears of each once, not at every redraw, also when
// several are too long.
void pruefe_zeilenzahl(bool zu_viele) {
    // The pointers serve only to recognise a paragraph and are not followed. A paragraph that fits
    // again is taken out, so that it is reported anew if it later grows too long.
    static std::set<const t_para*> gemeldet;
    if (!zu_viele)
        gemeldet.erase(g.cur_para);
    else if (gemeldet.insert(g.cur_para).second)
        erledige_spaeter([] { gib_fehler_aus(Meldung::absatz_hat_zu_viele_zeilen, c_max_zeilen_pro_absatz); });
}

// The entries of each line as it was set, so that a page can be drawn without setting every line once more.
class GesetzteZeilen {
public:
    void merke() {
        const int anzahl = aktuelle_zeileninfo().anzahl;
        m_anfaenge.push_back(m_eintraege.size());
        m_eintraege.insert(m_eintraege.end(), &g_zeile[1], &g_zeile[1] + anzahl);
    }

    // Makes the line current, as setting it again would.
    void hole(int zeile) const {
        // Relies on g_zeile belonging to g.cur_zeile; whoever changes one without the other gets
        // the wrong line here.
        if (g.cur_zeile == zeile)
            return;
        g.cur_zeile = zeile;
        const auto index = static_cast<std::size_t>(zeile - 1);
        const std::size_t ende = index + 1 < m_anfaenge.size() ? m_anfaenge[index + 1] : m_eintraege.size();
        const auto von = m_eintraege.begin();
        std::copy(von + static_cast<std::ptrdiff_t>(m_anfaenge.at(index)), von + static_cast<std::ptrdiff_t>(ende),
                  &g_zeile[1]);
    }

private:
    std::vector<t_zeileneintrag> m_eintraege;
    std::vector<std::size_t> m_anfaenge;
};

// Gives the record that a further line would start with.
t_zeileninfo formatiere_zeilen(GesetzteZeilen* gesetzt) {
    // `naechste` carries the start of the coming line: its layout, first character and position.
    // `y` is rounded to the screen grid, while `y_korrigiert` follows the same path without the
    // rounding.
    const t_absatz_layout& layout = g_formatiertes_layout;
    const i32 davor = layout.abstand_vor_zoll + layout.graphik_freiraum_oben_zoll;
    t_zeileninfo naechste{
        .start_layout = layout.zeichen, .erstes_zeichen = 1, .y = g.gdi->screenquant_y(davor), .y_korrigiert = davor};
    g.cur_zeile = 0;
    // The body runs at least once, so a paragraph without text gets a line as well.
    do {
        ++g.cur_zeile;
        // format_line completes this record, which is why height, entry count and last character
        // are read only after it.
        const t_zeileninfo& zeile = g_para_info_zeilenbasis.emplace_back(naechste);
        format_line();
        if (gesetzt)
            gesetzt->merke();
        const i32 hoehe = zgsum(zeile.hoehe, layout.zeilenabstand_zoll);
        // The line may have moved down below the graphic.
        naechste.y = zeile.y + hoehe;
        naechste.y_korrigiert = zeile.y_korrigiert + hoehe - g_screenquant_fehler_zoll;
        // Has to be taken before the next format_line replaces the entries: the new line goes on
        // with the character layout that this one ended with.
        naechste.start_layout = g_zeile[zeile.anzahl].layout;
        naechste.erstes_zeichen = static_cast<i16>(zeile.letztes_zeichen + 1);
        merke_umbruchzeile(zeile, hoehe);
    } while (naechste.erstes_zeichen <= g.cur_para->textlaenge() && g.cur_zeile < c_max_zeilen_pro_absatz);
    pruefe_zeilenzahl(naechste.erstes_zeichen <= g.cur_para->textlaenge());
    return naechste;
}

// How far the graphic reaches below text that ends at y.
i32 graphik_ueberstand(i32 y) {
    const t_absatz_layout& layout = g_formatiertes_layout;
    if (!layout.hat_graphik || g_stichwort_inhaltsverzeichnis_aktiv)
        return 0;
    // With the graphic's bottom at 5000, 200 before the paragraph, a line spacing of 100 and text
    // ending at 4000, the result is 1300. If the text ends at 6000 it is 0. A negative line
    // spacing counts as 0.
    return std::max(0,
                    layout.graphik.unten + layout.abstand_vor_zoll + std::max<i32>(0, layout.zeilenabstand_zoll) - y);
}

// Leaves the last line current.
void formatiere_absatz(GesetzteZeilen* gesetzt = nullptr) {
    beginne_absatz();
    const t_zeileninfo ende = formatiere_zeilen(gesetzt);

    t_absatz_layout& layout = g_formatiertes_layout;
    layout.graphik_freiraum_unten_zoll = graphik_ueberstand(ende.y);
    // A layout with a graphic is the paragraph's own, and the document does not count as changed by this.
    if (layout.hat_graphik && !g_stichwort_inhaltsverzeichnis_aktiv)
        g.cur_para->absatzlayout->graphik_freiraum_unten_zoll = g_eff.graphik_freiraum_unten_zoll =
            layout.graphik_freiraum_unten_zoll;

    // `ende` is where a further line would start, so its y already contains the space before the
    // paragraph and all lines. The unrounded height works out the graphic's overhang again,
    // because its text ends at a different y.
    g_para_info = {
        .hoehe = g.gdi->screenquant_y(ende.y + layout.abstand_nach_zoll + layout.graphik_freiraum_unten_zoll),
        .zeilen = g.cur_zeile,
        .hoehe_ungerundet = ende.y_korrigiert + layout.abstand_nach_zoll + graphik_ueberstand(ende.y_korrigiert)};
}

// Sets the line again from its record, but only if it is not current yet. g.cur_zeile is changed
// first, since format_line works on the current line.
void gehe_zu_zeile(int zeile) {
    if (std::exchange(g.cur_zeile, zeile) != zeile)
        format_line();
}

int cursorzeile() {
    // Finds the first line that starts behind the cursor; its index from 0 equals the number from
    // 1 of the line before it. With starts at 1, 20 and 45 and the cursor at 30, the index is 2
    // and so is the line. The lower limit of 1 covers a cursor in front of the first line.
    const auto dahinter =
        std::ranges::upper_bound(g_para_info_zeilenbasis, g.zeichen_pos, {}, &t_zeileninfo::erstes_zeichen);
    return std::max(1, static_cast<int>(dahinter - g_para_info_zeilenbasis.begin()));
}

// The printer goes by the line range, where a negative end means no limit, and the screen by
// whether the line, with the space above it, touches the window. Any other output takes every
// line.
bool kommt_zur_ausgabe(t_show anzeige, int nummer) {
    if (anzeige == t_show::drucker)
        return nummer >= g_printer_start_line && (g_printer_end_line < 0 || nummer <= g_printer_end_line);
    if (!auf_bildschirm(anzeige))
        return true;
    const t_zeileninfo& zeile = zeileninfo(nummer);
    const t_zeilenhoehe hoehe = liefere_zeilenhoehe_zoll(zeile);
    const i32 oben = g.absatz_y_zoll + zeile.y - hoehe.davor;
    return ist_im_fenster(oben, oben + hoehe.gesamt);
}

void zeige_tabellenzeile_der_zelle(t_show anzeige) {
    t_tabellenzeilenmass mass;
    {
        // The inner block ends before the cell is formatted again, so that the cursor is back on
        // it by then.
        const CursorMerker cursor;
        mass = formatiere_tabellenzeile(anzeige);
        if (anzeige != t_show::nur_formatieren)
            zeige_tabellenzeile(anzeige, mass);
    }
    // Setting the other cells has replaced the line records, so those of the cursor's cell are
    // rebuilt. This also puts the cell's own height into g_para_info, which is why the height of
    // the table line is written afterwards.
    baue_zeilenbasis_auf(t_show::nur_formatieren);
    g_para_info.hoehe = mass.hoehe;
}

// Fetches each line from the stored entries if there are any, and otherwise sets it again. With
// nur_formatieren the loop is skipped, but the cursor's line is still made current at the end.
void zeige_gesetzte_zeilen(t_show anzeige, const std::function<bool(int)>& gewuenscht, const GesetzteZeilen* gesetzt) {
    const auto gehe_zu = [=](int zeile) { gesetzt ? gesetzt->hole(zeile) : gehe_zu_zeile(zeile); };
    for (int nummer = 1; anzeige != t_show::nur_formatieren && nummer <= g_para_info.zeilen; ++nummer) {
        if (anzeige == t_show::drucker && (g_druckabbruch || g_angeforderte_seiten_gedruckt))
            break;
        if (gewuenscht(nummer) && kommt_zur_ausgabe(anzeige, nummer)) {
            gehe_zu(nummer);
            show_line(anzeige);
        }
    }
    gehe_zu(cursorzeile());
}

}  // namespace

// Needs the cursor paragraph to have been formatted last, as it draws from the existing line
// records.
void zeige_zeilen(t_show anzeige, const std::function<bool(int)>& gewuenscht) {
    zeige_gesetzte_zeilen(anzeige, gewuenscht, nullptr);
}

void baue_zeilenbasis_auf(t_show anzeige, i32 alte_hoehe, i32 neue_hoehe) {
    if (auf_bildschirm(anzeige) && neue_hoehe < alte_hoehe) {
        // What moves in from below the window has to be drawn anyway.
        format_and_show_all_visible(t_richtung::nach_unten);
        return;
    }
    // Makes room before drawing: growing from 1200 to 1500 moves what lies below the old bottom
    // edge down by 300.
    if (auf_bildschirm(anzeige))
        zq_scrolldown_text_zoll(g.absatz_y_zoll + alte_hoehe, neue_hoehe - alte_hoehe);
    // Paper shows every line, so each is kept as it is set; the screen shows few and sets them again.
    std::optional<GesetzteZeilen> gesetzt;
    if (anzeige == t_show::drucker)
        gesetzt.emplace();
    formatiere_absatz(gesetzt ? &*gesetzt : nullptr);
    zeige_gesetzte_zeilen(
        anzeige, [](int) { return true; }, gesetzt ? &*gesetzt : nullptr);
}

// With wenn_erste_zelle or wenn_letzte_zelle, one cell stands for the whole table line and the
// others report a height of 0, so that a sum over all paragraphs counts the line once. nur_zelle
// treats a cell like an ordinary paragraph.
void format_and_show_para(t_show anzeige, i32 alte_hoehe, i32 neue_hoehe, t_formatierattribut attribut) {
    if (!para_ist_nebeneinander(g.cur_para) || attribut == t_formatierattribut::nur_zelle)
        baue_zeilenbasis_auf(anzeige, alte_hoehe, neue_hoehe);
    else if ((attribut == t_formatierattribut::wenn_erste_zelle && !para_ist_z_erster(g.cur_para)) ||
             (attribut == t_formatierattribut::wenn_letzte_zelle && !Para_ist_z_letzter()))
        g_para_info.hoehe = 0;
    else if (auf_bildschirm(anzeige) && alte_hoehe != neue_hoehe)
        format_and_show_all_visible();  // with the rows above: drawn alone, it clears the grid line on its top edge
    else
        zeige_tabellenzeile_der_zelle(anzeige);
}

i32 Ermittle_komplette_aktuelle_zeilenhoehe_zoll() {
    return liefere_zeilenhoehe_zoll(aktuelle_zeileninfo()).gesamt;
}

bool Zeile_niedriger_als_bildschirm() {
    return Ermittle_komplette_aktuelle_zeilenhoehe_zoll() < g.fenster_unten_zoll - g.fenster_oben_zoll;
}

i32 F_abs_pos_von_zeilenunterkante_zoll() {
    const t_zeileninfo& zeile = aktuelle_zeileninfo();
    return g.absatz_y_zoll + zeile.y + zgsum(zeile.hoehe, g_formatiertes_layout.zeilenabstand_zoll);
}

i32 Ermittle_spaltenbreite_zoll() {
    const t_bereichs_layout& bereich = aktueller_bereich();
    // An area with 0 columns is treated as having one, which also keeps the division valid. A text
    // width of 90000 with three columns and gaps of 1500 gives 29000.
    const int spalten = std::max<int>(1, bereich.s_spalten.anzahl);
    const i32 textbreite =
        papierbreite_zoll(bereich) - bundsteg_zoll(bereich) - linker_rand_zoll(bereich) - rechter_rand_zoll(bereich);
    return (textbreite - (spalten - 1) * bereich.s_spalten.abstand) / spalten;
}

// Tells how far the text of a later cell is pushed down by the break lines in the first cell of
// its table line. The first cell contains those lines itself and therefore gets 0.
i32 F_ermittle_absatzverschiebung_zoll() {
    if (!para_ist_nebeneinander(g.cur_para) || para_ist_z_erster(g.cur_para))
        return 0;
    // Kept because formatting the cell alone, below, replaces it with the cell's own height, while
    // it may have been that of the table line.
    const i32 hoehe = g_para_info.hoehe;
    i32 verschiebung = 0;
    {
        const CursorMerker cursor;
        Liefere_ersten_dieser_zeile();
        baue_zeilenbasis_auf(t_show::nur_formatieren);
        verschiebung = g_tabellen_freiraum_fuer_umbruch_zoll;
    }
    baue_zeilenbasis_auf(t_show::nur_formatieren);
    g_para_info.hoehe = hoehe;
    return verschiebung;
}

// Moves the cursor and leaves it at the start of the last paragraph, so a caller that needs its
// position must save it. A table line of three cells, 800 high, adds 800, 0 and 0.
i32 Ermittle_dokumentenhoehe_zoll_ohne_last_para() {
    i32 summe = 0;
    for (Give_first_para(); !Is_last_para(); Give_next_para()) {
        format_and_show_para(t_show::nur_formatieren, 0, 0, t_formatierattribut::wenn_erste_zelle);
        summe += g_para_info.hoehe;
    }
    Give_first_char_of_para();
    return summe;
}
