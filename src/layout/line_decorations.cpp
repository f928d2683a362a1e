// What character attributes add to the characters themselves.

#include "document/config.h"
#include "layout/line_picture.h"

namespace {

// The least distance between the two strokes before the pixel size is taken into account.
constexpr i32 c_doppelstrich_abstand_zoll = 150;

bool f_unterstrich_erlaubt(const t_zeichenbild& eintrag) {
    // Unless the setting allows it, the underline is interrupted at letters with descenders.
    return g_config.unterlaengen_unterstreichen || !IN_(eintrag.zeichen, 'g', 'j', 'p', 'q', 'y');
}

bool ist_doppelt_unterstrichen(const t_zeichenbild& eintrag) {
    return eintrag.layout.unterstreichung == t_unterstreichung::doppelt;
}

bool ist_unterstrichen(const t_zeichenbild& eintrag) {
    // With woerter, entries that are no word characters get no line, so it is interrupted there.
    const t_unterstreichung art = eintrag.layout.unterstreichung;
    return art == t_unterstreichung::einfach || art == t_unterstreichung::doppelt ||
           (art == t_unterstreichung::woerter && g_array_wortzeichen[eintrag.zeichen]);
}

// Raised characters share the underline of their neighbours; lowered ones get their own.
bool teilen_unterstrich(const t_zeichenbild& a, const t_zeichenbild& b) {
    // y grows downwards, so a raised entry has a negative offset and counts as 0, like plain text.
    // An entry lowered by 200 differs from both and begins a new run.
    return ist_doppelt_unterstrichen(a) == ist_doppelt_unterstrichen(b) &&
           std::max<int>(0, a.layout.vertikal_zoll) == std::max<int>(0, b.layout.vertikal_zoll);
}

struct Unterstrich {
    i32 grundlinie = 0;
    i32 abstand = 0;  // below the baseline
    i32 dicke = 0;
};

// One line for characters of several fonts: the mean over the lowest of them, weighted by their widths.
std::optional<Unterstrich> gemeinsamer_unterstrich(t_strecke lauf) {
    // The lowest entry is the one with the greatest baseline. The run must hold at least one
    // entry.
    const t_zeichenbild& tiefster = *std::ranges::max_element(lauf, {}, &t_zeichenbild::grundlinie);
    i64 breite = 0;
    i64 abstand = 0;
    i64 dicke = 0;
    for (const t_zeichenbild& eintrag : lauf) {
        // Entries above the lowest baseline weigh nothing. With a width of 300 at thickness 10 and
        // 100 at thickness 30, the mean is (3000 + 3000) / 400 = 15.
        const i64 gewicht = eintrag.grundlinie == tiefster.grundlinie ? eintrag.x_ende - eintrag.x : 0;
        breite += gewicht;
        // The font counts the position upwards from the baseline, so the sign is turned to get a
        // distance downwards.
        abstand -= gewicht * eintrag.font->unterstrich_lage;
        dicke += gewicht * eintrag.font->unterstrich_dicke;
    }
    // Without any width there is nothing to underline, and the mean would divide by zero.
    if (breite <= 0)
        return std::nullopt;
    return Unterstrich{tiefster.grundlinie, static_cast<i32>(abstand / breite), static_cast<i32>(dicke / breite)};
}

void ziehe_doppelstrich(TGdi& gdi, i32 x1, i32 x2, const Unterstrich& strich) {
    i32 unterer = strich.grundlinie + strich.abstand + strich.dicke / 2;
    i32 oberer =
        std::min(strich.grundlinie + strich.abstand - 3 * strich.dicke / 4, unterer - c_doppelstrich_abstand_zoll);
    // On coarse pixels the strokes could run into one another. Baseline 1000, distance 100 and
    // thickness 60 put them at 980 and 1130; with pixels 100 high that is less than two pixels
    // apart, so they go to 1000 and 1200 instead.
    if (unterer < oberer + 2 * gdi.pixelhoehe_zoll) {
        oberer = strich.grundlinie;
        unterer = oberer + 2 * gdi.pixelhoehe_zoll;
    }
    for (const i32 y : {oberer, unterer})
        gdi.underline_zoll(x1, x2, y, strich.dicke / 2, true);
}

void zeichne_underline_lauf(TGdi& gdi, t_strecke lauf) {
    // Worked out over the whole run before it is cut at descenders and changes of colour, so that
    // all its pieces lie at one height.
    const std::optional<Unterstrich> strich = gemeinsamer_unterstrich(lauf);
    if (!strich)
        return;
    const auto gleiche_farbe = [](const t_zeichenbild& a, const t_zeichenbild& b) { return a.farbe == b.farbe; };
    fuer_jede_strecke(lauf, f_unterstrich_erlaubt, gleiche_farbe, [&](t_strecke stueck) {
        gdi.setze_farbe(stueck.front().farbe);
        if (ist_doppelt_unterstrichen(stueck.front()))
            ziehe_doppelstrich(gdi, stueck.front().x, stueck.back().x_ende, *strich);
        else
            gdi.underline_zoll(stueck.front().x, stueck.back().x_ende, strich->grundlinie + strich->abstand,
                               strich->dicke);
    });
}

// Serves strike-through and overline alike. Font, colour and baseline of a stretch's first entry
// stand for all of it, so gleiche_schrift has to part entries that differ in these.
void zeichne_querstriche(const t_zeilenbild& zeile, t_unterstreichung art) {
    const auto hat_strich = [art](const t_zeichenbild& eintrag) { return eintrag.layout.unterstreichung == art; };
    fuer_jede_strecke(zeile.eintraege, hat_strich, gleiche_schrift, [&](t_strecke stueck) {
        const t_zeichenbild& erster = stueck.front();
        const t_font_desc_entry& font = *erster.font;
        zeile.gdi.setze_farbe(erster.farbe);
        // The strike-through is measured upwards from the baseline. The overline goes to the top
        // of the character cell, but no higher than the top of the line.
        if (art == t_unterstreichung::durchgestrichen)
            zeile.gdi.underline_zoll(erster.x, stueck.back().x_ende, erster.grundlinie - font.durchstrich_lage,
                                     font.durchstrich_dicke);
        else
            zeile.gdi.underline_zoll(erster.x, stueck.back().x_ende, std::max(zeile.oben, erster.zelle_oben()),
                                     font.unterstrich_dicke);
    });
}

}  // namespace

