/*
 * Draws the current line on the screen or on paper. show_line picks the route: on the screen the
 * line goes into a strip of the window; on paper breaks and page feeds come first, and
 * g_page_y_zoll then moves down by the line's height. Both routes end in zeichne_zeile, where
 * sammle_eintraege turns g_zeile into a picture with fonts, colours and final positions, and the
 * other steps draw from that picture. Everything reads what formatting left in shared state, so
 * the line must be laid out beforehand.
 */
#include "layout/line_display.h"

#include <algorithm>
#include <limits>
#include <string>

#include "base/arithmetic.h"
#include "document/config.h"
#include "document/page_geometry.h"
#include "layout/embedded.h"
#include "layout/frames.h"
#include "layout/line_picture.h"
#include "layout/paragraph_format.h"
#include "layout/print_state.h"
#include "layout/screen.h"

namespace {

// Counts a break line on paper. False when that is all there is to do with it.
bool drucke_umbruch(const t_zeileninfo& zeile) {
    // For the first line printed, and in a block print, a break moves nothing on. Its line still
    // has to be drawn where it stands beside a graphic.
    if (g_ist_erste_zeile || g_blockdruck_ist_aktiv) {
        g_ist_erste_zeile = false;
        return zeile.neben_graphik;
    }
    if (IN_(g_zeile[1].zeichen, Steuerzeichen::spaltenumbruch, Steuerzeichen::system_spaltenumbruch)) {
        ++g_cur_spalte;
        g_mehrspalten_verschiebung_zoll += Ermittle_spaltenbreite_zoll() + aktueller_bereich().s_spalten.abstand;
        // The end of this column has to be noted before g_page_y_zoll goes back to the top for the
        // next one.
        g_textende_der_spalten_zoll.push_back(g_page_y_zoll);
        // A line beside a graphic is drawn, and brings the space before along itself.
        const bool mit_abstand = g.cur_zeile == 1 && !zeile.neben_graphik;
        g_page_y_zoll = F_oberer_rand_zoll() + (mit_abstand ? g_formatiertes_layout.abstand_vor_zoll : 0);
        return zeile.neben_graphik;
    }
    // Stepping past the last page wanted ends the print. If that is page 5, the break behind it
    // makes the number 6, sets the flag and is not drawn.
    if (++g.aktuelle_seite > g_last_page_to_show)
        g_angeforderte_seiten_gedruckt = true;
    return !g_angeforderte_seiten_gedruckt && !g_druckabbruch;
}

i32 auf_pixel_gerundet(const TGdi& gdi, i32 y) {
    // On the screen baselines fall on whole pixels; paper keeps the exact value.
    return gdi.auf_bildschirm() ? round_auf_naechstes_vielfaches(gdi.pixelhoehe_zoll, y) : y;
}

i32 grundlinie_der_zeile(const t_zeilenbild& zeile) {
    // A negative value stands for an exact line height: -480 puts the baseline 360 below the top
    // of the text, plus the overhang.
    const i32 abstand = g_formatiertes_layout.zeilenabstand_zoll;
    // In a line of exact height the baseline lies three quarters down, whatever the fonts.
    return zeile.text_oben() + zeile.info.ueberhang + (abstand < 0 ? -3 * abstand / 4 : zeile.info.oberlaenge);
}

void ohne_auszeichnung(t_zeichen_layout& layout) {
    layout.unterstreichung = t_unterstreichung::keine;
    layout.rahmen = layout.invers = boolean_3::nein;
}

// "Zucker" is hyphenated "Zuk-ker".
void wende_ck_regel_an(std::span<t_zeichenbild> eintraege) {
    if (!g_config.ck_trennung || eintraege.size() < 2 || eintraege.back().zeichen != Steuerzeichen::trennstrich)
        return;
    t_zeichenbild& davor = eintraege[eintraege.size() - 2];
    // The letter after the hyphen stands in the next line and so is not among the entries; it is
    // looked up in the paragraph's text.
    const char danach = g.cur_para->zeichen(naechste_zeichenposition(g.cur_para, eintraege.back().index));
    if (!IN_(davor.zeichen, 'c', 'C') || !IN_(danach, 'k', 'K'))
        return;
    davor.zeichen = davor.zeichen == 'c' ? 'k' : 'K';
    davor.feldtext = true;
}

// Puts in the glyphs for blanks, ends and hyphens; the code of a field's placeholder stands for no glyph.
char sichtbares_zeichen(const t_zeichenbild& eintrag, bool am_ende) {
    // The result is feld where nothing is to be drawn. A soft hyphen inside the line is returned
    // unchanged, and zeichne_text drops it; at the end of the line it becomes a hyphen or its
    // mark.
    const bool marken = marken_sichtbar();
    const t_font_desc_entry& font = *eintrag.font;
    switch (eintrag.zeichen) {
    case ' ':
        return marken && g.ansicht.leerzeichen ? font.blank_glyphe : ' ';
    case Steuerzeichen::absatzende:
        if (!marken || !g.ansicht.absatz_zeilenenden)
            return Steuerzeichen::feld;
        return g_formatiertes_layout.ist_zelle() ? font.zellenende_glyphe : eintrag.zeichen;
    case Steuerzeichen::trennstrich:
        return !am_ende ? eintrag.zeichen : marken && g.ansicht.trennstellen ? font.trenn_glyphe : '-';
    default:
        return eintrag.zeichen;
    }
}

void sammle_eintraege(t_zeilenbild& zeile, i32 rechte_grenze) {
    const i32 grundlinie = grundlinie_der_zeile(zeile);
    // A block print leaves out unmarked characters, except in table cells, in subdocuments and for
    // a table block, where this filter is off.
    const bool nur_block = g_blockdruck_ist_aktiv && !g_formatiertes_layout.ist_zelle() &&
                           !ist_unterdokument(g.dokumentenart) && g.block.blockart != t_blockart::tabellenblock;
    zeile.eintraege.reserve(zeile.info.anzahl);
    for (int n = 1; n <= zeile.info.anzahl; ++n) {
        t_zeichenbild eintrag{g_zeile[n]};
        eintrag.x += g_mehrspalten_verschiebung_zoll;
        // The entries run from left to right, so those that follow would lie beyond the limit as
        // well.
        if (eintrag.x > rechte_grenze)
            break;
        if (nur_block && !eintrag.im_block)
            continue;
        t_zeichen_layout& layout = eintrag.layout;
        // Characters that end a line lose whatever would draw something on them, so that an
        // underline or a frame stops with the text. A blank or tab in last place loses its
        // underline, frame and inverse ground, but keeps the other attributes.
        if (g_array_zeilen_terminatoren[eintrag.zeichen]) {
            ohne_auszeichnung(layout);
            layout.verweis = layout.stichwort = layout.inhalt = boolean_3::nein;
        } else if (n == zeile.info.anzahl && IN_(eintrag.zeichen, ' ', Steuerzeichen::tab)) {
            ohne_auszeichnung(layout);
        }
        eintrag.font = &font_eintrag(layout.font_index, 1);
        // This reaches to the start of the next entry, so underlines and grounds run through
        // stretched gaps without a break. Like x, it includes the column shift.
        eintrag.x_ende = x_next_zoll(n);
        eintrag.grundlinie = auf_pixel_gerundet(zeile.gdi, grundlinie + layout.vertikal_zoll);
        // Has to come before the next line, which reads the resulting colour back from the same
        // object.
        zeile.gdi.stelle_farbe_ein(layout.farbe);
        eintrag.farbe = layout.invers == boolean_3::ja ? zeile.gdi.farbe().invertiert() : zeile.gdi.farbe();
        zeile.eintraege.push_back(eintrag);
    }
    // The rule looks for a hyphen in last place, so it has to wait until the line is complete.
    wende_ck_regel_an(zeile.eintraege);
}

void zeichne_text(t_zeilenbild& zeile) {
    // Both grow in step, one position for each character, which carries the alignment of the line
    // into the output. They live outside the runs so that their memory is used again.
    std::string text;
    std::vector<i32> x;
    const auto immer = [](const t_zeichenbild&) { return true; };
    fuer_jede_strecke(zeile.eintraege, immer, gleiche_schrift, [&](t_strecke lauf) {
        text.clear();
        x.clear();
        for (const t_zeichenbild& eintrag : lauf) {
            // The address shows whether this is the last entry of the whole line and not just of
            // its run, since only there does a soft hyphen become visible.
            const char c = sichtbares_zeichen(eintrag, &eintrag == &zeile.eintraege.back());
            // No blank stands in for a soft hyphen, so that the word can still be found in a PDF file.
            if (c != Steuerzeichen::feld && c != Steuerzeichen::trennstrich) {
                text.push_back(c);
                x.push_back(eintrag.x);
            }
        }
        zeile.gdi.definiere_font(lauf.front().layout.font_index);
        zeile.gdi.setze_farbe(lauf.front().farbe);
        zeile.gdi.textout_zoll_ex(x, lauf.front().grundlinie, text);
    });
    // Where the font lacks the glyph for a mark, the mark is drawn by hand.
    for (t_zeichenbild& eintrag : zeile.eintraege)
        if (const char c = sichtbares_zeichen(eintrag, false);
            IN_(c, Steuerzeichen::blank_marke, Steuerzeichen::zellenende_marke))
            eintrag.zeichen = c;
}

void zeichne_aufzaehlungspunkt(const t_zeilenbild& zeile) {
    const t_absatz_layout& layout = g_formatiertes_layout;
    // The point belongs to the one line that g_erste_zeile_nach_seitentrenner names, and it needs
    // an entry to take font and baseline from.
    if (layout.aufzaehlung != boolean_3::ja || layout.ist_abschlusszelle() ||
        g.cur_zeile != g_erste_zeile_nach_seitentrenner || zeile.eintraege.empty())
        return;
    const t_zeichenbild& erster = zeile.eintraege.front();
    // With a font height of 200 the radius is 24 and the centre lies 60 above the baseline. The
    // radius added to x sets the point's left edge on the first line's indent.
    const i32 radius = erster.font->hoehe * 12 / 100;
    const i32 x = linker_rand_zoll() + g_mehrspalten_verschiebung_zoll + layout.erstzeileneinzug_zoll + radius;
    zeile.gdi.stelle_farbe_ein(layout.zeichen.farbe);
    zeile.gdi.kreis_zoll(x, erster.grundlinie - erster.font->hoehe * 30 / 100, radius, Fuellart::voll);
}

void zeichne_formeln(const t_zeilenbild& zeile) {
    for (const t_zeichenbild& eintrag : zeile.eintraege) {
        // A formula field that cannot be read is passed over, and the others in the line are still
        // drawn.
        const auto formel = eintrag.ist_formel() ? lies_formelfeld(g.cur_para->text(), eintrag.index) : std::nullopt;
        if (!formel)
            continue;
        const GdiWechsel wechsel(zeile.gdi);
        zeile.gdi.setze_farbe(eintrag.farbe);
        g_formelanzeige->zeichne(zeile.gdi, formel->tokens, formel->masse.groesse, eintrag.x,
                                 eintrag.grundlinie - formel->masse.basis);
    }
}

// The graphic's frame in device units, with its top left corner at (x, y).
Rechteck graphikrahmen(const TGdi& gdi, i32 x, i32 y) {
    // Width and height are converted by themselves, not as a second corner, so rounding gives the
    // same size wherever the graphic stands.
    const t_graphik& graphik = g_formatiertes_layout.graphik;
    const Punkt ecke = gdi.geraet(x, y);
    return {ecke.x, ecke.y, ecke.x + gdi.geraet_x(graphik.rechts - graphik.links),
            ecke.y + gdi.geraet_y(graphik.unten - graphik.oben)};
}

void drucke_graphik(TGdi& gdi, Rechteck rahmen) {
    if (!g_grafikanzeige || !g_formatiertes_layout.graphik.kette)
        return;
    TDC& dc = gdi.dc();
    const TDC::Zustand zustand(dc);
    const GdiWechsel wechsel(gdi);
    // Clipping comes before the shift because the frame is given in unshifted coordinates. After
    // the shift the graphic's top left corner is the origin.
    dc.beschneide(rahmen);
    dc.verschiebe(rahmen.links, rahmen.oben);
    g_grafikanzeige->zeichne(gdi, rahmen.breite(), rahmen.hoehe());
}

void drucke_graphik_allein() {
    // Centred on the sheet, without regard to the margins: on paper 1000 wide, a graphic of 400
    // starts at 300.
    const t_graphik& graphik = g_formatiertes_layout.graphik;
    drucke_graphik(*g.gdi, graphikrahmen(*g.gdi, (papierbreite_zoll() - (graphik.rechts - graphik.links)) / 2,
                                         (papierhoehe_zoll() - (graphik.unten - graphik.oben)) / 2));
}

// Each line shows the slice of the cached bitmap that lies in it.
void scheibe_zeichnen_aus_bitmap(const t_zeilenbild& zeile, Rechteck rahmen) {
    TDC& dc = zeile.gdi.dc();
    // Cut at the top and bottom of the line only. The bitmap is still placed by its full frame and
    // merely clipped, so the slices of neighbouring lines join up.
    const Rechteck scheibe{rahmen.links, std::max(rahmen.oben, zeile.gdi.geraet_y(zeile.oben)), rahmen.rechts,
                           std::min(rahmen.unten, zeile.gdi.geraet_y(zeile.unten()))};
    if (scheibe.leer())
        return;
    const TDC::Zustand zustand(dc);
    dc.beschneide(scheibe);
    if (g_grafikanzeige && g_grafikanzeige->graphik_gewuenscht())
        dc.bild(rahmen, g_grafikanzeige->bitmap(rahmen.breite(), rahmen.hoehe(), runde(dc.pixeldichte())));
    if (marken_sichtbar())
        dc.rechteck(rahmen, {});
}

void zeichne_graphik(const t_zeilenbild& zeile, t_show anzeige) {
    const t_absatz_layout& layout = g_formatiertes_layout;
    TGdi& gdi = zeile.gdi;
    const i32 absatz_oben = zeile.text_oben() - zeile.info.y;
    const i32 links = linker_rand_zoll() + layout.graphik.links + g_mehrspalten_verschiebung_zoll;
    const i32 im_absatz = layout.abstand_vor_zoll + layout.graphik.oben;
    // The distance within the paragraph is rounded on its own. It is the same for each line of the
    // paragraph, so all of them add the same rounded amount.
    const i32 oben = absatz_oben + (gdi.auf_bildschirm() ? gdi.Y_zoll(gdi.geraet_y(im_absatz)) : im_absatz);
    // On the screen each line adds its slice, whereas paper gets the graphic whole, from the line
    // in which its top lies. The lower end is left out so that it prints once: a top at 1400
    // belongs to the line from 1400 to 1800, not to the one from 1000 to 1400.
    if (anzeige != t_show::drucker)
        scheibe_zeichnen_aus_bitmap(zeile, graphikrahmen(gdi, links, oben));
    else if (oben >= zeile.oben && oben < zeile.unten())
        drucke_graphik(gdi, graphikrahmen(gdi, links, oben));
}

void invertiere_block(const t_zeilenbild& zeile) {
    const bool zelle = g_formatiertes_layout.ist_zelle();
    const auto ist_markiert = [](const t_zeichenbild& eintrag) { return eintrag.im_block; };
    fuer_jede_strecke(zeile.eintraege, ist_markiert, passt_immer, [&](t_strecke block) {
        const auto bis_zum_rand = [&](bool am_rand) {
            // A marked stretch at the edge of the line is carried on to the edge of the window.
            // Beside a graphic this takes a wholly marked paragraph, and in a table cell it does
            // not happen.
            return !zelle && ((am_rand && !zeile.info.neben_graphik) || Absatz_ist_komplett_markiert());
        };
        const i32 links = bis_zum_rand(&block.front() == &zeile.eintraege.front()) ? 0 : block.front().x;
        const i32 rechts =
            bis_zum_rand(&block.back() == &zeile.eintraege.back()) ? rechter_fensterrand_zoll() : block.back().x_ende;
        // Not over the graphic that a line moved below it leaves above its text.
        zeile.gdi.reverse_fenster_zoll(links, zeile.oben + zeile.info.unter_graphik, rechts, zeile.unten());
    });
}

void zeichne_zeile(t_show anzeige, i32 oben, t_zeilenhoehe hoehe) {
    t_zeilenbild zeile{*g.gdi, aktuelle_zeileninfo(), hoehe, oben};
    const bool papier = anzeige == t_show::drucker;
    const i32 rechte_grenze = rechte_zeichengrenze_zoll(anzeige);
    // Comes first, as the steps below draw from the entries it collects.
    sammle_eintraege(zeile, rechte_grenze);

    if (!g_formatiertes_layout.ist_zelle())
        striche_ziehen(zeile.oben, zeile.unten(), rechte_grenze);
    zeichne_inversen_grund(zeile);
    zeichne_aufzaehlungspunkt(zeile);
    zeichne_text(zeile);
    if (g_formelanzeige && (papier || g_config.ansicht.formeln))
        zeichne_formeln(zeile);
    zeichne_auszeichnungen(zeile);
    if (!papier && marken_sichtbar())
        zeichne_marken(zeile);
    if (g_formatiertes_layout.hat_graphik)
        zeichne_graphik(zeile, anzeige);
    // Comes last, because it reverses what the steps above have put on the screen.
    if (!papier)
        invertiere_block(zeile);
}

}  // namespace

