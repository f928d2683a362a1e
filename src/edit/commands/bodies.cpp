// The table of command bodies, and those that are only a few lines long.

#include "edit/commands/bodies.h"

#include <functional>
#include <map>

#include "base/fatal.h"
#include "base/files.h"
#include "base/messages/commands.h"
#include "dialogs/about_dialog.h"
#include "dialogs/command_dialogs.h"
#include "dialogs/document_info_dialog.h"
#include "dialogs/layout_dialogs.h"
#include "dialogs/password.h"
#include "document/config.h"
#include "document/cursor.h"
#include "document/view.h"
#include "edit/areas.h"
#include "edit/character_format.h"
#include "edit/clipboard.h"
#include "edit/close_document.h"
#include "edit/commands/document_manager.h"
#include "edit/commands/go_to.h"
#include "edit/commands/insert.h"
#include "edit/commands/layout_commands.h"
#include "edit/commands/load.h"
#include "edit/commands/print.h"
#include "edit/commands/save.h"
#include "edit/commands/settings.h"
#include "edit/commands/text_commands.h"
#include "edit/commands/tools.h"
#include "edit/dispatcher.h"
#include "edit/macro.h"
#include "edit/sub_documents.h"
#include "edit/table_blocks.h"
#include "edit/table_editing.h"
#include "edit/table_widths.h"
#include "edit/typing.h"
#include "edit/undo.h"
#include "formula/formula.h"
#include "game/game.h"
#include "graphics/graphics.h"
#include "layout/fields.h"
#include "layout/new_document.h"
#include "layout/pagination.h"
#include "layout/paragraph_graphic.h"
#include "layout/redisplay.h"
#include "mailmerge/mailmerge.h"
#include "platform/help.h"
#include "proofing/proofing.h"

