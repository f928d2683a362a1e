/*
 * Hyphenates the words that begin a line, since only their front part could still move up to the
 * line before. Each paragraph is formatted, then walked line by line: the first word is looked up,
 * if need be shown to the user, and given its points. Inserting them changes the line breaks, so
 * the paragraph is formatted again before the next line is read.
 */
#include "proofing/hyphenation.h"

#include "base/character_classes.h"
#include "document/config.h"
#include "layout/line.h"
#include "layout/paragraph_jump.h"
#include "proofing/dictionary_format.h"
#include "proofing/proofing.h"
#include "proofing/questions.h"
#include "proofing/run.h"

namespace {

constexpr std::size_t c_min_wortlaenge = 4;

struct t_wort {
    std::string buchstaben;
    std::vector<int> positionen;  // of each letter; codes may lie between them
};

// One character, such as a quotation mark, may stand in front of it.
t_wort erstes_wort(const t_zeileninfo& zeile) {
    const t_para* p = g.cur_para;
    int pos = zeichenposition_ab(p, zeile.erstes_zeichen);
    // Only one character is skipped; with two in front, the word stays empty and ist_trennbar
    // turns it down.
    if (pos < zeile.letztes_zeichen && !g_array_wortzeichen[p->zeichen(pos)])
        pos = naechste_zeichenposition(p, pos);
    t_wort wort;
    for (; pos <= zeile.letztes_zeichen && g_array_wortzeichen[p->zeichen(pos)];
         pos = naechste_zeichenposition(p, pos)) {
        wort.buchstaben += p->zeichen(pos);
        wort.positionen.push_back(pos);
    }
    return wort;
}

bool ist_trennbar(std::string_view wort) {
    return wort.size() >= c_min_wortlaenge && wort.size() <= Wb::max_wortlaenge && !ist_ignoriertes_grosswort(wort);
}

// From the last point to the first, so that the positions in front stay valid. True if there was any.
bool setze_trennstellen(const t_wort& wort, std::string_view getrennt) {
    // Counts the letters not yet passed. For "Wa", mark, "gen" it has fallen from 5 to 2 at the
    // mark, which goes behind positionen[1], the "a". A mark must therefore never come before the
    // first letter.
    std::size_t buchstaben = wort.positionen.size();
    for (auto c = getrennt.rbegin(); c != getrennt.rend(); ++c) {
        if (*c == Wb::trennmarke)
            insert_string_behind_p_pos_in_para(g.cur_para, wort.positionen[buchstaben - 1], {&Wb::trennmarke, 1});
        else
            --buchstaben;
    }
    return getrennt.size() > wort.buchstaben.size();
}

}  // namespace

bool trenne_absatz(Woerterbuecher& buecher) {
    entferne_zeichen_aus_para(Steuerzeichen::trennstrich);
    formatiere_absatz();
    // The number of lines is read anew on each pass, because formatting within the loop can change
    // it.
    for (int zeile = 2; zeile <= g_para_info.zeilen; ++zeile) {
        // After a line that ends with a terminator, nothing can move up.
        if (g_array_zeilen_terminatoren[g.cur_para->zeichen(zeileninfo(zeile - 1).letztes_zeichen)])
            continue;
        const t_wort wort = erstes_wort(zeileninfo(zeile));
        if (!ist_trennbar(wort.buchstaben))
            continue;

        std::optional<std::string> getrennt = buecher.trenne_wort(wort.buchstaben);
        // An unknown word is put to the user unless the configuration leaves such words undivided.
        const bool fragen = g_config.trennung_immer_fragen || (!getrennt && !g_config.unbekannte_nicht_trennen);
        if (fragen) {
            const GezeigtesWort gezeigt(wort.positionen.front(), wort.positionen.back());
            getrennt = trenn_dialog(getrennt.value_or(wort.buchstaben), getrennt.has_value(), buecher);
            // Ends the paragraph early; points already set in it stay.
            if (!getrennt)
                return false;
        }
        const bool eingefuegt = getrennt && setze_trennstellen(wort, *getrennt);
        if (eingefuegt || fragen)
            formatiere_absatz();
    }
    return true;
}

void Ex_trenne_text() {
    if (!wb_dateien_vorhanden(t_pruefung::trennen) || !fuehre_trenn_korrektur_dialog_durch(t_pruefung::trennen))
        return;
    std::optional<Woerterbuecher> buecher = Woerterbuecher::oeffne(t_pruefung::trennen);
    if (!buecher)
        return;

    const t_cursor vorher = liefere_cursor();
    fuer_jeden_absatz(nimm_absatzfolge(), [&] { return trenne_absatz(*buecher); });
    // Read before the cursor is put back, so that the paragraph the run reached is not lost.
    const i32 erreicht = g.cur_absatznummer;
    setze_cursor(vorher);
    springe_zu_absatz(erreicht);
    beende_lauf();
}
