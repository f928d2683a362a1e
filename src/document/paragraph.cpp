/*
 * Creates, chains, changes and releases paragraphs and keeps the document's books on them: memory
 * count, number of paragraphs, change flags and every stored reference to a paragraph. Text
 * changes go through `ersetze`, which counts the memory, and then through `melde_aenderung`.
 * Releasing runs from the layout over the references to the node itself. Picture data uses the
 * same nodes, but outside the text chain and the paragraph count.
 */
#include "document/paragraph.h"

#include "base/arithmetic.h"
#include "base/character_classes.h"
#include "base/fatal.h"
#include "base/messages/document.h"
#include "document/cursor.h"
#include "document/markers.h"
#include "platform/clock.h"

#include <utility>

// Called with the position and the signed number of characters inserted there or, if negative,
// deleted; while it is null, line starts are not adjusted.
void (*g_verschiebe_zeilenanfaenge)(int pos, int versatz) = nullptr;

namespace {

constexpr int c_absatz_bytes = 24;

t_para* erzeuge_knoten(std::string_view text) {
    auto* p = new t_para;
    g.b1_total_in_ram += c_absatz_bytes;
    p->setze_text(text);
    return p;
}

void free_knoten(t_para* p) {
    // Uses the same measure as `ersetze`, and needs the text length, so it comes before the
    // delete.
    g.b1_total_in_ram -= c_absatz_bytes + 8 * b8(p->textlaenge());
    delete p;
}

// Run before the node is deleted, so that no block, marker, field reference or page entry keeps a
// dangling pointer. Page entries stay, with a null paragraph, as the pages themselves are still
// counted.
void vergiss_absatz(const t_para* p) {
    for (t_block* block : {&g.block, &g.undo_block, &g.gesicherter_block})
        for (t_blockgrenze* grenze : {&block->anfang, &block->ende})
            if (grenze->absatz == p)
                grenze->absatz = nullptr;
    std::erase_if(g_marker_table, [p](const t_marker& marker) { return marker.absatz == p; });
    entferne_verweise_auf(p);
    for (t_page_info& seite : g.seitentabelle)
        if (seite.absatz == p)
            seite.absatz = nullptr;
}

void melde_aenderung(t_para* p) {
    Set_file_changed();
    set_para_changed(p);
}

}  // namespace

// `pos` counts from 1. Only the change in 8-byte blocks goes into the memory count, so a change
// within the last block costs nothing.
void t_para::ersetze(int pos, int anzahl, std::string_view s) {
    const i64 bloecke = b8(textlaenge());
    textpuffer.replace(pos - 1, anzahl, s);
    g.b1_total_in_ram += 8 * (b8(textlaenge()) - bloecke);
}

t_para* erzeuge_para(std::string_view text, t_absatz_layout* layout) {
    t_para* p = erzeuge_knoten(text);
    ++g.absatzanzahl;
    if (layout)
        setze_layout_des_absatzes(p, layout);
    return p;
}

t_para* liefere_normal_para() {
    return erzeuge_para({&c_eo_para, 1}, normal_layout());
}

// The entries are cleared last, because the flags and pointers in them are needed to find what to
// release. An area definition is released only through the layout that begins the area.
void free_graphik_und_bereich(t_absatz_layout& layout) {
    if (layout.hat_graphik)
        free_graphikkette(layout.graphik.kette);
    if (layout.beginnt_bereich && layout.bereich)
        free_bereichs_definition(layout.bereich);
    loesche_graphikeintrag(layout);
    loesche_bereichseintrag(layout);
}

void free_para(t_para* p, bool mit_links) {
    // With one link left, this paragraph is the last user of picture and area. It has to happen
    // before `dec_links`, which may release the layout.
    if (p->absatzlayout && p->absatzlayout->link_count <= 1)
        free_graphik_und_bereich(*p->absatzlayout);
    if (p->absatzlayout && mit_links)
        dec_links(p);
    --g.absatzanzahl;
    vergiss_absatz(p);
    free_knoten(p);
}

void create_chain(t_para* p) {
    g.erster_absatz = g.letzter_absatz = p;
}

// Without `p1`, the paragraph goes to the front. It must be a single one, as its own links are
// overwritten.
void chain_para2_behind_para1(t_para* p1, t_para* p2) {
    t_para*& vorwaerts = p1 ? p1->naechster : g.erster_absatz;
    p2->vorheriger = p1;
    // Fetches the old successor and puts `p2` in its place in one step: with A and C chained, B
    // behind A gets C as its next and A gets B.
    p2->naechster = std::exchange(vorwaerts, p2);
    (p2->naechster ? p2->naechster->vorheriger : g.letzter_absatz) = p2;
}

void unchain_para(t_para* p) {
    // The last remaining paragraph must not be taken out, as the document would have none.
    if (!p->vorheriger && !p->naechster)
        interner_fehler_(Meldung::kette_vollstaendig_geloescht);
    (p->vorheriger ? p->vorheriger->naechster : g.erster_absatz) = p->naechster;
    (p->naechster ? p->naechster->vorheriger : g.letzter_absatz) = p->vorheriger;
    p->vorheriger = p->naechster = nullptr;
}

void unchain_and_free_para(t_para* p, bool mit_links) {
    unchain_para(p);
    free_para(p, mit_links);
}

t_para* erzeuge_graphikkette(const std::vector<Bytes>& stuecke) {
    t_para* kette = nullptr;
    // Points to the link that the next node has to fill, at first the head, so the first piece
    // needs no special case; no pieces give a null chain.
    t_para** ende = &kette;
    for (const Bytes& stueck : stuecke) {
        *ende = erzeuge_knoten(als_text(stueck));
        ende = &(*ende)->naechster;
    }
    return kette;
}

