/*
 * Turns a menu id into work on the document. Do_it_command takes the command from the id's table
 * row, has Do_enable check it, and then calls either the handler in c_sonderfaelle or ex directly.
 * Handlers and commands exchange their arguments through the shared g_ex, so its fields must be
 * filled before ex is called. ist_abgehakt reads the current state separately, for the marks on
 * menus and buttons.
 */
#include "app/menu_commands.h"

#include <algorithm>
#include <map>

#include "app/menu_items.h"
#include "base/character_classes.h"
#include "base/date_time.h"
#include "dialogs/command_dialogs.h"
#include "document/config.h"
#include "document/cursor.h"
#include "edit/commands/insert.h"
#include "edit/commands/text_commands.h"
#include "edit/dispatcher.h"
#include "edit/format_actions.h"
#include "edit/macro.h"
#include "edit/permission.h"
#include "graphics/graphics.h"
#include "layout/fields.h"
#include "layout/paragraph_graphic.h"

namespace {

using enum t_menue_id;
using K = t_kommando;

bool fuege_feld_ein(t_system_tbs art, t_kommando kommando = K::feld_einfuegen) {
    // Set before ex, because the date, time, page and other field items share one command and
    // differ only in this value.
    g_ex.system_tbs = art;
    ex(kommando);
    return !g_ex.abgebrochen;
}

// The field's dialog opens over the view that the user left.
void fuege_feld_ein_und_bearbeite(t_system_tbs art, t_kommando einfuegen, t_kommando bearbeiten) {
    // Lives until the function returns, so it spans the insertion, the step left and the dialog.
    const AnsichtHalten ansicht;
    // After a cancelled insertion there is no new field; going on would move the cursor and edit
    // whatever stands there.
    if (!fuege_feld_ein(art, einfuegen))
        return;
    // The edit command works on the field at the cursor, so the step left has to come first.
    ex(K::links);
    ex(bearbeiten);
}

void ex_mit_dateidialog(t_kommando kommando) {
    // Clears a name that an earlier command may have left in g_ex.
    g_ex.dateiname = {};
    ex(kommando);
}

// vorgabe goes in as the preset and comes back as the chosen character. On false nothing is typed.
void tippe_aus_dialog(bool (*dialog)(char&), char vorgabe) {
    if (dialog(vorgabe))
        ex_text({&vorgabe, 1});
}

void tippe_datum() {
    std::string text = liefere_datumstring(g_config.monat_als_wort);
    // The date goes in as ordinary text, with normal spaces in place of the hard blanks.
    std::ranges::replace(text, Steuerzeichen::hartes_blank, ' ');
    ex_text(text);
}

// Does not go through ex, so it updates the position flag and the page number itself and then
// calls Aktionen_nach_kommando, which comes last to find both current.
void suche_weiter() {
    Wiederhole_suchen();
    g_neu_positioniert = true;
    g.aktuelle_seite = ermittle_aktuelle_seitennummer();
    Aktionen_nach_kommando();
}

void weise_normal_zu() {
    g_ex.basislayout = normal_layout();
    ex(K::basislayout_zuweisen);
}

void kopiere_layout() {
    // Copies the layout itself, not the pointer.
    g_ex.absatzlayout = *g.cur_para->absatzlayout;
    ex(K::lokales_layout_kopieren);
}

// The items that do more than run their command.
// clang-format off
const std::map<t_menue_id, void (*)()> c_sonderfaelle = {
    {laden,             [] { ex_mit_dateidialog(K::laden); }},
    {datei_einfuegen,   [] { ex_mit_dateidialog(K::datei_einfuegen); }},
    {grafikgroesse,     Aendere_graphikausdehung_dialog},
    {layout_normal,     weise_normal_zu},
    {layout_kopieren,   kopiere_layout},
    {weitersuchen,      suche_weiter},
    {zeichentabelle,    [] { oeffne_zeichentabelle_fuer_text(g_state.font); }},
    {sonderzeichen,     [] { tippe_aus_dialog(oeffne_sonderzeichenfenster, Steuerzeichen::trennstrich); }},
    {umbrueche,         [] { tippe_aus_dialog(oeffne_umbruechefenster, Steuerzeichen::seitenumbruch); }},
    {neue_textspalte,   [] { ex_text({&Steuerzeichen::spaltenumbruch, 1}); }},
    {datum_fest,        tippe_datum},
    {datum,             [] { fuege_feld_ein(t_system_tbs::datum); }},
    {zeit,              [] { fuege_feld_ein(t_system_tbs::zeit); }},
    {seite,             [] { fuege_feld_ein(t_system_tbs::seite); }},
    {zaehler,           [] { fuege_feld_ein(t_system_tbs::zaehler); }},
    {dateiname,         [] { fuege_feld_ein(t_system_tbs::dateiname); }},
    {serienselektor,    [] { fuege_feld_ein(t_system_tbs::serienbrief); }},
    {verweis_einfuegen, [] { fuege_feld_ein(t_system_tbs::verweis_befehl); }},
    {versteckter_text,  [] { fuege_feld_ein_und_bearbeite(t_system_tbs::versteckter_text, K::feld_einfuegen, K::versteckten_text_bearbeiten); }},
    {formel,            [] { fuege_feld_ein_und_bearbeite(t_system_tbs::formel, K::feld_einfuegen, K::formel_bearbeiten); }},
    {fussnote,          [] { fuege_feld_ein_und_bearbeite(t_system_tbs::fussnote_befehl, K::fussnote_einfuegen, K::fussnote_bearbeiten); }},
    {linksbuendig,      [] { makro_formatierung(t_formatierung::links); }},
    {zentriert,         [] { makro_formatierung(t_formatierung::zentriert); }},
    {rechtsbuendig,     [] { makro_formatierung(t_formatierung::rechts); }},
    {blocksatz,         [] { makro_formatierung(t_formatierung::blocksatz); }},
    {fett,              Makro_bold},
    {kursiv,            Makro_italic},
    {unterstreichen,    [] { makro_unterstreichen(t_unterstreichung::einfach); }},
};
// clang-format on

// The format keys and buttons apply their layout where it is allowed and are silent elsewhere.
bool verweigert_still(t_menue_id id) {
    // Relies on the order in t_menue_id: the range runs from 6360 to 6366, and tabulatorart at
    // 6367 lies just outside.
    return id >= linksbuendig && id <= unterstreichen;
}

}  // namespace