namespace {

using K = t_kommando;

// With this value the bodies work in front of the user. It matters most for schliessen:
// ex_datei_schliessen saves or asks about changes only when it gets t_show::bildschirm.
constexpr t_show c_zeigen = t_show::bildschirm;
constexpr int c_hilfe_maus = 1043;
constexpr int c_hilfe_tastatur = 1045;

// A body returns its outcome, or false for "cancelled", or nothing when it always succeeds.
struct Rumpf : std::function<t_ausgang()> {
    // Not explicit, so a table entry can name a function or a lambda directly. The function must
    // be callable without arguments; ex_loeschen, which needs the command, is therefore wrapped in
    // a lambda, and other input comes from g_ex or g.
    template <std::invocable Funktion>
    Rumpf(Funktion funktion)
        : function([funktion] {
              using Ergebnis = decltype(funktion());
              // The return type is examined while compiling. After a void function the comma
              // yields erledigt; a bool maps true to erledigt and false to abgebrochen; anything
              // else has to be a t_ausgang already. A t_sicherung would not compile here, so the
              // save commands go through gesichert.
              if constexpr (std::is_void_v<Ergebnis>)
                  return funktion(), t_ausgang::erledigt;
              else if constexpr (std::is_same_v<Ergebnis, bool>)
                  return funktion() ? t_ausgang::erledigt : t_ausgang::abgebrochen;
              else
                  return funktion();
          }) {}
};

bool neues_dokument() {
    if (!ex_neue_datei(c_zeigen))
        return false;
    // Has to follow the creation, since it takes the image of the current document. Closed again
    // in this state, the new document asks nothing even if g.geaendert is set. After a cancelled
    // creation it must not run, because it would store the image of whatever document is current
    // then.
    merke_als_unberuehrt();
    return true;
}

bool gesichert(t_sicherung sicherung) {
    // Only a cancelled save gives false. gescheitert gives true just like gesichert, so the
    // dispatcher notes the command in both cases.
    return sicherung != t_sicherung::abgebrochen;
}

void ex_dateiinformation() {
    Pfad name = g.dateiname;
    oeffne_dateidoku(g.text_layout.info, name, datei_datum(name), false, Passworteingabe);
}

void ex_paginieren() {
    t_ext ext;
    paginiere_text(ext, c_zeigen, true);
    // The page numbers may have changed although the cursor has not moved. The dispatcher works
    // out the page anew only after movements, block extension and the search and replace commands,
    // and Aktionen_nach_kommando shows g.aktuelle_seite as it finds it, so without this line the
    // old number could stay on display.
    g.aktuelle_seite = ermittle_aktuelle_seitennummer();
}

void ex_graphikgroesse() {
    aendere_graphikausdehnung_nach_g_eff();
    Merke_undo_pos();
}

bool ex_bereich_loeschen() {
    // If nothing was deleted, the undo position is left alone, and the false becomes abgebrochen,
    // so the dispatcher records nothing either.
    if (!loesche_bereichs_definition(c_zeigen, true))
        return false;
    Merke_undo_pos();
    return true;
}

void ex_basislayouts_bearbeiten() {
    ex_erzeuge_absatzlayout(g.basislayouts);
    // A base layout can be in use in many paragraphs, so all the visible text is formatted again,
    // not just the current paragraph. No result is asked for above, so this happens even if
    // nothing was changed.
    format_and_show_all_visible();
}

bool oeffne_nebentext(t_dokumentenart art) {
    // Only opens the text as a document of its own. What the user writes there comes back later,
    // when ex_datei_schliessen closes it and hands the text to the parent.
    return do_kopf_fusstext_fussnote(art, nullptr, {}, c_zeigen);
}

bool ex_tabellenzeichen() {
    // The character and its font have to be in g_ex before ex is called.
    // tabellenzeichen_wiederholen runs this same function, so it inserts whatever g_ex holds at
    // that time.
    return ex_wende_zeichentabelle_an(g_ex.zeichen, g_ex.font);
}

bool ex_feld_einfuegen() {
    // Serves feld_einfuegen and fussnote_einfuegen alike; g_ex.system_tbs decides what is
    // inserted. The two differ in permission: only fussnote_einfuegen is in
    // g_array_verbotene_kopftextkommandos.
    return ex_wende_system_tbs_an(g_ex.system_tbs);
}

void ex_formelinterpreter() {
    // Expressions are evaluated in the same mode as for berechnen_wissenschaftlich. The lambda
    // captures nothing and must not count on a document, since formelinterpreter may run while
    // none is open.
    Zq_calc([](std::string_view ausdruck) { return berechne_string(ausdruck, t_rechne::wissenschaftlich); });
}

void ex_einfuegemodus_umschalten() {
    g_insert = !g_insert;
    // Tested after the flip: going from true to false beeps, going back to true is silent.
    if (!g_insert)
        beep();
}

void Ex_toggle_ganzer_bildschirm() {
    // The setting is stored first, because the frame is only told that something has changed and
    // is given no value. Without a frame just the setting changes.
    g_config.ganzer_bildschirm = !g_config.ganzer_bildschirm;
    if (g_rahmen)
        g_rahmen->einstellungen_geaendert();
}

// clang-format off
const std::map<t_kommando, Rumpf> c_ruempfe = {
    {K::rueckgaengig,                ex_rueckgaengig},
    {K::blockart_umschalten,         ex_blockart_umschalten},
    {K::ausschneiden,                ex_ausschneiden},
    {K::kopieren,                    [] { return ex_copy(t_kind_of_xcv::ablage); }},
    {K::einfuegen,                   ex_einfuegen},
    {K::datei_einfuegen,             ex_datei_einfuegen},
    {K::block_speichern,             [] { return gesichert(ex_sichern_unter(t_block_datei::block)); }},
    {K::berechnen_einfach,           [] { ex_berechne_blockausdruck(t_rechne::einfach); }},
    {K::berechnen_wissenschaftlich,  [] { ex_berechne_blockausdruck(t_rechne::wissenschaftlich); }},
    {K::numerieren,                  nummerieren},
    {K::sortieren,                   sortieren},
    {K::grossschreiben,              ex_grossschreiben},

    {K::laden,                       [] { return ex_laden(g_ex.dateiname, t_block_datei::dokument, c_zeigen, true); }},
    {K::speichern,                   [] { return gesichert(ex_sichern()); }},
    {K::speichern_unter,             [] { return gesichert(ex_sichern_unter(t_block_datei::dokument)); }},
    {K::schliessen,                  [] { return ex_datei_schliessen(c_zeigen); }},
    {K::neu,                         neues_dokument},
    {K::dokumentenverwaltung,        Dateimanager},
    {K::dateiinformation,            ex_dateiinformation},
    {K::druckereinrichtung,          Ex_druckerkontrolle},
    {K::drucken,                     Ex_drucken},
    {K::serienbrief_drucken,         [] { ex_drucke_serienbrief_oder_importiere_db(t_brief_import::serienbrief); }},
    {K::adressenverwaltung,          Ex_adressverwaltung},
    {K::seitenansicht,               Ex_page_preview},
    {K::paginieren,                  ex_paginieren},

    {K::suchen,                      suchen},
    {K::ersetzen,                    suchen_und_ersetzen},
    {K::ersetzen_wiederholen,        Wiederhole_ersetzen},
    {K::marker_setzen,               Ex_set_marker},

    {K::graphik_aktivieren,          Ex_aktiviere_graphik_im_absatz},
    {K::graphikgroesse,              ex_graphikgroesse},
    {K::bild_einfuegen,              [] { binde_anwendung_ein(K::bild_einfuegen); }},
    {K::vektorgraphik_einfuegen,     [] { binde_anwendung_ein(K::vektorgraphik_einfuegen); }},
    {K::funktionsplot_einfuegen,     [] { binde_anwendung_ein(K::funktionsplot_einfuegen); }},
    {K::chemie_einfuegen,            [] { binde_anwendung_ein(K::chemie_einfuegen); }},
    {K::graphik_bearbeiten,          [] { ex_starte_graphikanwendung(0, ermittle_art_der_graphik()); }},

    {K::tabelle_neue_zeile,          Ex_lege_neue_zeile_an},
    {K::tabelle_neue_spalte,         [] { fuege_neue_spalte_ein(false); }},
    {K::tabelle_neue_zelle,          [] { fuege_neue_spalte_ein(true); }},
    {K::tabelle_ausrichten,          Richte_ganze_tabelle_an_aktueller_zeile_aus},
    {K::tabelle_zelle_loeschen,      Loesche_zelle},
    {K::tabelle_symmetrieren,        symmetriere_tabelle},
    {K::tabelle_austreiben,          Treibe_tabelle_aus},
    {K::tabelle_dezimalausrichtung,  Formatiere_dezimalausrichtung},
    {K::gitternetzlinien,            Ex_toggle_gitternetzlinie},
    {K::tabellenspalte_markieren,    [] { def_tabellenspalte_as_block(false); }},
    {K::tabellenzeile_markieren,     Def_tabellenzeile_as_block},
    {K::tabelle_markieren,           [] { def_tabellenspalte_as_block(true); }},

    {K::korrekturlesen,              Ex_korrekturlesen},
    {K::trennen,                     Ex_trenne_text},
    {K::inhaltsverzeichnis,          erstelle_inhaltsverzeichnis},
    {K::stichwortverzeichnis,        erstelle_stichwortverzeichnis},

    {K::textlayout_dialog,           Ex_textlayout},
    {K::bereichslayout_dialog,       Ex_bereichslayout},
    {K::absatzlayout_dialog,         ex_absatzlayout_dialog},
    {K::zeichenlayout_dialog,        ex_zeichenlayout_dialog},
    {K::neuer_bereich,               [] { erzeuge_neue_bereichs_definition(c_zeigen, t_bereichs_art::benutzer); }},
    {K::bereich_loeschen,            ex_bereich_loeschen},
    {K::zeichenlayout_anwenden,      ex_zeichenlayout_anwenden},
    {K::absatzlayout_anwenden,       ex_absatzlayout_anwenden},
    {K::absatzlayout_mit_tabelle_anwenden, ex_absatzlayout_mit_tabelle_anwenden},
    {K::standardschrift,             ex_standardschrift},
    {K::basislayout_zuweisen,        ex_basislayout_zuweisen},
    {K::basislayout_erzeugen,        ex_basislayouts_bearbeiten},
    {K::basislayout_auswaehlen,      ex_basislayout_dialog},
    {K::basislayout_wiederholen,     ex_basislayout_zuweisen},
    {K::basislayouts_laden,          ex_lade_absatzlayout},
    {K::lokales_layout_kopieren,     ex_lokales_layout_kopieren},
    {K::lokales_layout_anwenden,     ex_lokales_layout_anwenden},

    {K::kopftext_ungerade,           [] { return oeffne_nebentext(t_dokumentenart::kopftext_ungerade); }},
    {K::kopftext,                    [] { return oeffne_nebentext(t_dokumentenart::kopftext_gerade); }},
    {K::fusstext_ungerade,           [] { return oeffne_nebentext(t_dokumentenart::fusstext_ungerade); }},
    {K::fusstext,                    [] { return oeffne_nebentext(t_dokumentenart::fusstext_gerade); }},
    {K::fussnote_bearbeiten,         [] { return oeffne_nebentext(t_dokumentenart::fussnote); }},
    {K::formel_bearbeiten,           starte_FED},
    {K::versteckten_text_bearbeiten, Editiere_versteckten_text},
    {K::verweis_aufnehmen,           Ex_nimm_verweiseintrag_auf},
    {K::verweis_loeschen,            Ex_wirf_verweiseintrag_raus},
    {K::statistik,                   Ex_erstelle_dokumentenstatistik},

    {K::tabellenzeichen_einfuegen,   ex_tabellenzeichen},
    {K::tabellenzeichen_wiederholen, ex_tabellenzeichen},
    {K::feld_einfuegen,              ex_feld_einfuegen},
    {K::fussnote_einfuegen,          ex_feld_einfuegen},
    {K::gross_klein_umschalten,      Do_toggle_case},
    {K::zeichen_vertauschen,         Do_vertausche_zeichen},
    {K::makro,                       [] { fuehre_makro_aus(std::string(g_ex.makroname)); }},
    {K::rueckschritt,                [] { return ex_loeschen(K::rueckschritt); }},
    {K::entfernen,                   [] { return ex_loeschen(K::entfernen); }},
    {K::neuer_absatz,                [] { return ex_tippen(K::neuer_absatz); }},
    {K::text_einfuegen,              [] { return ex_tippen(K::text_einfuegen); }},
    {K::einfuegemodus_umschalten,    ex_einfuegemodus_umschalten},

    {K::optionen_datei,              [] { Ex_set_configuration(K::optionen_datei); }},
    {K::optionen_system,             [] { Ex_set_configuration(K::optionen_system); }},
    {K::optionen_floskeln,           [] { Ex_set_configuration(K::optionen_floskeln); }},
    {K::optionen_ansicht,            [] { Ex_set_configuration(K::optionen_ansicht); }},
    {K::optionen_pfade,              [] { Ex_set_configuration(K::optionen_pfade); }},
    {K::reinschrift,                 Ex_toggle_einblenden},
    {K::zoom,                        Ex_zoom},
    {K::ganzer_bildschirm,           Ex_toggle_ganzer_bildschirm},

    {K::formelinterpreter,           ex_formelinterpreter},
    {K::systeminformation,           Ex_system_info},
    {K::vier_gewinnt,                Ex_vier_gewinnt},
    {K::dbase_import,                Oeffne_dbase},
    {K::ueber_morvek,                zeige_ueber_morvek},
    {K::hilfe_register,              zeige_hilfe_inhalt},
    {K::hilfe_tastatur,              [] { zeige_hilfe(c_hilfe_tastatur); }},
    {K::hilfe_maus,                  [] { zeige_hilfe(c_hilfe_maus); }},
};
// clang-format on

}  // namespace

// The dispatcher comes here after it has checked the permission and dealt with movements, block
// extension, wiederholen and tippen_wiederholen itself; those have no entry in the table. If a
// command were listed twice, the std::map would keep the first entry.
t_ausgang fuehre_rumpf_aus(t_kommando kommando) {
    const auto eintrag = c_ruempfe.find(kommando);
    // A missing entry is a mistake in the program, not by the user: each new command that reaches
    // this point needs a line in c_ruempfe. The return below dereferences eintrag, so this branch
    // must not fall through to it.
    if (eintrag == c_ruempfe.end())
        interner_fehler_(Meldung::unbehandelter_fall, 13);
    // Example: for schliessen the user cancels the question about saving. ex_datei_schliessen
    // gives false, Rumpf turns it into abgebrochen, the dispatcher skips vermerke_kommando, and
    // g_ex.abgebrochen ends up true.
    return eintrag->second();
}
