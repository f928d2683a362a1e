/*
 * Turns a formula, stored as a flat stack with operands before their node and the root last, into
 * boxes with absolute positions. Three passes run in a fixed order: sizes go from the root down,
 * boxes are built from the leaves up, and positions go down again. Each pass reads what the one
 * before has left in the nodes. The setze_ functions of the middle pass place operands relative to
 * their node's top left corner and set the node's own box; deco_x and deco_y record where a sign
 * of the node itself belongs, such as a fraction bar or a closing delimiter.
 */
#include "formula/formula_layout.h"

#include "base/character_classes.h"
#include "base/font_numbers.h"
#include "formula/measures.h"
#include "layout/font_cache.h"
#include "layout/formula_sizes.h"

namespace {

using std::max;
using Eintrag = t_stack_entry;

// Nested accents grow by a factor each. Far beyond anything that can be shown, boxes stop growing.
constexpr i32 c_max_box = 50 * c_max_formelausdehnung;
constexpr int c_ersatzgroesse = 12;
constexpr i32 c_rahmenabstand = 4 * c_ein_punkt;

// From the root downwards: each node hands size and level to its operands.
void verteile_groessen_und_level(t_stack& formel, int groesse) {
    // What a node hands down to an operand; im_bruch stays set for everything below a fraction,
    // however deep.
    struct Vorgabe {
        u16 groesse;
        int level;
        bool im_bruch;
    };
    // Has to come before g_f_normal is read as the size of the root.
    definiere_formelsize(static_cast<u16>(groesse));
    std::vector<Vorgabe> offene{{g_f_normal, 0, false}};
    // Operand 0 stands directly before its node, and the higher numbers lie further down. Pushing
    // the operands from last to first therefore leaves on top of `offene` the one that the next
    // lower index needs.
    for (int index = formel.count(); index >= 1; --index) {
        // A copy, because the entry is popped and the vector may move its contents while the
        // operands are pushed.
        const Vorgabe vorgabe = offene.back();
        offene.pop_back();
        Eintrag& knoten = formel[index];
        knoten.size = vorgabe.groesse;
        knoten.level = vorgabe.level;
        for (int nummer = knoten.form.operanden - 1; nummer >= 0; --nummer) {
            Vorgabe& operand = offene.emplace_back(vorgabe);
            // With two operands, operand 0 gets level + 2 and operand 1 level + 1. A concatenation
            // adds no level, so a long row of signs stays on the level of its surroundings.
            if (!knoten.ist(t_tokenart::verkettung))
                operand.level += knoten.form.operanden - nummer;
            // The operands of an outermost fraction keep its size; those of a fraction anywhere
            // inside another one become smaller.
            if (knoten.form.ist_klein(nummer) || (knoten.ist(t_tokenart::bruch) && vorgabe.im_bruch))
                kleiner(operand.groesse);
            operand.im_bruch |= knoten.ist(t_tokenart::bruch);
        }
    }
}

// Relative to the top left corner of the parent; berechne_lagen adds up the absolute position
// later.
void stelle(Eintrag& operand, i32 x, i32 y) {
    operand.x = x;
    operand.y = y;
}

// The baseline is counted from the top of the box, like y.
void setze_box(Eintrag& knoten, i32 breite, i32 hoehe, i32 basis) {
    knoten.width = std::min(breite, c_max_box);
    knoten.height = std::min(hoehe, c_max_box);
    knoten.baseline = std::min(basis, c_max_box);
}

void setze_zeichen(Eintrag& knoten, int formelgroesse) {
    const t_formelzeichen zeichen = ermittle_formelzeichen_aus_string(knoten.s);
    const t_font_desc_entry& font = liefere_formelfont(zeichen.font, knoten.size, liefere_schriftstil(zeichen));
    const i32 breite = font.breite(zeichen.zeichen);
    // Only operators at the formula's full size get the wide spacing, so those in scripts stay
    // tight. A sign 300 wide then has deco_x = 100 and a box of 500.
    const bool mit_abstand = knoten.size == formelgroesse && IN_(zeichen.font, c_symbol, c_mathe) &&
                             g_array_alle_operatoren_mit_grossem_abstand[zeichen.zeichen];
    knoten.deco_x = mit_abstand ? breite / 3 : 0;
    setze_box(knoten, breite + 2 * knoten.deco_x, font.hoehe, font.oberlaenge);
}

void setze_leerstelle(Eintrag& knoten) {
    const t_font_desc_entry& font = liefere_formelfont(c_times, knoten.size);
    // A visible slot is a square as high as the font. The invisible and the invalid one take no
    // width but keep the height and baseline of a line.
    setze_box(knoten, knoten.ist(t_tokenart::leerstelle) ? font.hoehe : 0, font.hoehe, font.oberlaenge);
}

void setze_verkettung(Eintrag& knoten, Eintrag& links, Eintrag& rechts) {
    // The deeper baseline wins and the other operand moves down to it. With baselines 200 and 350,
    // the left one starts at y = 150 and the right one at 0.
    const i32 basis = max(links.baseline, rechts.baseline);
    stelle(links, 0, basis - links.baseline);
    stelle(rechts, links.width, basis - rechts.baseline);
    // Including `basis` keeps the box from ending above its own baseline.
    setze_box(knoten, links.width + rechts.width, max({links.y + links.height, rechts.y + rechts.height, basis}),
              basis);
}

void setze_klammern(Eintrag& knoten, Eintrag& inhalt) {
    // The sign must be high enough on both sides of the axis, not just as high as the content,
    // because it is centred on the axis.
    const i32 noetig = zentrierte_hoehe_zoll(inhalt, knoten.size);
    const auto [auf, zu] = liefere_klammern(knoten);
    // A missing side stays an empty sign of width and height 0, so the sums below need no special
    // case.
    const t_multisign links = auf ? liefere_symbolmenge(auf, knoten.size, noetig) : t_multisign{};
    const t_multisign rechts = zu ? liefere_symbolmenge(zu, knoten.size, noetig) : t_multisign{};
    const i32 hoehe = max(links.height, rechts.height);
    const i32 basis = hoehe / 2 + grundlinien_offset(knoten.size);
    stelle(inhalt, links.width, basis - inhalt.baseline);
    // Where the closing delimiter begins.
    knoten.deco_x = links.width + inhalt.width;
    setze_box(knoten, knoten.deco_x + rechts.width, hoehe, basis);
}

void setze_rahmen(Eintrag& knoten, Eintrag& inhalt) {
    stelle(inhalt, c_rahmenabstand, c_rahmenabstand);
    setze_box(knoten, inhalt.width + 2 * c_rahmenabstand, inhalt.height + 2 * c_rahmenabstand,
              inhalt.baseline + c_rahmenabstand);
}

void setze_unter_akzent(Eintrag& knoten, Eintrag& inhalt, i32 akzentbreite, i32 akzenthoehe) {
    // The narrower of the two is centred over the wider one. An accent width of 0 means that the
    // accent follows the content's width, and only its height is reserved.
    const i32 breite = max(inhalt.width, akzentbreite);
    stelle(inhalt, (breite - inhalt.width) / 2, akzenthoehe);
    knoten.deco_x = (breite - akzentbreite) / 2;
    setze_box(knoten, breite, inhalt.height + akzenthoehe, inhalt.baseline + akzenthoehe);
}

void setze_ableitung(Eintrag& knoten, Eintrag& inhalt) {
    // Dots stand 900 apart and are 300 wide: a third derivative needs 2 * 900 + 300 = 2100.
    const i32 breite = (liefere_ableitungsgrad(knoten.s) - 1) * c_ableitungsabstand + c_ableitungspunkt;
    setze_unter_akzent(knoten, inhalt, breite, c_ableitungspunkt);
}

// The cells come column by column.
void setze_matrix(Eintrag& knoten, std::span<Eintrag* const> zellen) {
    // The form must match the operands: zeilen * spalten cells, and neither count above
    // c_max_matrixgroesse, the size of the arrays below.
    const t_matrixform form = liefere_matrixform(knoten.s);
    std::array<i32, c_max_matrixgroesse> breiten{}, hoehen{};
    for (std::size_t i = 0; i < zellen.size(); ++i) {
        // With 3 rows, cell 4 lies in column 4 / 3 = 1 and row 4 % 3 = 1. Column widths and row
        // heights must be complete before any cell can be placed.
        breiten[i / form.zeilen] = max(breiten[i / form.zeilen], zellen[i]->width);
        hoehen[i % form.zeilen] = max(hoehen[i % form.zeilen], zellen[i]->height);
    }
    const i32 luecke = liefere_formelfont(c_times, knoten.size).hoehe / 2;
    i32 x = 0, y = 0;
    for (int spalte = 0; spalte < form.spalten; ++spalte) {
        // Starts anew for each column; after the last one it holds the height of the whole matrix,
        // which the box needs.
        y = 0;
        for (int zeile = 0; zeile < form.zeilen; ++zeile) {
            Eintrag& zelle = *zellen[spalte * form.zeilen + zeile];
            const i32 frei = breiten[spalte] - zelle.width;
            const i32 einzug = form.ausrichtung == t_matrixausrichtung::rechts      ? frei
                               : form.ausrichtung == t_matrixausrichtung::zentriert ? frei / 2
                                                                                    : 0;
            stelle(zelle, x + einzug, y + (hoehen[zeile] - zelle.height) / 2);
            y += hoehen[zeile];
        }
        x += breiten[spalte] + luecke;
    }
    // Takes off the gap added after the last column, and puts the middle of the matrix on the
    // height of a fraction bar.
    setze_box(knoten, x - luecke, y, y / 2 + grundlinien_offset(knoten.size));
}

void setze_bruch(Eintrag& knoten, Eintrag& zaehler, Eintrag& nenner) {
    // Halving first keeps both parts centred on one line. Widths 801 and 500 give mitte = 400 +
    // 300 = 700, the numerator at 300, the denominator at 450 and a box of 1400.
    const i32 mitte = max(zaehler.width, nenner.width) / 2 + c_bruchrand;
    stelle(zaehler, mitte - zaehler.width / 2, 0);
    stelle(nenner, mitte - nenner.width / 2, zaehler.height);
    knoten.deco_y = zaehler.height;
    // The bar lies at the numerator's lower edge, and the baseline runs below it by
    // grundlinien_offset.
    setze_box(knoten, 2 * mitte, zaehler.height + nenner.height, zaehler.height + grundlinien_offset(knoten.size));
}

void setze_wurzel(Eintrag& knoten, Eintrag& radikand) {
    const t_wurzelwerte wurzel = ermittle_wurzelwerte(knoten.form.art, radikand.height);
    // The two points above the radicand are the same two that ermittle_wurzelwerte adds to the
    // height for this kind; both must change together.
    stelle(radikand, wurzel.breite, 2 * c_ein_punkt);
    knoten.deco_y = c_ein_punkt;
    setze_box(knoten, radikand.x + radikand.width, wurzel.hoehe, radikand.y + radikand.baseline);
}

// The index stands on the hook, and pushes the root down when it is higher than the room there.
void setze_n_te_wurzel(Eintrag& knoten, Eintrag& grad, Eintrag& radikand) {
    const t_wurzelwerte wurzel = ermittle_wurzelwerte(knoten.form.art, radikand.height);
    // The room above the hook less the index. With a root 750 high and a hook of 550 there are
    // 200: an index of 120 starts at y = 80, while one of 300 starts at 0 and moves the root down
    // by 100.
    const i32 luft = wurzel.hoehe - wurzel.hakenhoehe - grad.height;
    knoten.deco_x = grad.width;
    knoten.deco_y = max(-luft, 0);
    stelle(grad, 0, max(luft, 0));
    // One point here, not two, because ermittle_wurzelwerte adds only one for this kind.
    stelle(radikand, grad.width + wurzel.breite, knoten.deco_y + c_ein_punkt);
    setze_box(knoten, radikand.x + radikand.width, knoten.deco_y + wurzel.hoehe, radikand.y + radikand.baseline);
}

// How far an exponent reaches above its base.
i32 ueberstand(const Eintrag& basis, const Eintrag& exponent) {
    // A base of 400 and an exponent of 300 give 300 - 200 = 100, so the exponent reaches down to
    // the middle of the base. One of up to half the base's height does not push it down.
    return max(exponent.height - basis.height / 2, 0);
}

// How far below the top of its base an index begins.
i32 absenkung(const Eintrag& basis, const Eintrag& index) {
    // On a base of 400, an index of 250 begins at the middle, 200, and hangs out below; one of 150
    // begins at 250 and ends level with the base.
    return basis.height / 2 < index.height ? basis.height / 2 : basis.height - index.height;
}

// Either script may be missing.
void setze_indizes(Eintrag& knoten, Eintrag& basis, Eintrag* exponent, Eintrag* index) {
    stelle(basis, 0, exponent ? ueberstand(basis, *exponent) : 0);
    i32 breite = 0;
    i32 hoehe = basis.y + basis.height;
    if (exponent) {
        stelle(*exponent, basis.width, c_ein_punkt);
        breite = exponent->width;
    }
    if (index) {
        const i32 oben = basis.y + absenkung(basis, *index);
        stelle(*index, basis.width, oben - c_ein_punkt);
        breite = max(breite, index->width);
        // No max with the base is needed: absenkung never lets an index end above the base's lower
        // edge.
        hoehe = oben + index->height;
    }
    setze_box(knoten, basis.width + breite, hoehe, basis.y + basis.baseline);
}

void setze_vorgestellte_indizes(Eintrag& knoten, Eintrag& oben, Eintrag& unten, Eintrag& basis) {
    // The base has to be placed first, as both scripts are set flush right against its x.
    stelle(basis, max(oben.width, unten.width), ueberstand(basis, oben));
    stelle(oben, basis.x - oben.width, c_ein_punkt);
    stelle(unten, basis.x - unten.width, basis.y + absenkung(basis, unten) - c_ein_punkt);
    setze_box(knoten, basis.x + basis.width, unten.y + unten.height, basis.y + basis.baseline);
}

// `basis` is the one of the two that stays on the baseline.
void setze_uebereinander(Eintrag& knoten, Eintrag& oben, Eintrag& unten, const Eintrag& basis, i32 abstand = 0) {
    const i32 breite = max(oben.width, unten.width);
    stelle(oben, (breite - oben.width) / 2, 0);
    stelle(unten, (breite - unten.width) / 2, oben.height + abstand);
    knoten.deco_y = oben.height;
    // `basis` is the same object as `oben` or `unten`, so its y has just been set above.
    setze_box(knoten, breite, unten.y + unten.height, basis.y + basis.baseline);
}

void setze_grenzsymbol(Eintrag& knoten, Eintrag& oben, Eintrag& unten, Eintrag& operand) {
    const t_multisign symbol = liefere_symbolmenge(knoten.s, knoten.size);
    const i32 oberlaenge = liefere_formelfont(c_symbol, knoten.size).oberlaenge;
    const bool integral = ist_integral(knoten.s);
    const i32 breite = max({oben.width, unten.width, symbol.width});
    // The sign's baseline, counted from the top of the upper limit. The integral consists of two
    // pieces, so its baseline lies a third of the ascent deeper.
    const i32 symbolbasis = oben.height + oberlaenge + (integral ? oberlaenge / 3 : 0);
    // A tall operand pushes sign and limits down. With an upper limit of 100, an ascent of 240 and
    // an operand baseline of 500, a sum has symbolbasis 340, its limit starts at 160 and the sign
    // at 260.
    const i32 basis = max(symbolbasis, operand.baseline);
    stelle(oben, (breite - oben.width) / 2, basis - symbolbasis);
    knoten.deco_x = (breite - symbol.width) / 2;
    knoten.deco_y = oben.y + oben.height;
    // The lower limit of an integral moves up beside the foot of the sign by 40 percent of the
    // ascent.
    stelle(unten, (breite - unten.width) / 2, knoten.deco_y + symbol.height - (integral ? oberlaenge * 40 / 100 : 0));
    stelle(operand, breite, basis - operand.baseline);
    setze_box(knoten, breite + operand.width, max(operand.y + operand.height, unten.y + unten.height), basis);
}

void setze_knoten(Eintrag& knoten, std::span<Eintrag* const> op, int formelgroesse) {
    using enum t_tokenart;
    const i32 klammerhoehe = ermittle_brace_hoehe(knoten.size);
    switch (knoten.form.art) {
    case zeichen:
        return setze_zeichen(knoten, formelgroesse);
    case ungueltig:
    case leerstelle:
    case unsichtbare_leerstelle:
        return setze_leerstelle(knoten);
    case verkettung:
        return setze_verkettung(knoten, *op[0], *op[1]);
    case bruch:
        return setze_bruch(knoten, *op[0], *op[1]);
    case wurzel:
        return setze_wurzel(knoten, *op[0]);
    case n_te_wurzel:
        return setze_n_te_wurzel(knoten, *op[0], *op[1]);
    case grenzsymbol:
        return setze_grenzsymbol(knoten, *op[0], *op[1], *op[2]);
    case matrix:
        return setze_matrix(knoten, op);
    case exponent:
        return setze_indizes(knoten, *op[0], op[1], nullptr);
    case index:
        return setze_indizes(knoten, *op[0], nullptr, op[1]);
    case exponent_und_index:
        return setze_indizes(knoten, *op[0], op[1], op[2]);
    case vorgestellte_indizes:
        return setze_vorgestellte_indizes(knoten, *op[0], *op[1], *op[2]);
    case unterhalb:
        return setze_uebereinander(knoten, *op[0], *op[1], *op[0]);
    // Operand 0 is the base here although it stands below, so the two are swapped.
    case oberhalb:
        return setze_uebereinander(knoten, *op[1], *op[0], *op[0]);
    case klammer_unterhalb:
        return setze_uebereinander(knoten, *op[0], *op[1], *op[0], klammerhoehe);
    // Unlike oberhalb, the upper part comes first among the operands and the base second.
    case klammer_oberhalb:
        return setze_uebereinander(knoten, *op[0], *op[1], *op[1], klammerhoehe);
    case klammerpaar:
    case klammer_links:
    case klammer_rechts:
        return setze_klammern(knoten, *op[0]);
    case rahmen:
        return setze_rahmen(knoten, *op[0]);
    case vektor:
    case tilde:
    case dach:
    case strecke:
    case strecke_mit_enden:
        return setze_unter_akzent(knoten, *op[0], 0, ermittle_akzenthoehe(knoten.form.art, *op[0]));
    // Reserves no room: the box is that of the content.
    case unterstrichen:
        return setze_unter_akzent(knoten, *op[0], 0, 0);
    case ableitung:
        return setze_ableitung(knoten, *op[0]);
    }
}

// From the leaves upwards: a node's box follows from those of its operands.
void berechne_boxen(t_stack& formel, int groesse) {
    std::vector<Eintrag*> operanden;
    for (int index = 1; index <= formel.count(); ++index) {
        Eintrag& knoten = formel[index];
        knoten.unteres_ende = index;
        // Not every node kind sets these, and values from an earlier layout would otherwise
        // remain.
        knoten.deco_x = knoten.deco_y = 0;
        operanden.clear();
        // unteres_ende is the lowest index of a node's subtree, and the next operand lies just
        // below that of the previous one. For node 5 with a single sign at 4 and a subtree at 1 to
        // 3, it goes from 5 to 4 to 1.
        while (operanden.size() < knoten.form.operanden)
            knoten.unteres_ende = operanden.emplace_back(&formel[knoten.unteres_ende - 1])->unteres_ende;
        setze_knoten(knoten, operanden, groesse);
    }
}

void berechne_lagen(t_stack& formel) {
    formel[formel.count()].left = formel[formel.count()].top = 0;
    // Downwards, so that a node's own left and top are final before its operands add to them.
    for (int index = formel.count(); index >= 1; --index) {
        const Eintrag& knoten = formel[index];
        for (int naechster = index - 1; naechster >= knoten.unteres_ende;) {
            Eintrag& operand = formel[naechster];
            // The limits keep the sums from growing without end in deep nesting.
            operand.left = std::clamp(knoten.left + operand.x, -c_max_box, c_max_box);
            operand.top = std::clamp(knoten.top + operand.y, -c_max_box, c_max_box);
            // Skips the operand's whole subtree to reach the next operand of the same node.
            naechster = operand.unteres_ende - 1;
        }
    }
}

}  // namespace

t_formel_entry formel_layout(t_stack& formel, int groesse) {
    if (groesse < 1)
        groesse = c_ersatzgroesse;
    verteile_groessen_und_level(formel, groesse);
    berechne_boxen(formel, groesse);
    berechne_lagen(formel);
    const Eintrag& wurzel = formel.wurzel();
    // Reports the size really used, so the substitute size for a damaged header appears here too.
    return {wurzel.baseline, wurzel.height, wurzel.width, static_cast<i16>(groesse)};
}
