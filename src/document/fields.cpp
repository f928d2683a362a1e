/*
 * Builds, finds and rewrites the fields embedded in paragraph text. A search walks the codes of a
 * paragraph: naechstes_feld offers feld_an the character in front of a code, and feld_an accepts
 * it if it is a placeholder with a field behind it. The renumbering and conversion functions at
 * the end share aendere_felder, which works on the cursor paragraph and re-reads a field after
 * changing it, so that the search goes on from its new end.
 */
#include "document/fields.h"

#include "base/characters.h"
#include "document/codes.h"
#include "document/document.h"

namespace {

// By `t_system_tbs`; the kinds that are only command arguments have none.
constexpr std::string_view c_feldbuchstaben = "-ZDS-Ff-stBXCNV";
constexpr int c_feldcode_laenge = g_len_of_control[Code::feld];

// A footnote's payload: the time stamp, "S" and the column, then "#number#" or "@mark@".
constexpr int c_spaltenziffer = c_fussnotenkennung_laenge + 1;
// Behind the 16 bytes of the time stamp, "S" has index 16, the column digit 17, and the mark
// starts at 18.
constexpr int c_fussnotenmarke = c_spaltenziffer + 1;

// The state takes the first ten characters of a counter's payload; INT32_MAX has ten digits.
constexpr std::size_t c_zaehlerstellen = 10;

t_feld als_feld(int platzhalter, const t_code& code) {
    // The code of a field spans everything from the opening to the closing code, so cutting one
    // code length off both ends leaves the payload.
    return {feldart(code.bytes[2]), platzhalter, code.pos + c_feldcode_laenge, code.ende(),
            code.bytes.substr(c_feldcode_laenge, code.laenge() - 2 * c_feldcode_laenge)};
}

// The sub-number is a 1, the digits shown behind the point, and another 1; for the style "x" it is 11.
i32 naechster_zaehlerzustand(i32 zustand) {
    const i32 unternummer = zustand % c_zaehler_teiler;
    // Without digits behind the point, as with 11, the main number advances.
    if (unternummer < 100)
        return zustand + c_zaehler_teiler;
    // The place value of the leading 1, which bounds the digits shown.
    const i32 stelle = unternummer < 1000 ? 100 : unternummer < 10000 ? 1000 : 10000;
    // 181 becomes 191, but 191 + 10 exceeds 200, so the digit returns to 0 (101) and the main
    // number goes up by one. With two digits 1991 becomes 1001 in the same way.
    return unternummer + 10 > 2 * stelle ? zustand + 10 - stelle + c_zaehler_teiler : zustand + 10;
}

// Gives every field of that kind in the cursor paragraph the payload that `neu` makes of its present one.
void aendere_felder(t_system_tbs art, auto&& neu) {
    t_para* p = g.cur_para;
    // The payload is copied because its view ends with the change.
    for (auto feld = naechstes_feld(p, art); feld; feld = naechstes_feld(p, art, feld->ende))
        ersetze_feldinhalt(p, *feld, neu(std::string(feld->inhalt)));
}

}  // namespace

char feldbuchstabe(t_system_tbs art) {
    return c_feldbuchstaben[static_cast<int>(art)];
}

t_system_tbs feldart(char buchstabe) {
    // The kinds without a letter share "-", and find() stops at the first one, so "-" gives
    // `keiner`, as an unknown letter does.
    const std::size_t index = c_feldbuchstaben.find(buchstabe);
    return index == std::string_view::npos ? t_system_tbs::keiner : static_cast<t_system_tbs>(index);
}

std::string erzeuge_feld(t_system_tbs art, std::string_view inhalt) {
    const std::string code = make_char_esc(Code::feld, feldbuchstabe(art));
    return (c_nul + code).append(inhalt).append(code);
}

std::optional<t_feld> feld_an(const t_para* p, int pos) {
    if (p->zeichen(pos) != c_nul)
        return std::nullopt;
    // Formatting codes may stand between a placeholder and its field.
    int weiter = pos + 1;
    // Goes on only while codes follow one another without a gap; ordinary text in between means
    // that the NUL has no field.
    for (t_code code = naechster_code(p->text(), weiter); code.pos == weiter;
         code = naechster_code(p->text(), weiter)) {
        if (code.ist_feld())
            return als_feld(pos, code);
        weiter = code.ende();
    }
    return std::nullopt;
}

std::optional<t_feld> naechstes_feld(const t_para* p, t_system_tbs art, int pos) {
    for (t_code code = naechster_code(p->text(), pos); code; code = naechster_code(p->text(), pos)) {
        // A code right at `pos` has its predecessor outside the range searched, or inside the code
        // just passed.
        if (code.pos > pos)
            if (const auto feld = feld_an(p, code.pos - 1); feld && feld->art == art)
                return feld;
        pos = code.ende();
    }
    return std::nullopt;
}

void ersetze_feldinhalt(t_para* p, t_feld& feld, std::string_view inhalt) {
    ersetze_und_fuehre_nach(p, feld.inhalt_pos, static_cast<int>(feld.inhalt.size()), inhalt);
    // The old view is void now. The placeholder stands in front of the change and has kept its
    // position.
    feld = *feld_an(p, feld.pos);
}

t_system_tbs ermittle_art_des_aktuellen_systembausteins(bool auch_im_block) {
    if (!auch_im_block && (Block_definiert() || Graphik_aktiviert()))
        return t_system_tbs::keiner;
    const std::optional<t_feld> feld = feld_an(g.cur_para, g.zeichen_pos);
    return feld ? feld->art : t_system_tbs::keiner;
}

void substituiere_fussnotennummern(u16& zaehler) {
    aendere_felder(t_system_tbs::fussnote, [&zaehler](std::string inhalt) {
        // Starting behind the column digit keeps a "#" or "@" in the stamp from being taken for
        // the mark. With the counter at 12, "#7#" becomes "#12#"; an "@" mark uses up no number.
        const std::size_t anfang = inhalt.find_first_of("#@", c_fussnotenmarke);
        if (anfang != std::string::npos && inhalt[anfang] == '#')
            inhalt.replace(anfang + 1, inhalt.find('#', anfang + 1) - anfang - 1, str1(zaehler++));
        return inhalt;
    });
}

void substituiere_counternummern(i32& zustand) {
    aendere_felder(t_system_tbs::zaehler, [&zustand](std::string inhalt) {
        inhalt.replace(0, c_zaehlerstellen, str_l(zustand, c_zaehlerstellen));
        // Near the upper limit the state stands still instead of overflowing, and further counters
        // repeat it.
        if (zustand < INT32_MAX - 2 * c_zaehler_teiler)
            zustand = naechster_zaehlerzustand(zustand);
        return inhalt;
    });
}

void trage_spaltennummer_in_fussnote_ein(int pos, int spalte) {
    const std::optional<t_feld> feld = feld_an(g.cur_para, pos);
    // One character is overwritten in place, so no position in the paragraph moves.
    if (feld && std::ssize(feld->inhalt) > c_spaltenziffer)
        g.cur_para->setze_zeichen(feld->inhalt_pos + c_spaltenziffer, str1(spalte).front());
}

void Scanne_absatz_nach_v_text_und_passe_an() {
    aendere_felder(t_system_tbs::versteckter_text, [](const std::string& inhalt) { return oem_to_ansi(inhalt); });
}
