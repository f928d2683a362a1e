/*
 * Sorts the commands into constant sets that are asked by subscripting with a command, as the
 * dispatcher does. Two sets are built from ranges over the order of t_kommando, the others from
 * lists of single commands and from sums and differences of earlier sets, so a base set has to
 * stand above those derived from it. The header has to be included first: its extern declarations
 * give these constexpr objects external linkage, which they would otherwise lack.
 */
#include "edit/command_sets.h"

using enum t_kommando;

namespace {

// Both ends belong to the range, and it covers whatever t_kommando lists between them. Moving a
// command within the enumeration can thus move it into or out of a set.
constexpr zeichenmenge bereich(t_kommando von, t_kommando bis) {
    return zeichenmenge::bereich(static_cast<int>(von), static_cast<int>(bis));
}

constexpr zeichenmenge menge(std::initializer_list<t_kommando> kommandos) {
    zeichenmenge ergebnis;
    // A range from a command to itself holds just that one, so menge({laden, neu}) gives two
    // members.
    for (const t_kommando kommando : kommandos)
        ergebnis = ergebnis + bereich(kommando, kommando);
    return ergebnis;
}

}  // namespace

// clang-format off
constexpr zeichenmenge g_array_bewegungskommandos_2 = 
    bereich(links, absatz_zurueck) + bereich(gehe_zu_seite, gehe_zu_prozent);

// text_markieren closes this range and is also listed in the next set. The dispatcher asks this
// set before it turns to the table of bodies, so the command needs no entry there.
constexpr zeichenmenge g_array_blockerweiterungskommandos_2 = bereich(block_links, text_markieren);

// Not declared in the header, so it is visible in this file only. The allowed sets for column
// blocks, table blocks, ordinary blocks and graphics all build on it, and a command added here
// becomes allowed in all four.
constexpr zeichenmenge g_array_blockunabhaengige_kommandos = menge({
    rueckgaengig, wiederholen, text_markieren, laden, schliessen, neu, dokumentenverwaltung, dateiinformation,
    druckereinrichtung, drucken, serienbrief_drucken, adressenverwaltung, seitenansicht, paginieren,
    gitternetzlinien, basislayout_auswaehlen, lokales_layout_anwenden, formelinterpreter, systeminformation,
    vier_gewinnt, ueber_morvek, dbase_import, makro, optionen_datei, optionen_system, optionen_floskeln,
    optionen_ansicht, optionen_pfade, reinschrift, zoom, einfuegemodus_umschalten, ganzer_bildschirm});

constexpr zeichenmenge g_array_erlaubte_spaltenblock_kommandos = g_array_blockunabhaengige_kommandos + menge({
    blockart_umschalten, ausschneiden, kopieren, berechnen_einfach, berechnen_wissenschaftlich, numerieren,
    sortieren, absatzlayout_dialog, zeichenlayout_dialog, zeichenlayout_anwenden, absatzlayout_anwenden,
    standardschrift, basislayout_zuweisen, rueckschritt, entfernen});

constexpr zeichenmenge g_array_erlaubte_tabellenblock_kommandos = 
    g_array_erlaubte_spaltenblock_kommandos - menge({blockart_umschalten}) + menge({
    ersetzen, tabelle_symmetrieren, tabelle_austreiben, tabelle_dezimalausrichtung, tabellenspalte_markieren,
    tabellenzeile_markieren, tabelle_markieren});

constexpr zeichenmenge g_array_erlaubte_block_kommandos = g_array_erlaubte_spaltenblock_kommandos + menge({
    einfuegen, block_speichern, grossschreiben, suchen, ersetzen, ersetzen_wiederholen, korrekturlesen, trennen,
    inhaltsverzeichnis, stichwortverzeichnis, verweis_aufnehmen, statistik, neuer_absatz, text_einfuegen,
    tippen_wiederholen});

constexpr zeichenmenge g_array_erlaubte_graphik_kommandos = g_array_blockunabhaengige_kommandos + menge({
    ausschneiden, kopieren, block_speichern, graphik_aktivieren, graphikgroesse, rueckschritt, entfernen,
    graphik_bearbeiten});

// Both commands are in the allowed set for graphics by way of the block-independent ones, so
// barring them takes a set of its own.
constexpr zeichenmenge g_array_verbotene_aktive_graphikkommandos = menge({
    basislayout_auswaehlen, lokales_layout_anwenden});

