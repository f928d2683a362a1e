/*
 * Holds the constant table that ties an id to its command, menu text, status line hint and icon,
 * and hands it out whole or row by row. Do_enable and Do_it_command fetch a row through
 * menuepunkt, so the command written there decides whether an item is allowed and, unless a
 * special handler takes over, what it runs. The table is a compile-time constant: it needs no
 * setup call, it is ready before any dynamic initialisation, and nothing changes it later. Every
 * id of t_menue_id except trenner has exactly one row.
 */
#include "app/menu_items.h"

#include <algorithm>
#include <cassert>

namespace {

using enum t_menue_id;
using K = t_kommando;

// clang-format off
constexpr t_menuepunkt c_menuepunkte[] = {
    {neu, K::neu, "&Neu\tStrg+N", "Ein neues Dokument anlegen", "new"},
    {laden, K::laden, "&Laden...\tStrg+L", "Ein Dokument laden", "open"},
    {schliessen, K::schliessen, "S&chließen\tStrg+Q", "Das Dokument schließen"},
    {speichern, K::speichern, "&Speichern\tStrg+S", "Das Dokument speichern", "save"},
    {speichern_unter, K::speichern_unter, "Speichern &unter...", "Unter neuem Namen oder in anderem Format speichern"},
    {paginieren, K::paginieren, "&Paginieren\tF9", "Das Dokument in Seiten einteilen"},
    {seitenansicht, K::seitenansicht, "Seiten&ansicht...\tF3", "Die Seiten so zeigen, wie sie gedruckt werden", "preview"},
    {druckereinrichtung, K::druckereinrichtung, "Drucker&einrichtung...", "Drucker und Papier wählen"},
    {drucken, K::drucken, "&Drucken...\tStrg+D", "Das Dokument drucken", "print"},
    {serienbrief, K::serienbrief_drucken, "Serienbrie&f drucken...", "Das Dokument für jeden Datensatz einer Datei drucken"},
    {dateiinformation, K::dateiinformation, "Datei-Infor&mation...", "Titel, Autor, Thema und Kennwort eintragen"},
    {dokumentenverwaltung, K::dokumentenverwaltung, "D&okumentenverwaltung...", "Dokumente nach ihren Informationen suchen"},
    {beenden, K::keines, "&Beenden\tStrg+B", "Morvek beenden", "exit"},

    {rueckgaengig, K::rueckgaengig, "&Rückgängig\tStrg+R", "Die letzte Änderung zurücknehmen", "undo"},
    {wiederholen, K::wiederholen, "&Wiederholen\tStrg+W", "Das letzte Kommando wiederholen", "repeat"},
    {ausschneiden, K::ausschneiden, "&Ausschneiden\tStrg+X", "Den Block in die Zwischenablage verschieben", "cut"},
    {kopieren, K::kopieren, "&Kopieren\tStrg+C", "Den Block in die Zwischenablage kopieren", "copy"},
    {einfuegen, K::einfuegen, "&Einfügen\tStrg+V", "Den Inhalt der Zwischenablage einfügen", "paste"},
    {alles_markieren, K::text_markieren, "Alles &markieren\tF8", "Den ganzen Text markieren"},
    {grafik_markieren, K::graphik_aktivieren, "Gra&fik markieren", "Die Grafik dieses Absatzes aktivieren"},
    {sortieren, K::sortieren, "S&ortieren...", "Die markierten Absätze oder Tabellenzeilen sortieren"},
    {numerieren, K::numerieren, "&Numerieren...", "Die markierten Absätze numerieren"},
    {grossschreiben, K::grossschreiben, "&Großschreiben", "Den Block in Großbuchstaben umwandeln"},
    {berechnen_einfach, K::berechnen_einfach, "&Einfach\tF2", "Die Zahlen des Blocks verrechnen"},
    {berechnen_wissenschaftlich, K::berechnen_wissenschaftlich, "&Wissenschaftlich\tUmschalt+F2", "Den Block als Ausdruck mit Funktionen berechnen"},
    {block_speichern, K::block_speichern, "&Speichern...", "Den Block als Textbaustein speichern"},

    {standardschrift, K::standardschrift, "&Standardschrift\tStrg+Leer", "Zur Schrift des Absatzlayouts zurückkehren"},
    {zeichenlayout, K::zeichenlayout_dialog, "&Zeichen...\tStrg+Z", "Schrift, Größe und Auszeichnung ändern"},
    {absatzlayout, K::absatzlayout_dialog, "&Absatz...\tStrg+A", "Einzüge, Abstände, Tabulatoren und Rahmen ändern"},
    {bereichslayout, K::bereichslayout_dialog, "&Bereich...", "Spalten, Numerierung und Ausrichtung des Bereichs ändern"},
    {textlayout, K::textlayout_dialog, "&Text...", "Die Seitenränder des Dokuments ändern"},
    {grafikgroesse, K::graphikgroesse, "&Grafikgröße...", "Größe und Lage der Grafik eingeben"},
    {layout_normal, K::basislayout_zuweisen, "&Normal\tAlt+N", "Das Absatzlayout „Normal“ zuweisen"},
    {layout_laden, K::basislayouts_laden, "&Laden...", "Die Absatzlayouts eines anderen Dokuments übernehmen"},
    {layout_erzeugen, K::basislayout_erzeugen, "&Erzeugen...\tStrg+P", "Absatzlayouts anlegen, ändern und löschen"},
    {layout_auswaehlen, K::basislayout_auswaehlen, "Aus&wählen...\tStrg+O", "Ein Absatzlayout zuweisen"},
    {layout_kopieren, K::lokales_layout_kopieren, "&Kopieren", "Die lokalen Änderungen dieses Absatzes merken"},
    {layout_anwenden, K::lokales_layout_anwenden, "&Anwenden", "Die gemerkten Änderungen auf diesen Absatz übertragen"},
    {reinschrift, K::reinschrift, "R&einschrift\tStrg+Y", "Alle Zeichen ausblenden, die nicht gedruckt werden"},
    {zoom, K::zoom, "Zoo&m...", "Die Darstellung vergrößern oder verkleinern", "zoom"},

    {suchen, K::suchen, "&Suchen...\tStrg+G", "Einen Text suchen", "search"},
    {ersetzen, K::ersetzen, "&Ersetzen...\tStrg+E", "Einen Text suchen und ersetzen"},
    {weitersuchen, K::suchen, "&Weitersuchen\tF4", "Die nächste Fundstelle suchen", "search_next"},
    {gehe_zu_seite, K::gehe_zu_seite, "&Gehe zu Seite...", "Zu einer Seite springen"},
    {gehe_zu_position, K::gehe_zu_marker, "Gehe zu &Position...", "Zu einer gemerkten Position springen"},
    {position_merken, K::marker_setzen, "Position &merken", "Die Stelle des Cursors merken"},

    {zeichentabelle, K::tabellenzeichen_einfuegen, "Zeichen aus &Tabelle...", "Ein beliebiges Zeichen einer Schrift einfügen"},
    {sonderzeichen, K::text_einfuegen, "Sonde&rzeichen...", "Trenn-Minus, hartes Minus oder hartes Leerzeichen einfügen"},
    {umbrueche, K::text_einfuegen, "&Umbrüche...", "Eine neue Zeile, Spalte oder Seite beginnen"},
    {neuer_bereich, K::neuer_bereich, "&Neuer Bereich", "Einen Bereich mit eigenem Seitenaufbau beginnen"},
    {datum, K::feld_einfuegen, "&Datum", "Das jeweils aktuelle Datum einfügen"},
    {datum_fest, K::text_einfuegen, "Datum &fest", "Das heutige Datum als Text einfügen"},
    {zeit, K::feld_einfuegen, "&Zeit", "Die jeweils aktuelle Uhrzeit einfügen"},
    {seite, K::feld_einfuegen, "&Seite", "Die Seitennummer einfügen"},
    {zaehler, K::feld_einfuegen, "Zä&hler", "Eine fortlaufende Nummer einfügen"},
    {dateiname, K::feld_einfuegen, "Dateiname", "Den Namen des Dokuments einfügen"},
    {serienselektor, K::feld_einfuegen, "Seriensele&ktor...", "Einen Platzhalter für Serienbriefe einfügen"},
    {versteckter_text, K::feld_einfuegen, "Versteckter Te&xt...", "Einen Text einfügen, der nicht gedruckt wird"},
    {versteckten_text_bearbeiten, K::versteckten_text_bearbeiten, "Be&arbeiten...", "Den versteckten Text am Cursor ändern"},
    {formel, K::feld_einfuegen, "&Mathematische Formel...", "Eine mathematische Formel einfügen", "formula"},
    {formel_bearbeiten, K::formel_bearbeiten, "B&earbeiten...", "Die Formel am Cursor ändern"},
    {chemie, K::chemie_einfuegen, "&Chemische Formel...", "Eine chemische Formel zeichnen", "chemistry"},
    {funktionsplot, K::funktionsplot_einfuegen, "Funktionspl&ot...", "Den Graphen von Funktionen einfügen"},
    {vektorgrafik, K::vektorgraphik_einfuegen, "&Vektorgrafik...", "Eine Grafik zeichnen", "drawing"},
    {grafik_bearbeiten, K::graphik_bearbeiten, "&Bearbeiten...", "Die Grafik dieses Absatzes in ihrem Editor öffnen"},
    {bild, K::bild_einfuegen, "&Grafik...", "Ein Bild aus einer Datei einfügen"},
    {datei_einfuegen, K::datei_einfuegen, "Date&i...", "Ein Dokument oder einen Textbaustein einfügen"},

    {kopftext, K::kopftext, "&Kopftext...", "Den Text am oberen Seitenrand bearbeiten"},
    {kopftext_ungerade, K::kopftext_ungerade, "Kopftext &ungerade...", "Den Kopftext der ungeraden Seiten bearbeiten"},
    {fusstext, K::fusstext, "&Fußtext...", "Den Text am unteren Seitenrand bearbeiten"},
    {fusstext_ungerade, K::fusstext_ungerade, "Fußte&xt ungerade...", "Den Fußtext der ungeraden Seiten bearbeiten"},
    {fussnote, K::fussnote_einfuegen, "Fußnote &erzeugen...", "Eine Fußnote einfügen"},
    {fussnote_bearbeiten, K::fussnote_bearbeiten, "&Bearbeiten...", "Die Fußnote am Cursor ändern"},
    {inhaltsverzeichnis, K::inhaltsverzeichnis, "&Inhaltsverzeichnis", "Das Inhaltsverzeichnis erstellen"},
    {stichwortverzeichnis, K::stichwortverzeichnis, "&Stichwortverzeichnis", "Das Stichwortverzeichnis erstellen"},
    {trennen, K::trennen, "&Trennen...", "Wörter am Zeilenende trennen"},
    {korrekturlesen, K::korrekturlesen, "Korrekturlese&n...", "Die Rechtschreibung prüfen"},
    {verweis_einfuegen, K::feld_einfuegen, "&Einfügen...", "Auf eine aufgenommene Stelle verweisen"},
    {verweis_aufnehmen, K::verweis_aufnehmen, "&Aufnehmen", "Den Block zum Ziel für Querverweise machen"},
    {verweis_loeschen, K::verweis_loeschen, "&Löschen", "Das Verweisziel dieses Absatzes entfernen"},
    {statistik, K::statistik, "St&atistik...", "Zeichen, Wörter, Sätze und Absätze zählen"},

    {neue_zeile, K::tabelle_neue_zeile, "Neue &Zeile...", "Eine Tabelle beginnen oder um eine Zeile erweitern"},
    {neue_spalte, K::tabelle_neue_spalte, "N&eue Spalte", "Eine Spalte in die Tabelle einfügen"},
    {neue_zelle, K::tabelle_neue_zelle, "&Neue Zelle", "Eine Zelle in diese Zeile einfügen"},
    {zelle_loeschen, K::tabelle_zelle_loeschen, "Zelle lös&chen", "Die Zelle am Cursor löschen"},
    {ausrichten, K::tabelle_ausrichten, "&Ausrichten", "Alle Zeilen an dieser Zeile ausrichten"},
    {symmetrieren, K::tabelle_symmetrieren, "&Symmetrieren", "Die markierten Spalten gleich breit machen"},
    {austreiben, K::tabelle_austreiben, "A&ustreiben", "Die Tabelle auf die Textbreite bringen"},
    {dezimalausrichtung, K::tabelle_dezimalausrichtung, "&Dezimalausrichtung", "Zahlen am Komma ausrichten"},
    {spalte_markieren, K::tabellenspalte_markieren, "Spalte &markieren", "Die Spalte am Cursor markieren"},
    {zeile_markieren, K::tabellenzeile_markieren, "Zeile mar&kieren\tF7", "Die Tabellenzeile am Cursor markieren"},
    {tabelle_markieren, K::tabelle_markieren, "Ta&belle markieren", "Die ganze Tabelle markieren"},
    {gitternetzlinien, K::gitternetzlinien, "&Gitternetzlinien zeigen", "Die Zellengrenzen am Bildschirm zeigen"},

    {adressenverwaltung, K::adressenverwaltung, "&Adressenverwaltung...", "Kundenadressen pflegen und ausgeben"},
    {dbase_import, K::dbase_import, "&dBase Import...", "Datensätze einer dBase-Datei übernehmen"},
    {vier_gewinnt, K::vier_gewinnt, "&3+1 vivezor...", "Eine Partie gegen den Rechner spielen"},
    {formelinterpreter, K::formelinterpreter, "&Formelinterpreter...", "Einen Ausdruck berechnen"},
    {optionen_ansicht, K::optionen_ansicht, "&Ansicht...", "Wählen, was das Dokumentfenster zeigt"},
    {optionen_system, K::optionen_system, "&System...", "Leisten, Maßeinheit und Schreibweisen einstellen"},
    {optionen_datei, K::optionen_datei, "&Datei...", "Sicherungskopien und automatisches Speichern einstellen"},
    {optionen_floskeln, K::optionen_floskeln, "&Floskeln...", "Kürzel für häufige Wendungen festlegen"},
    {optionen_pfade, K::optionen_pfade, "&Pfade...", "Die Verzeichnisse für Texte, Adressen und Temporärdateien wählen"},
    {ganzer_bildschirm, K::ganzer_bildschirm, "&Ganzer Bildschirm", "Leisten, Lineal und Rollbalken ausblenden"},

    {ueberlappend, K::keines, "Über&lappend", "Die Fenster übereinander staffeln"},
    {nebeneinander, K::keines, "&Nebeneinander", "Die Fenster nebeneinander legen"},
    {untereinander, K::keines, "&Untereinander", "Die Fenster untereinander legen"},
    {symbole_anordnen, K::keines, "&Symbole anordnen", "Die verkleinerten Fenster am unteren Rand aufreihen"},
    {alle_schliessen, K::keines, "&Alle schließen", "Alle Dokumente schließen"},
    {naechstes_fenster, K::keines, "Nächstes Dokument\tStrg+F6", "Zum nächsten Dokument wechseln", "next_window"},

    {hilfe_register, K::hilfe_register, "&Register\tF1", "Die Hilfe öffnen", "help"},
    {hilfe_tastatur, K::hilfe_tastatur, "&Tastatur", "Alle Tasten auf einen Blick"},
    {hilfe_maus, K::hilfe_maus, "&Maus", "Markieren, Grafiken und Lineal mit der Maus"},
    {ueber_morvek, K::ueber_morvek, "Über M&orvek...", "Name und Version des Programms"},

    {tabulatorart, K::keines, "Tabulatorart auswählen", "Die Art der Tabulatoren, die ein Klick ins Lineal setzt", "tab_left"},
    {fett, K::zeichenlayout_anwenden, "Fett\tStrg+F", "Fettschrift ein- oder ausschalten", "bold"},
    {kursiv, K::zeichenlayout_anwenden, "Kursiv\tStrg+K", "Kursivschrift ein- oder ausschalten", "italic"},
    {unterstreichen, K::zeichenlayout_anwenden, "Unterstrichen\tStrg+U", "Unterstreichung ein- oder ausschalten", "underline"},
    {linksbuendig, K::absatzlayout_anwenden, "Linksbündig\tAlt+L", "Den Absatz links ausrichten", "align_left"},
    {zentriert, K::absatzlayout_anwenden, "Zentriert\tAlt+Z", "Den Absatz zentrieren", "align_center"},
    {rechtsbuendig, K::absatzlayout_anwenden, "Rechtsbündig\tAlt+R", "Den Absatz rechts ausrichten", "align_right"},
    {blocksatz, K::absatzlayout_anwenden, "Blocksatz\tAlt+B", "Den Absatz an beiden Rändern ausrichten", "align_justify"},

    {neue_textspalte, K::text_einfuegen, ""},
    {makro_f1, K::makro, ""}, {makro_f2, K::makro, ""}, {makro_f3, K::makro, ""}, {makro_f5, K::makro, ""},
    {makro_f6, K::makro, ""}, {makro_f7, K::makro, ""}, {makro_f8, K::makro, ""}, {makro_f9, K::makro, ""},
    {makro_f10, K::makro, ""}, {makro_f11, K::makro, ""}, {makro_f12, K::makro, ""},
};
// clang-format on

}  // namespace

