#include "edit/typing.h"

#include <algorithm>

#include "base/character_classes.h"
#include "base/guards.h"
#include "base/messages/editing.h"
#include "base/messages/files.h"
#include "base/messages/graphics.h"
#include "document/codes.h"
#include "document/cursor.h"
#include "document/layout_store.h"
#include "document/references.h"
#include "edit/cursor_movement.h"
#include "edit/table_editing.h"
#include "layout/block_marking.h"
#include "layout/line.h"
#include "layout/paragraph_format.h"
#include "layout/redisplay.h"
#include "layout/screen.h"
#include "layout/table_lines.h"

namespace {

bool lehne_ab(t_meldung meldung, const Meldungsparameter& parameter = {}) {
    gib_fehler_aus(meldung, parameter);
    return false;
}

i32 formatiere_und_miss() {
    format_and_show_para(t_show::nur_formatieren);
    return g_para_info.hoehe;
}

bool ist_verweisziel(const t_para* absatz) {
    return pos_in_para(c_verweis_anfang, absatz) != 0;
}

// Removes what belongs to the placeholder at `pos`. Formatting codes can stand between the two, and stay.
void loesche_feldkoerper(int pos) {
    t_code code = naechster_code(g.cur_para->text(), pos + 1);
    while (code && !code.ist_feld())
        code = naechster_code(g.cur_para->text(), code.ende());
    if (code)
        delete_string_from_para(g.cur_para, code.pos, code.laenge(), true);
}

// Removes the character at `pos` and puts the cursor on the one behind it.
// Pagination's breaks at a seam, where text was taken out, would keep the two sides on different lines or pages until
// the next run writes them anew; they go, so that the seam shows at once.
void entferne_systemumbrueche_ab(t_para* absatz, int pos) {
    while (pos <= absatz->textlaenge()) {
        if (absatz->zeichen(pos) == c_esc)
            pos = naechster_code(absatz->text(), pos).ende();
        else if (g_array_systemumbrueche[absatz->zeichen(pos)])
            absatz->ersetze(pos, 1, {});
        else
            break;
    }
}

void loesche_zeichen_an(int pos, t_show show) {
    const bool ist_feld = g.cur_para->zeichen(pos) == c_nul;
    const bool mitten_in_der_zeile = pos >= g_zeile[1].index && pos < aktuelle_zeileninfo().letztes_zeichen;
    if (ist_feld)
        loesche_feldkoerper(pos);
    delete_string_from_para(g.cur_para, pos, 1, true);
    entferne_systemumbrueche_ab(g.cur_para, pos);
    g.cur_para->codes_an_blockgrenzen = true;
    g.zeichen_pos = naechste_zeichenposition(g.cur_para, pos - 1);

    if (!auf_bildschirm(show)) {
        format_and_show_para(show);
    } else if (mitten_in_der_zeile && !ist_feld) {
        show_local_if_possible(-1);
    } else {
        Format_and_show_para_komplett();
        Evtl_von_oben_nachziehen();
    }
}

// Overwrites up to the last character of the line; returns the text that is left.
std::string_view ueberschreibe(std::string_view text) {
    int zeilenende = aktuelle_zeileninfo().letztes_zeichen;
    for (; !text.empty() && g.zeichen_pos < zeilenende; text.remove_prefix(1)) {
        if (Current_char() == c_nul) {
            const int laenge = g.cur_para->textlaenge();
            loesche_feldkoerper(g.zeichen_pos);
            zeilenende -= laenge - g.cur_para->textlaenge();
        }
        g.cur_para->setze_zeichen(g.zeichen_pos, text.front());
        set_para_changed(g.cur_para);
        Set_file_changed();
        Give_next_char_of_para();
    }
    return text;
}

bool verbinden_erlaubt(const t_para* erster, const t_para* zweiter) {
    const t_absatz_layout& oben = *erster->absatzlayout;
    const t_absatz_layout& unten = *zweiter->absatzlayout;
    if (oben.ist_zelle() || (unten.ist_zelle() && !unten.ist_erste_zelle()))
        return lehne_ab(Meldung::zellenende_nicht_loeschbar);
    if (erster->textlaenge() + zweiter->textlaenge() - 1 > c_max_absatzlaenge)
        return lehne_ab(Meldung::absatz_zu_lang, c_max_absatzlaenge);
    if (oben.hat_graphik && unten.hat_graphik)
        return lehne_ab(Meldung::nur_eine_grafik);
    if (oben.beginnt_bereich && unten.beginnt_bereich)
        return lehne_ab(Meldung::nur_ein_bereichstrenner);
    return true;
}

// The first paragraph takes the layout of the second, but keeps a graphic or an area start of its own.
void uebernimm_layout(t_para* erster, t_para* zweiter) {
    std::swap(erster->absatzlayout, zweiter->absatzlayout);
    t_absatz_layout& alt = *zweiter->absatzlayout;
    if (alt.hat_graphik) {
        t_absatz_layout& neu = privates_layout(erster);
        neu.hat_graphik = true;
        neu.graphik = alt.graphik;
        neu.graphik_art = alt.graphik_art;
        neu.graphik_freiraum_oben_zoll = alt.graphik_freiraum_oben_zoll;
        loesche_graphikeintrag(alt);
    }
    if (alt.beginnt_bereich) {
        t_absatz_layout& neu = privates_layout(erster);
        neu.beginnt_bereich = true;
        neu.bereich = alt.bereich;
        loesche_bereichseintrag(alt);
    }
}

void verbinde_mit_vorherigem(t_show show) {
    t_para* const zweiter = g.cur_para;
    t_para* const erster = zweiter->vorheriger;
    t_bereichs_layout* const bereich = g.cur_p_static_section;
    const i32 zweite_hoehe = formatiere_und_miss();
    Give_prev_para();
    Give_last_char_of_para();
    const i32 erste_hoehe = formatiere_und_miss();
    g.absatz_y_zoll -= erste_hoehe;

    if (ist_verweisziel(zweiter) && !ist_verweisziel(erster))
        change_reference_entry(zweiter, erster);
    const int naht = erster->textlaenge();
    erster->ersetze(naht, 1, zweiter->text());
    entferne_systemumbrueche_ab(erster, naht);
    uebernimm_layout(erster, zweiter);
    unchain_and_free_para(zweiter);
    g.cur_p_static_section = bereich;
    g.zeichen_pos = naechste_zeichenposition(erster, naht - 1);
    erster->codes_an_blockgrenzen = true;
    set_para_changed(erster);
    Set_file_changed();

    const i32 neue_hoehe = formatiere_und_miss();
    if (!auf_bildschirm(show))
        return;
    // Frames join with those of the neighbours, which may have to be drawn anew as well.
    if (para_ist_nebeneinander(erster) || neue_hoehe <= erste_hoehe + zweite_hoehe)
        format_and_show_all_visible();
    else
        format_and_show_para(show, erste_hoehe + zweite_hoehe, neue_hoehe);
    Evtl_von_oben_nachziehen();
}

// Splits the text at the cursor. Both parts share the layout, except for a graphic and an area start.
void teile_absatz() {
    t_para* const erster = g.cur_para;
    // Behind the breaks that open the paragraph the cursor stands at its start.
    const bool vor_dem_absatz = vorherige_cursorstelle(erster, g.zeichen_pos) == 0 && !Is_last_para();
    const std::string codes = liefere_transformation({}, zeichenlayout_an(erster, g.zeichen_pos), false);
    t_para* const zweiter = erzeuge_para(codes + erster->text().substr(g.zeichen_pos - 1), erster->absatzlayout);
    erster->ersetze(g.zeichen_pos, erster->textlaenge() - g.zeichen_pos, {});
    chain_para2_behind_para1(erster, zweiter);
    if (ist_verweisziel(zweiter))
        change_reference_entry(erster, zweiter);

    if (erster->absatzlayout->hat_graphik || erster->absatzlayout->beginnt_bereich) {
        t_absatz_layout& layout = privates_layout(vor_dem_absatz ? erster : zweiter);
        loesche_graphikeintrag(layout);
        loesche_bereichseintrag(layout);
        ermittle_cur_p_section();
    }
    set_para_changed(erster);
    Set_file_changed();
}

// The cursor stands in the second part. The two parts have grown by `zuwachs` from where the paragraph ended.
void zeige_geteilten_absatz(i32 altes_ende, i32 zuwachs) {
    if (zuwachs < 0) {
        format_and_show_all_visible();
    } else {
        zq_scrolldown_text_zoll(altes_ende, zuwachs);
        format_and_show_all_visible(t_richtung::beide, g.cur_absatznummer - 1, g.cur_absatznummer);
    }
    Evtl_von_unten_nachziehen();
}

// The positions of the word at or before the cursor, as far as it lies in the cursor line.
std::vector<int> wort_am_cursor() {
    const CursorMerker cursor;
    const auto auf_wort = [] { return g_array_wortzeichen[Current_char()]; };
    while (!auf_wort() && !Is_first_char_of_line())
        Give_prev_char_of_para();
    if (!auf_wort())
        return {};
    while (auf_wort() && !Is_first_char_of_line())
        Give_prev_char_of_para();
    if (!auf_wort())
        Give_next_char_of_para();

    std::vector<int> positionen;
    for (; auf_wort() && g.zeichen_pos <= aktuelle_zeileninfo().letztes_zeichen; Give_next_char_of_para())
        positionen.push_back(g.zeichen_pos);
    return positionen;
}

// The characters at `a` and `b` in the other order, each with its own formatting. Only the border of a reference target
// stays between them. The second part begins with the character from `a`.
std::pair<std::string, std::string> vertauscht(int a, int b) {
    const t_zeichen_layout vorn = zeichenlayout_an(g.cur_para, a);
    const t_zeichen_layout hinten = zeichenlayout_an(g.cur_para, b);
    const auto mit_verweis_von = [](t_zeichen_layout layout, const t_zeichen_layout& platz) {
        layout.verweis = platz.verweis;
        layout.gueltig.setze(Attribut::verweis, platz.gueltig.any(Attribut::verweis));
        return layout;
    };
    const t_zeichen_layout neu_vorn = mit_verweis_von(hinten, vorn);
    const t_zeichen_layout neu_hinten = mit_verweis_von(vorn, hinten);
    return {liefere_transformation(vorn, neu_vorn, true) + g.cur_para->zeichen(b) +
                liefere_transformation(neu_vorn, neu_hinten, true),
            g.cur_para->zeichen(a) + liefere_transformation(neu_hinten, hinten, true)};
}

// What Backspace removes, or 0 at the paragraph's start. Pagination's breaks would come back at its next run, so the
// character before them goes.
int zu_loeschendes_zeichen() {
    int pos = vorherige_zeichenposition(g.cur_para, g.zeichen_pos);
    while (pos >= 1 && g_array_systemumbrueche[g.cur_para->zeichen(pos)])
        pos = vorherige_zeichenposition(g.cur_para, pos);
    return std::max(pos, 0);
}

}  // namespace

