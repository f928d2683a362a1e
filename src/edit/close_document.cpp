/*
 * Closes the current document, held in the global `g`, and brings its parent back if it has one. A
 * changed main document is saved after a question. A changed header, footer or footnote is packed
 * into a Rueckgabe instead, because the document in `g` is given up before the parent is selected,
 * and only what was copied out earlier can reach it. The order is therefore fixed: save or pack,
 * read the parent's slot, free document and window, select the parent, hand the text over. A new
 * document that still encodes to the image remembered by merke_als_unberuehrt counts as unchanged.
 */
#include "edit/close_document.h"

#include "base/character_classes.h"
#include "base/guards.h"
#include "base/messages/document.h"
#include "document/code_editing.h"
#include "document/footnotes.h"
#include "document/graphic_cache.h"
#include "document/open_documents.h"
#include "document/page_geometry.h"
#include "document/view.h"
#include "edit/areas.h"
#include "edit/commands/load.h"
#include "edit/commands/save.h"
#include "files/load_layouts.h"
#include "files/native_format.h"
#include "files/snapshot.h"
#include "files/writer.h"
#include "layout/block_marking.h"
#include "layout/redisplay.h"

namespace {

// What an edited header, footer or footnote leaves for its parent.
struct Rueckgabe {
    t_dokumentenart art;
    std::string zeitstempel;    // of a footnote
    std::optional<Bytes> text;  // none if it was emptied
    i32 hoehe_zoll = 0;
};

Bytes gespeichertes_abbild() {
    return kodiere_dokument(erfasse_dokument());
}

// Text, layouts, header and footer texts, footnotes, areas, page layout and document information all go into the
// stored image.
bool ist_unberuehrt() {
    // The cheap tests come first, so the document is encoded only if it is new and has a single
    // paragraph. Without a remembered image it never counts as untouched.
    return g.dokumentenart == t_dokumentenart::hauptdokument && g.neu_angelegt && g.absatzanzahl == 1 &&
           !g.wie_angelegt.empty() && gespeichertes_abbild() == g.wie_angelegt;
}

bool hat_ungesicherte_aenderungen() {
    return g.geaendert && !ist_unberuehrt();
}

// False if the document is to stay open.
bool frage_und_sichere() {
    const t_fehlerantwort antwort =
        gib_fehler_aus(Meldung::geaenderte_datei_speichern, g.dateiname, t_erwarte_fehlerantworten::ja_nein_abbruch);
    // Only ja goes on to save. With nein the result is true and the document closes unsaved; a
    // cancelled question gives false.
    if (antwort != t_fehlerantwort::ja)
        return antwort == t_fehlerantwort::nein;

    deaktiviere_evtl_block(t_show::bildschirm);
    const Voruebergehend aufraeumen(g_zombies_raus_erlaubt, true);
    const t_sicherung ergebnis = ex_sichern();
    // After a failed save the user chooses between losing the text and keeping the document open.
    // A cancelled save gives false without a second question.
    return ergebnis == t_sicherung::gesichert ||
           (ergebnis == t_sicherung::gescheitert && frage_ja_nein(Meldung::inhalt_verwerfen, g.dateiname));
}

void entferne_bereich_und_umbrueche_des_absatzes() {
    if (g.cur_para->absatzlayout->beginnt_bereich) {
        loesche_bereichs_definition(t_show::nur_formatieren, false);
        gib_fehler_aus(Meldung::bereichsdefinition_geloescht);
    }
    for (const char zeichen : text_ohne_codes(g.cur_para->text())) {
        if (g_array_seiten_umbrueche[zeichen]) {
            entferne_zeichen_aus_para(zeichen);
            gib_fehler_aus(Meldung::seitenumbruch_geloescht);
        }
    }
}

void pruefe_alle_absaetze_beim_schliessen() {
    for (i32 nummer = 1; nummer <= g.absatzanzahl; ++nummer) {
        give_absatz_am_schnellsten(nummer);
        entferne_bereich_und_umbrueche_des_absatzes();
    }
}

// Nothing if the text cannot be handed back; the user has then been told.
std::optional<Rueckgabe> packe_unterdokument() {
    Rueckgabe rueckgabe{g.dokumentenart, g.fussnote.zeitstempel, std::nullopt};
    deaktiviere_evtl_block(t_show::nur_formatieren);
    // The last paragraph is not part of the stored text.
    if (erste_zeichenposition(g.letzter_absatz) < g.letzter_absatz->textlaenge())
        chain_para2_behind_para1(g.letzter_absatz, liefere_normal_para());
    // A last paragraph with text has just got an empty one behind it, so a single paragraph here
    // means there is nothing to keep. The Rueckgabe then goes back without text, unlike the
    // nullopt at the end, which keeps the document open.
    if (g.absatzanzahl == 1)
        return rueckgabe;

    pruefe_alle_absaetze_beim_schliessen();
    rueckgabe.hoehe_zoll = Ermittle_dokumentenhoehe_zoll_ohne_last_para();
    rueckgabe.text = text_als_blockbytes();
    // Footnotes have no limit here; a header or footer of exactly c_max_kopftextlaenge bytes still
    // passes.
    if (g.dokumentenart == t_dokumentenart::fussnote || rueckgabe.text->size() <= c_max_kopftextlaenge)
        return rueckgabe;

    setze_dokument_an_den_anfang();
    Set_file_changed();
    format_and_show_all_visible();
    gib_fehler_aus(Meldung::kopftext_zu_gross, c_max_kopftextlaenge);
    return std::nullopt;
}

void schliesse_kopftext_dokument(Rueckgabe rueckgabe) {
    // Reads the text, so it has to come before the std::move below.
    if (rueckgabe.text)
        ergaenze_basislayouts_aus(*rueckgabe.text);
    setze_kopf_fusstext(aktueller_bereich(), rueckgabe.art, std::move(rueckgabe.text));

    // Relies on the order in t_dokumentenart: values up to kopftext_gerade count as headers, later
    // ones as footers.
    const bool kopf = rueckgabe.art <= t_dokumentenart::kopftext_gerade;
    if (rueckgabe.hoehe_zoll > (kopf ? kopftext_hoehe_zoll() : fusstext_hoehe_zoll()))
        gib_fehler_aus(kopf ? Meldung::kopftextbereich_zu_klein : Meldung::fusstextbereich_zu_klein);
}

void schliesse_fussnoten_dokument(Rueckgabe rueckgabe) {
    if (rueckgabe.text)
        schreibe_fussnotendatei_in_den_hintergrund(rueckgabe.zeitstempel, std::move(*rueckgabe.text));
    else
        g.fussnotentabelle.erase(rueckgabe.zeitstempel);
    set_para_changed(g.cur_para);
}

void uebernimm_vom_unterdokument(Rueckgabe rueckgabe) {
    // The parent is current by now, so this marks the parent as changed, not the closed text.
    Set_file_changed();
    if (rueckgabe.art == t_dokumentenart::fussnote)
        schliesse_fussnoten_dokument(std::move(rueckgabe));
    else
        schliesse_kopftext_dokument(std::move(rueckgabe));
    if (g_rahmen)
        g_rahmen->aktualisiere_statuszeile();
}

void gib_dokument_und_fenster_frei() {
    if (g.fenster && g_rahmen && g.dokumentenart == t_dokumentenart::hauptdokument)
        g_rahmen->add_pick_liste(g.dateiname);
    if (g.fenster)
        g.fenster->dokument_geschlossen();
    Schliesse_alle_graphiken_des_dokuments();
    gib_dokument_frei();
}

}  // namespace

