/*
 * Draws what surrounds a text line or table cell: shading, vertical lines from tabs, the dotted
 * grid and the frame. striche_ziehen computes one box from the current layout, shades it first and
 * then draws the lines over it. Which sides a frame gets depends on the neighbouring paragraphs or
 * cells, so that adjoining frames share a line or merge. The last vertical line is carried over
 * from one call to the next, which requires the cells of a table line to be drawn from left to
 * right.
 */
#include "layout/frames.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "base/arithmetic.h"
#include "base/character_classes.h"
#include "document/config.h"
#include "document/page_geometry.h"
#include "layout/gdi.h"
#include "layout/line_display.h"
#include "layout/line_layout.h"
#include "layout/paragraph_format.h"
#include "layout/print_state.h"
#include "layout/table_lines.h"

namespace {

constexpr i32 c_rahmenabstand_zoll = 450;
// The right indent is applied only if at least this width remains.
constexpr i32 c_mindestbreite_zoll = 900;
constexpr i32 c_strichbreite_zoll = 75;
constexpr i32 c_gleiche_breite_zoll = 150;  // indents closer than this count as equal

struct Kasten {
    i32 links;
    i32 oben;
    i32 rechts;
    i32 unten;
};

// The last vertical line of the table line; the next cell's shading covers it, so it is drawn again.
std::optional<Kasten> l_letzter_strich;

// The one further left counts, so that the box encloses the first line as well as the others.
i32 linke_textkante(const t_absatz_layout& layout) {
    return std::min(layout.erstzeileneinzug_zoll, layout.linker_einzug_zoll);
}

std::optional<Kasten> rahmenkasten(i32 oben, i32 unten, i32 rechte_grenze) {
    const t_absatz_layout& layout = g_formatiertes_layout;
    const i32 spalte = linker_rand_zoll() + g_mehrspalten_verschiebung_zoll;
    const i32 links = spalte + linke_textkante(layout);
    i32 rechts = spalte + Ermittle_spaltenbreite_zoll();
    // A right indent that moves the edge inward is negative. With links = 1000 and rechts = 5000,
    // an indent of -1000 gives 4000; one of -3500 would leave 1500, less than 1900, so it is
    // ignored and the edge stays at 5000.
    if (rechts + layout.rechter_einzug_zoll >= links + c_mindestbreite_zoll)
        rechts += layout.rechter_einzug_zoll;

    // The box reaches a little beyond the text on both sides, but not past the left paper edge,
    // the caller's limit or the printable part on the right. If even its left edge lies beyond
    // that part, there is no box.
    const i32 papierrand = papierbreite_zoll() - c_mindestfreiraum_rand_zoll;
    const Kasten kasten{std::max(0, links - c_rahmenabstand_zoll), oben,
                        std::min({rechts + c_rahmenabstand_zoll, rechte_grenze, papierrand}), unten};
    return kasten.links <= papierrand ? std::optional(kasten) : std::nullopt;
}

bool beginnt_mit_umbruch(const t_para* absatz) {
    return absatz && g_array_seiten_umbrueche[absatz->zeichen(erste_zeichenposition(absatz))];
}

u8 rahmen_von(const t_para* absatz) {
    return ermittle_komplettes_absatzlayout(*absatz->absatzlayout).rahmen;
}

// The frame of a paragraph that stands exactly above or below the current one.
std::optional<u8> rahmen_bei_gleicher_breite(const t_para* absatz) {
    if (!absatz)
        return std::nullopt;
    const t_absatz_layout layout = ermittle_komplettes_absatzlayout(*absatz->absatzlayout);
    const t_absatz_layout& eigenes = g_formatiertes_layout;
    // Both edges must agree to less than 150 units; at exactly 150 the paragraphs count as
    // different and their frames stay separate.
    const bool gleich = std::abs(linke_textkante(layout) - linke_textkante(eigenes)) < c_gleiche_breite_zoll &&
                        std::abs(layout.rechter_einzug_zoll - eigenes.rechter_einzug_zoll) < c_gleiche_breite_zoll;
    return gleich ? std::optional(layout.rahmen) : std::nullopt;
}

// What surrounds the current paragraph.
struct Nachbarn {
    u8 oben = Rahmen::keiner;
    u8 unten = Rahmen::keiner;
    u8 links = Rahmen::keiner;
    u8 rechts = Rahmen::keiner;
    bool umbruch_davor = false;
    bool umbruch_danach = false;
    bool zeile_darunter = false;  // another table line
};

// Left and right stay without a frame here, so a box around a paragraph gets both of its side
// lines.
Nachbarn nachbarn_des_absatzes() {
    const t_para* voriger = Is_first_para() ? nullptr : g.cur_para->vorheriger;
    const t_para* naechster = Is_last_para() ? nullptr : g.cur_para->naechster;
    return {.oben = rahmen_bei_gleicher_breite(voriger).value_or(Rahmen::keiner),
            .unten = rahmen_bei_gleicher_breite(naechster).value_or(Rahmen::keiner),
            .umbruch_davor = beginnt_mit_umbruch(g.cur_para),
            .umbruch_danach = beginnt_mit_umbruch(naechster)};
}

// Searches one table line, from `zelle` on in the direction of `schritt`.
u8 rahmen_in_tabellenzeile(const t_para* zelle, t_para* t_para::*schritt) {
    // Stops after as many cells as the line has, so the search does not run into the next table
    // line. The first cell whose edges match the current one decides. `zelle` must not be null at
    // the start.
    for (int rest = zelle->absatzlayout->zellenzahl; rest > 0 && zelle; --rest, zelle = zelle->*schritt)
        if (const std::optional<u8> rahmen = rahmen_bei_gleicher_breite(zelle))
            return *rahmen;
    return Rahmen::keiner;
}

Nachbarn nachbarn_der_zelle() {
    const t_absatz_layout& layout = g_formatiertes_layout;
    const t_para* erste = g.cur_para;
    // Goes back spalte - 1 paragraphs, to the first cell of the line.
    for (int spalte = layout.spalte; spalte > 1 && erste->vorheriger; --spalte)
        erste = erste->vorheriger;
    const t_para* darunter = g.cur_para;
    // Goes on to the paragraph behind the line: from column 2 of 4 it takes three steps, over
    // cells 3 and 4.
    for (int spalte = layout.spalte; spalte <= layout.zellenzahl && darunter; ++spalte)
        darunter = darunter->naechster;

    Nachbarn nachbarn;
    nachbarn.zeile_darunter = para_ist_z_erster(darunter);
    nachbarn.umbruch_davor = beginnt_mit_umbruch(erste);
    nachbarn.umbruch_danach = nachbarn.zeile_darunter && beginnt_mit_umbruch(darunter);
    // The grid needs the facts gathered so far even without a frame; the neighbours' frames matter
    // only to a cell that has one.
    if (layout.rahmen == Rahmen::keiner)
        return nachbarn;

    if (erste != g.cur_para)
        nachbarn.links = rahmen_von(g.cur_para->vorheriger);
    // The last cell only closes the line. With 4 cells, column 3 is the last with a neighbour of
    // no account, while column 2 looks at column 3.
    if (layout.spalte + 1 < layout.zellenzahl && g.cur_para->naechster)
        nachbarn.rechts = rahmen_von(g.cur_para->naechster);
    if (para_ist_nebeneinander(erste->vorheriger))
        nachbarn.oben = rahmen_in_tabellenzeile(erste->vorheriger, &t_para::vorheriger);
    if (nachbarn.zeile_darunter)
        nachbarn.unten = rahmen_in_tabellenzeile(darunter, &t_para::naechster);
    return nachbarn;
}

// The sides to draw, as the four line bits.
u8 rahmenseiten(const Nachbarn& nachbarn) {
    const t_absatz_layout& layout = g_formatiertes_layout;
    const u8 stil = layout.rahmen;
    const bool zelle = layout.ist_zelle();
    const auto wenn = [](bool bedingung, u8 seite) { return bedingung ? seite : u8{0}; };

    u8 seiten = stil & (Rahmen::oben | Rahmen::unten | Rahmen::links | Rahmen::rechts);
    // Stacked paragraphs of style `kasten` merge, since neither draws the line between them. With
    // the other two styles the lower one draws it as its top and the upper one leaves out its
    // bottom. Side by side, cells share the line that the left one draws on its right, except with
    // `trennkasten`, where equal neighbours have none. A page break closes the frame on both sides
    // of it.
    if (IN_(stil, Rahmen::trennkasten, Rahmen::kasten, Rahmen::gitter))
        seiten = wenn(nachbarn.oben != stil || stil != Rahmen::kasten || nachbarn.umbruch_davor, Rahmen::oben) |
                 wenn(nachbarn.unten != stil || nachbarn.umbruch_danach, Rahmen::unten) |
                 wenn(nachbarn.links != stil, Rahmen::links) |
                 wenn(nachbarn.rechts != stil || (zelle && stil != Rahmen::trennkasten), Rahmen::rechts);
    else if (stil == Rahmen::innengitter)
        seiten = wenn(nachbarn.oben == stil, Rahmen::oben) |
                 wenn(!zelle || layout.spalte + 1 != layout.zellenzahl, Rahmen::rechts);

    // A paragraph is drawn line by line, so the top belongs only to its first line, or the first
    // one behind a page break, and the bottom only to its last. A cell keeps both.
    if (!zelle && g.cur_zeile != (layout.hat_graphik ? 1 : g_erste_zeile_nach_seitentrenner))
        seiten &= ~Rahmen::oben;
    if (!zelle && !Is_last_line_of_para())
        seiten &= ~Rahmen::unten;
    return seiten;
}

void senkrechter_strich(i32 x, const Kasten& kasten) {
    g.gdi->line_zoll_dick(x, kasten.oben, x, kasten.unten);
    l_letzter_strich = Kasten{x, kasten.oben, x, kasten.unten};
}

void zeichne_rahmen(const Kasten& kasten, const Nachbarn& nachbarn) {
    TGdi& gdi = *g.gdi;
    const auto [links, oben, rechts, unten] = kasten;
    if (g_formatiertes_layout.rahmen == Rahmen::fussnotentrenner) {
        // A rule at half height over a quarter of the width: from 1000 to 3000 in a box that
        // reaches from 1000 to 9000.
        gdi.line_zoll_dick(links, (oben + unten) / 2, links + (rechts - links) / 4, (oben + unten) / 2);
        return;
    }
    // On the screen a line must stay within its strip, or the neighbouring one would wipe it out.
    const i32 innen = gdi.auf_bildschirm() ? c_strichbreite_zoll / 2 : 0;
    const u8 seiten = rahmenseiten(nachbarn);
    if (seiten & Rahmen::oben)
        gdi.line_zoll_dick(links, oben + innen, rechts, oben + innen);
    if (seiten & Rahmen::unten)
        gdi.line_zoll_dick(links, unten - innen, rechts, unten - innen);
    if (seiten & Rahmen::links)
        senkrechter_strich(links, kasten);
    if (seiten & Rahmen::rechts)
        senkrechter_strich(rechts, kasten);
}

// Steps in device pixels, so the dots keep their spacing whatever the scale.
void punktierter_strich(i32 x, const Kasten& kasten, int schritt) {
    const Rechteck strich = g.gdi->geraet(x, kasten.oben, x, kasten.unten);
    for (int y = strich.oben; y < strich.unten; y += schritt)
        g.gdi->pixel(strich.links, y);
}

void zeichne_gitternetz(const Kasten& kasten, const Nachbarn& nachbarn) {
    TGdi& gdi = *g.gdi;
    if (!g_formatiertes_layout.ist_abschlusszelle()) {
        gdi.muster_horizontal_line_zoll(t_strichmuster::punkte_3, kasten.oben, kasten.links, kasten.rechts);
        // Normally the table line below draws this line as its top. Without one, or if it starts
        // on a new page, the cell draws it itself, one pixel higher to stay within its own strip.
        if (!nachbarn.zeile_darunter || nachbarn.umbruch_danach)
            gdi.muster_horizontal_line_zoll(t_strichmuster::punkte_3, kasten.unten - gdi.pixelhoehe_zoll, kasten.links,
                                            kasten.rechts);
    }
    punktierter_strich(kasten.links, kasten, 2);
    if (g_formatiertes_layout.ausrichtung == t_formatierung::dezimal)
        punktierter_strich(kasten.links + runde((kasten.rechts - kasten.links) * c_dezimalstelle_in_zelle), kasten, 4);
}

int toenung(t_schattierung schattierung) {
    return schattierung == t_schattierung::hell ? 91 : schattierung == t_schattierung::mittel ? 87 : 70;
}

void schattiere(const Kasten& kasten) {
    const t_absatz_layout& layout = g_formatiertes_layout;
    TGdi& gdi = *g.gdi;
    // Emptied even if this box is not shaded, so that a later cell cannot redraw a line that is
    // not its direct neighbour's.
    const std::optional<Kasten> verdeckt = std::exchange(l_letzter_strich, std::nullopt);
    const bool schattiert = layout.schattierung != t_schattierung::keine && !layout.ist_abschlusszelle();
    if (schattiert) {
        gdi.stelle_farbe_ein(layout.zeichen.farbe, toenung(layout.schattierung));
        // Reaches one line width past the right and lower edge, which is why the next cell's fill
        // can cover a line drawn before.
        gdi.fill_zoll(kasten.links, kasten.oben, kasten.rechts + c_strichbreite_zoll,
                      kasten.unten + c_strichbreite_zoll);
    }
    // Back to the full colour, which the redrawn line and the lines that follow use.
    gdi.stelle_farbe_ein(layout.zeichen.farbe);
    if (schattiert && verdeckt && layout.spalte > 1)
        gdi.line_zoll_dick(verdeckt->links, verdeckt->oben, verdeckt->rechts, verdeckt->unten);
}

}  // namespace