std::vector<Bytesicht> lies_graphikkette(const t_para* kette) {
    std::vector<Bytesicht> stuecke;
    for (; kette; kette = kette->naechster)
        stuecke.push_back(als_bytes(kette->text()));
    return stuecke;
}

void free_graphikkette(t_para*& kette) {
    // The head moves on before its node is released, and the caller's pointer ends as null.
    while (kette)
        free_knoten(std::exchange(kette, kette->naechster));
}

void insert_string_behind_p_pos_in_para(t_para* p, int n, std::string_view s, bool zeilen_anpassen) {
    if (s.empty())
        return;
    // `n` is the position before the new text, so 0 inserts at the very front.
    p->ersetze(n + 1, 0, s);
    if (zeilen_anpassen && g_verschiebe_zeilenanfaenge)
        g_verschiebe_zeilenanfaenge(n + 1, static_cast<int>(s.size()));
    melde_aenderung(p);
}

void delete_string_from_para(t_para* p, int pos, int anzahl, bool zeilen_anpassen) {
    if (anzahl == 0)
        return;
    p->ersetze(pos, anzahl, {});
    if (zeilen_anpassen && g_verschiebe_zeilenanfaenge)
        g_verschiebe_zeilenanfaenge(pos, -anzahl);
    melde_aenderung(p);
}

void ersetze_und_fuehre_nach(t_para* p, int pos, int anzahl, std::string_view s) {
    // Unchanged text leaves the paragraph and the document unmarked.
    if (p->text().substr(pos - 1, anzahl) == s)
        return;
    const int laenge = static_cast<int>(s.size());
    p->ersetze(pos, anzahl, s);
    const auto fuehre_nach = [&](const t_para* absatz, int& position) {
        if (absatz == p && position >= pos)
            position = std::max(position - anzahl, pos) + laenge;
    };
    fuehre_nach(g.cur_para, g.zeichen_pos);
    fuehre_nach(g.block.anfang.absatz, g.block.anfang.pos);
    fuehre_nach(g.block.ende.absatz, g.block.ende.pos);
    fuehre_nach(g.block.ende.absatz, g.block.letzte_pos);
    melde_aenderung(p);
}

std::string copy_in_para(const t_para* p, int start, int anzahl) {
    // `substr` throws for a start beyond the end; a count that is too long is merely cut.
    if (start > p->textlaenge() || anzahl <= 0)
        return {};
    return std::string(p->text().substr(start - 1, anzahl));
}

int pos_in_para(std::string_view muster, const t_para* p) {
    // `find` returns the largest value if there is no match, and adding 1 wraps it to 0; otherwise
    // the position counts from 1.
    return static_cast<int>(p->text().find(muster) + 1);
}

int pos_in_para(char c, const t_para* p) {
    return pos_in_para({&c, 1}, p);
}

void oem_to_ansi_para() {
    t_para* p = g.cur_para;
    // Goes from character to character rather than byte by byte, so that the bytes of codes are
    // not converted.
    for (int pos = erste_zeichenposition(p); pos <= p->textlaenge(); pos = naechste_zeichenposition(p, pos))
        if (p->zeichen(pos) != c_eo_para)
            p->setze_zeichen(pos, zq_oem_to_ansi_morvek(p->zeichen(pos)));
}

void entferne_zeichen_aus_para(char c) {
    if (c == c_eo_para)
        interner_fehler_(Meldung::absatzende_entfernt);
    t_para* p = g.cur_para;
    if (pos_in_para(c, p) == 0)
        return;
    // The length is read anew in each round, as it shrinks; the last position, the paragraph end,
    // is never looked at.
    for (int pos = erste_zeichenposition(p); pos < p->textlaenge(); pos = naechste_zeichenposition(p, pos))
        if (p->zeichen(pos) == c)
            ersetze_und_fuehre_nach(p, pos--, 1, {});

    g.zeichen_pos = liefere_pos_ohne_steuerzeichen(g.zeichen_pos);
}

void set_para_changed(t_para* p) {
    p->geaendert = true;
}

void Set_file_changed() {
    // Only the first change since the flag was cleared sets the time; the pagination becomes
    // invalid with every change.
    if (!std::exchange(g.geaendert, true)) {
        const Uhrzeit zeit = jetzt();
        g.aenderung_stunde = zeit.stunde;
        g.aenderung_minute = zeit.minute;
    }
    g.paginierung_gueltig = false;
}

void Set_block_changed() {
    if (!g.block.anfang.absatz || !g.block.ende.absatz)
        interner_fehler_(Meldung::block_changed_ohne_block);
    set_para_changed(g.block.anfang.absatz);
    set_para_changed(g.block.ende.absatz);
}

void Set_all_changed_paginierung_ungueltig() {
    // Marks just the two ends of the text, and leaves the document's own change flag alone.
    set_para_changed(g.erster_absatz);
    set_para_changed(g.letzter_absatz);
    g.paginierung_gueltig = false;
}

void set_all_to_next_section_changed(t_para* p) {
    set_para_changed(p);
    // With a single area no further area start can follow, so the search is spared and only this
    // paragraph and the last are marked.
    if (g.bereichsanzahl == 1) {
        set_para_changed(g.letzter_absatz);
        return;
    }
    // Starts behind `p`, which may begin an area itself, and stops before the next paragraph that
    // does. Every paragraph passed must have a layout.
    for (p = p->naechster; p && !p->absatzlayout->beginnt_bereich; p = p->naechster)
        set_para_changed(p);
}
