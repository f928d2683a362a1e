/*
 * Collects the layout in effect at the cursor or over the marked block, and writes changes from
 * `g_eff` back to the paragraphs. Reading starts with the first paragraph or character and merges
 * the others into it, so that differences show up as "mixed". The `gueltig` sets are emptied when
 * a layout is read; for a change of components, they later tell which values of `g_eff` are to be
 * written. Paragraphs that shared a layout before writing share the changed one afterwards.
 */
#include "document/effective_layout.h"

#include "document/codes.h"
#include "document/cursor.h"

#include <unordered_map>

t_absatz_layout g_eff;
// Set together with the effective character layout: true if the `gueltig` sets of the character
// layouts looked at were empty, false also for a block that is not looked into.
bool g_standard = true;

namespace {

// A longer block is not looked into, but reported as mixed.
constexpr i32 c_max_absaetze_zum_mischen = 512;

bool block_ist_zu_lang() {
    // This is the difference of the numbers, one less than the count: a block from paragraph 1 to
    // 513 is still looked into, one to 514 is not.
    return g.block.ende.absatznummer - g.block.anfang.absatznummer > c_max_absaetze_zum_mischen;
}

t_absatz_layout effektives_layout(const t_para* p) {
    t_absatz_layout layout = ermittle_komplettes_absatzlayout(*p->absatzlayout);
    if (!layout.ist_basislayout)
        layout.name = liefere_kompletten_namen(*p->absatzlayout);
    // From here on the values are complete, but none counts as set or mixed. Left standing, the
    // paragraph's own marks would look like changes to be written.
    layout.gueltig = {};
    layout.zeichen.gueltig = {};
    layout.zeichen.stil_gemischt = {};
    layout.name_gemischt = layout.tabs_gemischt = false;
    layout.erstzeileneinzug_gemischt = layout.linker_einzug_gemischt = layout.rechter_einzug_gemischt = false;
    layout.einzuege_je_absatz = false;
    return layout;
}

// Merges into `z` the layouts of the marked characters of `p`.
void mische_markierte_zeichen(const t_para* p, t_zeichen_layout& z) {
    const t_markierung markiert = markierung_im_absatz(p);
    const t_zeichen_layout basis = ermittle_basis_zeichenlayout(*p->absatzlayout);
    t_zeichen_layout laufend = zeichenlayout_an(p, markiert.von);
    const auto mische = [&] {
        g_standard = g_standard && laufend.gueltig.leer();
        ermittle_und_setze_komponenten_von_z_eff_auf_gemischt(z, laufend);
    };
    mische();
    for (t_code code = naechster_code(p->text(), markiert.von); code && code.pos < markiert.bis;
         code = naechster_code(p->text(), code.ende())) {
        wende_code_an(code.bytes, laufend, basis);
        // With several codes in a row, the states between them belong to no character. Merging
        // those too would report a mixture that the text does not have.
        if (p->zeichen(code.ende()) != c_esc)
            mische();
    }
}

void fuer_jeden_betroffenen_absatz(bool nur_cursorabsatz, const std::function<void(t_para*)>& aktion) {
    const auto aendere = [&](t_para* p) {
        aktion(p);
        set_para_changed(p);
    };
    if (nur_cursorabsatz || !Block_definiert())
        aendere(g.cur_para);
    else
        fuer_jeden_blockabsatz(aendere);
    Set_file_changed();
}

// In the layout dialog the first line is a distance from the left indent. A left indent set there over first lines
// at differing distances from it takes each paragraph's first line along by that paragraph's own distance; a first
// line set over differing left indents stands at the set distance from each paragraph's own. Macros and the ruler set
// both as they stand.
void nimm_erste_zeile_mit(t_absatz_layout& neu, const t_absatz_layout& layout) {
    const bool links_gesetzt = neu.gueltig.any(Komponente::linker_einzug);
    const bool erste_zeile_gesetzt = neu.gueltig.any(Komponente::erstzeileneinzug);
    // Without a first line that is set, or a left indent set over mixed first lines, the
    // paragraph's first line needs no value of its own.
    if (!neu.einzuege_je_absatz || !(erste_zeile_gesetzt || (links_gesetzt && neu.erstzeileneinzug_gemischt)))
        return;
    neu.erstzeileneinzug_zoll = einzuege_nach(neu, einzuege_von(ermittle_komplettes_absatzlayout(layout))).erste_zeile;
    neu.gueltig.setze(Komponente::erstzeileneinzug);
}

void uebernimm_komponenten_von_g_eff(t_absatz_layout& layout, t_layout_anwendung art, bool tabs_behalten) {
    t_absatz_layout neu = g_eff;
    if (!neu.gueltig.any(Komponente::tabs))
        neu.tabs.anzahl = 0;
    // This has to come before `nimm_erste_zeile_mit`, which would otherwise still see the indents
    // as set and give a first line to a cell whose indents are to stay.
    if (!setzt_einzuege(art, layout))
        neu.gueltig.loesche(c_einzuege);
    nimm_erste_zeile_mit(neu, layout);
    // "Mixed" describes a block and is no value for a paragraph.
    neu.gueltig.loesche(gemischte_komponenten(neu));
    neu.zeichen.gueltig.loesche(gemischte_attribute(neu.zeichen).ohne(c_stilattribute));

    // Needs the paragraph's present tabs, so it runs before they are emptied below.
    entferne_tab_zombies(neu.tabs, layout.tabs);
    if (!tabs_behalten)
        layout.tabs.anzahl = 0;
    ergaenze_absatzlayout(neu, layout, true);
}

// Takes the four values as they stand, without asking `gueltig`.
void uebernimm_graphikkomponente_von_g_eff(t_absatz_layout& layout) {
    layout.hat_graphik = g_eff.hat_graphik;
    layout.graphik = g_eff.graphik;
    layout.graphik_freiraum_oben_zoll = g_eff.graphik_freiraum_oben_zoll;
    layout.graphik_freiraum_unten_zoll = g_eff.graphik_freiraum_unten_zoll;
}

void uebernimm_von_g_eff(t_absatz_layout& layout, t_layout_anwendung art, bool tabs_behalten) {
    switch (art) {
    case t_layout_anwendung::komponenten:
    case t_layout_anwendung::komponenten_und_zellen:
        uebernimm_komponenten_von_g_eff(layout, art, tabs_behalten);
        break;
    case t_layout_anwendung::graphik:
        uebernimm_graphikkomponente_von_g_eff(layout);
        break;
    case t_layout_anwendung::bereich:
        layout.beginnt_bereich = g_eff.beginnt_bereich;
        layout.bereich = g_eff.bereich;
        break;
    case t_layout_anwendung::nebeneinander:
        layout.zellenzahl = g_eff.zellenzahl;
        layout.spalte = g_eff.spalte;
        break;
    }
}

void gib_absatz_basislayout(t_para* p, t_absatz_layout* basis, bool tabellenbreite_halten) {
    // A copy, because the cell's numbers and indents are still read from it after the paragraph
    // has received its new layout.
    const t_absatz_layout vorher = ermittle_komplettes_absatzlayout(*p->absatzlayout);
    if (vorher.hat_graphik || vorher.beginnt_bereich) {
        // A graphic or the start of an area is held in the paragraph's own layout and would be
        // lost if the paragraph pointed straight at `basis`. So the layout stays, loses its own
        // settings and is based on `basis` instead.
        t_absatz_layout& layout = privates_layout(p);
        layout.gueltig = {};
        layout.zeichen.gueltig = {};
        layout.tabs.anzahl = 0;
        layout.basiert_auf = basis;
        layout.nummer = Liefere_naechste_nummer();
    } else {
        setze_layout_des_absatzes(p, basis);
    }

    if (tabellenbreite_halten && vorher.ist_zelle()) {
        t_absatz_layout& zelle = privates_layout(p);
        zelle.zellenzahl = vorher.zellenzahl;
        zelle.spalte = vorher.spalte;
        // The smaller indent is the cell's left edge, and both indents are put there: a first line
        // at 100 with a left indent of 300 gives 100 for both. Marking the three as set keeps the
        // indents of the new base layout from moving the cell's edges.
        zelle.erstzeileneinzug_zoll = std::min(vorher.erstzeileneinzug_zoll, vorher.linker_einzug_zoll);
        zelle.linker_einzug_zoll = zelle.erstzeileneinzug_zoll;
        zelle.rechter_einzug_zoll = vorher.rechter_einzug_zoll;
        zelle.gueltig.setze(c_einzuege);
    }
}

}  // namespace

