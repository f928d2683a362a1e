#include "layout/pagination.h"

#include <algorithm>
#include <ranges>

#include "base/character_classes.h"
#include "base/guards.h"
#include "base/messages/pages.h"
#include "base/progress_box.h"
#include "document/page_geometry.h"
#include "document/position_text.h"
#include "document/progress_dialog.h"
#include "document/view.h"
#include "layout/block_marking.h"
#include "layout/fields.h"
#include "layout/gdi.h"
#include "layout/page_breaking.h"
#include "layout/paragraph_format.h"
#include "layout/redisplay.h"
#include "layout/screen.h"

// A run after an edit keeps the pages before the first changed paragraph, and the old pages from where it is back in
// step with them behind the last. Both rest on the state that each page records for the row that opens it.

namespace {

constexpr int c_anzeigetakt_ms = 100;

using t_seiten = std::vector<t_page_info>;

// Paragraph numbers; 0 if nothing has changed.
struct t_aenderungen {
    i32 erste = 0;
    i32 letzte = 0;
};

t_aenderungen ermittle_paginierungsgrenzen(const t_ext& ext) {
    if (g.seitentabelle.empty() || ext != g.paginiert_ab)
        return {1, g.absatzanzahl};
    Fortschrittsbox box(Meldung::dokument_wird_analysiert, g.dateiname.dateiname());
    t_aenderungen grenzen;
    i32 nummer = 1;
    for (const t_para* p = g.erster_absatz; p; p = p->naechster, ++nummer) {
        if (!p->geaendert)
            continue;
        grenzen = {grenzen.erste ? grenzen.erste : nummer, nummer};
        box.weiter();
    }
    const bool seite_verloren = std::ranges::count(g.seitentabelle, nullptr, &t_page_info::absatz) > 0;
    return grenzen.erste == 0 && seite_verloren ? t_aenderungen{1, g.absatzanzahl} : grenzen;
}

// How many of the old pages stay. If any do, the cursor is left on the row behind the one that opens the last of them.
std::size_t ermittle_wiederaufsetzpunkt(const t_seiten& alt, i32 erste_aenderung) {
    const auto unberuehrt = [=](const t_page_info& seite) {
        return seite.absatz && seite.absatznummer < erste_aenderung;
    };
    for (std::size_t anzahl = std::ranges::find_if_not(alt, unberuehrt) - alt.begin(); anzahl > 0; --anzahl) {
        const t_page_info& seite = alt[anzahl - 1];
        if (seite.danach.haengt_am_folgetext)
            continue;
        give_absatz_am_schnellsten(seite.absatznummer);
        if (g.cur_para == seite.absatz && Give_next_reihe() && g.cur_absatznummer <= erste_aenderung)
            return anzahl;
    }
    return 0;
}

// If the row just placed has left things as it did in the old run, appends the old pages behind it.
bool uebernimm_rest(const t_seiten& alt) {
    const t_page_info neu = g.seitentabelle.back();
    const auto gleiche_reihe = std::ranges::find(alt | std::views::reverse, neu.absatz, &t_page_info::absatz);
    if (gleiche_reihe.base() == alt.begin() || neu.danach.haengt_am_folgetext || gleiche_reihe->danach != neu.danach ||
        gleiche_reihe->bereich != neu.bereich)
        return false;
    const std::ranges::subrange rest(gleiche_reihe.base(), alt.end());
    if (std::ranges::count(rest, nullptr, &t_page_info::absatz) > 0)
        return false;
    for (t_page_info seite : rest) {
        seite.absatznummer += neu.absatznummer - gleiche_reihe->absatznummer;
        g.seitentabelle.push_back(seite);
    }
    g.seitenanzahl = static_cast<i32>(g.seitentabelle.size());
    return true;
}

void zeige_seite_in_statuszeile() {
    meldungstext_unten_ausgeben(str1_seite_bereich(g.aktuelle_seite, aktueller_bereich().nummer));
}

// Places rows from the cursor on. False if the run was cancelled or has failed.
bool setze_reihen(Seitenumbruch& umbruch, const t_seiten& alt, i32 letzte_aenderung) {
    TAbbruchDialog_ZQ fortschritt(txt(Meldung::dokument_wird_paginiert), g.dateiname.text());
    Takt anzeige(c_anzeigetakt_ms);
    while (true) {
        const i32 seiten_vorher = g.seitenanzahl;
        const Seitenumbruch::Ergebnis ergebnis = umbruch.setze_reihe();
        const bool im_gleichschritt = ergebnis == Seitenumbruch::Ergebnis::gesetzt && g.seitenanzahl > seiten_vorher &&
                                      g.cur_absatznummer > letzte_aenderung && uebernimm_rest(alt);
        if (ergebnis == Seitenumbruch::Ergebnis::zu_viele_seiten || g.seitenanzahl > c_max_seiten) {
            gib_fehler_aus(Meldung::zu_viele_seiten, c_max_seiten);
            return false;
        }
        if (ergebnis != Seitenumbruch::Ergebnis::gesetzt)
            return false;
        if (im_gleichschritt)
            return true;
        if (!Give_next_reihe()) {
            g.paginiert_bis = umbruch.stand().ext;
            return true;
        }
        if (anzeige.faellig()) {
            set_evtl_scrollbutton(g.cur_absatznummer, g.absatzanzahl);
            zeige_seite_in_statuszeile();
        }
        if (!fortschritt.Weiter())
            return false;
    }
}

// Builds the page table; returns the pages that overflow, or nothing if the run did not come to its end.
std::optional<std::vector<int>> baue_seitentabelle(const t_ext& ext, t_aenderungen aenderungen) {
    // The codes and numbers that are written do not count as changes.
    const Voruebergehend geaendert(g.geaendert, true);
    const Voruebergehend ohne_rundung(g.gdi->modus, t_gdi_modus::messen);
    const CursorMerker cursor;
    ++g_paginierungslaeufe;

    const t_seiten alt = g.seitentabelle;
    const std::size_t bleiben = ermittle_wiederaufsetzpunkt(alt, aenderungen.erste);
    g.seitentabelle.resize(bleiben);
    g.aktuelle_seite = g.seitenanzahl = static_cast<i32>(bleiben);
    g.paginiert_ab = ext;
    if (bleiben == 0) {
        Give_first_para();
        Give_first_char_of_para();
    }
    Seitenumbruch umbruch = bleiben == 0 ? Seitenumbruch(ext) : Seitenumbruch(alt[bleiben - 1].danach);
    if (!setze_reihen(umbruch, alt, aenderungen.letzte))
        return std::nullopt;
    return umbruch.ueberlaufseiten();
}

void kehre_zum_cursorabsatz_zurueck() {
    ermittle_cur_p_section();
    Give_first_char_of_para();
    format_and_show_para(t_show::nur_formatieren);
    g.aktuelle_seite = ermittle_aktuelle_seitennummer();
}

t_paginierung warne_vor_ueberlauf(const std::vector<int>& seiten, bool fragen) {
    const auto art = fragen ? t_erwarte_fehlerantworten::ok_abbruch : t_erwarte_fehlerantworten::ok;
    for (const int seite : seiten)
        if (gib_fehler_aus(Meldung::seite_hoeher_als_papier, seite, art) == t_fehlerantwort::abbruch)
            return t_paginierung::gestoppt;
    return t_paginierung::fertig;
}

}  // namespace

