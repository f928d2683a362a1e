/*
 * Moves the cursor of `g` by paragraph and by character, keeping paragraph pointer, paragraph
 * number and current area in agreement. A step forward picks up an area from the paragraph it
 * enters; a step back over the start of an area has to search for the one before. Character steps
 * pass ESC codes unseen, and the cursor places build on them by also passing breaks on which the
 * cursor may not stand. A position can be taken out as a `t_cursor` and put back later.
 */
#include "document/cursor.h"

#include "base/arithmetic.h"
#include "base/character_classes.h"
#include "base/fatal.h"
#include "base/messages/document.h"
#include "document/codes.h"

#include <algorithm>
#include <utility>

namespace {

bool beginnt_bereich(const t_para* p) {
    return p->absatzlayout->beginnt_bereich;
}

t_bereichs_layout* bereich_ab(const t_para* anfang) {
    return beginnt_bereich(anfang) ? anfang->absatzlayout->bereich : &g.text_layout.bereich;
}

// The position of the ESC that opens the code whose last byte is at `ende`.
int codeanfang(const t_para* p, int ende) {
    // A length counts only if an ESC stands where such a code would begin and the table gives the
    // byte behind it this same length. With `ende` at 10 the candidates are 7, 6 and 4.
    for (const int laenge : {4, 5, 7}) {
        const int anfang = ende - laenge + 1;
        if (anfang >= 1 && p->zeichen(anfang) == c_esc && g_len_of_control[p->zeichen(anfang + 1)] == laenge)
            return anfang;
    }
    interner_fehler_(Meldung::code_rueckwaerts_unlesbar);
}

}  // namespace

void Give_first_para() {
    g.cur_para = g.erster_absatz;
    g.cur_absatznummer = 1;
    g.cur_p_static_section = bereich_ab(g.cur_para);
    // The area in `text_layout` is number 1, so one begun by the very first paragraph is already
    // number 2.
    g.cur_p_static_section->nummer = beginnt_bereich(g.cur_para) ? 2 : 1;
}

void Give_last_para() {
    g.cur_para = g.letzter_absatz;
    g.cur_absatznummer = g.absatzanzahl;
    ermittle_cur_p_section();
    g.cur_p_static_section->nummer = static_cast<i16>(g.bereichsanzahl);
}

void Give_next_para() {
    g.cur_para = g.cur_para->naechster;
    ++g.cur_absatznummer;
    if (beginnt_bereich(g.cur_para))
        g.cur_p_static_section = g.cur_para->absatzlayout->bereich;
}

void Give_prev_para() {
    const t_para* verlassen = std::exchange(g.cur_para, g.cur_para->vorheriger);
    --g.cur_absatznummer;
    // The paragraph entered does not point to its area unless it begins one, so the search runs
    // back from there.
    if (beginnt_bereich(verlassen))
        ermittle_cur_p_section();
}

void give_absatz_am_schnellsten(i32 nummer) {
    nummer = std::clamp(nummer, 1, g.absatzanzahl);
    // Jumps to an end if that leaves fewer steps. Of 100 paragraphs, going from 10 to 80 starts at
    // the last one, 20 steps away instead of 70; going from 10 to 30 walks directly.
    if (g.absatzanzahl - nummer < nummer - g.cur_absatznummer)
        Give_last_para();
    else if (nummer - 1 < g.cur_absatznummer - nummer)
        Give_first_para();
    while (g.cur_absatznummer < nummer)
        Give_next_para();
    while (g.cur_absatznummer > nummer)
        Give_prev_para();
    Give_first_char_of_para();
}

void liefere_absatz_und_exakte_nummer(const t_para* p) {
    Give_first_para();
    // If `p` is not in the document, the walk ends on the last paragraph.
    while (g.cur_para != p && !Is_last_para())
        Give_next_para();
    Give_first_char_of_para();
}

i32 give_current_absatznummer(int prozent) {
    // 0 gives paragraph 1 and 100 the last one; 50 in 101 paragraphs gives 51.
    return runde(static_cast<double>(prozent) * (g.absatzanzahl - 1) * 0.01) + 1;
}

t_para* ermittle_cur_p_section() {
    t_para* anfang = g.bereichsanzahl == 1 ? g.erster_absatz : g.cur_para;
    while (anfang->vorheriger && !beginnt_bereich(anfang))
        anfang = anfang->vorheriger;
    g.cur_p_static_section = bereich_ab(anfang);
    return anfang;
}

