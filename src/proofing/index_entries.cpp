/*
 * Gathers the marked words of a paragraph together with their pages, and turns such a list into
 * the lines of a table of contents or a keyword index. sammle_aus_absatz works on the cursor
 * paragraph through the global layout state and lays it out twice: once to read the marked text,
 * once more to find the pages. The two setze functions need neither cursor nor layout, so the
 * entries of many paragraphs can be collected before one of them is called.
 */
#include "proofing/index_entries.h"

#include <tuple>
#include <utility>

#include "base/character_classes.h"
#include "base/guards.h"
#include "base/messages/proofing.h"
#include "base/progress_box.h"
#include "base/string_editing.h"
#include "document/codes.h"
#include "document/cursor.h"
#include "layout/fields.h"
#include "layout/line_layout.h"
#include "proofing/run.h"

namespace {

constexpr std::size_t c_max_eintragslaenge = 64;

// The position is that of the run's first character, so an entry that runs over a page break gets
// the page where it begins.
struct t_markierter_text {
    int pos = 0;
    std::string text;
};

// Only a clear ja counts as marked. Any mark other than inhalt is looked up as a keyword mark.
bool traegt(const t_zeichen_layout& z, Attribut marke) {
    return (marke == Attribut::inhalt ? z.inhalt : z.stichwort) == boolean_3::ja;
}

// Spares paragraphs without marks the costly layouts. True only means that a mark is possible;
// markierte_texte decides for each character.
bool kann_marke_enthalten(const t_para* p, Attribut marke) {
    for (t_code code = naechster_code(p->text(), 1); code; code = naechster_code(p->text(), code.ende()))
        if (attribut_des_codes(code.letter()).any(marke))
            return true;
    return traegt(ermittle_basis_zeichenlayout(*p->absatzlayout), marke);
}

// Taken from the laid-out lines, where fields and hidden text are spelled out.
std::vector<t_markierter_text> markierte_texte(Attribut marke) {
    const Voruebergehend mit_verstecktem_text(g_stichwort_inhaltsverzeichnis_aktiv, true);
    formatiere_absatz();
    std::vector<t_markierter_text> texte;
    // Kept across the lines, so a keyword broken at a line end stays one entry. Skipped control
    // characters do not end a run, only a character without the mark does.
    bool im_lauf = false;
    for (g.cur_zeile = 1; g.cur_zeile <= g_para_info.zeilen; ++g.cur_zeile) {
        format_line();
        // A tab and its fill characters share one index; remembering it lets only the first of
        // them through.
        int letzter_tab = 0;
        for (const t_zeileneintrag& eintrag : std::span(g_zeile).subspan(1, aktuelle_zeileninfo().anzahl)) {
            im_lauf = im_lauf && traegt(eintrag.layout, marke);
            const bool ist_tab = g.cur_para->zeichen(eintrag.index) == Steuerzeichen::tab;  // or its fill characters
            if (!traegt(eintrag.layout, marke) || g_array_ascii_control[eintrag.zeichen] ||
                (ist_tab && std::exchange(letzter_tab, eintrag.index) == eintrag.index))
                continue;
            if (!std::exchange(im_lauf, true))
                texte.push_back({eintrag.index, {}});
            // The tab of an entry line parts text and page, so a tab inside the text stands as a blank.
            if (texte.back().text.size() < c_max_eintragslaenge)
                texte.back().text += ist_tab ? ' ' : eintrag.zeichen;
        }
    }
    return texte;
}

// The paragraph must be laid out as pagination saw it.
std::string seite_an(int pos) {
    // The last line is not tested, so the search ends there at the latest.
    g.cur_zeile = 1;
    while (g.cur_zeile < g_para_info.zeilen && zeileninfo(g.cur_zeile).letztes_zeichen < pos)
        ++g.cur_zeile;
    const Voruebergehend seite(g.aktuelle_seite, ermittle_aktuelle_seitennummer());
    return Liefere_seitenstring();
}

std::string normiere_stichwort(std::string_view text) {
    std::string normiert;
    for (const char c : text)
        normiert += c_grossbuchstabe[convert_umlaut_zeichen(c)];
    return normiert;
}

// Zeros in front make page numbers sort by value.
std::string normiere_seite(std::string_view seite) {
    // Page "7" becomes "00007" and sorts before "00012". The min keeps the subtraction from
    // wrapping around for strings of more than five characters, which get no zeros.
    constexpr std::size_t stellen = 5;
    return std::string(stellen - std::min(seite.size(), stellen), '0') + normiere_stichwort(seite);
}

}  // namespace

void sammle_aus_absatz(Attribut marke, t_verzeichniseintraege& eintraege) {
    if (!kann_marke_enthalten(g.cur_para, marke))
        return;
    std::vector<t_markierter_text> texte = markierte_texte(marke);
    // markierte_texte laid the lines out with its special switch on. That is restored by now, and
    // seite_an needs the line ends of the normal layout.
    formatiere_absatz();
    for (auto& [pos, text] : texte) {
        subst_c1_durch_c2(text, Steuerzeichen::zeilenumbruch, ' ');
        entferne_schlabber(text);
        if (!text.empty())
            eintraege.push_back({std::move(text), seite_an(pos)});
    }
}

std::string setze_inhaltsverzeichnis(const t_verzeichniseintraege& eintraege) {
    std::string zeilen;
    for (const auto& [text, seite] : eintraege)
        zeilen.append(text).append(1, '\t').append(seite).append("\r\n");
    return zeilen;
}

std::string setze_stichwortverzeichnis(const t_verzeichniseintraege& eintraege) {
    using t_sortierschluessel = std::tuple<std::string, std::string, const t_verzeichniseintrag*>;
    constexpr std::size_t vergleiche_je_meldung = 4096;
    Fortschrittsbox fortschritt(Meldung::stichwoerter_werden_sortiert, eintraege.size());
    // The pointers lead into `eintraege` and break ties in the order of collection.
    std::vector<t_sortierschluessel> sortiert;
    for (const t_verzeichniseintrag& eintrag : eintraege) {
        fortschritt.weiter();
        sortiert.emplace_back(normiere_stichwort(eintrag.text), normiere_seite(eintrag.seite), &eintrag);
    }
    std::size_t vergleiche = 0;
    std::ranges::sort(sortiert, [&](const t_sortierschluessel& a, const t_sortierschluessel& b) {
        if (++vergleiche % vergleiche_je_meldung == 0)
            fortschritt.weiter();
        return a < b;
    });

    std::string zeilen;
    std::string_view letztes_wort;
    std::string_view letzte_seite;
    // Satz on page 3, satz on 3 and SATZ on 12 give "Satz", a tab and "3, 12": equal words are
    // neighbours now, and the first one lends its spelling. An empty letztes_wort stands for no
    // word yet, so entries need a text, which sammle_aus_absatz ensures.
    for (const auto& [wort, seite, eintrag] : sortiert) {
        fortschritt.weiter();
        if (wort != letztes_wort)
            zeilen += (zeilen.empty() ? "" : "\r\n") + eintrag->text + '\t' + eintrag->seite;
        else if (seite != letzte_seite)
            zeilen += ", " + eintrag->seite;
        letztes_wort = wort;
        letzte_seite = seite;
    }
    return zeilen + "\r\n";
}
