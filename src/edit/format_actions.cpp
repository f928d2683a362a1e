/*
 * Applies a layout change by filling g_ex: the new value goes into a copy of the effective layout,
 * gueltig names the part that counts, and ex runs the command. The makro_ functions supply only
 * the change, as a lambda for aendere_zeichen or aendere_absatz. New indents are first tried on
 * the paragraphs they are meant for, and a single misfit refuses the whole change.
 */
#include "edit/format_actions.h"

#include <algorithm>

#include "base/messages.h"
#include "document/effective_layout.h"
#include "document/page_geometry.h"
#include "edit/dispatcher.h"
#include "layout/line_layout.h"
#include "layout/table_lines.h"

namespace {

constexpr i32 c_mindesttextbreite_zoll = 1800;

void schalte_stil(Attribut attribut, Stil stil) {
    aendere_zeichen(attribut, [=](t_zeichen_layout& z) {
        // Switches the style off only where it is on throughout: a partly bold selection first
        // becomes all bold, and plain with the next call. The new state is uniform, so the mixed
        // marks are cleared.
        z.stil.setze(stil, !z.stil.any(stil) || z.stil_gemischt.any(stil));
        z.stil_gemischt = {};
    });
}

i32 textende_zoll(i32 rechter_einzug_zoll) {
    return papierbreite_zoll() - bundsteg_zoll() - rechter_rand_zoll() + rechter_einzug_zoll;
}

// Whether a line that starts at this indent stays on the paper and has room before the right indent.
bool einzug_passt(i32 einzug_zoll, i32 rechter_einzug_zoll) {
    const i32 x = linker_rand_zoll() + einzug_zoll;
    // The room must exceed the minimum: with the text ending at 10000, a line start at 8199 passes
    // and one at 8200 does not, as 8200 + 1800 is not below 10000.
    return x >= c_mindestfreiraum_rand_zoll && x + c_mindesttextbreite_zoll < textende_zoll(rechter_einzug_zoll);
}

// Whether an indent fits each paragraph that it is set in, with that paragraph's other indents as they stand: over a
// block each one that takes indents as `aendere_absatz` applies them (as components, for a block never changes a
// table's width), else the cursor paragraph. Where no marked paragraph takes them, the value changes nothing and
// must fit a paragraph without indents.
bool passt_ueberall(const std::function<bool(const t_einzuege&)>& passt) {
    const std::optional<std::vector<t_einzuege>> im_block = einzuege_im_block(t_layout_anwendung::komponenten);
    if (!im_block)
        return passt(einzuege_von(ermittle_komplettes_absatzlayout(*g.cur_para->absatzlayout)));
    // An empty list needs its own case, since all_of is true for it and would let any indent
    // through.
    return im_block->empty() ? passt(t_einzuege{}) : std::ranges::all_of(*im_block, passt);
}

void aendere_einzuege(bool passt, t_komponenten einzuege, const std::function<void(t_absatz_layout&)>& aenderung) {
    if (passt)
        aendere_absatz(einzuege, aenderung);
    else
        beep();
}

}  // namespace

void aendere_zeichen(Attribut attribut, const std::function<void(t_zeichen_layout&)>& aenderung) {
    g_ex.zeichenlayout = ermittle_effektives_zeichenlayout();
    aenderung(g_ex.zeichenlayout);
    g_ex.zeichenlayout.gueltig = attribut;
    ex(t_kommando::zeichenlayout_anwenden);
}

void aendere_absatz(t_komponenten komponenten, const std::function<void(t_absatz_layout&)>& aenderung) {
    ermittle_effektives_absatzlayout(false);
    aenderung(g_eff);
    // Set after the change, so that only these components count whatever it has written. The table
    // test below takes no arguments and can see the change only through shared state, so it must
    // come last.
    g_eff.gueltig = komponenten;
    g_ex.absatzlayout = g_eff;
    ex(Teste_ob_tabellen_breite_aenderung() ? t_kommando::absatzlayout_mit_tabelle_anwenden
                                            : t_kommando::absatzlayout_anwenden);
}

