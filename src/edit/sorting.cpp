/*
 * Sorts the paragraphs of the block by relinking them in the chain; their text stays as it is.
 * sortiere_block collects an entry for each block paragraph with a number, a text or no key at
 * all, lets ordne work out the new sequence, and verkette_hinter hangs that behind the paragraph
 * in front of the block. Keys for a column block are read through the global cursor and line
 * buffer, so they must be gathered from the top down. In a table block an entry is a cell of the
 * marked column and stands for its whole line.
 */
#include "edit/sorting.h"

#include "base/character_classes.h"
#include "base/characters.h"
#include "base/messages/files.h"
#include "base/messages/text_commands.h"
#include "document/codes.h"
#include "document/config.h"
#include "document/cursor.h"
#include "document/table_line.h"
#include "edit/table_blocks.h"
#include "layout/line_layout.h"
#include "layout/redisplay.h"

#include <utility>

namespace {

constexpr std::size_t c_max_zahlenlaenge = 35;

// A text sort leaves the number 0, a numeric one the text empty.
using Schluessel = std::pair<double, std::string>;

struct Eintrag {
    t_para* absatz;
    std::optional<Schluessel> schluessel;
};

// Every minus sign on the way flips the sign, even the one that ends the number.
std::optional<Schluessel> liefere_zahlenschluessel(std::string_view text) {
    // With a comma as decimal separator, "Nr. 12,50-" gives -12.5: the letters are skipped, the
    // digits collected, and the minus flips the sign before it ends the loop.
    std::string zahl;
    bool negativ = false;
    for (const char zeichen : text) {
        if (zeichen >= '0' && zeichen <= '9') {
            zahl += zeichen;
        } else if (zeichen == g_config.desktop.dezimaltrenner && zahl.find('.') == std::string::npos) {
            zahl += '.';
        } else {
            negativ ^= zeichen == '-';
            // A separator without a digit behind it is dropped, so punctuation ahead of the number
            // does not become its decimal point.
            if (zahl == ".")
                zahl.clear();
            else if (!zahl.empty())
                break;
        }
        // The decimal point counts towards this length; whatever follows is cut off, a closing
        // minus included.
        if (zahl.size() == c_max_zahlenlaenge)
            break;
    }
    const std::optional<double> wert = zahl.empty() || zahl == "." ? std::nullopt : val<double>(zahl);
    if (!wert)
        return std::nullopt;
    return Schluessel{negativ ? -*wert : *wert, {}};
}

Schluessel liefere_textschluessel(std::string text, const t_sortieren& art) {
    if (art.ignoriere_fuellung)
        text.erase(text.begin(), std::ranges::find_if(text, [](char c) { return !g_array_extensionszeichen[c]; }));
    for (char& zeichen : text)
        zeichen = convert_umlaut_zeichen(art.ignoriere_gross_klein ? c_grossbuchstabe[zeichen] : zeichen);
    return {0, std::move(text)};
}

// The marked characters of the first line of the cursor paragraph that holds more than its end.
std::optional<std::string> text_im_spaltenblock() {
    // The paragraph has to be formatted before its lines can be counted, and the chosen line once
    // more before g_zeile is read.
    Give_first_char_of_para();
    format_and_show_para(t_show::nur_formatieren);
    g.cur_zeile = 1;
    while (g.cur_zeile < g_para_info.zeilen && aktuelle_zeileninfo().anzahl < 2)
        ++g.cur_zeile;
    format_line();
    if (aktuelle_zeileninfo().anzahl < 2)
        return std::nullopt;
    std::string text;
    for (int i = 1; i <= aktuelle_zeileninfo().anzahl; ++i)
        if (g_zeile[i].im_block && g_zeile[i].zeichen != c_eo_para)
            text += g_zeile[i].zeichen;
    return text;
}

std::optional<Schluessel> liefere_schluessel(const t_para* p, const t_sortieren& art) {
    std::optional<std::string> spalte;
    if (g.block.blockart == t_blockart::spaltenblock) {
        // This only walks forwards, so the cursor must stand at or before p.
        while (g.cur_para != p)
            Give_next_para();
        spalte = text_im_spaltenblock();
    }
    std::string text = spalte ? *spalte : text_ohne_codes(p->text().substr(0, p->textlaenge() - 1));
    if (art.numerisch)
        return liefere_zahlenschluessel(text);
    Schluessel schluessel = liefere_textschluessel(std::move(text), art);
    // With nothing marked in its line, the paragraph gets no key and stays put. One without a
    // usable line was keyed by its whole text above and does take part.
    if (spalte && schluessel.second.empty())
        return std::nullopt;
    return schluessel;
}

// The paragraphs in their new order.
std::vector<t_para*> ordne(const std::vector<Eintrag>& eintraege, bool steigend) {
    std::vector<const Eintrag*> sortiert;
    for (const Eintrag& eintrag : eintraege)
        if (eintrag.schluessel)
            sortiert.push_back(&eintrag);
    std::ranges::stable_sort(sortiert, [steigend](const Eintrag* a, const Eintrag* b) {
        // Descending swaps the operands instead of reversing the result, so paragraphs with equal
        // keys keep their order either way.
        return steigend ? a->schluessel < b->schluessel : b->schluessel < a->schluessel;
    });

    std::vector<t_para*> absaetze;
    auto naechster = sortiert.begin();
    for (const Eintrag& eintrag : eintraege) {
        // Only places of entries with a key are refilled: 3, "x", 1 becomes 1, "x", 3. There are
        // as many such places as sorted entries, so the iterator cannot run past the end.
        t_para* p = eintrag.schluessel ? (*naechster++)->absatz : eintrag.absatz;
        std::ranges::copy(ist_zelle(p) ? zellen_der_zeile(p) : std::vector{p}, std::back_inserter(absaetze));
    }
    return absaetze;
}

void verkette_hinter(t_para* davor, const std::vector<t_para*>& absaetze) {
    for (t_para* p : absaetze) {
        // Each paragraph leaves its old place first and then becomes the anchor for the next one.
        unchain_para(p);
        chain_para2_behind_para1(std::exchange(davor, p), p);
        set_para_changed(p);
    }
    Set_file_changed();
}

}  // namespace

