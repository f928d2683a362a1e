/*
 * Prints the header, footer and footnotes of one page by opening each as a text of its own, laying
 * it out row by row and sending on the lines that lie whole within a vertical zone. Zones and
 * positions are worked out while the main text is still current and passed in as plain numbers.
 * Footnotes are gathered for the whole page first, then stacked column by column so that they end
 * at the bottom margin. The functions steer the paragraph formatter through globals: the page
 * position, the line range and the column shift. Once g_druckabbruch is set, no further text is
 * opened.
 */
#include "layout/page_sub_texts.h"

#include <algorithm>

#include "document/page_geometry.h"
#include "layout/footnote_separator.h"
#include "layout/line.h"
#include "layout/line_layout.h"
#include "layout/page_rows.h"
#include "layout/pagination.h"
#include "layout/paragraph_format.h"
#include "layout/print_state.h"
#include "layout/sub_texts.h"
#include "layout/table_lines.h"

namespace {

using t_fussnoten = std::vector<t_fussnoten_info_entry>;

// The parent's first area lies in `g`, so nothing of the page's geometry can be read while the text is open.
void drucke_nebentext(t_dokumentenart art, const t_fussnoten_parameter& fussnote, auto ausgabe) {
    if (g_druckabbruch)
        return;
    // The text is open for as long as this object lives, so whatever `ausgabe` measures or prints
    // refers to it and not to the main text.
    const OffenerNebentext text(art, aktueller_bereich(), fussnote);
    if (text)
        ausgabe();
    else
        g_druckabbruch = true;
}

// The heights of the pieces that the row at the cursor can be cut into: its lines, or the whole table line.
std::vector<i32> schnitthoehen() {
    format_and_show_para(t_show::nur_formatieren);
    // A table line is a single piece: formatting one of its cells leaves the height of the whole
    // table line in g_para_info.
    if (para_ist_nebeneinander(g.cur_para))
        return {g_para_info.hoehe};
    std::vector<i32> hoehen;
    for (const t_zeileninfo& zeile : g_para_info_zeilenbasis)
        hoehen.push_back(liefere_zeilenhoehe_zoll(zeile).gesamt);
    return hoehen;
}

// Lays the open text out from `y` down, without its closing empty paragraph, and prints what lies within the zone.
void drucke_in_zone(i32 y, i32 zone_oben, i32 zone_unten) {
    Give_first_para();
    Give_first_char_of_para();
    for (bool weiter = true; weiter && !Is_last_para() && !g_druckabbruch; weiter = Give_next_reihe()) {
        int zeile = 0, von = 0, bis = 0;
        for (const i32 hoehe : schnitthoehen()) {
            ++zeile;
            if (y >= zone_oben && y + hoehe <= zone_unten) {
                if (von == 0) {
                    von = zeile;
                    // Printing starts at the first line that fits, so the page position is that
                    // line's top and not the top of the row.
                    g_page_y_zoll = y;
                }
                bis = zeile;
            }
            // Lines that are not printed still take up their height, which keeps the later ones in
            // place.
            y += hoehe;
        }
        // If the last piece fits, the range is left open. A table line needs this: it counts as
        // one piece here, but its cells can hold many lines, and an end of 1 would be taken as a
        // line number.
        if (von != 0)
            drucke_zeilen(von, bis == zeile ? -1 : bis);
    }
}

std::optional<t_dokumentenart> text_der_seite(int seite, t_dokumentenart ungerade, t_dokumentenart gerade) {
    const t_bereichs_layout& bereich = aktueller_bereich();
    // Odd and even are told apart by the printed page number, not by the index in the page table.
    // An area that is not two-sided takes the `gerade` text on every page.
    const t_dokumentenart art = bereich.zweiseitig && g.seitentabelle[seite - 1].seitennummer % 2 ? ungerade : gerade;
    return bereich.text(art) ? std::optional(art) : std::nullopt;
}

std::optional<t_fussnoten> sammle_fussnoten_der_seite(int seite) {
    const bool letzte = seite == g.seitenanzahl;
    // The page table counts from 0 and pages from 1, so index `seite` is the page after this one.
    // The last page has no successor and runs to the end of the text.
    const t_para* const ende = letzte ? g.letzter_absatz : g.seitentabelle[seite].absatz;
    const int endposition = letzte ? ende->textlaenge() : position_des_seitenumbruchs(seite + 1);
    t_fussnoten fussnoten;
    int von = g.zeichen_pos;
    // The cursor position limits only the first paragraph; later ones are searched from character
    // 1. The end paragraph is still searched, up to `endposition`, before the loop stops, also
    // when it is the first one as well.
    for (const t_para* p = g.cur_para; p; p = p == ende ? nullptr : p->naechster, von = 1) {
        const std::optional<t_fussnoten> gefunden =
            erstelle_fussnotentabelle(p, aktueller_bereich(), von, p == ende ? endposition : p->textlaenge());
        if (!gefunden)
            return std::nullopt;
        fussnoten.insert(fussnoten.end(), gefunden->begin(), gefunden->end());
    }
    return fussnoten;
}

// False if they do not fit below the column's text.
bool drucke_fussnoten_der_spalte(const t_fussnoten& fussnoten, std::size_t spalte) {
    const i32 unten = papierhoehe_zoll() - F_unterer_rand_zoll();
    // Works upwards from the bottom margin: with `unten` at 100000, a separator of 500 and
    // footnotes of 2000 and 3000, the block begins at 94500.
    i32 y = unten - behandle_fussnoten_absatz(t_show::nur_formatieren);
    for (const t_fussnoten_info_entry& fussnote : fussnoten)
        y -= fussnote.hoehe;
    if (y < (spalte <= g_textende_der_spalten_zoll.size() ? g_textende_der_spalten_zoll[spalte - 1] : 0))
        return false;

    g_page_y_zoll = y;
    // The line range keeps its last values between calls, so it is opened fully before the
    // separator is printed.
    g_printer_start_line = 1;
    g_printer_end_line = -1;
    y += behandle_fussnoten_absatz(t_show::drucker);
    for (const t_fussnoten_info_entry& fussnote : fussnoten) {
        drucke_nebentext(t_dokumentenart::fussnote, fussnote.parameter, [&] { drucke_in_zone(y, 0, unten); });
        y += fussnote.hoehe;
    }
    return true;
}

}  // namespace

