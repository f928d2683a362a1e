/*
 * Finds and replaces text, and translates search and replacement texts between their typed and
 * internal forms. A `Suchlauf` walks from the cursor to `l_endpos`, going round the end of the
 * document if the user agrees. Therefore `l_endpos` must be set before a run, and each replacement
 * in front of it in the same paragraph moves it along. Searching marks the hit; replacing repeats
 * the walk and leaves the cursor behind the last replacement.
 */
#include "edit/search.h"

#include "base/character_classes.h"
#include "base/characters.h"
#include "base/messages/files.h"
#include "base/messages/text_commands.h"
#include "base/string_editing.h"
#include "document/code_editing.h"
#include "document/cursor.h"
#include "edit/text_search.h"
#include "layout/block_marking.h"
#include "layout/paragraph_jump.h"
#include "layout/redisplay.h"
#include "layout/table_lines.h"

namespace {

// Read in both directions, so an entry serves for showing and for typing.
constexpr std::pair<char, std::string_view> c_sonderzeichen[] = {
    {Steuerzeichen::seitenumbruch, "^-"}, {Steuerzeichen::spaltenumbruch, "^:"}, {Steuerzeichen::hartes_blank, "^B"},
    {Steuerzeichen::hartes_minus, "^M"},  {Steuerzeichen::trennstrich, "^T"},    {Steuerzeichen::zeilenumbruch, "^Z"},
    {Steuerzeichen::tab, "^>"},
};

std::string mit_sichtbaren_sonderzeichen(std::string text) {
    for (const auto& [code, zeichen] : c_sonderzeichen)
        subst_c_durch_string(text, code, zeichen);
    return text;
}

// The walk over the paragraphs, up to `l_endpos`.
class Suchlauf {
public:
    Suchlauf(const t_suchauftrag& auftrag, bool vorwaerts)
        : m_auftrag(auftrag),
          m_vorwaerts(vorwaerts),
          m_muster(auftrag.ignoriere_gross_klein ? grosschreiben(auftrag.suchtext) : auftrag.suchtext) {}

    void beschraenke_auf_spalten(int erste, int letzte) { m_spalten = {erste, letzte}; }

    // The end of the next hit on which the cursor does not stand; 0 if there is none.
    int suche_naechste_fundstelle() const {
        const Sanduhr sanduhr;
        // Searching backwards, the cursor first moves one character back, or into the previous
        // paragraph, so as not to find the same hit again.
        if (!m_vorwaerts) {
            if (!Is_first_char_of_para())
                Give_prev_char_of_para();
            else if (!gehe_zum_naechsten_absatz())
                return 0;
        }
        for (;;) {
            // Asked before the search, which moves the cursor to the hit.
            const bool letzter_absatz = endpos_liegt_voraus(m_vorwaerts);
            if (wird_durchsucht(*g.cur_para->absatzlayout))
                if (const int pos = suche_zeichenfolge(m_muster, m_auftrag.ganze_woerter,
                                                       m_auftrag.ignoriere_gross_klein, m_vorwaerts))
                    return pos;
            if (letzter_absatz || !gehe_zum_naechsten_absatz())
                return 0;
        }
    }

private:
    bool wird_durchsucht(const t_absatz_layout& layout) const {
        // Paragraphs outside the column range are walked over but not searched: with 2 to 3, cells
        // in columns 1 and 4 are passed by.
        return !layout.ist_abschlusszelle() && layout.spalte >= m_spalten.first && layout.spalte <= m_spalten.second;
    }

    bool gehe_zum_naechsten_absatz() const {
        const bool am_rand = m_vorwaerts ? Is_last_para() : Is_first_para();
        // A no at the edge of the document ends the run just as if nothing more were found.
        if (am_rand && !frage_ja_nein(m_vorwaerts ? Meldung::am_anfang_weitersuchen : Meldung::am_ende_weitersuchen))
            return false;
        if (m_vorwaerts) {
            am_rand ? Give_first_para() : Give_next_para();
            Give_first_char_of_para();
        } else {
            am_rand ? Give_last_para() : Give_prev_para();
            Give_last_char_of_para();
        }
        return true;
    }

