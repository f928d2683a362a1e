/*
 * Copies or cuts the marked part, or the character at the cursor, into a work file.
 * `kopiere_markiertes` first builds the whole result in memory, `ex_copy` then writes it to the
 * file, and only after that is the system clipboard filled. A cut deletes only when the copy has
 * succeeded. Undo has a work file of its own and leaves the clipboard alone.
 */
#include "base/characters.h"
#include "base/files.h"
#include "base/guards.h"
#include "base/messages/files.h"
#include "document/cursor.h"
#include "document/fields.h"
#include "document/multi_file.h"
#include "document/view.h"
#include "edit/block_editing.h"
#include "edit/block_list.h"
#include "edit/clipboard.h"
#include "edit/table_blocks.h"
#include "edit/typing.h"
#include "files/native_format.h"
#include "files/snapshot.h"
#include "files/writer.h"
#include "layout/embedded.h"
#include "layout/paragraph_graphic.h"
#include "layout/table_lines.h"
#include "platform/clipboard.h"
#include "platform/places.h"

namespace {

// `datei` goes into the work file and `text` onto the clipboard. `einzelnes_zeichen` is set only
// when exactly one character was copied, so that a formula can be recognised; it points into the
// document and is valid only while that paragraph exists.
struct t_kopie {
    Bytes datei;
    std::string text;
    std::optional<t_ausschnitt> einzelnes_zeichen;
};

Bytes als_blockdatei(const t_ausschnitt& ausschnitt) {
    return kodiere_dokument(erfasse_block(ausschnitt));
}

std::string als_windows_text(const t_ausschnitt& ausschnitt, t_absatzende absatzende = t_absatzende::zeilenende) {
    return als_klartext(ausschnitt, t_dateiformate::win_text, 0, absatzende);
}

t_kopie kopiere_text(const t_ausschnitt& ausschnitt, t_absatzende absatzende = t_absatzende::zeilenende) {
    // Both ends of a range are inclusive, so equal positions in the same paragraph mean one
    // character.
    const bool ein_zeichen = ausschnitt.erster == ausschnitt.letzter && ausschnitt.von == ausschnitt.bis;
    return {als_blockdatei(ausschnitt), als_windows_text(ausschnitt, absatzende),
            ein_zeichen ? std::optional(ausschnitt) : std::nullopt};
}

// At the end of a paragraph the range reaches to position 0 of the next one and so takes in the
// paragraph end. The last paragraph and a table cell may not reach further: with the cursor at
// their end, say at 5, the range runs from 5 to 0 and does not count as a single character.
// Anywhere else it runs from 5 to 5.
t_ausschnitt zeichen_am_cursor() {
    if (Is_last_char_of_para() && !Is_last_para() && !g.cur_para->absatzlayout->ist_zelle())
        return {g.cur_para, g.zeichen_pos, g.cur_para->naechster, 0};
    return {g.cur_para, g.zeichen_pos, g.cur_para, Is_last_char_of_para() ? 0 : g.zeichen_pos};
}

// Calls `aktion` with each piece of the list and its paragraph.
void fuer_jedes_stueck(const t_blockliste& liste, auto aktion) {
    // Walks the linked paragraphs once and never goes back, so the pieces have to be in ascending
    // order of their paragraph numbers. With a block starting at 10 and pieces at 10 and 12, it
    // moves 0 and then 2 paragraphs on.
    t_para* absatz = g.block.anfang.absatz;
    i32 nummer = g.block.anfang.absatznummer;
    for (const t_blockstueck& stueck : liste.stuecke) {
        for (; nummer < stueck.absatznummer; ++nummer)
            absatz = absatz->naechster;
        aktion(stueck, absatz);
    }
}

t_kopie kopiere_spaltenblock() {
    t_multi_file datei;
    t_kopie kopie;
    fuer_jedes_stueck(Erzeuge_blockliste_aus_spaltenblock(), [&](const t_blockstueck& stueck, t_para* absatz) {
        // A piece with `anfang` 0 has no characters in the column. It still gets an empty part and
        // a line end, so that the rows below keep their places.
        Bytes& teil = datei.teile.emplace_back();
        if (stueck.anfang != 0) {
            const t_ausschnitt ausschnitt{absatz, stueck.anfang, absatz, stueck.letztes};
            teil = als_blockdatei(ausschnitt);
            kopie.text += als_windows_text(ausschnitt);
        }
        kopie.text += "\r\n";
    });
    kopie.datei = kodiere_multi_file(datei);
    return kopie;
}

t_kopie kopiere_tabellenspalten() {
    const t_blockliste liste = Erzeuge_blockliste_aus_tabellenblock();
    t_multi_file datei{true, static_cast<u16>(liste.breite), static_cast<u16>(liste.hoehe), {}};
    t_kopie kopie;
    fuer_jedes_stueck(liste, [&](const t_blockstueck&, t_para* zelle) {
        datei.teile.push_back(als_blockdatei(ganzer_absatz(zelle)));
        kopie.text += als_windows_text({zelle, 1, zelle, letzte_zeichenposition(zelle)});
        // The part has been added already, so the count includes this cell. With a width of 3,
        // cells 1 and 2 are followed by a tab and cell 3 by a line end.
        kopie.text += datei.teile.size() % liste.breite == 0 ? "\r\n" : "\t";
    });
    kopie.datei = kodiere_multi_file(datei);
    return kopie;
}

t_kopie kopiere_tabellenzeilen() {
    t_para* abschlusszelle = nullptr;
    fuer_jeden_blockabsatz([&](t_para* zelle) { abschlusszelle = zelle; });
    // The marking can end before the closing cell of its row, so the walk goes on to that cell and
    // the copy takes whole rows. The range ends at position 0 of the paragraph after it.
    while (!abschlusszelle->absatzlayout->ist_abschlusszelle())
        abschlusszelle = abschlusszelle->naechster;
    return kopiere_text({g.block.anfang.absatz, 1, abschlusszelle->naechster, 0}, t_absatzende::tabellenzeile);
}

// Returns nothing if the marking may not be copied. Text and table blocks have to pass the same
// tests as for deletion, even for a plain copy.
std::optional<t_kopie> kopiere_markiertes() {
    if (Graphik_aktiviert())
        return t_kopie{block_als_bytes(), {}, {}};
    if (!Block_definiert())
        return kopiere_text(zeichen_am_cursor());

    switch (g.block.blockart) {
    case t_blockart::spaltenblock:
        return kopiere_spaltenblock();
    case t_blockart::tabellenblock:
        if (const std::optional<t_tabellenblockform> form = loeschen_erlaubt())
            return form->ganze_zeilen ? kopiere_tabellenzeilen() : kopiere_tabellenspalten();
        break;
    case t_blockart::normalblock:
        if (Block_darf_geloescht_oder_ausgeschnitten_werden())
            return kopiere_text(markierter_block());
        gib_fehler_aus(Meldung::block_ueber_zellen_und_text);
    }
    return std::nullopt;
}

bool ist_formel(const t_ausschnitt& zeichen) {
    const std::optional<t_feld> feld =
        zeichen.erster->zeichen(zeichen.von) == c_nul ? feld_an(zeichen.erster, zeichen.von) : std::nullopt;
    return feld && feld->art == t_system_tbs::formel;
}

void fuelle_zwischenablage(const t_kopie& kopie) {
    const OffeneZwischenablage offen;
    // The block format is announced without data here; the content is in the work file, which
    // `ex_copy` has written before.
    lege_in_zwischenablage(t_ablageformat::block);
    if (Graphik_aktiviert()) {
        if (g_grafikanzeige)
            g_grafikanzeige->lege_in_zwischenablage();
    } else if (kopie.einzelnes_zeichen && ist_formel(*kopie.einzelnes_zeichen)) {
        // The formula display is given only a position, so the current paragraph has to be the one
        // that holds the formula.
        const Voruebergehend absatz(g.cur_para, kopie.einzelnes_zeichen->erster);
        if (g_formelanzeige)
            g_formelanzeige->lege_in_zwischenablage(kopie.einzelnes_zeichen->von);
    } else if (!kopie.text.empty()) {
        lege_in_zwischenablage(t_ablageformat::text, als_bytes(kopie.text));
    }
}

// The status line shows a result only for as long as it is on the clipboard.
void leere_rechenergebnis() {
    if (g_rahmen)
        g_rahmen->zeige_rechenergebnis({});
}

}  // namespace

