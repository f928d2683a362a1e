#include "edit/commands/save.h"

#include "base/date_time.h"
#include "base/files.h"
#include "base/guards.h"
#include "base/messages/files.h"
#include "dialogs/document_info_dialog.h"
#include "dialogs/file_dialog.h"
#include "dialogs/password.h"
#include "document/modal_work.h"
#include "document/open_documents.h"
#include "document/view.h"
#include "edit/commands/load.h"
#include "files/writer.h"

namespace {

bool braucht_namen() {
    return g.name_erfragen || g.neu_angelegt;
}

std::optional<t_speicherziel> erfrage_ziel(t_block_datei art) {
    const bool block = art == t_block_datei::block;
    t_dateidaten daten;
    if (!block)
        daten.name = g.name_erfragen ? g.dateiname.mit_endung(".MVK") : g.dateiname;
    daten.format = block ? t_dateiformate::morvek : g.dateiformat;
    daten.zeilenbreite = g.zeilenbreite;
    if (!show_ls_pic(daten, t_laden_speichern::speichern, block ? t_ls_modus::textbaustein : t_ls_modus::datei,
                     block ? t_dateipfad_typ::textbaustein : t_dateipfad_typ::dokument))
        return std::nullopt;
    return t_speicherziel{daten.name, daten.format, daten.zeilenbreite};
}

// Takes the permanent lock of a file that is about to be overwritten.
bool belege_namen(const Pfad& name, Dateisperre& sperre) {
    if (datei_schon_geladen(name))
        gib_fehler_aus(Meldung::name_bereits_geladen, name);
    else if (!zq_teste_und_sperre_datei_dauerhaft(sperre, name))
        gib_fehler_aus(Meldung::von_benutzer_geladen, name);
    else
        return true;
    return false;
}

bool sichere_textbaustein(const t_speicherziel& ziel) {
    if (Graphik_aktiviert() && ziel.format != t_dateiformate::morvek) {
        gib_fehler_aus(Meldung::grafik_nicht_als_text);
        return false;
    }
    Dateisperre sperre;
    return belege_namen(ziel.name, sperre) &&
           speichere_in(ziel, t_block_datei::block, t_show::bildschirm, g_config.backup);
}

void erfrage_dokumentinfo(Pfad name) {
    const Voruebergehend neuer_name(g.dateiname, name);  // for the caption of the password dialog
    oeffne_dateidoku(g.text_layout.info, name, datei_datum(name), false, Passworteingabe);
}

// The source of an import counts as another file, so that it is never overwritten. A new document is never written
// under the name it was given, so a file of that name is somebody else's and stays, as does every file that was loaded.
bool sichere_dokument_unter(const t_speicherziel& ziel) {
    const bool war_neu = g.neu_angelegt;
    const bool andere_datei = g.name_erfragen || !ist_dieselbe_datei(g.dateiname, ziel.name);
    Dateisperre sperre;
    if (andere_datei && !belege_namen(ziel.name, sperre))
        return false;
    if (war_neu && ziel.format == t_dateiformate::morvek && g_config.dokumentinfo_erfragen)
        erfrage_dokumentinfo(ziel.name);
    if (!speichere_in(ziel, t_block_datei::dokument, t_show::bildschirm, g_config.backup))
        return false;

    g.dateiname = g_neue_datei_unter_diesem_namen_gespeichert = ziel.name;
    g.dateiformat = ziel.format;
    g.zeilenbreite = ziel.zeilenbreite;
    g.geaendert = g.name_erfragen = g.neu_angelegt = false;
    if (andere_datei)
        g_file_table[g_cur_file].sperre = std::move(sperre);
    if (g_rahmen)
        g_rahmen->aktualisiere_statuszeile();
    return true;
}

bool bearbeitet_unterdokument(int slot) {
    for (int kind = 1; kind <= c_max_dokumente; ++kind)
        if (slot_belegt(kind) && ist_unterdokument(dokument_im_slot(kind).dokumentenart) &&
            dokument_im_slot(kind).vater_slot == slot)
            return true;
    return false;
}

bool autosave_faellig(int slot, const Uhrzeit& zeit) {
    if (!slot_belegt(slot))
        return false;
    const t_dokument& dokument = dokument_im_slot(slot);
    return dokument.geaendert && dokument.dokumentenart == t_dokumentenart::hauptdokument &&
           !bearbeitet_unterdokument(slot) &&
           diff_zeit_in_min(dokument.aenderung_stunde, dokument.aenderung_minute, zeit.stunde, zeit.minute) >=
               g_config.autosave_minuten;
}

// Another document's window comes to the top only if there is something to ask about it. False when the user's
// typing withdrew the question.
bool autosave_dokument(int slot) {
    const int vorher = setze_g(slot);
    const bool speichern = g.absatzanzahl > 1;
    const bool zeigen = speichern && slot != vorher && (g_config.autosave_nachfragen || braucht_namen());
    if (zeigen)
        ex_select_file(t_show::bildschirm, slot);
    std::optional<bool> antwort = true;
    if (speichern && g_config.autosave_nachfragen)
        antwort = frage_ungebeten_ja_nein(Meldung::zeit_zum_speichern, g.dateiname);
    if (speichern && antwort == true) {
        setze_g(slot);
        ex_sichern();
    }

    // A question withdrawn by the user's typing comes again when the keyboard rests, one answered after the interval.
    if (antwort) {
        const Uhrzeit zeit = jetzt();
        dokument_im_slot(slot).aenderung_stunde = zeit.stunde;
        dokument_im_slot(slot).aenderung_minute = zeit.minute;
    }
    if (zeigen)
        ex_select_file(t_show::bildschirm, vorher);
    setze_g(vorher);
    if (g_rahmen)
        g_rahmen->aktualisiere_statuszeile();
    return antwort.has_value();
}

}  // namespace

t_sicherung ex_sichern() {
    if (braucht_namen())
        return ex_sichern_unter(t_block_datei::dokument);
    return save_file(t_show::bildschirm, g_config.backup) ? t_sicherung::gesichert : t_sicherung::gescheitert;
}

t_sicherung ex_sichern_unter(t_block_datei art) {
    const std::optional<t_speicherziel> ziel = erfrage_ziel(art);
    if (!ziel)
        return t_sicherung::abgebrochen;
    const bool gesichert = art == t_block_datei::block ? sichere_textbaustein(*ziel) : sichere_dokument_unter(*ziel);
    return gesichert ? t_sicherung::gesichert : t_sicherung::gescheitert;
}

void ex_autosave() {
    // What autosave shows, a question or the file dialog, must not take the keys that are being typed into the text.
    if (!g_autosave_erlaubt || RahmenSperre::aktiv() || g_config.autosave_minuten == 0 || !slot_belegt(g_cur_file) ||
        g.dokumentenart != t_dokumentenart::hauptdokument || !tastatur_ruht())
        return;
    const AutosaveAus nicht_geschachtelt;
    const Voruebergehend aktiv(g_autosave_aktiv, true);
    const Uhrzeit zeit = jetzt();
    // The user is typing again: the next question would take the keys.
    for (int slot = 1; slot <= c_max_dokumente; ++slot)
        if (autosave_faellig(slot, zeit) && !autosave_dokument(slot))
            return;
}
