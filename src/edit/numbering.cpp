/*
 * Numbers the paragraphs of the block, or the cursor paragraph without one, or strips such numbers
 * again. The paragraphs are collected first, then the block is cleared and one of the two
 * directions runs over the list. Both take their place from `textanfang` and the closing character
 * from `fuellzeichen`, so removal looks exactly where insertion writes.
 */
#include "edit/numbering.h"

#include "base/character_classes.h"
#include "base/characters.h"
#include "base/messages/files.h"
#include "base/messages/text_commands.h"
#include "document/code_editing.h"
#include "document/cursor.h"
#include "layout/redisplay.h"

namespace {

constexpr i32 c_groesste_nummer = 1399;  // except in digits

char fuellzeichen(const t_para* p, const t_num_in& form) {
    return form.anhang == t_anhang::blank || p->absatzlayout->ist_zelle() ? ' ' : Steuerzeichen::tab;
}

// A number belongs behind the breaks that open a paragraph, on the line of its text.
int textanfang(const t_para* p) {
    int pos = erste_zeichenposition(p);
    while (g_array_seiten_umbrueche[p->zeichen(pos)])
        pos = naechste_zeichenposition(p, pos);
    return pos;
}

std::string liefere_nummerntext(i32 wert, const t_num_in& form, char fuellung) {
    return export_erzeuge_nummernstring(wert, form.art) + (form.punkt ? "." : "") + fuellung;
}

std::string_view ziffern_von(t_nummernart art) {
    if (art == t_nummernart::dezimal)
        return "0123456789";
    // Leans on the order of the enum: behind decimal come the roman kinds up to `roemisch_gross`,
    // then the letters.
    return art <= t_nummernart::roemisch_gross ? "CDMIXLV" : "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
}

// Tests the characters, not their order or value: for roman with a point, "iv." passes as "IV",
// while "4." does not.
bool ist_nummer(std::string_view text, const t_num_in& form) {
    if (form.punkt && !text.ends_with('.'))
        return false;
    const std::string nummer = grosschreiben(form.punkt ? text.substr(0, text.find('.')) : text);
    return nummer.find_first_not_of(ziffern_von(form.art)) == std::string::npos;
}

void entferne_nummer(t_para* p, const t_num_in& form) {
    const int anfang = textanfang(p);
    const char fuellung = fuellzeichen(p, form);
    std::string text;
    int pos = anfang;
    for (; pos < p->textlaenge() && p->zeichen(pos) != fuellung; pos = naechste_zeichenposition(p, pos))
        text += p->zeichen(pos);
    // Without the filler before the paragraph's end nothing is removed; with it, the filler goes
    // too.
    if (pos < p->textlaenge() && ist_nummer(text, form))
        ersetze_zeichen(p, anfang, naechste_zeichenposition(p, pos), {});
}

// Returns what the user must be told, if anything.
std::optional<std::string> fuege_nummern_ein(const std::vector<t_para*>& absaetze, const t_num_in& form) {
    i32 wert = form.startwert;
    for (t_para* p : absaetze) {
        // Checked before each insertion: roman from 1398 in steps of 1 numbers two paragraphs and
        // stops at the third. Those already numbered stay so.
        if (form.art != t_nummernart::dezimal && wert > c_groesste_nummer)
            return txt(Meldung::numerierung_am_maximum, c_groesste_nummer);
        const int anfang = textanfang(p);
        if (!ersetze_zeichen(p, anfang, anfang, liefere_nummerntext(wert, form, fuellzeichen(p, form))))
            return txt(Meldung::absatz_zu_lang, c_max_absatzlaenge);
        wert += form.inkrement;
    }
    return std::nullopt;
}

}  // namespace

void intern_nummerieren(const t_num_in& form) {
    // Must be filled while the block still exists; it is cleared below.
    std::vector<t_para*> absaetze;
    if (Block_definiert())
        fuer_jeden_blockabsatz([&](t_para* p) { absaetze.push_back(p); });
    else
        absaetze.push_back(g.cur_para);
    // Dropped here, closing cells also use up no number.
    std::erase_if(absaetze, [](const t_para* p) { return p->absatzlayout->ist_abschlusszelle(); });
    g.block = {};

    std::optional<std::string> meldung;
    if (form.einfuegen)
        meldung = fuege_nummern_ein(absaetze, form);
    else
        for (t_para* p : absaetze)
            entferne_nummer(p, form);

    Give_first_char_of_para();
    format_and_show_all_visible();
    if (meldung)
        gib_fehler_aus(*meldung);
}