constexpr zeichenmenge g_array_verbotene_graphikkommandos = menge({
    bild_einfuegen, vektorgraphik_einfuegen, funktionsplot_einfuegen, chemie_einfuegen});

// The commands that open a header, footer or footnote are here as well, so they cannot nest one
// such text in another.
constexpr zeichenmenge g_array_verbotene_kopftextkommandos = menge({
    gehe_zu_seite, gehe_zu_marker, speichern, speichern_unter, dateiinformation, drucken, serienbrief_drucken,
    seitenansicht, paginieren, marker_setzen, inhaltsverzeichnis, stichwortverzeichnis, textlayout_dialog,
    bereichslayout_dialog, neuer_bereich, basislayout_erzeugen, basislayouts_laden, kopftext_ungerade, kopftext,
    fusstext_ungerade, fusstext, fussnote_bearbeiten, verweis_aufnehmen, verweis_loeschen, fussnote_einfuegen});

constexpr zeichenmenge g_array_kommandos_nur_auf_bloecke = menge({
    blockart_umschalten, berechnen_einfach, berechnen_wissenschaftlich, numerieren, sortieren, grossschreiben,
    tabelle_symmetrieren, tabelle_austreiben, verweis_aufnehmen});

constexpr zeichenmenge g_array_kommandos_nur_auf_graphiken = menge({
    graphik_aktivieren, graphikgroesse, graphik_bearbeiten});

constexpr zeichenmenge g_array_kommandos_nur_auf_bloecke_oder_graphiken = menge({block_speichern});

constexpr zeichenmenge g_array_kommandos_nur_auf_tabellen = menge({
    tabelle_neue_spalte, tabelle_neue_zelle, tabelle_ausrichten, tabelle_zelle_loeschen, tabelle_dezimalausrichtung,
    tabellenspalte_markieren, tabellenzeile_markieren, tabelle_markieren});

// These run with g.cur_para null, so their bodies have to manage without a document. In that state
// ex drops any other command without a message.
constexpr zeichenmenge g_array_kommandos_ohne_dokument = menge({
    laden, neu, dokumentenverwaltung, druckereinrichtung, adressenverwaltung, formelinterpreter, systeminformation,
    vier_gewinnt, ueber_morvek, hilfe_register, dbase_import, optionen_datei, optionen_system, optionen_floskeln,
    optionen_ansicht, optionen_pfade, hilfe_tastatur, hilfe_maus});

constexpr zeichenmenge g_array_wiederholbare_kommandos = menge({
    grossschreiben, suchen, ersetzen, ersetzen_wiederholen, absatzlayout_dialog, zeichenlayout_dialog,
    zeichenlayout_anwenden, absatzlayout_anwenden, standardschrift, basislayout_zuweisen, basislayout_auswaehlen,
    basislayout_wiederholen, lokales_layout_anwenden, tabellenzeichen_einfuegen, tabellenzeichen_wiederholen,
    neuer_absatz, text_einfuegen, tippen_wiederholen});

constexpr zeichenmenge g_array_rueckgaengige_kommandos = menge({
    ausschneiden, einfuegen, grossschreiben, graphikgroesse, absatzlayout_dialog, zeichenlayout_dialog,
    bereich_loeschen, zeichenlayout_anwenden, absatzlayout_anwenden, standardschrift, basislayout_zuweisen,
    basislayout_auswaehlen, basislayout_wiederholen, lokales_layout_anwenden, rueckschritt, entfernen, neuer_absatz,
    text_einfuegen, tippen_wiederholen});

// Derived from the undoable commands, so a new one lands here too unless it is subtracted. Before
// a member runs, ex calls kehre_zum_cursor_zurueck, which can scroll the cursor line back into the
// window.
constexpr zeichenmenge g_array_kommandos_am_cursor = g_array_rueckgaengige_kommandos - menge({
    absatzlayout_dialog, zeichenlayout_dialog, basislayout_auswaehlen, bereich_loeschen}) + menge({
    tabelle_neue_zelle, tabelle_zelle_loeschen, tabellenzeichen_einfuegen, tabellenzeichen_wiederholen,
    gross_klein_umschalten, zeichen_vertauschen});
// clang-format on