void show_line(t_show anzeige) {
    if (anzeige == t_show::nur_formatieren)
        return;
    if (g_graphik_als_block_drucken) {
        drucke_graphik_allein();
        return;
    }
    const t_zeileninfo& zeile = aktuelle_zeileninfo();
    const t_zeilenhoehe hoehe = liefere_zeilenhoehe_zoll(zeile);
    if (auf_bildschirm(anzeige)) {
        // The place in the window is needed only for the strip. Within the strip the line is drawn
        // from 0, and where the strip tests false nothing is drawn.
        const i32 oben = g.absatz_y_zoll + zeile.y - hoehe.davor;
        if (const Fensterstreifen streifen(oben, oben + hoehe.gesamt); streifen)
            zeichne_zeile(anzeige, 0, hoehe);
        return;
    }

    if (anzeige == t_show::drucker) {
        if (zeile.umbruchzeile && !drucke_umbruch(zeile))
            return;
        g_ist_erste_zeile = false;
        // This may begin a new page and set g_page_y_zoll back to its top, so it has to run before
        // the line is drawn there.
        if (!g_formatiertes_layout.ist_zelle())
            do_it_evtl_vorschub_bei_blockdruck(hoehe.gesamt);
        if (g_druckabbruch)
            return;
    }
    zeichne_zeile(anzeige, g_page_y_zoll, hoehe);
    g_page_y_zoll += hoehe.gesamt;
}

void do_it_evtl_vorschub_bei_blockdruck(i32 hoehe) {
    if (!g_blockdruck_ist_aktiv)
        return;
    // A line that just fits stays on the page. With paper 1000 high, a lower margin of 100 and a
    // line of 50, a position of 850 still holds it and 851 starts a new page.
    if (papierhoehe_zoll() - unterer_rand_zoll() < g_blockdruck_cur_y_zoll + hoehe) {
        seite_vorbereiten(aktueller_bereich());
        g_blockdruck_cur_y_zoll = g_page_y_zoll = oberer_rand_zoll();
    }
    // The block's own position moves on before the line is drawn; g_page_y_zoll follows in
    // show_line afterwards.
    g_blockdruck_cur_y_zoll += hoehe;
}

bool marken_sichtbar() {
    return g.einblenden && !g_druck_ist_aktiv && g.gdi->auf_bildschirm();
}

i32 rechte_zeichengrenze_zoll(t_show anzeige) {
    // On paper sammle_eintraege drops what starts too close to the right edge of the sheet; on the
    // screen the limit is the largest number, so nothing is cut off.
    return anzeige == t_show::drucker ? papierbreite_zoll() - c_mindestfreiraum_rand_zoll
                                      : std::numeric_limits<i32>::max();
}