void ermittle_effektives_absatzlayout(bool ohne_block) {
    if (ohne_block || !Block_definiert()) {
        g_eff = effektives_layout(g.cur_para);
        return;
    }
    g_eff = effektives_layout(g.block.anfang.absatz);
    // A table block is merged in full at any length; another block that is too long keeps the
    // first paragraph's layout as a basis and is marked as mixed.
    if (block_ist_zu_lang() && g.block.blockart != t_blockart::tabellenblock)
        setze_absatzlayout_auf_gemischt(g_eff);
    else
        fuer_jeden_blockabsatz([](const t_para* p) { mische_absatzlayouts(g_eff, effektives_layout(p)); });
}

bool setzt_einzuege(t_layout_anwendung art, const t_absatz_layout& layout) {
    switch (art) {
    case t_layout_anwendung::komponenten:
        // The indents of a cell determine its width, so a plain change of components leaves them
        // alone.
        return !layout.ist_zelle();
    case t_layout_anwendung::komponenten_und_zellen:
        return true;
    case t_layout_anwendung::graphik:
    case t_layout_anwendung::bereich:
    case t_layout_anwendung::nebeneinander:
        return false;
    }
    return false;
}

t_einzuege einzuege_von(const t_absatz_layout& layout) {
    return {layout.linker_einzug_zoll, layout.erstzeileneinzug_zoll, layout.rechter_einzug_zoll};
}

