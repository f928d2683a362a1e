/*
 * Runs a named section of the macro text file line by line. Init_makros has to come first, because
 * it settles the code page without which reading yields nothing; the file's text is read again at
 * each run, so edits take effect at once. The section starts behind the line that equals the name
 * and ends at the next head line, at the end of the file or at the first faulty line. Quoted lines
 * are typed as text, others go to the keyword table, and both act at the cursor the previous line
 * left.
 */
#include "edit/macro.h"

#include <algorithm>
#include <span>

#include "base/character_classes.h"
#include "base/file_kinds.h"
#include "base/files.h"
#include "base/messages/editing.h"
#include "base/string_editing.h"
#include "document/config.h"
#include "edit/commands/insert.h"
#include "edit/dispatcher.h"
#include "edit/macro_keywords.h"
#include "edit/typing.h"
#include "layout/caret.h"
#include "platform/places.h"

namespace {

constexpr char c_dos_dateiende = 26;
constexpr std::size_t c_max_gezeigte_zeile = 40;

// Plain text in one of the two code pages; nothing without a usable file.
std::optional<t_dateiformate> l_makroformat;

Pfad makrodatei() {
    return datei_im_ordner(pfad_private(), "MAKRO.TXT");
}

std::optional<std::vector<std::string>> lies_makrozeilen() {
    const std::optional<Bytes> inhalt = l_makroformat ? lies_datei_falls_moeglich(makrodatei()) : std::nullopt;
    if (!inhalt)
        return std::nullopt;
    std::string text(inhalt->begin(), inhalt->end());
    delete_closing_zeichen(text, c_dos_dateiende);
    return teile_in_zeilen(l_makroformat == t_dateiformate::dos_text ? oem_to_ansi(text) : text);
}

bool ist_makrokopf(std::string_view zeile) {
    const std::string gross = grosschreiben(zeile);
    return gross.starts_with("ALT+F") || gross.starts_with("STRG+F") || gross.starts_with(c_floskel_makro);
}

void tippe_textzeile(std::string text) {
    loesche_zeichen(text, '"');
    // Characters with a special role inside the text become underscores; a macro starts a new
    // paragraph with NEUER_ABSATZ instead.
    std::ranges::replace_if(
        text, [](char c) { return IN_(c, c_esc, c_nul, c_eo_para); }, '_');
    ex_text(text);
}

void interpretiere_makro(std::span<const std::string> zeilen) {
    for (std::string zeile : zeilen) {
        // Leading blanks go first, so that indented heads, comments and quoted lines are
        // recognised too.
        delete_leading_zeichen(zeile, ' ');
        if (ist_makrokopf(zeile))
            return;
        if (zeile.empty() || zeile.starts_with('*'))
            continue;
        // Checked after blank and comment lines are skipped, so a macro may open the character
        // table if nothing but such lines follows.
        if (g_makro_hat_zeichentabelle_geoeffnet) {
            gib_fehler_aus(Meldung::makro_nach_zeichentabelle);
            fokussiere_zeichentabelle_des_textes();
            return;
        }
        if (zeile.starts_with('"')) {
            tippe_textzeile(zeile);
        } else if (!fuehre_makrobefehl_aus(zeile)) {
            gib_fehler_aus(Meldung::makro_fehlerhaft, ">" + zeile.substr(0, c_max_gezeigte_zeile) + "<");
            return;
        }
        erzeuge_evtl_leeren_endabsatz(false);
        get_current_state_and_define_cursor(t_show::bildschirm);
    }
}

}  // namespace

void Init_makros() {
    l_makroformat.reset();
    const std::optional<Bytes> inhalt = lies_datei_falls_moeglich(makrodatei());
    if (!inhalt)
        return;
    // The guess overlooks capital umlauts in the Windows code, and the keywords have no others.
    const t_dateiformate format = dateiformat(*inhalt);
    if (IN_(format, t_dateiformate::dos_text, t_dateiformate::win_text))
        l_makroformat = dos_punkte(*inhalt) == 0 ? t_dateiformate::win_text : format;
}

void fuehre_makro_aus(std::string_view name) {
    const std::string gesucht = grosschreiben(name);
    const std::optional<std::vector<std::string>> zeilen = lies_makrozeilen();
    if (!zeilen) {
        gib_fehler_aus(Meldung::keine_makrodatei, makrodatei());
        return;
    }
    // Compares whole lines regardless of case: "Strg+F5" finds "STRG+F5", but not a line with more
    // behind it.
    const auto kopf = std::ranges::find(*zeilen, gesucht, grosschreiben);
    if (kopf == zeilen->end()) {
        gib_fehler_aus(Meldung::makro_nicht_gefunden, gesucht);
        return;
    }
    g_makro_hat_zeichentabelle_geoeffnet = false;
    interpretiere_makro({kopf + 1, zeilen->end()});
}

std::string ermittle_codestring_aus_ctrl_taste(t_log_taste taste) {
    if (taste < t_log_taste::ctrl_f1 || taste > t_log_taste::ctrl_f12)
        return {};
    // Relies on the twelve codes being consecutive: ctrl_f5 lies 4 behind ctrl_f1 and gives
    // "Strg+F5".
    return "Strg+F" + str1(static_cast<int>(taste) - static_cast<int>(t_log_taste::ctrl_f1) + 1);
}

std::string ermittle_codestring_aus_cm_code(int menue_id) {
    constexpr int alt_f1 = 6344;
    constexpr int alt_f11 = 6354;
    constexpr int alt_f12 = 6545;
    if (menue_id == alt_f12)
        return "Alt+F12";
    // Menu id 6348 gives 6348 - 6344 + 1 = 5, so "Alt+F5"; F12 lies outside this run and is
    // handled above.
    return menue_id >= alt_f1 && menue_id <= alt_f11 ? "Alt+F" + str1(menue_id - alt_f1 + 1) : "";
}
