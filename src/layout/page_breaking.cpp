/*
 * Measures a row of paragraphs, chooses where its lines must start a new page or column, and only
 * then writes the breaks into the text and the pages into the table. The keep rules come first and
 * merely mark lines; placing the lines then weighs these marks against user breaks, footnotes and
 * the space left. Rows must be set in document order, because fill height, column, area and
 * numbering pass from one to the next in `m_stand`. Pages still to be entered are counted in
 * `m_neue_seiten`.
 */
#include "layout/page_breaking.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "base/character_classes.h"
#include "document/cursor.h"
#include "document/fields.h"
#include "document/page_geometry.h"
#include "layout/footnote_separator.h"
#include "layout/line.h"
#include "layout/pagination.h"
#include "layout/paragraph_format.h"

namespace {

constexpr std::size_t c_max_ueberlaufseiten = 5;
// A shorter paragraph cannot be split without leaving a single line on one side.
constexpr std::size_t c_teilbar_ab_zeilen = 4;

// What must follow on the same page when the row before is kept with this one.
i32 hoehe_des_anfangs(const t_reihe& reihe) {
    // A splittable row needs room for two lines, or down to the lower edge of its graphic if that
    // is further: lines of 300 each and a graphic ending at 900 give 900.
    if (reihe.zusammenhalten || reihe.zeilen.size() < c_teilbar_ab_zeilen)
        return reihe.hoehe;
    return std::max(reihe.zeilen[0].hoehe + reihe.zeilen[1].hoehe, reihe.graphik_unten.value_or(0));
}

// What comes on top of a line that opens a page or column behind the user's break lines of its paragraph: the
// paragraph's space before, and the first break line itself where a graphic stands beside it. The paragraph's first
// line carries neither: its height holds the space before and the graphic already.
i32 zuschlag_hinter_umbruch(const t_reihe& reihe, std::size_t nummer) {
    const bool erste_textzeile = std::ranges::all_of(reihe.zeilen | std::views::take(nummer), &t_satzzeile::umbruch);
    if (nummer == 0 || !erste_textzeile)
        return 0;
    return reihe.abstand_vor + (reihe.graphik_in_erster_zeile ? reihe.zeilen.front().hoehe : 0);
}

void trage_spalte_ein(const t_satzzeile& zeile, int spalte) {
    const CursorMerker cursor;
    // The cursor only moves forward, so the footnotes must be in paragraph order. Their positions
    // still hold because the row's system breaks go into the text later.
    for (const auto& [absatz, pos] : zeile.fussnoten) {
        while (g.cur_para != absatz)
            Give_next_para();
        Give_first_char_of_para();
        trage_spaltennummer_in_fussnote_ein(pos, spalte);
    }
}

}  // namespace

Seitenumbruch::Seitenumbruch(const t_ext& ext) : Seitenumbruch(t_umbruchstand{.ext = ext}) {
    // The state keeps the number of the last page given out, which before the first page is one
    // less than the number to come.
    --m_stand.ext.seite;
}

Seitenumbruch::Seitenumbruch(const t_umbruchstand& stand)
    : m_stand(stand), m_trennerhoehe(behandle_fussnoten_absatz(t_show::nur_formatieren)) {}

Seitenumbruch::Ergebnis Seitenumbruch::setze_reihe() {
    m_umbrueche.clear();
    m_neue_seiten = 0;
    const int bereichsumbrueche = Is_first_para() || g.cur_para->absatzlayout->beginnt_bereich ? beginne_bereich() : 0;
    const std::optional<t_reihe> reihe = bereite_reihe_vor(m_stand.ext);
    if (!reihe)
        return Ergebnis::fussnote_fehlt;

    if (bereichsumbrueche > 0) {
        // The area starts on a fresh page, so the keep rules must reckon with that page and not
        // with what is left of the old one.
        miss_seite();
        beginne_spalte(1);
    }
    wende_halteregeln_an(*reihe);
    for (std::size_t nummer = 0; nummer < reihe->zeilen.size(); ++nummer)
        setze_zeile(*reihe, nummer, nummer == 0 ? bereichsumbrueche : 0);
    // Tested before the breaks are inserted, so a refused row adds nothing to the page table.
    if (g.seitenanzahl + m_neue_seiten > c_max_seiten)
        return Ergebnis::zu_viele_seiten;

    // Inserting from the back keeps the earlier positions valid: a break at 300 does not move one
    // at 120. Of two breaks at the same position, the empty page is recorded first and inserted
    // last, so it ends up in front of the page break.
    for (const t_umbruch& umbruch : m_umbrueche | std::views::reverse)
        g.cur_para->ersetze(umbruch.pos, 0, std::string_view(&umbruch.code, 1));
    Give_first_char_of_para();
    if (m_neue_seiten > 0)
        trage_seiten_ein();
    for (t_para* absatz : absaetze_der_reihe())
        absatz->geaendert = false;
    return Ergebnis::gesetzt;
}