bool absatz_hat_platz_fuer(std::size_t bytes) {
    return g.cur_para->text().size() + bytes <= c_max_absatzlaenge ||
           lehne_ab(Meldung::absatz_zu_lang, c_max_absatzlaenge);
}

bool absatz_nimmt_text_auf() {
    return !Para_ist_z_letzter() || lehne_ab(Meldung::abschlusszelle_bleibt_leer);
}

bool do_normal_string(std::string_view text) {
    if (!absatz_nimmt_text_auf() || !absatz_hat_platz_fuer(text.size()))
        return false;
    const std::string_view rest = g_insert ? text : ueberschreibe(text);
    insert_string_behind_p_pos_in_para(g.cur_para, g.zeichen_pos - 1, rest, true);
    g.zeichen_pos += static_cast<int>(rest.size());
    substituiere_evtl_umbrueche_und_tabs_wenn_tabelle(false);
    show_local_if_possible(static_cast<int>(rest.size()));
    return true;
}

bool do_normal_string(char zeichen) {
    return do_normal_string(std::string_view(&zeichen, 1));
}

bool do_backspace(t_show show) {
    if (const int davor = zu_loeschendes_zeichen()) {
        loesche_zeichen_an(davor, show);
        return true;
    }
    if (Is_first_para()) {
        beep();
        return false;
    }
    if (!verbinden_erlaubt(g.cur_para->vorheriger, g.cur_para))
        return false;
    verbinde_mit_vorherigem(show);
    return true;
}