    // Only a reference: the order must outlive the run.
    const t_suchauftrag& m_auftrag;
    bool m_vorwaerts;
    std::string m_muster;
    std::pair<int, int> m_spalten{0, c_max_zellen};
};

void zeige_fundstelle(int anderes_ende) {
    format_and_show_all_visible_line_y_zoll(definiere_grenzzeichen_als_block(anderes_ende, true));
}

t_fehlerantwort frage_ob_ersetzen(int anfang) {
    zeige_fundstelle(anfang);
    const t_fehlerantwort antwort =
        boxen().zeige_box("Ersetzen", "Text ersetzen?", t_erwarte_fehlerantworten::ja_nein_abbruch);
    // The marking served the question only and must be gone before the text is replaced.
    deaktiviere_evtl_block(t_show::nur_formatieren);
    return antwort;
}

// Replaces from `anfang` to the cursor.
bool ersetze_fundstelle(int anfang, std::string_view text) {
    // Kept because the replacement moves the cursor; the difference is the change in length.
    const int ende = g.zeichen_pos;
    if (!ersetze_zeichen(g.cur_para, anfang, ende, text)) {
        gib_fehler_aus(Meldung::absatz_zu_lang, c_max_absatzlaenge);
        return false;
    }
    // If a hit ending at 14 is replaced by text ending at 16, an end position of 30 becomes 32.
    if (g.cur_absatznummer == l_endpos.absatznummer && ende <= l_endpos.pos)
        l_endpos.pos += g.zeichen_pos - ende;
    substituiere_evtl_umbrueche_und_tabs_wenn_tabelle(false);
    return true;
}

struct Ersetzungen {
    // While this is 0, the position below means nothing.
    i32 anzahl = 0;
    t_cursor hinter_der_letzten;
};

Ersetzungen ersetze_fundstellen(const Suchlauf& lauf, const t_suchauftrag& auftrag) {
    const Sanduhr sanduhr;
    Ersetzungen ersetzt;
    // A paragraph that refused a replacement for its length. Its further hits are skipped, so the
    // message comes once and the run goes on behind it.
    const t_para* voller_absatz = nullptr;
    for (bool weiter = true; weiter;) {
        const int anfang = lauf.suche_naechste_fundstelle();
        if (anfang == 0)
            break;
        // The end position lies inside this hit: with a hit from 8 to 12, an end at 10 makes it
        // the last, one at 12 does not. Going on from behind it would miss the end.
        const bool letzte =
            g.cur_absatznummer == l_endpos.absatznummer && anfang <= l_endpos.pos && l_endpos.pos < g.zeichen_pos;
        // Settled before the `continue` branches below, so a skipped or declined hit can also be
        // the last.
        weiter = auftrag.alle && !letzte;
        if (g.cur_para == voller_absatz)
            continue;

        const t_fehlerantwort antwort = auftrag.nachfragen ? frage_ob_ersetzen(anfang) : t_fehlerantwort::ja;
        if (antwort == t_fehlerantwort::abbruch)
            break;
        if (antwort == t_fehlerantwort::nein)
            continue;
        if (ersetze_fundstelle(anfang, auftrag.ersetzungstext))
            ersetzt = {ersetzt.anzahl + 1, liefere_cursor()};
        else
            voller_absatz = g.cur_para;
    }
    return ersetzt;
}

}  // namespace

std::string suchtext_zum_zeigen(std::string_view intern) {
    std::string text(intern);
    // Real question marks are escaped before the jokers turn into question marks; the other way
    // round, jokers would be escaped too.
    subst_c_durch_string(text, '?', "^?");
    subst_c1_durch_c2(text, c_jokerzeichen, '?');
    return mit_sichtbaren_sonderzeichen(text);
}

std::string suchtext_aus_eingabe(std::string_view eingabe) {
    std::string text(eingabe);
    subst_c1_durch_c2(text, '?', c_jokerzeichen);
    subst_string_durch_string(text, std::string{'^', c_jokerzeichen}, "?");
    for (const auto& [code, zeichen] : c_sonderzeichen)
        subst_string_durch_string(text, zeichen, {&code, 1});
    ersetze_c1_durch_c2_wenn_alles_c1(text, c_jokerzeichen, '?');
    return text;
}

std::string ersetzungstext_zum_zeigen(std::string_view intern) {
    return mit_sichtbaren_sonderzeichen(std::string(intern));
}

std::string ersetzungstext_aus_eingabe(std::string_view eingabe) {
    std::string text = suchtext_aus_eingabe(eingabe);
    // A replacement knows no jokers, so "?" and "^?" both give a question mark.
    subst_c1_durch_c2(text, c_jokerzeichen, '?');
    return text;
}

void intern_suchen(const t_suchauftrag& auftrag) {
    merke_endpos_ohne_block(auftrag.vorwaerts);
    deaktiviere_evtl_block(t_show::bildschirm);
    const t_cursor start = liefere_cursor();
    if (const int anderes_ende = Suchlauf(auftrag, auftrag.vorwaerts).suche_naechste_fundstelle()) {
        zeige_fundstelle(anderes_ende);
    } else {
        // The walk has moved the cursor through other paragraphs, so a miss must put it back.
        setze_cursor(start);
        gib_fehler_aus(Meldung::text_nicht_gefunden);
    }
}

void intern_ersetzen(const t_suchauftrag& auftrag) {
    const t_cursor start = liefere_cursor();
    // A copy, since the marking is removed before the run but is wanted again if nothing is
    // replaced.
    const t_block block = g.block;
    Suchlauf lauf(auftrag, true);
    if (block.definiert()) {
        // The end is taken from the block while it is still marked; then the run starts at its
        // beginning, not at the cursor.
        Merke_endpos_mit_block();
        gehe_zu_blockgrenze(block.anfang);
        if (block.blockart == t_blockart::tabellenblock)
            lauf.beschraenke_auf_spalten(block.min_spalte, block.max_spalte);
    } else {
        merke_endpos_ohne_block(true);
    }
    deaktiviere_evtl_block(t_show::nur_formatieren);

    const Ersetzungen ersetzt = ersetze_fundstellen(lauf, auftrag);
    setze_cursor(start);
    if (ersetzt.anzahl > 0) {
        springe_zu_absatz(ersetzt.hinter_der_letzten.absatznummer);
        g.zeichen_pos = ersetzt.hinter_der_letzten.zeichen_pos;
    } else {
        // Without a replacement, cursor and block are as they were before the command.
        g.block = block;
    }
    format_and_show_all_visible();
    gib_fehler_aus(Meldung::ersetzungen_durchgefuehrt, ersetzt.anzahl);
}