bool Do_enable(t_menue_id id) {
    const t_kommando kommando = menuepunkt(id).kommando;
    return kommando == K::keines || kommando_erlaubt(kommando);
}

void Do_it_command(t_menue_id id) {
    const t_kommando kommando = menuepunkt(id).kommando;
    // Checked ahead of the special cases too, so a handler starts only if its row's command is
    // allowed: sonderzeichen opens no dialog where text_einfuegen is refused.
    if (!Do_enable(id)) {
        if (const std::optional<t_meldung> grund = verweigerungsgrund(kommando); grund && !verweigert_still(id))
            gib_fehler_aus(*grund);
    } else if (const auto sonderfall = c_sonderfaelle.find(id); sonderfall != c_sonderfaelle.end()) {
        sonderfall->second();
    } else {
        // All macro keys share K::makro; the number of the id tells them apart.
        if (kommando == K::makro)
            g_ex.makroname = ermittle_codestring_aus_cm_code(static_cast<int>(id));
        ex(kommando);
    }
}

bool ist_abgehakt(t_menue_id id) {
    // Without a current paragraph nothing is ticked, not even ganzer_bildschirm.
    if (!g.cur_para)
        return false;
    const t_system_tbs feld = ermittle_art_des_aktuellen_systembausteins(false);
    const t_art_der_graphik graphik = ermittle_art_der_graphik();
    const std::pair<t_menue_id, bool> haken[] = {
        {reinschrift, !g.einblenden},
        {ganzer_bildschirm, g_config.ganzer_bildschirm},
        {gitternetzlinien, g.ansicht.gitternetzlinien},
        {versteckten_text_bearbeiten, feld == t_system_tbs::versteckter_text},
        {formel_bearbeiten, feld == t_system_tbs::formel},
        {fussnote_bearbeiten, feld == t_system_tbs::fussnote},
        {vektorgrafik, graphik == t_art_der_graphik::vektorgrafik},
        {funktionsplot, graphik == t_art_der_graphik::funktionsplot},
        {chemie, graphik == t_art_der_graphik::chemie},
        {bild, graphik == t_art_der_graphik::bild || graphik == t_art_der_graphik::metafile},
    };
    // Counts rows matching both id and true. In a formula formel_bearbeiten gives 1; zoom has no
    // row, gives 0 and stays unticked.
    return std::ranges::count(haken, std::pair{id, true}) > 0;
}
