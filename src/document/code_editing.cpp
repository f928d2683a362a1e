/*
 * Inserts, deletes and tidies the codes that stand between the characters of a paragraph. Deletion
 * goes through loesche_codes(), which picks first and changes afterwards. Writing codes at block
 * borders, or replacing text that held codes, sets codes_an_blockgrenzen; Entferne_zombies()
 * removes what has become superfluous and clears that flag.
 */
#include "document/code_editing.h"

#include "base/fatal.h"
#include "base/messages/document.h"
#include "document/cursor.h"
#include "document/fields.h"

#include <bit>
#include <ranges>
#include <utility>

bool g_zombies_raus_erlaubt = false;

namespace {

std::vector<t_code> alle_codes(const t_para* p) {
    std::vector<t_code> codes;
    for (t_code code = naechster_code(p->text(), 1); code; code = naechster_code(p->text(), code.ende()))
        codes.push_back(code);
    return codes;
}

// Deletes the codes that `weg` picks; it is asked in text order, before anything changes.
bool loesche_codes(t_para* p, auto&& weg) {
    std::vector<t_code> gewaehlt;
    for (const t_code& code : alle_codes(p))
        if (weg(code))
            gewaehlt.push_back(code);
    // Back to front, so that the positions still to come stay right: with codes at 5 and 9,
    // removing 9 first leaves 5 where it is.
    for (const t_code& code : gewaehlt | std::views::reverse)
        ersetze_und_fuehre_nach(p, code.pos, code.laenge(), {});
    return !gewaehlt.empty();
}

void entferne_verwaiste_felder(t_para* p) {
    // End of the current run of adjoining codes. With a placeholder at 4, codes from 5 to 8 and a
    // field at 9, the test at 5 finds the placeholder, and the field at 9 still belongs to it
    // because the run has no gap.
    int laufende = 0;
    bool platzhalter_davor = false;
    loesche_codes(p, [&](const t_code& code) {
        if (code.pos != laufende)
            platzhalter_davor = code.pos > 1 && p->zeichen(code.pos - 1) == c_nul;
        laufende = code.ende();
        // A placeholder has one field: another one behind it has lost its own.
        return code.ist_feld() && !std::exchange(platzhalter_davor, false);
    });
}

// Whether a later code overrides this one before any character or field has shown it.
bool wird_sofort_ueberschrieben(std::string_view text, const t_code& erster) {
    int pos = erster.ende();
    // Follows only codes that adjoin without a gap. A field ends the search because it shows the
    // layout in force, as a character would.
    for (t_code code = naechster_code(text, pos); code.pos == pos && !code.ist_feld();
         code = naechster_code(text, pos)) {
        if (attribut_des_codes(code.letter()) == attribut_des_codes(erster.letter()))
            return true;
        pos = code.ende();
    }
    return false;
}

void entferne_wiederholte_codes(t_para* p) {
    // The views hold because nothing is deleted until the last code has been asked about.
    std::array<std::string_view, 16> zuletzt;  // by attribute
    loesche_codes(p, [&](const t_code& code) {
        const t_attribute attribut = attribut_des_codes(code.letter());
        // The bit number is the index: bold, 0x0004, uses slot 2. Codes without an attribute are
        // ruled out first, since countr_zero of 0 would give 16, behind the array.
        return !attribut.leer() && std::exchange(zuletzt[std::countr_zero(attribut.wort())], code.bytes) == code.bytes;
    });
}

// The position behind the character at `pos`, and behind its field if it is a placeholder.
int hinter_dem_zeichen(const t_para* p, int pos) {
    const std::optional<t_feld> feld = pos > 0 ? feld_an(p, pos) : std::nullopt;
    return feld ? feld->ende : pos + 1;
}

}  // namespace

void Entferne_zombies(t_para* p) {
    if (Block_definiert())
        interner_fehler_(Meldung::zombies_trotz_block);
    // The order matters. An orphaned field would shield the code before it from being overridden,
    // and dropping an overridden code can expose a repetition: in size 10, text, size 12, size 10,
    // the last code repeats the first once 12 is gone.
    entferne_verwaiste_felder(p);
    loesche_codes(p,
                  [p](const t_code& code) { return !code.ist_feld() && wird_sofort_ueberschrieben(p->text(), code); });
    entferne_wiederholte_codes(p);
    p->codes_an_blockgrenzen = false;
}

void schreibe_codes_in_blockgrenzen(std::string_view anfangscodes, std::string_view endcodes, bool auch_innen) {
    const t_block& block = g.block;
    // The end codes go in first: they lie behind the marked text and so leave a start position in
    // the same paragraph as it is.
    if (block.blockart != t_blockart::tabellenblock)
        ersetze_und_fuehre_nach(block.ende.absatz, hinter_dem_zeichen(block.ende.absatz, block.letzte_pos), 0,
                                endcodes);
    fuer_jeden_blockabsatz([&](t_para* p) {
        if (p == block.anfang.absatz || auch_innen)
            ersetze_und_fuehre_nach(p, p == block.anfang.absatz ? block.anfang.pos : 1, 0, anfangscodes);
    });
    block.anfang.absatz->codes_an_blockgrenzen = true;
    block.ende.absatz->codes_an_blockgrenzen = true;
}

void delete_controls_in_block(t_attribute attribute) {
    attribute.loesche(Attribut::verweis);
    fuer_jeden_blockabsatz([attribute](t_para* p) {
        // Position 1 rather than the first character, so that codes standing before the text of a
        // later paragraph are caught too.
        const int von = p == g.block.anfang.absatz ? g.block.anfang.pos : 1;
        const int bis = markierung_im_absatz(p).bis;
        loesche_codes(p, [&](const t_code& code) {
            return code.pos >= von && code.pos <= bis && attribute.any(attribut_des_codes(code.letter()));
        });
    });
}

bool delete_controls_in_para(char letter) {
    const t_attribute attribut = attribut_des_codes(letter);
    return loesche_codes(g.cur_para,
                         [attribut](const t_code& code) { return attribut.any(attribut_des_codes(code.letter())); });
}

bool ersetze_zeichen(t_para* p, int von, int bis, std::string_view s) {
    const bool mit_codes = p->text().substr(von - 1, bis - von).find(c_esc) != std::string_view::npos;
    std::string neu(s);
    // Codes in the replaced range also shape the text behind it. The appended codes lead from the
    // layout at `von` to the one at `bis`, and must be worked out before the range is gone.
    if (mit_codes)
        neu += liefere_transformation(zeichenlayout_an(p, von), zeichenlayout_an(p, bis), true);
    const auto zuwachs = std::ssize(neu) - (bis - von);
    // A pure deletion is never refused, even if the appended codes make the paragraph longer. On
    // refusal nothing has been changed.
    if (!s.empty() && zuwachs > 0 && p->textlaenge() + zuwachs > c_max_absatzlaenge)
        return false;
    ersetze_und_fuehre_nach(p, von, bis - von, neu);
    p->codes_an_blockgrenzen = p->codes_an_blockgrenzen || mit_codes;
    return true;
}