Pfad liefere_arbeitsdateiname(t_kind_of_xcv art) {
    return arbeitsdatei(art == t_kind_of_xcv::undo ? "$UNDO.MVK" : "$CLIP.MVK");
}

// A refused marking, too little space and a failed write all return false before the clipboard is
// touched.
bool ex_copy(t_kind_of_xcv art) {
    const Pfad datei = liefere_arbeitsdateiname(art);
    const std::optional<t_kopie> kopie = kopiere_markiertes();
    if (!kopie || !platz_vorhanden(datei, kopie->datei.size()))
        return false;
    if (!schreibe_datei(datei, kopie->datei))
        return false;
    if (art == t_kind_of_xcv::ablage) {
        fuelle_zwischenablage(*kopie);
        leere_rechenergebnis();
    }
    return true;
}

bool ex_cut(t_kind_of_xcv art, t_show show) {
    // Without a marking the character at the cursor becomes the block, so that the copy and the
    // deletion work on the same range.
    if (!Block_definiert() && !Graphik_aktiviert())
        Def_cur_char_as_block();
    if (!ex_copy(art))
        return false;
    if (!Graphik_aktiviert())
        return block_loeschen(show);
    Graphik_loeschen();
    return true;
}

void schreibe_in_die_zwischenablage(std::span<const std::string> zeilen, bool mit_umbruch) {
    std::string text;
    // With `mit_umbruch` every line gets a line end, the last one too: "ab" and "cd" become
    // "ab\r\ncd\r\n". Without it they are joined to "abcd".
    for (const std::string& zeile : zeilen)
        text += oem_to_ansi(zeile) + (mit_umbruch ? "\r\n" : "");
    lege_in_zwischenablage(t_ablageformat::text, als_bytes(text));
    leere_rechenergebnis();
}
