/*
 * Computes paper size, margins and header and footer zones for an area from the stored values,
 * which are kept for portrait paper. `raender` and `zonen` do the checking and the turning; the
 * public functions each pick one value from their result, so all callers see the same
 * replacements.
 */
#include "document/page_geometry.h"

t_printer g_printer;
t_bereichs_layout* g_page_section = &g_undefinierter_bereich;

namespace {

constexpr i32 c_mindestbreite_zoll = c_ein_zoll;
constexpr i32 c_mindesthoehe_zoll = c_ein_zoll / 2;
constexpr i32 c_ersatzrand_zoll = 2126;  // 5 mm

struct Raender {
    i32 links, rechts, oben, unten;
};

Raender raender(const t_text_layout& tl, bool querformat) {
    Raender r{tl.linker_rand, tl.rechter_rand, tl.oberer_rand, tl.unterer_rand};
    // Checked in portrait form, before turning, because the margins are stored that way. Both
    // margins of a pair are replaced even if only one is too large; the 64-bit sum cannot overflow
    // with extreme values.
    if (i64{r.links} + r.rechts + tl.bundsteg + c_mindestbreite_zoll > g_printer.papierbreite_zoll)
        r.links = r.rechts = c_ersatzrand_zoll;
    if (i64{r.oben} + r.unten + c_mindesthoehe_zoll > g_printer.papierhoehe_zoll)
        r.oben = r.unten = c_ersatzrand_zoll;
    // Stored left 1, right 2, top 3, bottom 4 become left 4, right 3, top 1, bottom 2 in
    // landscape.
    return querformat ? Raender{r.unten, r.oben, r.links, r.rechts} : r;
}

struct Zonen {
    i32 kopf_anfang, kopf_hoehe, fuss_ende, fuss_hoehe;
};

Zonen zonen(const t_bereichs_layout& b) {
    const i64 belegt = i64{b.kopftext_anfang} + b.kopftext_hoehe + b.fusstext_ende + b.fusstext_hoehe;
    // Here the paper height is the turned one, unlike in `raender`. The four values are replaced
    // together, since only their sum is known to be too large.
    if (belegt + c_mindesthoehe_zoll > papierhoehe_zoll(b))
        return {c_ersatzrand_zoll, c_ein_punkt, c_ersatzrand_zoll, c_ein_punkt};
    return {b.kopftext_anfang, b.kopftext_hoehe, b.fusstext_ende, b.fusstext_hoehe};
}

}  // namespace

i32 papierbreite_zoll(const t_bereichs_layout& b) {
    return b.querformat ? g_printer.papierhoehe_zoll : g_printer.papierbreite_zoll;
}

i32 papierhoehe_zoll(const t_bereichs_layout& b) {
    return b.querformat ? g_printer.papierbreite_zoll : g_printer.papierhoehe_zoll;
}

i32 linker_rand_zoll(const t_bereichs_layout& b) {
    return raender(g.text_layout, b.querformat).links;
}

i32 rechter_rand_zoll(const t_bereichs_layout& b) {
    return raender(g.text_layout, b.querformat).rechts;
}

i32 oberer_rand_zoll(const t_bereichs_layout& b) {
    return raender(g.text_layout, b.querformat).oben;
}

i32 unterer_rand_zoll(const t_bereichs_layout& b) {
    return raender(g.text_layout, b.querformat).unten;
}

i32 bundsteg_zoll(const t_bereichs_layout& b) {
    return b.querformat ? 0 : g.text_layout.bundsteg;
}

i32 kopftext_anfang_zoll(const t_bereichs_layout& b) {
    return zonen(b).kopf_anfang;
}

i32 kopftext_hoehe_zoll(const t_bereichs_layout& b) {
    return zonen(b).kopf_hoehe;
}

i32 fusstext_ende_zoll(const t_bereichs_layout& b) {
    return zonen(b).fuss_ende;
}

i32 fusstext_hoehe_zoll(const t_bereichs_layout& b) {
    return zonen(b).fuss_hoehe;
}

void mache_kopf_fusstexte_passend(t_bereichs_layout& b) {
    // Taken once, before the first assignment: a half-replaced area could pass the check and give
    // other values.
    const Zonen z = zonen(b);
    b.kopftext_anfang = z.kopf_anfang;
    b.kopftext_hoehe = z.kopf_hoehe;
    b.fusstext_ende = z.fuss_ende;
    b.fusstext_hoehe = z.fuss_hoehe;
}

i32 F_oberer_rand_zoll() {
    const Zonen z = zonen(*g_page_section);
    // With a margin of 2000 and a header of height 1500 that starts at 1000, the text begins at
    // 2500.
    return std::max(oberer_rand_zoll(*g_page_section), z.kopf_anfang + z.kopf_hoehe);
}

i32 F_unterer_rand_zoll() {
    const Zonen z = zonen(*g_page_section);
    return std::max(unterer_rand_zoll(*g_page_section), z.fuss_ende + z.fuss_hoehe);
}

void vertausche_raender_fuer_querdruck(bool hin, const t_bereichs_layout& b, t_text_layout& tl) {
    const auto setze = [&tl](const Raender& r) {
        tl.linker_rand = r.links;
        tl.rechter_rand = r.rechts;
        tl.oberer_rand = r.oben;
        tl.unterer_rand = r.unten;
    };
    if (b.querformat && !hin) {
        // Turn first: only stored margins can be held against the portrait paper.
        setze({tl.oberer_rand, tl.unterer_rand, tl.rechter_rand, tl.linker_rand});
        // Must be 0 before `raender` runs, which counts the gutter in its width check.
        tl.bundsteg = 0;
    }
    // On the way back the margins are already in stored form, so this call only checks them.
    setze(raender(tl, b.querformat && hin));
    if (b.querformat)
        tl.bundsteg = 0;
}
