// Proofreading collects all unknown words first, and then asks about them from the last to the first, so that a
// correction never moves a word that is still to come.
#include <map>
#include <ranges>

#include "base/character_classes.h"
#include "base/messages/files.h"
#include "document/code_editing.h"
#include "document/progress_dialog.h"
#include "proofing/dictionary_format.h"
#include "proofing/proofing.h"
#include "proofing/questions.h"
#include "proofing/run.h"

namespace {

constexpr std::size_t c_min_wortlaenge = 2;

// Both positions belong to the word. They can span more characters than `wort` has, because
// plain_word has been applied to it.
struct t_fundstelle {
    i32 absatznummer = 0;
    int erste_pos = 0;
    int letzte_pos = 0;
    std::string wort;
};

// These belong to a word only inside it.
bool ist_binnenzeichen(char c) {
    return IN_(c, '.', '\'', '`');
}

bool setzt_wort_fort(char c) {
    using namespace Steuerzeichen;
    // The system breaks count as part of the word, so a word that a page or column break falls
    // into is still read as one.
    return g_array_wortzeichen[c] || ist_binnenzeichen(c) ||
           IN_(c, system_seitenumbruch, system_leerseite, system_spaltenumbruch);
}

// Leaves the cursor behind the word. At the paragraph's end the word is empty.
t_fundstelle liefere_naechstes_wort() {
    while (!Is_last_char_of_para() && !g_array_wortzeichen[Current_char()])
        Give_next_char_of_para();
    t_fundstelle fund{g.cur_absatznummer, g.zeichen_pos, g.zeichen_pos, {}};
    std::size_t laenge = 0;
    // Inner characters are taken on trial, and laenge and letzte_pos move only at real word
    // characters. From "z.B." this keeps "z.B" and leaves the last dot outside, though the cursor
    // has passed it.
    for (; setzt_wort_fort(Current_char()); Give_next_char_of_para()) {
        fund.wort += Current_char();
        if (g_array_wortzeichen[Current_char()]) {
            laenge = fund.wort.size();
            fund.letzte_pos = g.zeichen_pos;
        }
    }
    fund.wort = plain_word(std::string_view(fund.wort).substr(0, laenge));
    return fund;
}

// Single letters, words with digits and words that reach the dictionary's length limit are passed
// over without a question.
bool wird_geprueft(std::string_view wort) {
    return wort.size() >= c_min_wortlaenge && wort.size() < Wb::max_wortlaenge &&
           wort.find_first_of("0123456789") == wort.npos && !ist_ignoriertes_grosswort(wort);
}

// Asks whether to go on every few words, so that a long paragraph can be cancelled too, and at every paragraph that
// is passed over.
std::vector<t_fundstelle> sammle_unbekannte_woerter(const t_absatzfolge& folge, const Woerterbuecher& buecher) {
    constexpr int woerter_je_nachfrage = 10;
    std::vector<t_fundstelle> unbekannte;
    TAbbruchDialog_ZQ fortschritt("Es wird korrekturgelesen ...");
    int woerter = 0;
    fuer_jeden_absatz(folge, [&] {
        if (ermittle_komplettes_absatzlayout(*g.cur_para->absatzlayout).korrekturlesen != boolean_3::ja)
            return fortschritt.Weiter();
        while (!Is_last_char_of_para()) {
            t_fundstelle fund = liefere_naechstes_wort();
            // Only the start of the word counts, so a word that begins inside the block and ends
            // behind it is still checked. The first paragraph is read from its beginning, wherever
            // the block starts in it.
            if (fund.absatznummer == folge.letzter && fund.erste_pos > folge.letzte_pos)
                break;
            if (wird_geprueft(fund.wort) && !buecher.kennt(fund.wort))
                unbekannte.push_back(std::move(fund));
            // The count runs on from paragraph to paragraph, so many short ones do not ask more
            // often.
            if (++woerter % woerter_je_nachfrage == 0 && !fortschritt.Weiter())
                return false;
        }
        return true;
    });
    // Cancelling ends only the collecting; the words found up to then are returned and asked
    // about.
    return unbekannte;
}

// The cursor must be in the paragraph of the find. An unchanged word is not written back, which
// also leaves codes inside it alone.
void ersetze_wort(const t_fundstelle& fund, std::string_view ersatz) {
    if (ersatz != fund.wort &&
        !ersetze_zeichen(g.cur_para, fund.erste_pos, naechste_zeichenposition(g.cur_para, fund.letzte_pos), ersatz))
        gib_fehler_aus(Meldung::absatz_zu_lang, c_max_absatzlaenge);
}

void frage_nach(const std::vector<t_fundstelle>& unbekannte, Woerterbuecher& buecher) {
    std::map<std::string, t_korrektur> gemerkt;  // by the word in capitals
    for (const t_fundstelle& fund : unbekannte | std::views::reverse) {
        give_absatz_am_schnellsten(fund.absatznummer);
        // An answer holds for every capitalisation: once "Hsus" is to become "Haus" everywhere,
        // "HSUS" is replaced by "Haus" too, without a question.
        if (const auto antwort = gemerkt.find(grosschreiben(fund.wort)); antwort != gemerkt.end()) {
            if (!antwort->second.ignorieren)
                ersetze_wort(fund, antwort->second.wort);
            continue;
        }

        std::optional<t_korrektur> korrektur;
        {
            // The inner scope drops the marking before the text below it is changed.
            const GezeigtesWort gezeigt(fund.erste_pos, fund.letzte_pos);
            korrektur = korrigieren(fund.wort, buecher);
        }
        if (!korrektur)
            return;
        // The occurrence on show takes the text of the field even with `ignorieren`, which
        // concerns the others only.
        ersetze_wort(fund, korrektur->wort);
        // An empty replacement is not remembered, so deleting a word here does not silently delete
        // it elsewhere.
        if (korrektur->fuer_alle && (korrektur->ignorieren || !korrektur->wort.empty()))
            gemerkt[grosschreiben(fund.wort)] = *korrektur;
    }
}

}  // namespace

void Ex_korrekturlesen() {
    constexpr t_pruefung pruefung = t_pruefung::korrekturlesen;
    if (!wb_dateien_vorhanden(pruefung) || !fuehre_trenn_korrektur_dialog_durch(pruefung))
        return;
    std::optional<Woerterbuecher> buecher = Woerterbuecher::oeffne(pruefung);
    if (!buecher)
        return;
    {
        // The scope ends before beende_lauf, which moves the cursor within its paragraph and
        // redraws, and so needs it back in its old place.
        const CursorMerker cursor;
        frage_nach(sammle_unbekannte_woerter(nimm_absatzfolge(), *buecher), *buecher);
    }
    beende_lauf();
}