bool sortieren_erlaubt() {
    if (g.block.blockart == t_blockart::tabellenblock && !Tabelle_sortieren_erlaubt_mit_meldung())
        return false;
    if (!Block_definiert() || g.block.in_einem_absatz()) {
        gib_fehler_aus(Meldung::sortieren_braucht_zwei_absaetze);
        return false;
    }
    return true;
}

void sortiere_block(const t_sortieren& art) {
    const Sanduhr sanduhr;
    std::vector<Eintrag> eintraege;
    {
        const CursorMerker cursor;
        gehe_zu_blockgrenze(g.block.anfang);
        fuer_jeden_blockabsatz([&](t_para* p) { eintraege.push_back({p, liefere_schluessel(p, art)}); });
    }
    const bool tabelle = g.block.blockart == t_blockart::tabellenblock;
    // Cells moved singly among other paragraphs would tear their table lines apart.
    if (!tabelle && std::ranges::any_of(eintraege, ist_zelle, &Eintrag::absatz)) {
        gib_fehler_aus(Meldung::block_ueber_zellen_und_text);
    } else if (eintraege.size() > 1) {
        t_para* erster = eintraege.front().absatz;
        verkette_hinter((tabelle ? erste_zelle(erster) : erster)->vorheriger, ordne(eintraege, art.steigend));
    }

    // The cursor keeps its place in the document, not its paragraph.
    const i32 nummer = g.cur_absatznummer;
    // The cursor still points to its old paragraph, whose number may have changed, so the way to
    // the number starts from the first paragraph.
    Give_first_para();
    give_absatz_am_schnellsten(nummer);
    g.block = {};
    format_and_show_all_visible();
}