void Makro_bold() {
    schalte_stil(Attribut::fett, Stil::fett);
}

void Makro_italic() {
    schalte_stil(Attribut::kursiv, Stil::kursiv);
}

void makro_unterstreichen(t_unterstreichung art) {
    aendere_zeichen(Attribut::unterstreichung, [=](t_zeichen_layout& z) {
        // Choosing the kind already in force removes it; another kind replaces it.
        z.unterstreichung = z.unterstreichung == art ? t_unterstreichung::keine : art;
    });
}

void makro_family(i32 font) {
    aendere_zeichen(Attribut::font, [=](t_zeichen_layout& z) { z.font = font; });
}

void makro_size(int punkte) {
    aendere_zeichen(Attribut::groesse, [=](t_zeichen_layout& z) { z.groesse = static_cast<i16>(punkte); });
}

void makro_formatierung(t_formatierung ausrichtung) {
    aendere_absatz(Komponente::ausrichtung, [=](t_absatz_layout& l) { l.ausrichtung = ausrichtung; });
}

// Stored unsigned in 16 bits, so the distance must lie between 0 and 65535.
void makro_oberhalb(i32 abstand_zoll) {
    aendere_absatz(Komponente::abstand_vor,
                   [=](t_absatz_layout& l) { l.abstand_vor_zoll = static_cast<u16>(abstand_zoll); });
}

void makro_unterhalb(i32 abstand_zoll) {
    aendere_absatz(Komponente::abstand_nach,
                   [=](t_absatz_layout& l) { l.abstand_nach_zoll = static_cast<u16>(abstand_zoll); });
}

void makro_zeilenzwischenraum(i32 abstand_zoll) {
    aendere_absatz(Komponente::zeilenabstand,
                   [=](t_absatz_layout& l) { l.zeilenabstand_zoll = static_cast<i16>(abstand_zoll); });
}

void makro_setze_beide_linke_einzuege(i32 erste_zeile_zoll, i32 links_zoll) {
    // Both indents are tested against the right indent that each paragraph keeps, and one command
    // sets them together.
    aendere_einzuege(passt_ueberall([=](const t_einzuege& absatz) {
                         return einzug_passt(erste_zeile_zoll, absatz.rechts) &&
                                einzug_passt(links_zoll, absatz.rechts);
                     }),
                     Komponente::erstzeileneinzug | Komponente::linker_einzug, [=](t_absatz_layout& l) {
                         l.erstzeileneinzug_zoll = erste_zeile_zoll;
                         l.linker_einzug_zoll = links_zoll;
                     });
}

void makro_setze_linken_einzug_1(i32 erste_zeile_zoll) {
    aendere_einzuege(
        passt_ueberall([=](const t_einzuege& absatz) { return einzug_passt(erste_zeile_zoll, absatz.rechts); }),
        Komponente::erstzeileneinzug, [=](t_absatz_layout& l) { l.erstzeileneinzug_zoll = erste_zeile_zoll; });
}

void makro_setze_rechten_einzug(i32 rechts_zoll) {
    // The right indent counts inwards here but is stored negated. The first condition is the same
    // for all paragraphs: a negative value may push the text's end outwards only up to the free
    // edge of the paper. The second tests the larger left indent, which leaves less room: of 300
    // and 700 it takes 700.
    const bool passt = textende_zoll(-rechts_zoll) <= papierbreite_zoll() - c_mindestfreiraum_rand_zoll &&
                       passt_ueberall([=](const t_einzuege& absatz) {
                           return einzug_passt(std::max(absatz.erste_zeile, absatz.links), -rechts_zoll);
                       });
    aendere_einzuege(passt, Komponente::rechter_einzug,
                     [=](t_absatz_layout& l) { l.rechter_einzug_zoll = -rechts_zoll; });
}
