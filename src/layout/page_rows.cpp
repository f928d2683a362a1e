/*
 * Treats the cells of a table row, or a single paragraph outside a table, as one row and measures
 * it for page breaking. Old system breaks are removed before the layout, so they cannot affect the
 * new heights. miss_reihe only measures and suits looking ahead, while bereite_reihe_vor also
 * advances the footnote and counter numbers in `ext` and is meant for the row being placed.
 */
#include "layout/page_rows.h"

#include <algorithm>

#include "base/character_classes.h"
#include "document/cursor.h"
#include "document/effective_layout.h"
#include "document/fields.h"
#include "layout/line.h"
#include "layout/line_layout.h"
#include "layout/paragraph_format.h"
#include "layout/sub_texts.h"

namespace {

void fuer_jeden_absatz_der_reihe(auto aktion) {
    const CursorMerker cursor;
    for (std::size_t offen = absaetze_der_reihe().size(); offen > 0; --offen) {
        Give_first_char_of_para();
        aktion();
        // No step after the last paragraph, which may be the end of the document.
        if (offen > 1)
            Give_next_para();
    }
}

void Entferne_systemumbrueche() {
    for (const char code :
         {Steuerzeichen::system_seitenumbruch, Steuerzeichen::system_leerseite, Steuerzeichen::system_spaltenumbruch})
        entferne_zeichen_aus_para(code);
}

std::vector<t_satzzeile> lies_zeilen() {
    std::vector<t_satzzeile> zeilen;
    zeilen.reserve(g_para_info_zeilenbasis.size());
    int pos = 1;
    for (const t_zeileninfo& info : g_para_info_zeilenbasis) {
        t_satzzeile& zeile = zeilen.emplace_back();
        zeile.pos = pos;
        zeile.hoehe = liefere_zeilenhoehe_zoll(info).gesamt;
        zeile.umbruch = info.umbruchzeile ? g.cur_para->zeichen(info.letztes_zeichen) : 0;
        // Positions count from 1, and a line starts at the character position after the end of the
        // one before.
        if (info.letztes_zeichen < g.cur_para->textlaenge())
            pos = naechste_zeichenposition(g.cur_para, info.letztes_zeichen);
    }
    return zeilen;
}

void fasse_zellen_zusammen(t_reihe& reihe) {
    i32 rest = reihe.hoehe;
    std::size_t text = 0;
    // Leading break lines stay separate and the rest becomes one line: a row of 1500 with one
    // break line of 300 gives 300 and 1200. The bound leaves at least one line to take the
    // remainder.
    for (; text + 1 < reihe.zeilen.size() && reihe.zeilen[text].umbruch; ++text)
        rest -= reihe.zeilen[text].hoehe;
    reihe.zeilen.resize(text + 1);
    reihe.zeilen.back().hoehe = rest;
    reihe.zeilen.back().umbruch = 0;
}

t_reihe formatiere_reihe() {
    Give_first_char_of_para();
    format_and_show_para(t_show::nur_formatieren);
    ermittle_effektives_absatzlayout(true);

    t_reihe reihe;
    reihe.zeilen = lies_zeilen();
    reihe.hoehe = g_para_info.hoehe;
    reihe.abstand_vor = g_eff.abstand_vor_zoll;
    reihe.zusammenhalten = g_eff.zusammenhalten == boolean_3::ja || g_eff.ist_zelle();
    reihe.mit_naechstem = g_eff.mit_naechstem == boolean_3::ja;
    reihe.seitenumbruch_vorher = g_eff.seitenumbruch_vorher == boolean_3::ja;
    if (g_eff.ist_zelle()) {
        fasse_zellen_zusammen(reihe);
    } else if (g_eff.hat_graphik) {
        reihe.graphik_unten = reihe.abstand_vor + g_eff.graphik.unten;
        // With a space before of 200 and a graphic starting 100 below it, a first line of 350
        // reaches the graphic at 300.
        reihe.graphik_in_erster_zeile = reihe.zeilen.front().hoehe >= reihe.abstand_vor + g_eff.graphik.oben;
    }
    return reihe;
}

t_satzzeile& zeile_mit(t_reihe& reihe, const t_para* absatz, int pos) {
    // Only a row of cells has other paragraphs, and its text has been merged into the last line.
    if (absatz != g.cur_para)
        return reihe.zeilen.back();
    // Picks the last line starting at or before `pos`: with starts 1, 80 and 160, position 100
    // belongs to the second. As the first line starts at 1, a position from 1 on always has a line
    // to step back to.
    return *std::prev(std::ranges::upper_bound(reihe.zeilen, pos, {}, &t_satzzeile::pos));
}

}  // namespace

std::vector<t_para*> absaetze_der_reihe() {
    std::vector<t_para*> absaetze{g.cur_para};
    for (t_para* p = g.cur_para; p->absatzlayout->ist_zelle() && !p->absatzlayout->ist_abschlusszelle() && p->naechster;
         p = p->naechster)
        absaetze.push_back(p->naechster);
    return absaetze;
}

bool Give_next_reihe() {
    // The target is fixed before the cursor moves; without one the cursor stays where it is.
    const t_para* const ziel = absaetze_der_reihe().back()->naechster;
    if (!ziel)
        return false;
    while (g.cur_para != ziel)
        Give_next_para();
    Give_first_char_of_para();
    return true;
}

t_reihe miss_reihe() {
    fuer_jeden_absatz_der_reihe(Entferne_systemumbrueche);
    return formatiere_reihe();
}

std::optional<t_reihe> bereite_reihe_vor(t_ext& ext) {
    std::vector<std::pair<t_para*, t_fussnoten_info_entry>> fussnoten;
    bool gemessen = true;
    fuer_jeden_absatz_der_reihe([&] {
        Entferne_systemumbrueche();
        if (pos_in_para(c_nul, g.cur_para) == 0)
            return;
        Give_first_char_of_para();
        substituiere_fussnotennummern(ext.fussnote);
        substituiere_counternummern(ext.zaehler);
        // After one failure no further footnotes are measured, but the remaining paragraphs still
        // lose their system breaks and get their numbers.
        const auto tabelle = gemessen ? erstelle_fussnotentabelle(g.cur_para, aktueller_bereich()) : std::nullopt;
        gemessen = tabelle.has_value();
        if (gemessen)
            for (const t_fussnoten_info_entry& fussnote : *tabelle)
                fussnoten.emplace_back(g.cur_para, fussnote);
    });
    if (!gemessen)
        return std::nullopt;

    // Laid out only now, with the numbers already in the text, so the line starts match the
    // positions by which the footnotes are assigned.
    t_reihe reihe = formatiere_reihe();
    for (const auto& [absatz, fussnote] : fussnoten) {
        t_satzzeile& zeile = zeile_mit(reihe, absatz, fussnote.pos);
        zeile.fussnoten.push_back({absatz, fussnote.pos});
        zeile.fussnotenhoehe += fussnote.hoehe;
    }
    return reihe;
}