// Gives the rows in table order, which follows the subject and not the number: ueberlappend with
// 24361 stands before alle_schliessen with 6280. A loop over them must not expect rising ids or
// work out an index from an id. Not every row is meant for display. The macro keys and
// neue_textspalte have an empty text, and with the defaults of t_menuepunkt they also have an
// empty hint and a null symbol. Many ordinary items, such as schliessen, have no symbol either, so
// a caller has to test that pointer before using it as a string.
std::span<const t_menuepunkt> alle_menuepunkte() {
    // The array turns into a span that carries its own length, so a new row is included without a
    // count to update. Nothing is copied: the span looks at the table itself, which exists for the
    // whole run of the program, and a caller may therefore keep it.
    return c_menuepunkte;
}

// Leads from an id to its row; there is no unique way back, because rows share commands. suchen
// and weitersuchen both have K::suchen, datum and zeit both have K::feld_einfuegen, and all macro
// keys have K::makro. Do_it_command therefore goes on using the id after the lookup, to find the
// special handler or the macro. A row with K::keines, such as beenden or nebeneinander, makes
// Do_enable answer true without asking for permission. The id must have a row: baue_menue, for
// one, deals with trenner before it asks for an action.
const t_menuepunkt& menuepunkt(t_menue_id id) {
    // Walks the table from the start and compares the id member of each row, which the last
    // argument picks out. For laden it passes the row of neu and stops at the second, with
    // K::laden and "&Laden...\tStrg+L". The order of the rows does not matter here, so they can be
    // regrouped freely, while a binary search would need them sorted by number. The first match
    // wins: a second row with the same id would never be returned here, though alle_menuepunkte
    // would still list it.
    const t_menuepunkt* punkt = std::ranges::find(c_menuepunkte, id, &t_menuepunkt::id);
    // Without a match the search returns the end pointer, which refers to no row and must not be
    // dereferenced. The check stops a debug run at the id that has no row; where NDEBUG is defined
    // it compiles to nothing, so it cannot serve as error handling. The compiler does not compare
    // the enum with the table. Whoever adds a name to t_menue_id has to add its row as well,
    // before the name appears in a menu tree or is passed to Do_enable or Do_it_command.
    assert(punkt != std::end(c_menuepunkte));
    // The reference points into the table, so it stays valid, and two calls with the same id give
    // the same object. The strings are literals and last as long. A text can hold two parts split
    // by a tab: in "&Neu\tStrg+N" the first is the label, with N as its key in the open menu, and
    // the second names the shortcut. Code that needs the label alone has to cut at the tab.
    return *punkt;
}
