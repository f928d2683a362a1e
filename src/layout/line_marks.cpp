// The formatting marks of a line, which are drawn on the screen only and mostly measured in pixels.

#include <array>

#include "document/config.h"
#include "document/document.h"
#include "layout/formula_header.h"
#include "layout/line_picture.h"
#include "layout/screen.h"

namespace {

// In pixels, so the arrows keep their size whatever the font.
constexpr int c_pfeillaenge = 9;

// The shaft runs to the right. The head is three pairs of pixels that spread by one row for each
// step back from the tip: at x + 8, x + 7 and x + 6.
void zeichne_tabpfeil(TGdi& gdi, Punkt p) {
    gdi.line(p.x + 1, p.y, p.x + c_pfeillaenge + 1, p.y);
    for (int i = 1; i <= 3; ++i) {
        gdi.pixel(p.x + c_pfeillaenge - i, p.y - i);
        gdi.pixel(p.x + c_pfeillaenge - i, p.y + i);
    }
}

void zeichne_ruecklaufpfeil(TGdi& gdi, Punkt p) {
    gdi.line(p.x + 1, p.y, p.x + c_pfeillaenge, p.y);
    // The upright at the right end makes the shaft look like a line turning back; the head, two
    // pairs of pixels, sits at the left.
    gdi.line(p.x + c_pfeillaenge, p.y, p.x + c_pfeillaenge, p.y - 6);
    for (int i = 1; i <= 2; ++i) {
        gdi.pixel(p.x + 1 + i, p.y - i);
        gdi.pixel(p.x + 1 + i, p.y + i);
    }
}

void zeichne_zellenkreuz(TGdi& gdi, const t_zeichenbild& eintrag) {
    // The cross scales with the font: height 400, ascent 300 and a pixel of 15 give a side of 115,
    // with its lower edge 60 above the baseline.
    const i32 seite = eintrag.font->hoehe / 4 + gdi.pixelhoehe_zoll;
    const i32 unten = eintrag.grundlinie - eintrag.font->oberlaenge / 5;
    gdi.line_zoll(eintrag.x, unten, eintrag.x + seite, unten - seite);
    gdi.line_zoll(eintrag.x, unten - seite, eintrag.x + seite, unten);
}

void zeichne_ring(TGdi& gdi, const t_zeichenbild& eintrag) {
    const i32 hoehe = eintrag.font->hoehe;
    // Centred a third of the way down the character cell, with a tenth of the font height as its
    // radius.
    gdi.kreis_zoll(eintrag.x + eintrag.breite / 2, eintrag.zelle_oben() + hoehe / 3, hoehe / 10, Fuellart::hohl);
}

void zeichne_dreieck(TGdi& gdi, const t_zeichenbild& eintrag) {
    // One pixel up, so that the base lies inside the cell. The triangle is as wide as the entry
    // and reaches up to the middle of the cell.
    const i32 unten = eintrag.zelle_unten() - gdi.pixelhoehe_zoll;
    const std::array ecken{gdi.geraet(eintrag.x + eintrag.breite / 2, eintrag.zelle_mitte()),
                           gdi.geraet(eintrag.x, unten), gdi.geraet(eintrag.x + eintrag.breite, unten)};
    gdi.dc().polygon(ecken, gdi.stift(), c_kein_pinsel);
}

t_strichmuster muster_des_umbruchs(char code) {
    switch (code) {
    case Steuerzeichen::seitenumbruch:
        return t_strichmuster::voll;
    case Steuerzeichen::system_seitenumbruch:
        return t_strichmuster::punkte_4;
    case Steuerzeichen::system_leerseite:
        return t_strichmuster::striche;
    case Steuerzeichen::system_spaltenumbruch:
        return t_strichmuster::punkte_8;
    // Any other break code gets long dashes, so a new one is drawn even without a case here.
    default:
        return t_strichmuster::lange_striche;
    }
}

void zeichne_umbruchlinie(const t_zeilenbild& zeile, const t_zeichenbild& eintrag) {
    // Usually the line runs through the middle of the cell. Where the paragraph begins a section
    // it lies four pixels below the top, clear of the three rows of zeichne_bereichsgrenze().
    // Beside a graphic it marks the top of the line. It spans the window, not just the text.
    i32 y = eintrag.zelle_mitte();
    if (g_formatiertes_layout.beginnt_bereich)
        y = zeile.oben + 4 * zeile.gdi.pixelhoehe_zoll;
    else if (zeile.info.neben_graphik)
        y = zeile.oben;
    zeile.gdi.muster_horizontal_line_zoll(muster_des_umbruchs(eintrag.zeichen), y, g.x_base_zoll,
                                          rechter_fensterrand_zoll());
}

void zeichne_steuerzeichen(const t_zeilenbild& zeile, const t_zeichenbild& eintrag) {
    TGdi& gdi = zeile.gdi;
    const t_ansicht& ansicht = g.ansicht;
    const Punkt mitte = gdi.geraet(eintrag.x, eintrag.zelle_mitte());
    const char c = eintrag.zeichen;
    gdi.setze_farbe(eintrag.farbe);
    // A code whose marks are switched off falls through to the later tests. Hard hyphens and the
    // mark for hidden text depend on no switch here.
    if (c == Steuerzeichen::tab && ansicht.tabulatoren)
        zeichne_tabpfeil(gdi, mitte);
    else if (c == Steuerzeichen::zeilenumbruch && ansicht.absatz_zeilenenden)
        zeichne_ruecklaufpfeil(gdi, mitte);
    else if (c == Steuerzeichen::blank_marke)
        gdi.pixel_zoll(eintrag.x + eintrag.breite / 2, eintrag.zelle_mitte());
    else if (c == Steuerzeichen::zellenende_marke)
        zeichne_zellenkreuz(gdi, eintrag);
    else if (c == Steuerzeichen::trennstrich && ansicht.trennstellen && &eintrag != &zeile.eintraege.back())
        gdi.line_zoll(eintrag.x, eintrag.zelle_oben(), eintrag.x, eintrag.zelle_unten());
    else if (c == Steuerzeichen::hartes_minus || (c == Steuerzeichen::hartes_blank && ansicht.leerzeichen))
        zeichne_ring(gdi, eintrag);
    else if (c == Steuerzeichen::verborgener_text)
        zeichne_dreieck(gdi, eintrag);
    else if (g_array_seiten_umbrueche[c] && ansicht.umbrueche)
        zeichne_umbruchlinie(zeile, eintrag);
}

void zeichne_bereichsgrenze(const t_zeilenbild& zeile) {
    // Three rows, each one pixel below the last, form a band at the top of the line.
    for (int reihe = 0; reihe < 3; ++reihe)
        zeile.gdi.muster_horizontal_line_zoll(t_strichmuster::punkte_4, zeile.oben + reihe * zeile.gdi.pixelhoehe_zoll,
                                              g.x_base_zoll, rechter_fensterrand_zoll(), reihe);
}

void zeichne_feldrahmen(const t_zeilenbild& zeile) {
    const auto ist_feld = [](const t_zeichenbild& eintrag) { return eintrag.feldtext; };
    // The entries of one field share their index, so two fields side by side get a box each.
    const auto gleiches_feld = [](const t_zeichenbild& a, const t_zeichenbild& b) { return a.index == b.index; };
    fuer_jede_strecke(zeile.eintraege, ist_feld, gleiches_feld, [&](t_strecke feld) {
        const t_zeichenbild& erster = feld.front();
        i32 oben = erster.zelle_oben();
        i32 unten = erster.zelle_unten();
        // The box of a formula follows its own measures, as the font's cell says nothing about its
        // size: with a base of 500 and a baseline at 2000 it starts at 1500. If the formula cannot
        // be read, the cell is used.
        if (const auto formel =
                erster.ist_formel() ? lies_formelfeld(g.cur_para->text(), erster.index) : std::nullopt) {
            oben = erster.grundlinie - formel->masse.basis;
            unten = oben + formel->masse.hoehe;
        }
        // Held within the line, so that a box does not reach into its neighbours.
        zeile.gdi.dotted_box_zoll(erster.x, std::max(oben, zeile.oben), feld.back().x_ende,
                                  std::min(unten, zeile.unten()) - zeile.gdi.pixelhoehe_zoll, t_box_modus::beide);
    });
}

// Calls `aktion` with the first entry and the end of each stretch that has the mark.
void fuer_markierte(const t_zeilenbild& zeile, boolean_3 t_zeichen_layout::*marke, auto aktion) {
    // Only a clear yes counts as marked. Stretches also end where the font changes, because the
    // callers take the height of the whole stretch from its first entry.
    const auto ist_markiert = [marke](const t_zeichenbild& eintrag) { return eintrag.layout.*marke == boolean_3::ja; };
    fuer_jede_strecke(zeile.eintraege, ist_markiert, gleiche_schrift,
                      [&](t_strecke stueck) { aktion(stueck.front(), stueck.back().x_ende); });
}

}  // namespace