void striche_ziehen(i32 oben, i32 unten, i32 rechte_grenze) {
    const t_absatz_layout& layout = g_formatiertes_layout;
    const bool zelle = layout.ist_zelle();
    const bool schlicht =
        layout.tabs.anzahl == 0 && layout.rahmen == Rahmen::keiner && layout.schattierung == t_schattierung::keine;
    // A paragraph without tabs, frame and shading has nothing to draw, and a line that holds a
    // break is passed over unless the paragraph has a picture. Cells go on in either case, since
    // they may need the grid.
    if (!zelle && (schlicht || (aktuelle_zeileninfo().umbruchzeile && !layout.hat_graphik)))
        return;
    const std::optional<Kasten> kasten = rahmenkasten(oben, unten, rechte_grenze);
    if (!kasten)
        return;

    // Before all lines, because the fill would cover them.
    schattiere(*kasten);
    for (const t_tab& tab : layout.tabs) {
        const i32 x = linker_rand_zoll() + tab.position_zoll + g_mehrspalten_verschiebung_zoll;
        // Drawn through senkrechter_strich, so a tab's line is also restored when the next cell's
        // shading covers it.
        if (tab.art == t_tab_eintrag::strich && x <= rechte_grenze)
            senkrechter_strich(x, *kasten);
    }
    if (!zelle && layout.rahmen == Rahmen::keiner)
        return;

    const Nachbarn nachbarn = zelle ? nachbarn_der_zelle() : nachbarn_des_absatzes();
    // The grid comes first, so that the frame's lines lie on top of the dots.
    if (zelle && marken_sichtbar() && g_config.ansicht.gitternetzlinien)
        zeichne_gitternetz(*kasten, nachbarn);
    if (!layout.ist_abschlusszelle())
        zeichne_rahmen(*kasten, nachbarn);
}

// Acts only on screen and only while a block of table cells is marked. It takes its sides from the
// same box as the frame, so the inverted area matches the cell as drawn.
void invertiere_markierte_zelle(i32 oben, i32 unten, i32 rechte_grenze) {
    if (g_druck_ist_aktiv || !F_absatz_ist_tabellenblock())
        return;
    if (const std::optional<Kasten> kasten = rahmenkasten(oben, unten, rechte_grenze))
        g.gdi->reverse_fenster_zoll(kasten->links, oben, kasten->rechts, unten);
}
