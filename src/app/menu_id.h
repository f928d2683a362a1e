// The ids of menu items, accelerators and bar buttons.
#pragma once

// clang-format off
enum class t_menue_id {
    // Stands for a separator line in the menu trees and is the default id of a node. It has no row
    // in the item table, so it must not be passed to menuepunkt.
    trenner = 0,

    // A name without a number is one more than the name before it: neu is 6100, laden 6101,
    // beenden 6112. A name put in the middle shifts the rest of its run, which must end below the
    // next run's start.
    neu = 6100, laden, schliessen, speichern, speichern_unter, paginieren, seitenansicht, druckereinrichtung,
    drucken, serienbrief, dateiinformation, dokumentenverwaltung, beenden,

    ausschneiden = 6122, kopieren, einfuegen, alles_markieren, grafik_markieren, sortieren, numerieren,
    grossschreiben,
    berechnen_einfach = 6131, berechnen_wissenschaftlich, block_speichern,

    standardschrift = 6142, zeichenlayout, absatzlayout, bereichslayout, textlayout, grafikgroesse,
    layout_normal = 6149, layout_laden, layout_erzeugen, layout_auswaehlen, layout_kopieren, layout_anwenden,
    reinschrift, zoom,

    suchen = 6160, ersetzen, weitersuchen, gehe_zu_seite, gehe_zu_position, position_merken,

    zeichentabelle = 6180, sonderzeichen, umbrueche, neuer_bereich,
    datum = 6185, datum_fest, zeit, seite, zaehler, dateiname, serienselektor, versteckter_text,
    versteckten_text_bearbeiten, formel, formel_bearbeiten, chemie, funktionsplot, vektorgrafik,
    grafik_bearbeiten, bild, datei_einfuegen,

    kopftext = 6220, kopftext_ungerade, fusstext, fusstext_ungerade, fussnote, fussnote_bearbeiten,
    inhaltsverzeichnis, stichwortverzeichnis, trennen, korrekturlesen,
    verweis_einfuegen = 6231, verweis_aufnehmen, verweis_loeschen, statistik,

    rueckgaengig = 6240, wiederholen, adressenverwaltung, dbase_import, vier_gewinnt, formelinterpreter,
    optionen_ansicht = 6247, optionen_system, optionen_datei, optionen_floskeln, optionen_pfade,
    ganzer_bildschirm,

    neue_zeile = 6260, neue_spalte, neue_zelle, zelle_loeschen, ausrichten, symmetrieren, austreiben,
    dezimalausrichtung, spalte_markieren, zeile_markieren, tabelle_markieren, gitternetzlinien,

    alle_schliessen = 6280,
    hilfe_register = 6300, hilfe_tastatur, hilfe_maus, ueber_morvek,

    neue_textspalte = 6342, naechstes_fenster,
    // Do_it_command passes these numbers on to find the macro's name, so they matter as values:
    // makro_f1 is 6344.
    makro_f1, makro_f2, makro_f3, makro_f5 = 6348, makro_f6, makro_f7, makro_f8, makro_f9, makro_f10, makro_f11,
    makro_f12 = 6545,

    // verweigert_still tests the range from linksbuendig to unterstreichen, so a format id belongs
    // between them and any other id outside.
    linksbuendig = 6360, zentriert, rechtsbuendig, blocksatz, fett, kursiv, unterstreichen, tabulatorart,

    ueberlappend = 24361, nebeneinander, untereinander, symbole_anordnen,
};
// clang-format on
