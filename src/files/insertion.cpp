/*
 * Inserts decoded text or a saved graphic at the cursor, or fills a sub-document with stored text.
 * For text, Einfuegung has the paragraphs built, then either puts a single open piece into the
 * cursor's paragraph or splits that paragraph and chains the pieces between its halves.
 * fuege_am_cursor_ein checks text before it changes anything, then formats the result and marks it
 * as the block; lade_unterdokument_text uses the same class without formatting or marking.
 */
#include "files/insertion.h"

#include "base/messages/files.h"
#include "document/codes.h"
#include "document/cursor.h"
#include "document/effective_layout.h"
#include "files/building.h"
#include "files/native_format.h"
#include "files/plain_text.h"
#include "layout/block_marking.h"
#include "layout/embedded.h"
#include "layout/paragraph_graphic.h"
#include "layout/redisplay.h"
#include "layout/table_lines.h"

#include <utility>

namespace {

std::string_view ohne_absatzende(const t_para* p) {
    return p->text().substr(0, p->text().size() - 1);
}

bool passt_in_absatz(std::size_t bytes) {
    return bytes <= c_max_absatzlaenge;
}

// Moves the text from `pos` on, and the layout, into a new paragraph behind `p`, which is left with neither a layout
// nor a paragraph end.
t_para* trenne_rest_ab(t_para* p, int pos) {
    // Positions count from 1: with pos 4, three characters stay and the rest starts with the
    // fourth.
    t_para* rest = erzeuge_para(p->text().substr(pos - 1));
    rest->absatzlayout = std::exchange(p->absatzlayout, nullptr);
    rest->codes_an_blockgrenzen = true;
    p->ersetze(pos, rest->textlaenge(), {});
    chain_para2_behind_para1(p, rest);
    // If the mark moved with the text, the reference must point to the new paragraph.
    if (const int verweis = suche_verweis_des_absatzes(p); verweis != 0 && pos_in_para(c_verweis_anfang, rest) != 0)
        g.verweistabelle[verweis - 1].absatz = rest;
    return rest;
}

// Ends the front part of a split paragraph. It looks like the rest, which keeps the graphic and the area.
void schliesse_kopf_ab(t_para* kopf, const t_para* rest) {
    t_absatz_layout* layout = rest->absatzlayout;
    // A graphic or an area belongs to one paragraph only, so the head gets a copy without them,
    // with its own number and no links yet. Otherwise both halves can share the layout.
    if (layout->hat_graphik || layout->beginnt_bereich) {
        t_absatz_layout kopie = *layout;
        loesche_graphikeintrag(kopie);
        loesche_bereichseintrag(kopie);
        kopie.link_count = 0;
        kopie.nummer = Liefere_naechste_nummer();
        layout = create_new_absatzlayout(kopie);
    }
    setze_layout_des_absatzes(kopf, layout);
    kopf->ersetze(kopf->textlaenge() + 1, 0, {&c_eo_para, 1});
}

// Joins paragraphs into the text at the cursor: the first with the text before it and, if it had no paragraph end in
// the file, the last with the text behind it. The cursor ends behind them.
class Einfuegung {
public:
    // m_offen and the opening codes are taken before inhalt is moved away. The codes lead from the
    // character layout at the cursor to the one the stored text begins with. There must be at
    // least one paragraph.
    explicit Einfuegung(t_gespeichertes_dokument inhalt)
        : m_z_cursor(zeichenlayout_an(g.cur_para, g.zeichen_pos)), m_offen(!inhalt.absaetze.back().hat_absatzende()) {
        const std::string anfangscodes =
            liefere_transformation(m_z_cursor, inhalt.z_anfang.value_or(t_zeichen_layout{}), true);
        m_absaetze = erzeuge_blockabsaetze(std::move(inhalt));
        m_absaetze.front()->ersetze(1, 0, anfangscodes);
    }

    void ausfuehren() {
        t_para* const absatz = g.cur_para;
        m_anfang = blockgrenze_am_cursor();
        set_para_changed(absatz);
        absatz->codes_an_blockgrenzen = true;
        if (m_offen && m_absaetze.size() == 1 && passt_vor_den_cursor(m_absaetze.front()))
            setze_vor_den_cursor(m_absaetze.front());
        else
            fuege_absaetze_ein();

        stelle_zeichenlayout_wieder_her();
        // The search begins one position earlier, so the old start stays if a character stands
        // there.
        m_anfang.pos = naechste_zeichenposition(m_anfang.absatz, m_anfang.pos - 1);
        Set_file_changed();
    }

    const t_blockgrenze& anfang() const { return m_anfang; }
    bool umbruch_eingefuegt() const { return m_umbruch_eingefuegt; }

private:
    // For a cell that has been settled beforehand.
    static bool passt_vor_den_cursor(const t_para* p) {
        return g.cur_para->absatzlayout->ist_zelle() ||
               passt_in_absatz(g.cur_para->text().size() + ohne_absatzende(p).size());
    }