t_paginierung paginiere_text(t_ext& ext, t_show show, bool fragen) {
    std::optional<std::vector<int>> ueberlaufseiten = std::vector<int>();
    if (!g.paginierung_gueltig || ext != g.paginiert_ab) {
        deaktiviere_evtl_block(t_show::bildschirm);
        if (const t_aenderungen aenderungen = ermittle_paginierungsgrenzen(ext); aenderungen.erste != 0) {
            ueberlaufseiten = baue_seitentabelle(ext, aenderungen);
            kehre_zum_cursorabsatz_zurueck();
        }
        if (auf_bildschirm(show)) {
            format_and_show_all_visible();
            zeige_seite_in_statuszeile();
        }
    }
    if (!ueberlaufseiten) {
        Set_all_changed_paginierung_ungueltig();
        return t_paginierung::abgebrochen;
    }
    g.paginierung_gueltig = true;
    ext = g.paginiert_bis;
    return warne_vor_ueberlauf(*ueberlaufseiten, fragen);
}

bool beginnt_seite(char zeichen) {
    return IN_(zeichen, Steuerzeichen::seitenumbruch, Steuerzeichen::system_seitenumbruch,
               Steuerzeichen::system_leerseite);
}

// Counted in the text, since the line that the page table names can move when a field shows something else.
int position_des_seitenumbruchs(int seite) {
    const t_para* const absatz = g.seitentabelle[seite - 1].absatz;
    int davor = 0;
    while (davor < seite - 1 && g.seitentabelle[seite - 2 - davor].absatz == absatz)
        ++davor;
    int pos = erste_zeichenposition(absatz);
    for (; pos < absatz->textlaenge(); pos = naechste_zeichenposition(absatz, pos))
        if (beginnt_seite(absatz->zeichen(pos)) && davor-- == 0)
            break;
    return pos;
}
