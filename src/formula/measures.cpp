/*
 * Computes heights, widths and offsets of the signs that a formula needs beyond its plain
 * characters: delimiters, limit signs, roots and accents. They are derived from the metrics of the
 * Times and Symbol fonts at the node's size or from the box of a laid-out operand, so that operand
 * must have been measured before. Nothing is stored here, so equal arguments and fonts give equal
 * measures to layout and drawing.
 */
#include "formula/measures.h"

#include <cmath>

#include "base/arithmetic.h"
#include "base/font_numbers.h"
#include "layout/font_cache.h"

namespace {

// One row per delimiter: the sign looked up, then the pieces that build it. A new delimiter needs
// a row before liefere_symbolmenge can be asked for it.
struct t_klammerteile {
    char klammer, oben, verlaengerung, mitte, unten;
};

constexpr char c_ohne_mitte = 0;
constexpr t_klammerteile c_klammerteile[] = {
    {'(', 230, 231, c_ohne_mitte, 232}, {')', 246, 247, c_ohne_mitte, 248}, {'[', 233, 234, c_ohne_mitte, 235},
    {']', 249, 250, c_ohne_mitte, 251}, {'|', 244, 244, c_ohne_mitte, 244}, {'{', 236, 239, 237, 238},
    {'}', 252, 239, 253, 254},
};
constexpr char c_summe = 229, c_produkt = 213, c_integral_oben = 243, c_integral_unten = 245;

// The stroke of a root sign rises at 68 degrees.
constexpr double c_wurzelwinkel = 1.186823891356144;

t_multisign vermessen(t_multisign menge, const t_font_desc_entry& font, i32 teilhoehe) {
    // Each piece adds one step, and the last one its full height. Five pieces of 200 at a step of
    // 150 give 50 + 5 * 150 = 800. If the step equals the font height, the pieces do not overlap.
    menge.height = font.hoehe - teilhoehe;
    for (const auto& [glyphe, anzahl] : menge.teile) {
        if (anzahl > 0)
            menge.width = std::max(menge.width, font.breite(glyphe));
        menge.height += anzahl * teilhoehe;
    }
    return menge;
}

}  // namespace

const t_font_desc_entry& liefere_formelfont(i32 nummer, int groesse, u8 stil) {
    return font_eintrag(give_font_index_and_load_evtl_data(nummer, groesse, stil));
}

u8 liefere_schriftstil(const t_formelzeichen& zeichen) {
    return (zeichen.fett ? c_schriftstil_fett : 0) | (zeichen.kursiv ? c_schriftstil_kursiv : 0);
}

i32 grundlinien_offset(int groesse) {
    return liefere_formelfont(c_times, groesse).oberlaenge / 3;
}

i32 zentrierte_hoehe_zoll(const t_stack_entry& inhalt, int groesse) {
    const i32 oben = inhalt.baseline;
    const i32 unten = inhalt.height - inhalt.baseline;
    const i32 achse = grundlinien_offset(groesse);
    // For 300 above the baseline, 100 below and an axis at 80, this is 300 + max(300, 260) = 600.
    // For 100 above and 200 below it is 2 * (80 + 200) = 560.
    return unten >= oben ? 2 * (achse + unten) : oben + std::max(oben, unten + 2 * achse);
}

std::pair<char, char> liefere_klammern(const t_stack_entry& knoten) {
    // A left delimiter has its sign in s[1], just as a right one does; only a pair uses s[0].
    if (knoten.ist(t_tokenart::klammer_links))
        return {knoten.s[1], 0};
    return {knoten.ist(t_tokenart::klammerpaar) ? knoten.s[0] : 0, knoten.s[1]};
}

i32 liefere_symbolschritt(const t_font_desc_entry& symbolfont) {
    // At least 1, as liefere_symbolmenge divides by it.
    return std::max(symbolfont.hoehe * 75 / 100, 1);
}

t_multisign liefere_symbolmenge(char klammer, int groesse, i32 mindesthoehe) {
    const t_font_desc_entry& font = liefere_formelfont(c_symbol, groesse);
    const t_klammerteile& teile = *std::ranges::find(c_klammerteile, klammer, &t_klammerteile::klammer);
    const i32 schritt = liefere_symbolschritt(font);
    const i32 fehlend = std::max(mindesthoehe - (font.hoehe + schritt), 0);
    // Rounded up. With a font height of 200, a step of 150 and 700 required, 350 are missing,
    // which takes 3 extensions and gives 800.
    const int verlaengerungen = (fehlend + schritt - 1) / schritt;
    const bool mit_mitte = teile.mitte != c_ohne_mitte;
    t_multisign menge;
    menge.teile = {{{teile.oben, 1},
                    {teile.verlaengerung, mit_mitte ? verlaengerungen / 2 : verlaengerungen},
                    {teile.mitte, mit_mitte},
                    {teile.verlaengerung, mit_mitte ? verlaengerungen / 2 : 0},
                    {teile.unten, 1}}};
    return vermessen(menge, font, schritt);
}

t_multisign liefere_symbolmenge(t_token grenzsymbol, int groesse) {
    t_multisign menge;
    if (ist_integral(grenzsymbol))
        menge.teile = {{{c_integral_oben, 1}, {c_integral_unten, 1}}};
    else
        menge.teile = {{{grenzsymbol == "sum" ? c_summe : c_produkt, 1}}};
    const t_font_desc_entry& font = liefere_formelfont(c_symbol, groesse);
    return vermessen(menge, font, font.hoehe);
}

bool ist_integral(t_token token) {
    return token == "int" || token == "ink";
}

t_wurzelwerte ermittle_wurzelwerte(t_tokenart art, i32 radikandenhoehe) {
    const i32 hoehe = radikandenhoehe + (art == t_tokenart::wurzel ? 2 : 1) * c_ein_punkt;
    // A height of 750 gives a slope 303 wide, a hook of 101 and thus 404 up to the radicand.
    const i32 schraege = runde(hoehe / std::tan(c_wurzelwinkel));
    return {hoehe, hoehe * 55 / 75, schraege / 3, schraege + schraege / 3};
}

i32 ermittle_akzenthoehe(t_tokenart art, const t_stack_entry& inhalt) {
    // Tilde and hat grow with the width they span, with a minimum for narrow content; the others
    // follow the content's height.
    switch (art) {
    case t_tokenart::vektor:
        return inhalt.height / 3;
    case t_tokenart::tilde:
        return std::max(inhalt.width / 6, c_ein_punkt);
    case t_tokenart::dach:
        return std::max(inhalt.width / 8, 4 * c_ein_punkt);
    default:
        return inhalt.height / 6;
    }
}