    // The piece's paragraph end is dropped and p is freed. textlaenge counts that end: for five
    // characters it is 6, and the cursor moves on by 5.
    static void setze_vor_den_cursor(t_para* p) {
        g.cur_para->ersetze(g.zeichen_pos, 0, ohne_absatzende(p));
        g.zeichen_pos += p->textlaenge() - 1;
        free_para(p);
    }

    void fuege_absaetze_ein() {
        t_para* const kopf = g.cur_para;
        t_para* const rest = trenne_rest_ab(kopf, g.zeichen_pos);
        // A single open piece that comes here did not fit in front of the cursor, so it must not
        // be joined to the text around it.
        const bool zu_lang_fuer_einen_absatz = m_offen && m_absaetze.size() == 1;
        std::span<t_para*> weitere = m_absaetze;
        if (fuege_ersten_absatz_ein(kopf, rest, zu_lang_fuer_einen_absatz))
            weitere = weitere.subspan(1);

        g.cur_para = rest;
        g.zeichen_pos = 1;
        // An open last piece runs on into the rest if both fit one paragraph; otherwise it keeps
        // the end it was given, which is a break the user must be told about.
        if (m_offen && !zu_lang_fuer_einen_absatz && passt_vor_den_cursor(weitere.back())) {
            setze_vor_den_cursor(weitere.back());
            weitere = weitere.first(weitere.size() - 1);
        } else if (m_offen) {
            m_umbruch_eingefuegt = true;
        }
        // rest->vorheriger is the piece chained just before, so the order is kept.
        for (t_para* p : weitere)
            chain_para2_behind_para1(rest->vorheriger, p);
        // From paragraph 10 with two further pieces the cursor goes to 13: head 10, pieces 11 and
        // 12, then the rest.
        g.cur_absatznummer += static_cast<i32>(weitere.size()) + 1;
        if (m_anfang.absatz != kopf)
            ++m_anfang.absatznummer;
        ermittle_cur_p_section();
    }

    // False if the first paragraph stays one of its own.
    bool fuege_ersten_absatz_ein(t_para* kopf, const t_para* rest, bool getrennt_halten) {
        t_para* const erster = m_absaetze.front();
        // Text in front must not turn into a cell: undo would leave that cell behind without its line.
        if (erster->absatzlayout->ist_zelle() && !text_ohne_codes(kopf->text()).empty()) {
            schliesse_kopf_ab(kopf, rest);
            return false;
        }
        const bool passt = !getrennt_halten && passt_in_absatz(kopf->text().size() + erster->text().size());
        // An empty head is not closed, as that would leave an empty paragraph in front of the
        // piece; it takes the piece over instead.
        if (!passt && kopf->textlaenge() > 0 && !rest->absatzlayout->ist_zelle()) {
            schliesse_kopf_ab(kopf, rest);
            m_umbruch_eingefuegt = true;
            m_anfang.absatz = erster;
            m_anfang.pos = 1;
            return false;
        }
        // The head has lost its layout and its end to the rest, and gets both from the piece. The
        // layout is taken out of erster, which is then freed without it.
        kopf->ersetze(kopf->textlaenge() + 1, 0, erster->text());
        kopf->absatzlayout = std::exchange(erster->absatzlayout, nullptr);
        free_para(erster, false);
        return true;
    }

    void stelle_zeichenlayout_wieder_her() const {
        // These codes turn the layout reached by the inserted text back into the one noted in the
        // constructor, so the text behind keeps its look.
        const std::string endcodes =
            liefere_transformation(zeichenlayout_an(g.cur_para, g.zeichen_pos), m_z_cursor, true);
        g.cur_para->ersetze(g.zeichen_pos, 0, endcodes);
        g.zeichen_pos += static_cast<int>(endcodes.size());
    }

