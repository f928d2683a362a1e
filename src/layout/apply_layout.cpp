/*
 * Writes the changed layout held in g_eff, or a new base layout, to the paragraphs and then
 * redraws as little as the change allows. Both entry points write first and leave the choice
 * between cursor paragraph and whole window to zeige_ergebnis.
 */
#include "layout/apply_layout.h"

#include "base/fatal.h"
#include "base/messages/document.h"
#include "document/document.h"
#include "layout/redisplay.h"

namespace {

// Behind a marked table line, the cursor stands outside the block.
bool anderer_absatz_markiert() {
    return Block_definiert() && (g.block.anfang.absatz != g.cur_para || g.block.ende.absatz != g.cur_para);
}

// Frames of these styles join those of the neighbouring paragraphs.
bool hat_rahmenstil(const t_absatz_layout& layout) {
    const u8 rahmen = ermittle_komplettes_absatzlayout(layout).rahmen;
    return rahmen == Rahmen::trennkasten || rahmen == Rahmen::kasten || rahmen == Rahmen::innengitter ||
           rahmen == Rahmen::gitter;
}

void zeige_ergebnis(t_show anzeige, bool ganzes_fenster) {
    if (!auf_bildschirm(anzeige))
        return;
    if (ganzes_fenster)
        format_and_show_all_visible();
    else
        Format_and_show_para_komplett();
}

}  // namespace

void wende_effektives_absatzlayout_an(bool forced, bool nur_cursorabsatz, t_layout_anwendung art, t_show anzeige,
                                      bool tabs_behalten) {
    // Paragraph and character components both count, so a change of character layout alone is
    // applied too.
    const bool hat_komponenten = !g_eff.gueltig.leer() || !g_eff.zeichen.gueltig.leer();
    if (forced && hat_komponenten)
        interner_fehler_(Meldung::forced_mit_gueltigen_komponenten);
    if (!forced && !hat_komponenten)
        return;

    schreibe_effektives_absatzlayout(art, nur_cursorabsatz, tabs_behalten);
    // Evaluated after the write, so the frame style tested is the one now in force. Indents matter
    // to the neighbours only where frames join, because they shift the frame's edges.
    const bool nachbarn_betroffen = g_eff.gueltig.any(Komponente::rahmen) ||
                                    (g_eff.gueltig.any(c_einzuege) && hat_rahmenstil(*g.cur_para->absatzlayout));
    zeige_ergebnis(anzeige, nachbarn_betroffen || (!nur_cursorabsatz && anderer_absatz_markiert()));
}

void weise_anderes_basislayout_zu(t_absatz_layout* basis, t_show anzeige, bool tabellenbreite_halten) {
    setze_basislayout(basis, tabellenbreite_halten);
    // The whole window is redrawn, as other paragraphs may be affected as well.
    zeige_ergebnis(anzeige, true);
}
