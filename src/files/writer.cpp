/*
 * Saves the document or a block by building its complete contents in memory and then writing them
 * in one go. `save_file` adds the question and the changed flag; `speichere_in` does the work for
 * it and for other targets. Obstacles and disk space are checked before the target is touched.
 * Only the native format goes through a snapshot and the encoder, the others through plain text.
 */
#include "files/writer.h"

#include "base/files.h"
#include "base/locks.h"
#include "base/messages/dialogs.h"
#include "base/messages/files.h"
#include "base/messages/mailmerge.h"
#include "base/progress_box.h"
#include "base/retry.h"
#include "document/code_editing.h"
#include "document/cursor.h"
#include "files/native_format.h"
#include "files/snapshot.h"
#include "layout/paragraph_format.h"
#include "layout/table_lines.h"
#include "platform/places.h"

namespace {

constexpr i64 c_platzreserve = 10000;

constexpr std::string_view c_nicht_gespeichert = "Das Dokument wurde nicht gespeichert."_t;
constexpr std::string_view c_block_nicht_gespeichert = "Der Block wurde nicht gespeichert."_t;

// Does nothing while a block is defined, as the paragraphs concerned are those with codes at block
// borders. The current paragraph is formatted again because its codes may have changed.
void entferne_faellige_zombies() {
    if (!g_zombies_raus_erlaubt || Block_definiert())
        return;
    for (t_para* p = g.erster_absatz; p; p = p->naechster) {
        if (!p->codes_an_blockgrenzen)
            continue;
        Entferne_zombies(p);
        if (p == g.cur_para)
            format_and_show_para(t_show::nur_formatieren);
    }
}

// Reports the first obstacle found, so the user gets one message. The block check is limited to
// the native format and skipped during autosave.
bool darf_schreiben(const t_speicherziel& ziel) {
    std::optional<t_meldung> hindernis;
    if (is_read_only(ziel.name))
        hindernis = Meldung::datei_schreibgeschuetzt;
    else if (!ist_ordner(ziel.name.absolut().ordner()))
        hindernis = Meldung::zugriff_nicht_moeglich;
    else if (ist_file_gelockt(ziel.name))
        hindernis = Meldung::von_benutzer_geladen;
    else if (ziel.format == t_dateiformate::morvek && !g_autosave_aktiv && Block_definiert() &&
             !Block_darf_geloescht_oder_ausgeschnitten_werden())
        hindernis = Meldung::block_ueber_zellen_und_text;

    if (hindernis)
        gib_fehler_aus(*hindernis, ziel.name);
    return !hindernis;
}

Bytes dateiinhalt_fuer(const t_speicherziel& ziel, t_block_datei art) {
    const bool als_block = art == t_block_datei::block;
    if (ziel.format == t_dateiformate::morvek)
        return als_block ? block_als_bytes() : dokument_als_bytes();
    const std::string text =
        als_klartext(als_block ? markierter_block() : ganzer_text(), ziel.format, ziel.zeilenbreite);
    return {text.begin(), text.end()};
}

// The backup that the save has just made would give away what the new password protects.
void biete_neue_sicherungskopie_an(const Pfad& datei, Bytesicht inhalt) {
    const Pfad kopie = backup_name(datei);
    if (g.kennwort.empty() || !g.kennwort_status || ist_backup(datei) || !datei_existiert(kopie))
        return;
    // Cleared before the question, so that a refusal also counts and the next save doesn't ask
    // again.
    g.kennwort_status = false;
    if (frage_ja_nein(Meldung::neue_sicherungskopie_anlegen, kopie))
        std::ignore = schreibe_datei_sicher(kopie, inhalt);  // the document itself is saved
}

bool schreibe_mit_folge(const Pfad& datei, Bytesicht inhalt, bool mit_backup, std::string_view folge) {
    // Needs a name: a temporary would be destroyed before the write begins.
    const FolgeEinerAblehnung ablehnung(folge);
    return schreibe_datei_sicher(datei, inhalt, mit_backup ? Sicherung::mit_backup : Sicherung::ohne);
}

}  // namespace

bool save_file(t_show show, bool mit_backup) {
    if (!g.geaendert && !frage_ja_nein(Meldung::unveraendert_trotzdem_speichern, g.dateiname))
        return false;
    if (!speichere_in({g.dateiname, g.dateiformat, g.zeilenbreite}, t_block_datei::dokument, show, mit_backup))
        return false;
    // Reached only after a successful write, so a failed save leaves the document marked as
    // changed.
    g.geaendert = false;
    return true;
}

bool speichere_in(const t_speicherziel& ziel, t_block_datei art, t_show show, bool mit_backup) {
    if (!darf_schreiben(ziel))
        return false;

    const bool als_block = art == t_block_datei::block;
    // Optional because a document saved without display shows no box, while a block does in either
    // case.
    std::optional<Fortschrittsbox> fortschritt;
    if (als_block || auf_bildschirm(show))
        fortschritt.emplace(als_block ? Meldung::textbaustein_wird_gesichert : Meldung::datei_wird_gesichert,
                            ziel.name);
    // Built before the lock is taken and the file opened; the space check needs its size.
    const Bytes inhalt = dateiinhalt_fuer(ziel, art);
    if (!platz_vorhanden(ziel.name, inhalt.size()))
        return false;
    // Working files are written directly, without lock, backup or the offer of a new one.
    if (ist_arbeitsdatei(ziel.name))
        return schreibe_datei(ziel.name, inhalt);

    if (fortschritt)
        fortschritt->weiter();
    // Held until the function returns, and so also while the user is asked about the backup below.
    const Dateisperre sperre = zq_warte_und_sperre_datei_temporaer(ziel.name);
    if (!schreibe_mit_folge(ziel.name, inhalt, mit_backup, als_block ? c_block_nicht_gespeichert : c_nicht_gespeichert))
        return false;
    // Closes the box before a question may appear.
    fortschritt.reset();
    if (mit_backup && !als_block && ziel.format == t_dateiformate::morvek)
        biete_neue_sicherungskopie_an(ziel.name, inhalt);
    return true;
}

bool platz_vorhanden(const Pfad& datei, std::size_t bytes) {
    const i64 frei = zq_diskfree(datei);
    // A negative figure doesn't stop the save. Otherwise the reserve must remain: 50000 bytes need
    // more than 60000 free.
    if (frei < 0 || frei > static_cast<i64>(bytes) + c_platzreserve)
        return true;
    gib_fehler_aus(Meldung::datei_nicht_anlegbar, datei);
    return false;
}

Bytes dokument_als_bytes() {
    // Must precede the snapshot, or the codes due for removal would be saved with the document.
    entferne_faellige_zombies();
    return kodiere_dokument(erfasse_dokument());
}

Bytes block_als_bytes() {
    // An activated graphic takes precedence over a marked block.
    return kodiere_dokument(Graphik_aktiviert() ? erfasse_aktivierte_graphik() : erfasse_block(markierter_block()));
}

Bytes text_als_blockbytes() {
    t_ausschnitt text = ganzer_text();
    text.bis = letzte_zeichenposition(text.letzter);
    return kodiere_dokument(erfasse_block(text));
}