void zeichne_inversen_grund(const t_zeilenbild& zeile) {
    const auto ist_invers = [](const t_zeichenbild& eintrag) { return eintrag.layout.invers == boolean_3::ja; };
    // Fills the ground only; the inverted colour of the characters comes from sammle_eintraege.
    // This has to run before zeichne_text, or it would cover the text.
    fuer_jede_strecke(zeile.eintraege, ist_invers, passt_immer, [&](t_strecke stueck) {
        zeile.gdi.setze_farbe(c_schwarz);
        zeile.gdi.fill_zoll(stueck.front().x, zeile.text_oben(), stueck.back().x_ende, zeile.text_unten());
    });
}

void zeichne_auszeichnungen(const t_zeilenbild& zeile) {
    TGdi& gdi = zeile.gdi;
    // The runs are formed by height and by single or double line here, and cut further by colour
    // in zeichne_underline_lauf.
    fuer_jede_strecke(zeile.eintraege, ist_unterstrichen, teilen_unterstrich,
                      [&](t_strecke lauf) { zeichne_underline_lauf(gdi, lauf); });
    zeichne_querstriche(zeile, t_unterstreichung::durchgestrichen);
    zeichne_querstriche(zeile, t_unterstreichung::ueberstrichen);

    const auto ist_gerahmt = [](const t_zeichenbild& eintrag) { return eintrag.layout.rahmen == boolean_3::ja; };
    fuer_jede_strecke(zeile.eintraege, ist_gerahmt, passt_immer, [&](t_strecke stueck) {
        gdi.stelle_farbe_ein(stueck.front().layout.farbe);
        // The lower edge is drawn one pixel higher, to keep it within the line's own text area.
        gdi.echte_box_zoll(stueck.front().x, zeile.text_oben(), stueck.back().x_ende,
                           zeile.text_unten() - gdi.pixelhoehe_zoll, t_box_modus::beide);
    });
}