void drucke_zeilen(int von, int bis) {
    g_printer_start_line = von;
    g_printer_end_line = bis;
    format_and_show_para(t_show::drucker);
}

void drucke_kopftext(int seite) {
    const i32 oben = kopftext_anfang_zoll();
    const i32 unten = oben + kopftext_hoehe_zoll();
    if (const auto art = text_der_seite(seite, t_dokumentenart::kopftext_ungerade, t_dokumentenart::kopftext_gerade))
        drucke_nebentext(*art, {}, [=] { drucke_in_zone(oben, oben, unten); });
}

void drucke_fusstext(int seite) {
    // The footer is aligned to the bottom of its zone. A text 1400 high in a zone of 1000 starts
    // 400 above it, and the lines up there are skipped. Its height is measured inside the callback
    // because the footer must be the open text by then.
    const i32 unten = papierhoehe_zoll() - fusstext_ende_zoll();
    const i32 oben = unten - fusstext_hoehe_zoll();
    if (const auto art = text_der_seite(seite, t_dokumentenart::fusstext_ungerade, t_dokumentenart::fusstext_gerade))
        drucke_nebentext(*art, {},
                         [=] { drucke_in_zone(unten - Ermittle_dokumentenhoehe_zoll_ohne_last_para(), oben, unten); });
}

void drucke_fussnoten(int seite) {
    const std::optional<t_fussnoten> alle = sammle_fussnoten_der_seite(seite);
    if (!alle) {
        g_druckabbruch = true;
        return;
    }
    const t_spalten spalten = aktueller_bereich().s_spalten;
    for (int spalte = 1; spalte <= spalten.anzahl && !g_druckabbruch; ++spalte) {
        t_fussnoten fussnoten = *alle;
        std::erase_if(fussnoten,
                      [=](const t_fussnoten_info_entry& fussnote) { return fussnote.parameter.spalte != spalte; });
        // Column 3 with a width of 30000 and a gap of 1000 is shifted by 62000.
        g_mehrspalten_verschiebung_zoll = (spalte - 1) * (Ermittle_spaltenbreite_zoll() + spalten.abstand);
        if (!fussnoten.empty() && !drucke_fussnoten_der_spalte(fussnoten, spalte))
            break;
    }
}
