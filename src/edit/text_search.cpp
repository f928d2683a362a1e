/*
 * Matches a pattern against the cursor paragraph character by character, passing over formatting
 * codes. A Vergleich holds the pattern and its options, and the two search loops try it at one
 * start position after another, moving the cursor as they go. Both stop at l_endpos when it lies
 * ahead in this paragraph. It has to be set before the first search, while the cursor still stands
 * where the whole search begins.
 */
#include "edit/text_search.h"

#include "base/character_classes.h"
#include "base/characters.h"
#include "document/cursor.h"

// Paragraph numbers start at 1, so the initial 0 fits no paragraph and sets no limit. Nothing here
// adjusts the number when paragraphs are added or removed.
t_endpos l_endpos;

namespace {

t_endpos absatzende(const t_para* p, i32 nummer) {
    return {nummer, p->textlaenge()};
}

t_endpos absatzanfang(const t_para* p, i32 nummer) {
    return {nummer, erste_zeichenposition(p)};
}

// A pattern held against the cursor paragraph.
class Vergleich {
public:
    Vergleich(std::string_view muster, bool ganzes_wort, bool ignoriere_gross_klein)
        : m_muster(muster), m_ganzes_wort(ganzes_wort), m_ignoriere_gross_klein(ignoriere_gross_klein) {}

    bool kann_beginnen(char zeichen) const { return !m_muster.empty() && passt(zeichen, m_muster.front()); }

    // The position behind a match that starts at `anfang` and ends at `grenze` at the latest; else 0.
    int ende_des_treffers(int anfang, int grenze) const {
        // The position moves on in every round, but `i` only when a pattern character has matched.
        // The paragraph's last character, its end mark, never matches, not even with the joker.
        int pos = anfang;
        for (std::size_t i = 0; i < m_muster.size(); pos = naechste_zeichenposition(m_absatz, pos)) {
            if (pos > grenze || pos == m_absatz->textlaenge())
                return 0;
            const char zeichen = m_absatz->zeichen(pos);
            // A trennstrich inside a match is passed over unless the pattern asks for it here; a
            // joker does not use it up.
            if (i > 0 && zeichen == Steuerzeichen::trennstrich && m_muster[i] != zeichen)
                continue;
            if (!passt(zeichen, m_muster[i++]))
                return 0;
        }
        const bool im_wort =
            m_ganzes_wort && (ist_wortzeichen(vorherige_zeichenposition(m_absatz, anfang)) || ist_wortzeichen(pos));
        return im_wort ? 0 : pos;
    }

private:
    bool passt(char zeichen, char muster) const {
        return muster == c_jokerzeichen || muster == (m_ignoriere_gross_klein ? c_grossbuchstabe[zeichen] : zeichen);
    }

    bool ist_wortzeichen(int pos) const { return pos > 0 && g_array_wortzeichen[m_absatz->zeichen(pos)]; }

    // Taken when the object is built, so the cursor must already be in the paragraph to search.
    const t_para* m_absatz = g.cur_para;
    std::string_view m_muster;
    bool m_ganzes_wort;
    bool m_ignoriere_gross_klein;
};

int suche_vorwaerts(const Vergleich& vergleich) {
    const t_para* p = g.cur_para;
    const int grenze = endpos_liegt_voraus(true) ? std::min(l_endpos.pos, p->textlaenge()) : p->textlaenge();
    const std::string_view text = p->text();
    // With the text "abcab", the pattern "ab" and the cursor at 2, the match is found at 4 and the
    // cursor goes to 6.
    for (int pos = g.zeichen_pos; pos <= grenze; ++pos) {
        if (text[pos - 1] == c_esc)
            pos = naechste_zeichenposition(p, pos - 1);
        if (!vergleich.kann_beginnen(text[pos - 1]))
            continue;
        if (const int ende = vergleich.ende_des_treffers(pos, grenze)) {
            g.zeichen_pos = ende;
            return pos;
        }
    }
    g.zeichen_pos = grenze;
    return 0;
}

int suche_rueckwaerts(const Vergleich& vergleich) {
    // Limits only where a match may begin; its end may lie behind the cursor's starting place.
    const int grenze = std::max(endpos_liegt_voraus(false) ? l_endpos.pos : 0, erste_zeichenposition(g.cur_para));
    for (;; Give_prev_char_of_para()) {
        if (vergleich.kann_beginnen(Current_char()))
            if (const int ende = vergleich.ende_des_treffers(g.zeichen_pos, g.cur_para->textlaenge()))
                return ende;
        if (g.zeichen_pos <= grenze)
            return 0;
    }
}

}  // namespace

bool endpos_liegt_voraus(bool vorwaerts) {
    return g.cur_absatznummer == l_endpos.absatznummer &&
           (vorwaerts ? g.zeichen_pos <= l_endpos.pos : g.zeichen_pos >= l_endpos.pos);
}

void Merke_endpos_mit_block() {
    const t_blockgrenze& ende = g.block.ende;
    // A letzte_pos of 0 means the block takes in nothing of its last paragraph, so the search ends
    // with the paragraph before.
    l_endpos = g.block.letzte_pos > 0 ? t_endpos{ende.absatznummer, g.block.letzte_pos}
                                      : absatzende(ende.absatz->vorheriger, ende.absatznummer - 1);
}

void merke_endpos_ohne_block(bool vorwaerts) {
    const t_para* p = g.cur_para;
    const i32 nummer = g.cur_absatznummer;
    if (vorwaerts && !Is_first_char_of_para())
        l_endpos = {nummer, vorherige_zeichenposition(p, g.zeichen_pos)};
    else if (vorwaerts)
        l_endpos =
            Is_first_para() ? absatzende(g.letzter_absatz, g.absatzanzahl) : absatzende(p->vorheriger, nummer - 1);
    else if (!Is_last_char_of_para())
        l_endpos = {nummer, naechste_zeichenposition(p, g.zeichen_pos)};
    else
        l_endpos = Is_last_para() ? absatzanfang(g.erster_absatz, 1) : absatzanfang(p->naechster, nummer + 1);
}

int suche_zeichenfolge(std::string_view muster, bool ganzes_wort, bool ignoriere_gross_klein, bool vorwaerts) {
    const Vergleich vergleich(muster, ganzes_wort, ignoriere_gross_klein);
    return vorwaerts ? suche_vorwaerts(vergleich) : suche_rueckwaerts(vergleich);
}
