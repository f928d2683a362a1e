/*
 * Takes a document's bytes through the program's own decoder, layout, writer and insertion. The
 * layout helpers work on whichever document is current, so a document must be opened or selected
 * before they run, and a side text gets a document of its own that is freed again before work on
 * the main one goes on.
 */
#include "support/loaded_document.h"

#include <stdexcept>

#include "document/cursor.h"
#include "document/open_documents.h"
#include "files/insertion.h"
#include "files/native_format.h"
#include "files/reader.h"
#include "files/writer.h"
#include "layout/new_document.h"
#include "layout/paragraph_format.h"

namespace {

constexpr t_show c_still = t_show::nur_formatieren;

void formatiere_alles() {
    for (i32 nummer = 1; nummer <= g.absatzanzahl; ++nummer) {
        give_absatz_am_schnellsten(nummer);
        format_and_show_para(c_still);
    }
}

void formatiere_nebentext(Bytesicht text) {
    // Declared first and so destroyed last, after gib_dokument_frei() has dealt with the new
    // document.
    const DokumentWechsel zurueck;
    ex_neue_datei(c_still);
    if (!lade_unterdokument_text(text, c_normal))
        throw std::logic_error("an accepted file holds a damaged text");
    formatiere_alles();
    gib_dokument_frei();
}

}  // namespace

GeladenesDokument::GeladenesDokument(Bytesicht datei) {
    const t_dateiformate format = dateiformat(datei);
    if (auto inhalt = dekodiere_datei(datei, format, t_block_datei::dokument)) {
        oeffne_dokument(std::move(*inhalt), Pfad("GELADEN.MVK"), format, c_still);
        // If the bytes are refused, the slot stays 0: the object then tests false and the
        // destructor frees nothing.
        m_slot = g_cur_file;
    }
}

GeladenesDokument::~GeladenesDokument() {
    if (m_slot == 0)
        return;
    // Another document may have become current since, so the own slot is selected before anything
    // is freed.
    setze_g(m_slot);
    gib_dokument_frei();
}

bool benutze_datei(Bytesicht datei) {
    const GeladenesDokument dokument(datei);
    if (!dokument)
        return false;
    formatiere_alles();

    std::optional<t_gespeichertes_dokument> gespeichert = dekodiere_dokument(dokument_als_bytes());
    if (!gespeichert)
        throw std::logic_error("a saved document is refused");
    for (const t_gespeicherter_absatz& absatz : gespeichert->absaetze) {
        for (const t_gespeicherte_fussnote& fussnote : absatz.fussnoten)
            formatiere_nebentext(fussnote.text);
        if (!absatz.bereich)
            continue;
        for (const std::optional<Bytes>& text : absatz.bereich->texte)
            if (text)
                formatiere_nebentext(*text);
    }
    // Insertion happens at the cursor, hence the step to paragraph 1. It comes after the loop
    // because `gespeichert` is moved from here.
    give_absatz_am_schnellsten(1);
    fuege_am_cursor_ein(std::move(*gespeichert), c_still);
    return true;
}