bool Do_del() {
    if (!Is_last_char_of_para()) {
        loesche_zeichen_an(g.zeichen_pos, t_show::bildschirm);
        return true;
    }
    if (Is_last_para()) {
        beep();
        return false;
    }
    if (!verbinden_erlaubt(g.cur_para, g.cur_para->naechster))
        return false;
    do_down(t_cursor_mode::nur_zeile);
    verbinde_mit_vorherigem(t_show::bildschirm);
    return true;
}

void do_return(t_show show) {
    if (para_ist_nebeneinander(g.cur_para)) {
        Do_return_in_tabelle();
        return;
    }
    const i32 altes_ende = g.absatz_y_zoll + g_para_info.hoehe;
    teile_absatz();
    g.absatz_y_zoll += formatiere_und_miss();
    Give_next_para();
    Give_first_char_of_para();
    const i32 neues_ende = g.absatz_y_zoll + formatiere_und_miss();
    if (auf_bildschirm(show))
        zeige_geteilten_absatz(altes_ende, neues_ende - altes_ende);
}

void erzeuge_evtl_leeren_endabsatz(bool erzwingen) {
    if (!Is_last_para())
        return;
    const bool leer = ist_leerer_absatztext(g.cur_para->text()) && !g.cur_para->absatzlayout->hat_graphik;
    if (leer && !erzwingen)
        return;
    const Voruebergehend seiten_bleiben(g.paginierung_gueltig, g.paginierung_gueltig);
    if (Graphik_aktiviert())
        deaktiviere_evtl_block(t_show::bildschirm);
    Give_last_char_of_para();
    format_and_show_para(t_show::nur_formatieren);
    do_return(t_show::bildschirm);
    Do_left();
}