// Returns the number of page breaks that go in front of the area.
int Seitenumbruch::beginne_bereich() {
    t_bereichs_layout& bereich = aktueller_bereich();
    m_stand.bereichsnummer = Is_first_para() ? bereich.nummer : static_cast<i16>(m_stand.bereichsnummer + 1);
    bereich.nummer = m_stand.bereichsnummer;
    m_stand.bereich_begonnen = true;
    trage_startwerte_fuer_ext_ein(m_stand.ext, false);

    // Compared before the new values overwrite the old ones. A continuous area can stay on the
    // page only with the same number of columns and the same orientation; the first paragraph
    // never qualifies, so the document gets its opening page break here.
    const bool gleiches_blatt =
        !Is_first_para() && bereich.s_spalten.anzahl == m_stand.spaltenzahl && bereich.querformat == m_stand.querformat;
    m_stand.spaltenzahl = bereich.s_spalten.anzahl;
    m_stand.querformat = bereich.querformat;

    const bool ungerade = naechste_seitennummer() % 2 == 1;
    // With 7 as the next number, an area that must start on an even page gets two breaks: 7 stays
    // empty and the text begins on 8.
    switch (bereich.wechsel) {
    case t_bereichswechsel::fortlaufend:
        return gleiches_blatt ? 0 : 1;
    case t_bereichswechsel::gerade_seite:
        return ungerade ? 2 : 1;
    case t_bereichswechsel::ungerade_seite:
        return ungerade ? 1 : 2;
    default:
        return 1;
    }
}

u16 Seitenumbruch::naechste_seitennummer() const {
    const t_bereichs_layout& bereich = aktueller_bereich();
    // Only the first page entered for an area can take its start number; trage_seiten_ein then
    // clears the flag and counting goes on by one.
    return m_stand.bereich_begonnen && !bereich.seiten_fortlaufend ? bereich.startseite
                                                                   : static_cast<u16>(m_stand.ext.seite + 1);
}

void Seitenumbruch::miss_seite() {
    g_page_section = &aktueller_bereich();
    m_stand.verfuegbar = papierhoehe_zoll() - F_oberer_rand_zoll() - F_unterer_rand_zoll();
}

void Seitenumbruch::trage_seiten_ein() {
    miss_seite();
    baue_zeilenbasis_auf(t_show::nur_formatieren);
    const std::size_t erste = g.seitentabelle.size();
    for (int zeile = 1; zeile <= g_para_info.zeilen; ++zeile) {
        // The line basis was rebuilt after the breaks went in. The search goes by the character
        // that ends a line, so it also finds the user's own page breaks, which were counted but
        // not inserted.
        if (!beginnt_seite(g.cur_para->zeichen(zeileninfo(zeile).letztes_zeichen)))
            continue;
        m_stand.ext.seite = naechste_seitennummer();
        m_stand.bereich_begonnen = false;
        g.seitentabelle.push_back({.absatz = g.cur_para,
                                   .bereich = g_page_section,
                                   .absatznummer = g.cur_absatznummer,
                                   .zeile = static_cast<i16>(zeile),
                                   .bereichsnummer = m_stand.bereichsnummer,
                                   .seitennummer = m_stand.ext.seite,
                                   .seitennummernstil = g_page_section->seitennummernstil});
    }
    // Entered after the loop, so that all pages of the row carry the state behind the whole row,
    // from which a later run can go on.
    for (t_page_info& seite : g.seitentabelle | std::views::drop(erste))
        seite.danach = m_stand;
    g.aktuelle_seite = g.seitenanzahl = static_cast<i32>(g.seitentabelle.size());
}

void Seitenumbruch::wende_halteregeln_an(const t_reihe& reihe) {
    m_halteumbrueche.clear();
    const bool in_kette = std::exchange(m_stand.kette_aktiv, false);
    const i32 frei = m_stand.verfuegbar - m_stand.belegt;
    m_stand.haengt_am_folgetext = reihe.mit_naechstem;

    // The first case that applies decides. A forced break or a graphic that does not fit outranks
    // the keep rules, and `frei` is the space before any line of this row is placed.
    if (reihe.seitenumbruch_vorher || (reihe.graphik_unten && *reihe.graphik_unten > frei)) {
        schiebe_reihe_weiter(reihe);
    } else if (reihe.zusammenhalten && !reihe.mit_naechstem) {
        if (reihe.hoehe > frei)
            schiebe_reihe_weiter(reihe);
    } else if (reihe.mit_naechstem && !in_kette) {
        m_stand.kette_aktiv = true;
        if (!reihe.zusammenhalten)
            pruefe_einzelzeilen(reihe, m_stand.belegt);
        if (m_halteumbrueche.empty() && !passt_absatzkette(reihe))
            schiebe_reihe_weiter(reihe);
    } else {
        pruefe_einzelzeilen(reihe, m_stand.belegt);
    }
}

