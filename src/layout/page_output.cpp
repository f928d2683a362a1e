/*
 * Draws a page of the page table, the marked block or a single graphic with a drawing layer for
 * paper in place of the document's own. Each of these entry points holds a Papierausgabe, which
 * swaps that layer in, resets the page state and remembers the cursor. A page is drawn in a fixed
 * order: fold marks, header, text, footnotes, footer. The text runs on through the rows until line
 * display reports through `g_angeforderte_seiten_gedruckt` that the page is done.
 */
#include "layout/page_output.h"

#include <algorithm>

#include "base/character_classes.h"
#include "base/guards.h"
#include "document/codes.h"
#include "document/effective_layout.h"
#include "document/page_geometry.h"
#include "layout/gdi.h"
#include "layout/line.h"
#include "layout/line_display.h"
#include "layout/page_rows.h"
#include "layout/page_sub_texts.h"
#include "layout/pagination.h"
#include "layout/paragraph_format.h"
#include "layout/print_state.h"
#include "layout/table_lines.h"

namespace {

// By the scale of the two fold heights, about 425 units to the millimetre, the marks run from
// about 5 to 8 mm.
constexpr i32 c_falzmarke_links_zoll = 2125;
constexpr i32 c_falzmarke_rechts_zoll = 3400;
constexpr i32 c_obere_falz_zoll = 44645;   // 105 mm
constexpr i32 c_untere_falz_zoll = 89291;  // 210 mm

// While it lives, the document draws with a TGdi for paper, from a fresh page state.
class Papierausgabe {
public:
    // The members are built before this body runs, so the scaling applies to the paper's TGdi.
    Papierausgabe() {
        g.gdi->scale_to_twips();
        setze_seitenzustand_zurueck();
    }
    ~Papierausgabe() { setze_seitenzustand_zurueck(); }
    Papierausgabe(const Papierausgabe&) = delete;
    Papierausgabe& operator=(const Papierausgabe&) = delete;

private:
    static void setze_seitenzustand_zurueck() {
        g_cur_spalte = 1;
        g_mehrspalten_verschiebung_zoll = g_page_y_zoll = 0;
        g_textende_der_spalten_zoll.clear();
        g_angeforderte_seiten_gedruckt = false;
    }

    // Members are destroyed in reverse order: the cursor goes first, while the paper's TGdi and
    // the print flag are still in place.
    Voruebergehend<std::shared_ptr<TGdi>> m_gdi{g.gdi, std::make_shared<TGdi>()};
    Voruebergehend<bool> m_aktiv{g_druck_ist_aktiv, true};
    CursorMerker m_cursor;
};

int zeile_an(int pos) {
    // Moves the cursor within the paragraph and rebuilds its line basis; callers rely on both
    // afterwards.
    g.zeichen_pos = pos;
    baue_zeilenbasis_auf(t_show::nur_formatieren);
    return g.cur_zeile;
}

// The page that opens an area, or the one behind it if that is the empty page of an even or odd start.
bool ist_erste_seite_des_bereichs(int seite) {
    const auto eroeffnet = [](int s) {
        return s == 1 || g.seitentabelle[s - 2].bereich != g.seitentabelle[s - 1].bereich;
    };
    const t_page_info& info = g.seitentabelle[seite - 1];
    const t_bereichswechsel passend =
        info.seitennummer % 2 ? t_bereichswechsel::ungerade_seite : t_bereichswechsel::gerade_seite;
    // If page 6 is the empty page before an odd start, 7 counts as the first page. If the area
    // opens on 7 itself, 8 does not, because its even number does not match the area's start. Page
    // 1 is settled by the left side, so the look back never goes below it.
    return eroeffnet(seite) || (info.bereich->wechsel == passend && eroeffnet(seite - 1));
}

bool hat_kopf_und_fusstext(int seite) {
    const t_kopftextseiten wo = g.seitentabelle[seite - 1].bereich->kopftextseiten;
    // Apart from `alle` and `nur_auf_erster`, the comparison gives header and footer to the pages
    // that are not the first of their area.
    return wo == t_kopftextseiten::alle ||
           ist_erste_seite_des_bereichs(seite) == (wo == t_kopftextseiten::nur_auf_erster);
}

bool nur_umbrueche_bis(int pos) {
    for (int p = erste_zeichenposition(g.cur_para); p < pos; p = naechste_zeichenposition(g.cur_para, p))
        if (!g_array_seiten_umbrueche[g.cur_para->zeichen(p)])
            return false;
    return true;
}

// Starts with the break that opens the page; line display stops at the one that opens the next.
void drucke_text_der_seite(int umbruchposition) {
    const int erste_zeile = zeile_an(umbruchposition);
    g_page_y_zoll = F_oberer_rand_zoll();
    // The break line is left out, and with it the space before that it holds; beside a graphic it is drawn.
    if (nur_umbrueche_bis(umbruchposition) && !(erste_zeile == 1 && aktuelle_zeileninfo().neben_graphik))
        g_page_y_zoll += g_formatiertes_layout.abstand_vor_zoll;
    g_ist_erste_zeile = true;
    drucke_zeilen(erste_zeile);
    while (!g_druckabbruch && !g_angeforderte_seiten_gedruckt && Give_next_reihe())
        drucke_zeilen();
    g_textende_der_spalten_zoll.push_back(g_page_y_zoll);
    // Cleared again because footnotes and footer are still to be printed and would find it set.
    g_angeforderte_seiten_gedruckt = false;
}

void drucke_falzmarken() {
    g.gdi->stelle_farbe_ein(c_standard_farbnummer);
    for (const i32 y : {c_obere_falz_zoll, c_untere_falz_zoll, papierhoehe_zoll() / 2})
        g.gdi->line_zoll_dick(c_falzmarke_links_zoll, y, c_falzmarke_rechts_zoll, y);
}

void drucke_blockreihe() {
    // Cells standing side by side are printed as a whole row, even if the block starts or ends
    // inside one of them. Other paragraphs are cut to the lines of the block.
    if (para_ist_nebeneinander(g.cur_para)) {
        format_and_show_para(t_show::nur_formatieren);
        do_it_evtl_vorschub_bei_blockdruck(g_para_info.hoehe);
        drucke_zeilen();
        return;
    }
    const int von = g.cur_para == g.block.anfang.absatz ? zeile_an(g.block.anfang.pos) : 1;
    drucke_zeilen(von, g.cur_para == g.block.ende.absatz ? zeile_an(g.block.letzte_pos) : -1);
}

}  // namespace