void zeichne_marken(const t_zeilenbild& zeile) {
    TGdi& gdi = zeile.gdi;
    if (g.cur_zeile == 1 && g_formatiertes_layout.beginnt_bereich && g.ansicht.bereichsgrenzen)
        zeichne_bereichsgrenze(zeile);
    // Walks by reference, which the address test in zeichne_steuerzeichen() relies on. The table
    // lets ordinary characters pass quickly.
    for (const t_zeichenbild& eintrag : zeile.eintraege)
        if (g_zeichen_show[eintrag.zeichen])
            zeichne_steuerzeichen(zeile, eintrag);
    if (g.ansicht.feldrahmen)
        zeichne_feldrahmen(zeile);

    if (g.ansicht.verweistextlinien)
        fuer_markierte(zeile, &t_zeichen_layout::verweis, [&](const t_zeichenbild& von, i32 bis) {
            gdi.muster_horizontal_line_zoll(t_strichmuster::punkte_3, von.zelle_unten() - gdi.pixelhoehe_zoll, von.x,
                                            bis);
        });
    // These come last, so that marks already drawn are reversed with the text. Contents entries
    // take the upper half of the cell and keywords the lower; text that is both is reversed as a
    // whole, because the halves meet at zelle_mitte() without overlapping.
    if (g_config.ansicht.stichwort_inhalt_marken) {
        fuer_markierte(zeile, &t_zeichen_layout::inhalt, [&](const t_zeichenbild& von, i32 bis) {
            gdi.reverse_fenster_zoll(von.x, von.zelle_oben(), bis, von.zelle_mitte());
        });
        fuer_markierte(zeile, &t_zeichen_layout::stichwort, [&](const t_zeichenbild& von, i32 bis) {
            gdi.reverse_fenster_zoll(von.x, von.zelle_mitte(), bis, von.zelle_unten());
        });
    }
}