// Leaves no single line of a paragraph that starts at `y` alone at the foot or at the head of a page.
void Seitenumbruch::pruefe_einzelzeilen(const t_reihe& reihe, i32 y) {
    const i32 frei = m_stand.verfuegbar - y;
    const std::vector<t_satzzeile>& zeilen = reihe.zeilen;
    if (zeilen.size() == 1 || reihe.hoehe <= frei)
        return;
    if (zeilen.size() < c_teilbar_ab_zeilen || (zeilen[0].hoehe <= frei && frei < zeilen[0].hoehe + zeilen[1].hoehe))
        m_halteumbrueche.push_back(0);
    else if (reihe.hoehe - zeilen.back().hoehe <= frei && !reihe.graphik_unten)
        m_halteumbrueche.push_back(zeilen.size() - 2);
}

void Seitenumbruch::schiebe_reihe_weiter(const t_reihe& reihe) {
    m_halteumbrueche = {0};
    pruefe_einzelzeilen(reihe, 0);
}

// Follows the rows that are kept with their successor; the first one that is not needs only its
// beginning on the page. With 2000 free, rows of 500 and 600 leave 900, enough for a beginning of
// 600. Looking ahead also strips the system breaks from the rows it measures.
bool Seitenumbruch::passt_absatzkette(const t_reihe& reihe) const {
    const CursorMerker cursor;
    i32 rest = m_stand.verfuegbar - m_stand.belegt - reihe.hoehe;
    while (rest > 0 && Give_next_reihe()) {
        const t_reihe folgende = miss_reihe();
        if (!folgende.mit_naechstem || folgende.seitenumbruch_vorher)
            return rest >= hoehe_des_anfangs(folgende);
        rest -= folgende.hoehe;
    }
    return rest >= 0 && !Give_next_reihe();
}

void Seitenumbruch::setze_zeile(const t_reihe& reihe, std::size_t nummer, int bereichsumbrueche) {
    const t_satzzeile& zeile = reihe.zeilen[nummer];
    const bool hat_fussnoten = !zeile.fussnoten.empty();
    // Evaluated anew at each call, because a new column reopens the separator: a line of 300 with
    // 200 of footnotes and a separator of 100 needs 500 behind other footnotes, but 600 once it
    // has moved.
    const auto bedarf = [&] {
        return zeile.hoehe + zeile.fussnotenhoehe + (hat_fussnoten && m_stand.trenner_offen ? m_trennerhoehe : 0);
    };
    // The keep rules reckoned without footnotes.
    if (hat_fussnoten)
        m_halteumbrueche.clear();
    if (bedarf() > m_stand.verfuegbar)
        merke_ueberlauf();

    const char umbruch_davor = nummer > 0 ? reihe.zeilen[nummer - 1].umbruch : 0;
    const bool seite_verlangt = nummer == 0 && reihe.seitenumbruch_vorher;
    const bool gehalten = std::ranges::count(m_halteumbrueche, nummer) > 0;
    bool neue_spalte = true;
    // A user's page break, or a column break with a column still to come, already stands in the
    // text and needs no system break. A column break in the last column does need one, for the
    // page. Break lines themselves are not moved for lack of space.
    if (umbruch_davor == Steuerzeichen::seitenumbruch) {
        ++m_neue_seiten;
        beginne_spalte(1);
    } else if (umbruch_davor && !ist_letzte_spalte()) {
        beginne_spalte(m_stand.spalte + 1);
    } else if (umbruch_davor || bereichsumbrueche > 0) {
        if (bereichsumbrueche > 1) {
            m_umbrueche.push_back({zeile.pos, Steuerzeichen::system_leerseite});
            ++m_neue_seiten;
        }
        brich_um(zeile.pos, true);
    } else if (!zeile.umbruch && (seite_verlangt || gehalten || m_stand.belegt + bedarf() > m_stand.verfuegbar)) {
        brich_um(zeile.pos, seite_verlangt || ist_letzte_spalte());
    } else {
        neue_spalte = false;
    }
    // The marks were reckoned from the fill height before the user's break and no longer apply
    // behind it.
    if (umbruch_davor)
        m_halteumbrueche.clear();

    m_stand.belegt += bedarf() + (neue_spalte ? zuschlag_hinter_umbruch(reihe, nummer) : 0);
    if (hat_fussnoten) {
        m_stand.trenner_offen = false;
        trage_spalte_ein(zeile, m_stand.spalte);
    }
}

void Seitenumbruch::brich_um(int pos, bool neue_seite) {
    m_umbrueche.push_back(
        {pos, neue_seite ? Steuerzeichen::system_seitenumbruch : Steuerzeichen::system_spaltenumbruch});
    m_neue_seiten += neue_seite;
    if (neue_seite)
        miss_seite();
    beginne_spalte(neue_seite ? 1 : m_stand.spalte + 1);
}

void Seitenumbruch::beginne_spalte(int spalte) {
    m_stand.spalte = spalte;
    m_stand.belegt = 0;
    m_stand.trenner_offen = true;
}

bool Seitenumbruch::ist_letzte_spalte() const {
    return m_stand.spalte >= aktueller_bereich().s_spalten.anzahl;
}

// Such a line always begins a page or column of its own.
void Seitenumbruch::merke_ueberlauf() {
    if (m_ueberlaufseiten.size() < c_max_ueberlaufseiten)
        m_ueberlaufseiten.push_back(g.seitenanzahl + m_neue_seiten + 1);
}