void Def_cur_char_as_block() {
    if (Is_last_para() && Is_last_char_of_para())
        erzeuge_evtl_leeren_endabsatz(true);
    Do_right();
    block_fundieren(g.x_base_zoll + g.caret_x_zoll, t_show::bildschirm);
    Do_left();
    block_definieren(t_show::bildschirm);
}

void change_reference_entry(t_para* alt, t_para* neu) {
    if (const int nummer = suche_verweis_des_absatzes(alt)) {
        g.verweistabelle[nummer - 1].absatz = neu;
    }
}

void Do_toggle_case() {
    const std::vector<int> wort = wort_am_cursor();
    if (wort.empty()) {
        beep();
        return;
    }
    t_para* const absatz = g.cur_para;
    const auto ist_gross = [=](int pos) { return c_kleinbuchstabe[absatz->zeichen(pos)] != absatz->zeichen(pos); };
    const bool nur_vorne_gross = ist_gross(wort.front()) && std::ranges::count_if(wort, ist_gross) == 1;
    for (const int pos : wort)
        absatz->setze_zeichen(pos, c_kleinbuchstabe[absatz->zeichen(pos)]);
    if (!nur_vorne_gross)
        absatz->setze_zeichen(wort.front(), c_grossbuchstabe[absatz->zeichen(wort.front())]);
    set_para_changed(absatz);
    Set_file_changed();
    Format_and_show_para_komplett();
}

void Do_vertausche_zeichen() {
    t_para* const absatz = g.cur_para;
    const int b = g.zeichen_pos;
    // Pagination's breaks in between are passed; a break of the user's stays where it is.
    const int a = vorherige_cursorstelle(absatz, b);
    const auto fest = [&](int pos) {
        return absatz->zeichen(pos) == c_nul || g_array_seiten_umbrueche[absatz->zeichen(pos)];
    };
    // A placeholder cannot leave its field.
    if (a == 0 || Is_last_char_of_para() || fest(a) || fest(b)) {
        beep();
        return;
    }
    const auto [vorn, hinten] = vertauscht(a, b);
    const std::size_t bisher = b - a + 1;
    std::string umbrueche;
    for (int pos = a + 1; pos < b; ++pos)
        if (g_array_systemumbrueche[absatz->zeichen(pos)])
            umbrueche += absatz->zeichen(pos);
    const std::string neu = vorn + hinten + umbrueche;
    if (neu.size() > bisher && !absatz_hat_platz_fuer(neu.size() - bisher))
        return;
    absatz->ersetze(a, static_cast<int>(bisher), neu);
    absatz->codes_an_blockgrenzen = true;
    g.zeichen_pos = a + static_cast<int>(vorn.size());
    set_para_changed(absatz);
    Set_file_changed();
    substituiere_evtl_umbrueche_und_tabs_wenn_tabelle(false);
    Format_and_show_para_komplett();
}
