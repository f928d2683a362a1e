#include "edit/dispatcher.h"

#include "base/characters.h"
#include "base/fatal.h"
#include "base/guards.h"
#include "base/messages/commands.h"
#include "document/cursor.h"
#include "document/effective_layout.h"
#include "document/modal_work.h"
#include "document/open_documents.h"
#include "document/position_text.h"
#include "document/view.h"
#include "edit/command_sets.h"
#include "edit/commands/bodies.h"
#include "edit/cursor_movement.h"
#include "edit/history.h"
#include "edit/macro.h"
#include "edit/permission.h"
#include "edit/typing.h"
#include "layout/block_marking.h"
#include "layout/caret.h"
#include "layout/fields.h"
#include "layout/screen.h"

namespace {

using enum t_kommando;

constexpr int c_max_tiefe = 64;

int l_tiefe = 0;

bool hat_dokument() {
    return g.cur_para != nullptr;
}

int l_ansicht_gehalten = 0;

void cursor_wurde_neu_gesetzt() {
    g_neu_positioniert = true;
    g.aktuelle_seite = ermittle_aktuelle_seitennummer();
}

// A macro may still want the anchor that it has set, and the graphic commands keep their graphic activated.
void verwirf_einsamen_anker(t_kommando kommando) {
    if (!g.block.anfang.absatz || Block_definiert() || kommando == makro)
        return;
    if (!(Graphik_aktiviert() && IN_(kommando, kopieren, graphikgroesse, graphik_aktivieren)))
        deaktiviere_evtl_block(t_show::nur_formatieren);
}

// False if the command was cancelled.
bool fuehre_aus_und_vermerke(t_kommando kommando) {
    // Unchanged although a command has run: it has been saved since, and undoing will change it again.
    if (!g.geaendert)
        verlauf().stand_vorher.reset();
    const t_aenderungsstand stand = liefere_aenderungsstand();

    const t_ausgang ausgang = fuehre_rumpf_aus(kommando);
    if (ausgang != t_ausgang::abgebrochen) {
        vermerke_kommando(kommando, ausgang == t_ausgang::erledigt);
        // Typing and deleting are undone by whole runs, and note the state when a run begins.
        if (!IN_(kommando, rueckschritt, entfernen, neuer_absatz, text_einfuegen))
            verlauf().stand_vorher = stand;
        if (IN_(kommando, suchen, ersetzen, ersetzen_wiederholen))
            cursor_wurde_neu_gesetzt();
    }
    if (hat_dokument())
        verwirf_einsamen_anker(kommando);
    return ausgang != t_ausgang::abgebrochen;
}

bool fuehre_aus(t_kommando kommando) {
    if (g_array_bewegungskommandos_2[kommando]) {
        deaktiviere_evtl_block(t_show::bildschirm, t_blockgrenzen::nur_ende);
        bewege_cursor(kommando);
        cursor_wurde_neu_gesetzt();
    } else if (g_array_blockerweiterungskommandos_2[kommando]) {
        erweitere_block(kommando);
        cursor_wurde_neu_gesetzt();
    } else if (kommando == tippen_wiederholen) {
        ex_tippen_wiederholen();
    } else {
        return fuehre_aus_und_vermerke(kommando);
    }
    return true;
}

// The command that is to run, or nothing once the user has been told why not.
std::optional<t_kommando> zugelassenes(t_kommando kommando) {
    if (!hat_dokument() && !g_array_kommandos_ohne_dokument[kommando])
        return std::nullopt;
    if (kommando == wiederholen) {
        if (!wiederholung_moeglich()) {
            gib_fehler_aus(Meldung::nicht_wiederholbar);
            return std::nullopt;
        }
        kommando = wiederholungskommando();
        if (!wiederholung_passt(kommando)) {
            beep();
            return std::nullopt;
        }
    }
    if (const std::optional<t_meldung> grund = verweigerungsgrund(kommando)) {
        gib_fehler_aus(*grund);
        return std::nullopt;
    }
    return kommando;
}

}  // namespace

void ex(t_kommando verlangt) {
    if (l_tiefe >= c_max_tiefe)
        interner_fehler_(Meldung::kommandos_zu_tief, 2);
    const Voruebergehend tiefe(l_tiefe, l_tiefe + 1);
    const AutosaveAus autosave;

    g_ex.abgebrochen = true;
    const std::optional<t_kommando> kommando = zugelassenes(verlangt);
    if (!kommando)
        return;
    g_makro_hat_zeichentabelle_geoeffnet = false;
    // Any other command leaves the view where the user scrolled it, and a dialog opens over it, until the window
    // follows the cursor after the command.
    if (hat_dokument() && g_array_kommandos_am_cursor[*kommando])
        kehre_zum_cursor_zurueck();

    const bool ausgefuehrt = fuehre_aus(*kommando);
    if (*kommando != schliessen)
        Aktionen_nach_kommando();
    g_ex.abgebrochen = !ausgefuehrt;
}

void ex_text(std::string_view text) {
    g_ex.text = text;
    ex(text_einfuegen);
}

bool kommando_laeuft() {
    return l_tiefe > 0;
}

void Aktionen_nach_kommando() {
    if (hat_dokument()) {
        erzeuge_evtl_leeren_endabsatz(false);
        gehe_auf_cursorstelle();
        get_current_state_and_define_cursor(l_ansicht_gehalten > 0 ? t_show::nur_formatieren : t_show::bildschirm);
        set_evtl_scrollbutton(g.cur_absatznummer, g.absatzanzahl);
        meldungstext_unten_ausgeben(str1_seite_bereich(g.aktuelle_seite, aktueller_bereich().nummer));
        ermittle_effektives_absatzlayout(false);
    }
    if (g_rahmen)
        g_rahmen->aktualisiere_statuszeile();
}

void kehre_zum_cursor_zurueck() {
    if (l_ansicht_gehalten > 0 || !g.fenster || Graphik_aktiviert())
        return;
    if (g.caret_oben_zoll >= g.fenster_oben_zoll && g.caret_unten_zoll <= g.fenster_unten_zoll)
        return;
    const EffMerker eff;
    hole_cursorzeile_ins_fenster();
}

AnsichtHalten::AnsichtHalten() {
    ++l_ansicht_gehalten;
}

AnsichtHalten::~AnsichtHalten() {
    if (--l_ansicht_gehalten == 0)
        Aktionen_nach_kommando();
}