t_bereichs_layout& aktueller_bereich() {
    if (!g.cur_para)
        return g.text_layout.bereich;
    if (g.cur_p_static_section == &g_undefinierter_bereich)
        ermittle_cur_p_section();
    return *g.cur_p_static_section;
}

int naechste_zeichenposition(const t_para* p, int pos) {
    // From the last character this returns `textlaenge() + 1`.
    for (++pos; pos <= p->textlaenge() && p->zeichen(pos) == c_esc;)
        pos = naechster_code(p->text(), pos).ende();
    return pos;
}

int vorherige_zeichenposition(const t_para* p, int pos) {
    for (--pos; pos >= 1 && p->zeichen(pos) == c_esc; --pos) {
        pos = codeanfang(p, pos);
        if (p->zeichen(pos + 1) == Code::feld) {
            // A field is passed together with its content. The nearest ESC in front of the closing
            // code is taken as the last byte of the opening one, so the content must hold no ESC;
            // the `+ 1` below turns the index into a position.
            const std::size_t vor_dem_inhalt = p->text().substr(0, pos - 1).rfind(c_esc);
            pos = codeanfang(p, static_cast<int>(vor_dem_inhalt + 1));
        }
    }
    return pos;
}

namespace {

// No line stands in front of the paragraph on the page before: the document's first, the first behind a table line, the
// first of an area.
bool nichts_davor(const t_para* p) {
    const t_absatz_layout& layout = *p->absatzlayout;
    return !layout.ist_zelle() &&
           (!p->vorheriger || p->vorheriger->absatzlayout->ist_zelle() || layout.beginnt_bereich);
}

}  // namespace

bool ist_cursorstelle(const t_para* p, int pos) {
    const char zeichen = p->zeichen(pos);
    if (!g_array_seiten_umbrueche[zeichen])
        return true;
    if (g_array_systemumbrueche[zeichen])
        return false;
    // Pagination's own breaks in front of the user's do not stand on a page before it: with only those and codes in
    // front, the user's break opens the paragraph.
    const int davor = vorherige_zeichenposition(p, pos);
    int vorn = davor;
    while (vorn >= 1 && g_array_systemumbrueche[p->zeichen(vorn)])
        vorn = vorherige_zeichenposition(p, vorn);
    return vorn >= 1 ? !g_array_zeilen_terminatoren[p->zeichen(davor)] : nichts_davor(p);
}

int cursorstelle_ab(const t_para* p, int pos) {
    // The paragraph's last position is returned untested, so there is always a result.
    while (pos < p->textlaenge() && !ist_cursorstelle(p, pos))
        pos = naechste_zeichenposition(p, pos);
    return pos;
}

int vorherige_cursorstelle(const t_para* p, int pos) {
    do
        pos = vorherige_zeichenposition(p, pos);
    while (pos >= 1 && !ist_cursorstelle(p, pos));
    // A step from position 0 gives -1, hence the lower bound.
    return std::max(pos, 0);
}

char zeichen_vor_cursorstelle(const t_para* p, int pos) {
    const int davor = vorherige_cursorstelle(p, pos);
    return davor == 0 ? c_eo_para : p->zeichen(davor);
}

int zeichenposition_ab(const t_para* p, int pos) {
    pos = std::clamp(pos, 1, p->textlaenge());
    // Codes are followed from the paragraph's start, as a byte inside one cannot be recognised by
    // itself. With a code at 5 to 8, position 6 becomes 9, and a further code at 9 moves it on
    // again.
    for (t_code code = naechster_code(p->text(), 1); code && code.pos <= pos;
         code = naechster_code(p->text(), code.ende()))
        pos = std::max(pos, code.ende());
    return pos;
}

int Anzahl_reale_zeichen() {
    return static_cast<int>(text_ohne_codes(g.cur_para->text()).size());
}

t_cursor liefere_cursor() {
    return {g.cur_para, g.cur_absatznummer, g.cur_zeile, g.zeichen_pos, g.cur_p_static_section, g.absatz_y_zoll};
}

// Nothing is checked or worked out anew: the paragraph and area must still exist, and the number
// must still be right.
void setze_cursor(const t_cursor& cursor) {
    g.cur_para = cursor.absatz;
    g.cur_absatznummer = cursor.absatznummer;
    g.cur_zeile = cursor.zeile;
    g.zeichen_pos = cursor.zeichen_pos;
    g.cur_p_static_section = cursor.bereich;
    g.absatz_y_zoll = cursor.absatz_y_zoll;
}
