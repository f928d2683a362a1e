/*
 * Counts by walking the paragraphs of the block or document and classifying each character
 * together with the one before it, so words and sentences are found at transitions, without
 * looking ahead.
 */
#include "document/statistics.h"

#include "base/character_classes.h"
#include "base/messages/editing.h"
#include "base/progress_box.h"
#include "document/codes.h"
#include "document/document.h"

namespace {

void zaehle_absatz(const t_para* absatz, t_statistik& summe) {
    ++summe.absaetze;
    char davor = c_eo_para;
    for (const char zeichen : text_ohne_codes(absatz->text())) {
        const bool im_wort = g_array_wortzeichen[zeichen];
        ++(im_wort ? summe.wortzeichen : summe.andere_zeichen);
        // A word counts at the first other character behind it, so the closing CR completes the
        // last word of a paragraph.
        summe.woerter += g_array_wortzeichen[davor] && !im_wort;
        summe.saetze += g_array_satzendezeichen[davor] && g_array_extensionszeichen[zeichen];
        davor = zeichen;
    }
}

// The first paragraph that is not counted.
const t_para* ende_des_bereichs() {
    if (!Block_definiert())
        return nullptr;
    // At `letzte_pos` 0 the block takes nothing from its last paragraph, which then becomes the
    // excluded end itself.
    return g.block.letzte_pos == 0 ? g.block.ende.absatz : g.block.ende.absatz->naechster;
}

}  // namespace

t_statistik ermittle_statistik() {
    Fortschrittsbox box(Meldung::statistik_wird_erstellt, g.dateiname.dateiname());
    t_statistik summe;
    const t_para* const ende = ende_des_bereichs();
    for (const t_para* p = Block_definiert() ? g.block.anfang.absatz : g.erster_absatz; p != ende; p = p->naechster) {
        zaehle_absatz(p, summe);
        box.weiter();
    }
    return summe;
}