    t_zeichen_layout m_z_cursor;
    bool m_offen;
    std::vector<t_para*> m_absaetze;
    t_blockgrenze m_anfang;
    bool m_umbruch_eingefuegt = false;
};

// The frame keeps its size, and starts at the top of the paragraph and at its left indent. An older version's graphic
// is brought into the present form at once, as when such a document is opened.
bool fuege_graphik_ein(t_gespeichertes_dokument& inhalt) {
    // Only the size survives: a frame from 300 to 800 across, with an indent of 100, comes to lie
    // from 100 to 600.
    const t_graphik& alt = inhalt.layout_von(inhalt.absaetze.front()).graphik;
    ermittle_effektives_absatzlayout(true);
    t_graphik graphik{.oben = 0,
                      .unten = alt.unten - alt.oben,
                      .links = g_eff.linker_einzug_zoll,
                      .rechts = g_eff.linker_einzug_zoll + alt.rechts - alt.links,
                      .kette = erzeuge_kopie_der_graphik(std::move(inhalt.absaetze.front().graphik))};
    if (erzeuge_graphik_mit_g_eff(graphik)) {
        if (hat_oem_text(inhalt.version) && g_grafikanzeige)
            g_grafikanzeige->passe_alte_graphik_an();
        return true;
    }
    // A refused graphic has not taken the chain, which is still owned here.
    free_graphikkette(graphik.kette);
    return false;
}

// The layout gives the lines of both borders.
void markiere_bis_zum_cursor(t_blockgrenze anfang) {
    {
        // The start is formatted first, with the cursor moved there, and its border is read again
        // afterwards to get its line. The scope ends before the cursor's own paragraph is
        // formatted.
        const CursorMerker cursor;
        gehe_zu_blockgrenze(anfang);
        ermittle_cur_p_section();
        format_and_show_para(t_show::nur_formatieren);
        block_fundieren(0, t_show::nur_formatieren);
        anfang = blockgrenze_am_cursor();
    }
    format_and_show_para(t_show::nur_formatieren);
    // Contents without any text leave both borders together, and no block is set.
    if (anfang.absatz != g.cur_para || anfang.pos < g.zeichen_pos)
        setze_normalblock(anfang, blockgrenze_am_cursor());
}

void zeige_eingefuegtes(bool im_selben_absatz, t_show show) {
    g.merk_x_uebernehmen = true;
    if (!auf_bildschirm(show))
        return;
    if (!im_selben_absatz)
        g.absatz_y_zoll = g.fenster_mitte_zoll;
    format_and_show_all_visible();
}

}  // namespace

bool einfuegen_erlaubt(const t_gespeichertes_dokument& inhalt, const t_para* absatz, int pos) {
    const t_absatz_layout& layout = *absatz->absatzlayout;
    if (!layout.ist_zelle())
        return true;

    // In front of the first character of its first cell, a paragraph end does not cut the table
    // line apart.
    const bool vor_der_zeile = layout.ist_erste_zelle() && pos <= erste_zeichenposition(absatz);
    const bool teilt_die_zeile = inhalt.enthaelt_absatzende() && !vor_der_zeile;
    if (layout.ist_abschlusszelle())
        gib_fehler_aus(Meldung::abschlusszelle_bleibt_leer);
    if (teilt_die_zeile)
        gib_fehler_aus(Meldung::absatzende_nur_vor_tabellenzeile);
    return !layout.ist_abschlusszelle() && !teilt_die_zeile;
}

bool fuege_am_cursor_ein(t_gespeichertes_dokument inhalt, t_show show) {
    if (!einfuegen_erlaubt(inhalt, g.cur_para, g.zeichen_pos))
        return false;
    if (inhalt.ist_graphik())
        return fuege_graphik_ein(inhalt);

    // A cell cannot be broken in two to make room.
    const t_gespeicherter_absatz& letzter = inhalt.absaetze.back();
    if (g.cur_para->absatzlayout->ist_zelle() && !letzter.hat_absatzende() &&
        !passt_in_absatz(g.cur_para->text().size() + letzter.text.size())) {
        gib_fehler_aus(Meldung::absatz_zu_lang, c_max_absatzlaenge);
        return false;
    }

    deaktiviere_evtl_block(t_show::nur_formatieren);
    g.dos_kastenzeichen |= inhalt.dos_kastenzeichen;
    // Read now, because inhalt is moved away in the next line.
    const bool zeile_geteilt = inhalt.zeile_geteilt;
    Einfuegung einfuegung(std::move(inhalt));
    einfuegung.ausfuehren();
    substituiere_evtl_umbrueche_und_tabs_wenn_tabelle(false);
    markiere_bis_zum_cursor(einfuegung.anfang());
    zeige_eingefuegtes(einfuegung.anfang().absatz == g.cur_para, show);
    if (einfuegung.umbruch_eingefuegt() || zeile_geteilt)
        gib_fehler_aus(Meldung::umbruch_wird_eingefuegt, c_max_absatzlaenge);
    return true;
}

bool lade_unterdokument_text(Bytesicht text, std::string_view basislayout) {
    const bool nativ = hat_native_magie(text);
    std::optional<t_gespeichertes_dokument> inhalt =
        nativ ? dekodiere_dokument(text, g.text_layout.linker_rand) : dekodiere_rohtext(text);
    if (!inhalt)
        return false;

    // The last paragraph of a sub-document is neither measured nor printed.
    t_gespeicherter_absatz& letzter = inhalt->absaetze.back();
    // With an end of its own the last text stays a paragraph in front of the empty one that closes
    // the sub-document, and so is measured. Empty text stays open and adds no paragraph.
    if (!letzter.hat_absatzende() && (inhalt->ist_graphik() || !text_ohne_codes(letzter.text).empty()))
        letzter.text += c_eo_para;
    Einfuegung(std::move(*inhalt)).ausfuehren();

    if (!nativ) {
        t_absatz_layout* layout = lege_evtl_neues_layout_an(basislayout);
        for (t_para* p = g.erster_absatz; p; p = p->naechster)
            setze_layout_des_absatzes(p, layout);
    }
    Give_first_para();
    Give_first_char_of_para();
    return true;
}