void xdrucke_eine_seite(int seite, TDC& dc) {
    const t_page_info info = g.seitentabelle[seite - 1];
    const int umbruchposition = position_des_seitenumbruchs(seite);
    // Set before the early return, so an empty page also becomes the current one.
    g.aktuelle_seite = g_last_page_to_show = seite;
    if (g_druckabbruch || info.absatz->zeichen(umbruchposition) == Steuerzeichen::system_leerseite)
        return;

    const Papierausgabe ausgabe;
    g.gdi->mache_dc_fuer_zq_gdi_bekannt(dc);
    setze_cursor({info.absatz, info.absatznummer, 1, umbruchposition, info.bereich, g.absatz_y_zoll});
    g_page_section = info.bereich;
    if (info.bereich->falzmarke && !info.bereich->querformat)
        drucke_falzmarken();

    // The fold marks are already drawn at this point, since they belong to the paper and must not
    // move with gutter or mirrored margins.
    const TDC::Zustand ursprung(dc);
    dc.verschiebe(g.gdi->geraet_x(seitenverschiebung_zoll(seite)), 0);
    const bool mit_kopf_und_fuss = hat_kopf_und_fusstext(seite);
    if (mit_kopf_und_fuss)
        drucke_kopftext(seite);
    {
        // Limited to the text, so that footnotes and footer start again from the cursor at the
        // head of the page.
        const CursorMerker seitenanfang;
        drucke_text_der_seite(umbruchposition);
    }
    g.aktuelle_seite = seite;
    drucke_fussnoten(seite);
    g_mehrspalten_verschiebung_zoll = 0;
    if (mit_kopf_und_fuss)
        drucke_fusstext(seite);
}

void drucke_block() {
    const Papierausgabe ausgabe;
    const Voruebergehend blockdruck(g_blockdruck_ist_aktiv, true);
    gehe_zu_blockgrenze(g.block.anfang);
    if (para_ist_nebeneinander(g.cur_para))
        Liefere_ersten_dieser_zeile();
    Give_first_char_of_para();
    g_last_page_to_show = -1;
    g_blockdruck_cur_y_zoll = g_page_y_zoll = oberer_rand_zoll();

    // A block that ends before the first character of paragraph 8 has 7 as its last paragraph.
    const i32 letzter = g.block.ende.absatznummer - (g.block.letzte_pos == 0 ? 1 : 0);
    seite_vorbereiten(aktueller_bereich());
    do
        drucke_blockreihe();
    while (!g_druckabbruch && Give_next_reihe() && g.cur_absatznummer <= letzter);
}

void drucke_aktive_graphik() {
    const Papierausgabe ausgabe;
    const Voruebergehend allein(g_graphik_als_block_drucken, true);
    baue_zeilenbasis_auf(t_show::nur_formatieren);
    seite_vorbereiten(aktueller_bereich());
    show_line(t_show::drucker);
}

i32 seitenverschiebung_zoll(int seite) {
    const t_page_info& info = g.seitentabelle[seite - 1];
    const t_bereichs_layout& bereich = *info.bereich;
    if (info.seitennummer % 2 == 0)
        return 0;
    // With a gutter of 500, a left margin of 1000 and a right one of 1500, an odd page moves by
    // 1000. A left margin wider than gutter and right margin together gives a negative shift, to
    // the left.
    const bool gespiegelt = bereich.zweiseitig && !bereich.querformat;
    return bundsteg_zoll(bereich) + (gespiegelt ? rechter_rand_zoll(bereich) - linker_rand_zoll(bereich) : 0);
}

bool letzte_seite_ist_leer() {
    int pos = position_des_seitenumbruchs(g.seitenanzahl);
    // Only the paragraph holding the page break is read from the break on; the later ones are read
    // from position 1. A paragraph with nothing left after its codes are removed counts as empty,
    // but a graphic in any of them does not.
    for (const t_para* p = g.seitentabelle.back().absatz; p; p = p->naechster, pos = 1) {
        const std::string text = text_ohne_codes(p->text().substr(pos - 1));
        if (p->absatzlayout->hat_graphik ||
            !std::ranges::all_of(text, [](char c) { return g_array_zeilen_terminatoren[c]; }))
            return false;
    }
    return true;
}