void merke_als_unberuehrt() {
    g.wie_angelegt = gespeichertes_abbild();
}

bool ex_datei_schliessen(t_show anzeige) {
    const bool unterdokument = ist_unterdokument(g.dokumentenart);
    std::optional<Rueckgabe> rueckgabe;
    if (anzeige == t_show::bildschirm && hat_ungesicherte_aenderungen()) {
        if (unterdokument)
            rueckgabe = packe_unterdokument();
        if (unterdokument ? !rueckgabe : !frage_und_sichere())
            return false;
    }

    // Copied now, since g.vater_slot goes with the document. A main document has no parent to
    // return to and uses 0.
    const int vater = g.dokumentenart == t_dokumentenart::hauptdokument ? 0 : g.vater_slot;
    const bool vater_war_gesperrt = unterdokument && g.fenster;
    gib_dokument_und_fenster_frei();
    if (!slot_belegt(vater))
        return true;

    ex_select_file(t_show::nur_formatieren, vater);
    if (vater_war_gesperrt && g.fenster) {
        g.fenster->aktiviere();
        // At its own size again before anything is said about the text handed back.
        g.fenster->zeige_erstmals();
    }
    if (rueckgabe)
        uebernimm_vom_unterdokument(std::move(*rueckgabe));
    return true;
}
