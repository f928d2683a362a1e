/*
 * Opens files as new documents or inserts them at the cursor as text blocks. ex_laden settles the
 * name; the loader for the kind then has the bytes read, the format determined, the content
 * decoded and the password checked, and changes the open documents only when the complete content
 * is there. Refusals are reported where they are found, so callers just pass on false or an empty
 * result. A permanent lock is taken before reading and moves to the file table once the document
 * is open.
 */
#include "edit/commands/load.h"

#include "base/files.h"
#include "base/messages/commands.h"
#include "base/messages/dialogs.h"
#include "base/messages/files.h"
#include "base/progress_box.h"
#include "dialogs/file_dialog.h"
#include "dialogs/password.h"
#include "document/open_documents.h"
#include "document/view.h"
#include "files/insertion.h"
#include "files/reader.h"
#include "layout/new_document.h"
#include "layout/paragraph_format.h"
#include "platform/places.h"

namespace {

bool lehne_ab(t_meldung grund, const Pfad& name = {}) {
    gib_fehler_aus(grund, name);
    return false;
}

// An empty result means that no file was chosen; ex_laden relies on that.
Pfad erfrage_namen(t_block_datei art) {
    t_dateidaten daten;
    daten.format = t_dateiformate::morvek;
    const bool block = art == t_block_datei::block;
    show_ls_pic(daten, t_laden_speichern::laden, block ? t_ls_modus::textbaustein : t_ls_modus::datei,
                block ? t_dateipfad_typ::textbaustein : t_dateipfad_typ::dokument);
    return daten.name;
}

void melde_fremdes_format(t_dateiformate format, const Pfad& name) {
    switch (format) {
    case t_dateiformate::morvek:
        break;
    case t_dateiformate::word_dos:
        gib_fehler_aus(Meldung::word_wird_umgewandelt, name);
        break;
    case t_dateiformate::write:
        gib_fehler_aus(Meldung::write_wird_umgewandelt, name);
        break;
    case t_dateiformate::dos_text:
    case t_dateiformate::dos_text_mit_umbruch:
        gib_fehler_aus(Meldung::bleibt_dos_text, name);
        break;
    default:
        // Every format not named above is announced as Windows text, so a newly added format needs
        // a case of its own.
        gib_fehler_aus(Meldung::bleibt_windows_text, name);
    }
}

// `format` is filled in if the caller does not know it.
std::optional<t_gespeichertes_dokument> lies_inhalt(const Pfad& name, t_block_datei art,
                                                    std::optional<t_dateiformate>& format) {
    const std::optional<Bytes> bytes = lies_datei_mit_meldung(name);
    if (!bytes)
        return std::nullopt;
    // A format given by the caller wins over the guess. The guess goes back through the reference,
    // and lade_dokument needs it for the message and for opening.
    if (!format)
        format = dateiformat(*bytes);
    return nimm_datei_an(*bytes, *format, art, name);
}

bool lade_dokument(const Pfad& name, t_show show, bool sperren, std::optional<t_dateiformate> format) {
    // Local at first, so a failed load does not leave the lock in the file table. Without sperren
    // it stays unused, and the test for an already loaded file is left out as well.
    Dateisperre sperre;
    if (sperren && datei_schon_geladen(name))
        return lehne_ab(Meldung::datei_bereits_geladen, name);
    if (sperren && !zq_teste_und_sperre_datei_dauerhaft(sperre, name))
        return lehne_ab(Meldung::datei_in_bearbeitung, name);

    std::optional<t_gespeichertes_dokument> inhalt = lies_inhalt(name, t_block_datei::dokument, format);
    if (!inhalt)
        return false;
    melde_fremdes_format(*format, name);

    // Comes up only after the password question and the format message are over, and lasts until
    // the document is open.
    Fortschrittsbox fortschritt(Meldung::datei_wird_geladen, name);
    oeffne_dokument(std::move(*inhalt), name, *format, show);
    // oeffne_dokument has made the new document the current one, so g_cur_file is its slot and the
    // lock now lives as long as that entry keeps it.
    g_file_table[g_cur_file].sperre = std::move(sperre);
    return true;
}

bool lade_textbaustein(const Pfad& name, t_show show, std::optional<t_dateiformate> format) {
    // A text block is inserted and replaces nothing, so a marked graphic or block is refused
    // before the file is even read.
    if (Graphik_aktiviert())
        return lehne_ab(Meldung::nicht_auf_graphiken);
    if (Block_definiert())
        return lehne_ab(Meldung::nicht_auf_bloecke);

    std::optional<t_gespeichertes_dokument> inhalt = lies_inhalt(name, t_block_datei::block, format);
    if (!inhalt)
        return false;
    Fortschrittsbox fortschritt(Meldung::textbaustein_wird_geladen, name);
    return fuege_am_cursor_ein(std::move(*inhalt), show);
}

}  // namespace

bool ex_laden(const Pfad& name, t_block_datei art, t_show show, bool sperren, std::optional<t_dateiformate> format) {
    // Asked before the dialog, so that nobody chooses a file in vain. Inserting a block opens no
    // further document and skips the test.
    if (art == t_block_datei::dokument && !weiteres_dokument_erlaubt(show))
        return false;
    const Pfad datei = name.empty() ? erfrage_namen(art) : name;
    if (datei.empty())
        return true;
    return art == t_block_datei::dokument ? lade_dokument(datei, show, sperren, format)
                                          : lade_textbaustein(datei, show, format);
}

std::optional<Bytes> lies_datei_mit_meldung(const Pfad& name) {
    if (ist_file_gelockt(name)) {
        gib_fehler_aus(Meldung::datei_in_bearbeitung, name);
        return std::nullopt;
    }
    // Held until the function returns, so it covers both the reading and the removal of leftovers.
    const Dateisperre sperre = zq_warte_und_sperre_datei_temporaer(name);
    std::optional<Bytes> bytes = lies_datei_falls_moeglich(name);
    // Leftovers of broken-off saves are removed only after the file itself could be read, and not
    // for a work file.
    if (!bytes)
        gib_fehler_aus(Meldung::zugriff_nicht_moeglich, name);
    else if (!ist_arbeitsdatei(name))
        entferne_reste_abgebrochener_sicherungen(name);
    return bytes;
}

std::optional<t_gespeichertes_dokument> nimm_datei_an(Bytesicht bytes, t_dateiformate format, t_block_datei art,
                                                      const Pfad& name) {
    std::optional<t_gespeichertes_dokument> inhalt;
    // The first test that fails reports its reason and ends the chain. Emptiness and the
    // unsuitable block formats are caught before decoding; the password comes last because it is
    // part of the decoded content. A wrong one discards that content, so the caller sees an empty
    // result as with the other refusals.
    if (bytes.empty())
        gib_fehler_aus(Meldung::datei_hat_groesse_null, name);
    else if (art == t_block_datei::block && ist_word_oder_write(format))
        gib_fehler_aus(Meldung::word_nicht_als_textbaustein);
    else if (inhalt = dekodiere_datei(bytes, format, art); !inhalt)
        gib_fehler_aus(Meldung::dokument_nicht_kompatibel, name);
    else if (falsches_passwort(inhalt->kennwort, name))
        inhalt.reset();
    return inhalt;
}

void ex_select_file(t_show show, int slot) {
    // The document must be current before either branch: off screen its paragraph is just
    // formatted, on screen its window is activated if it has one.
    pop_file(slot);
    if (!auf_bildschirm(show))
        format_and_show_para(show);
    else if (g.fenster)
        g.fenster->aktiviere();
}