t_einzuege einzuege_nach(const t_absatz_layout& neu, const t_einzuege& bisher) {
    const bool links_gesetzt = neu.gueltig.any(Komponente::linker_einzug);
    const bool erste_zeile_gesetzt = neu.gueltig.any(Komponente::erstzeileneinzug);
    t_einzuege nachher{links_gesetzt ? neu.linker_einzug_zoll : bisher.links, bisher.erste_zeile,
                       neu.gueltig.any(Komponente::rechter_einzug) ? neu.rechter_einzug_zoll : bisher.rechts};
    if (erste_zeile_gesetzt)
        nachher.erste_zeile = neu.erstzeileneinzug_zoll;
    // Without `einzuege_je_absatz` the values stand as set, and a new left indent does not move
    // the first line.
    if (!neu.einzuege_je_absatz)
        return nachher;
    if (neu.erstzeileneinzug_gemischt && links_gesetzt && !erste_zeile_gesetzt)
        nachher.erste_zeile = nachher.links + bisher.erste_zeile - bisher.links;
    else if (neu.linker_einzug_gemischt && erste_zeile_gesetzt && !links_gesetzt)
        nachher.erste_zeile = bisher.links + neu.erstzeileneinzug_zoll - neu.linker_einzug_zoll;
    return nachher;
}

std::vector<t_einzuege> einzuege_der_ziele(t_layout_anwendung art) {
    // An empty list is a result too: a block made up of cells that keep their indents must not
    // fall back to the cursor paragraph.
    if (std::optional<std::vector<t_einzuege>> im_block = einzuege_im_block(art))
        return *std::move(im_block);
    const t_absatz_layout layout = ermittle_komplettes_absatzlayout(*g.cur_para->absatzlayout);
    if (!setzt_einzuege(art, layout))
        return {};
    return {einzuege_von(layout)};
}

std::optional<std::vector<t_einzuege>> einzuege_im_block(t_layout_anwendung art) {
    if (!Block_definiert())
        return std::nullopt;
    std::vector<t_einzuege> einzuege;
    fuer_jeden_blockabsatz([&](const t_para* p) {
        const t_absatz_layout layout = ermittle_komplettes_absatzlayout(*p->absatzlayout);
        if (setzt_einzuege(art, layout))
            einzuege.push_back(einzuege_von(layout));
    });
    return einzuege;
}

t_zeichen_layout ermittle_effektives_zeichenlayout() {
    t_zeichen_layout z = Block_definiert() ? zeichenlayout_an(g.block.anfang.absatz, g.block.anfang.pos) : g_state;
    // Has to be read before the set is emptied in the next line.
    g_standard = z.gueltig.leer();
    z.gueltig = {};
    z.stil_gemischt = {};
    if (!Block_definiert())
        return z;

    // Here the first character's layout is returned, marked as mixed.
    if (g.block.blockart == t_blockart::spaltenblock || block_ist_zu_lang()) {
        setze_zeichenlayout_auf_gemischt(z);
        g_standard = false;
        return z;
    }
    fuer_jeden_blockabsatz([&z](const t_para* p) {
        if (!p->absatzlayout->ist_abschlusszelle())
            mische_markierte_zeichen(p, z);
    });
    return z;
}

void schreibe_effektives_absatzlayout(t_layout_anwendung art, bool nur_cursorabsatz, bool tabs_behalten) {
    // These belong to a single paragraph, so a block is ignored. Written to several, the pointer
    // to an area would make them all start the same one.
    const bool gehoert_einem_absatz = art == t_layout_anwendung::graphik || art == t_layout_anwendung::bereich;
    std::unordered_map<const t_absatz_layout*, t_absatz_layout*> ersatz;
    fuer_jeden_betroffenen_absatz(nur_cursorabsatz || gehoert_einem_absatz, [&](t_para* p) {
        // The key is the layout from before the change, so it must be looked up before
        // `privates_layout` gives the paragraph another. The first paragraph with a layout has it
        // changed; later ones are linked to the result, which is the same for them as it depends
        // on the old layout and `g_eff` alone. Thus 300 paragraphs with one common layout still
        // have one afterwards, not 300.
        t_absatz_layout*& neu = ersatz[p->absatzlayout];
        if (neu) {
            setze_layout_des_absatzes(p, neu);
        } else {
            neu = &privates_layout(p);
            uebernimm_von_g_eff(*neu, art, tabs_behalten);
        }
    });
}

void setze_basislayout(t_absatz_layout* basis, bool tabellenbreite_halten) {
    fuer_jeden_betroffenen_absatz(false, [&](t_para* p) { gib_absatz_basislayout(p, basis, tabellenbreite_halten); });
}
