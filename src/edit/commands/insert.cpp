/*
 * Inserts fields and characters of the character table at the cursor. A field is first built as a
 * complete string, after a dialog where one is needed, then checked for room and put into the
 * paragraph in one piece, so a cancelled dialog leaves the text alone. A table character is typed
 * like any other and gets its font afterwards. The table window does not insert by itself: it puts
 * character and font into g_ex and sends a command through the dispatcher.
 */
#include "edit/commands/insert.h"

#include "base/date_time.h"
#include "base/fatal.h"
#include "base/messages/commands.h"
#include "base/string_editing.h"
#include "dialogs/character_table.h"
#include "dialogs/command_dialogs.h"
#include "dialogs/input_dialogs.h"
#include "document/cursor.h"
#include "document/references.h"
#include "edit/character_format.h"
#include "edit/cursor_movement.h"
#include "edit/dispatcher.h"
#include "edit/typing.h"
#include "layout/embedded.h"
#include "layout/redisplay.h"

namespace {

// A whole field, or nothing when there is none to insert after all.
using t_neues_feld = std::optional<std::string>;

t_neues_feld neue_fussnote() {
    // Outside the main document no mark is asked for, and the field is of a separate kind with
    // fixed content.
    if (g.dokumentenart != t_dokumentenart::hauptdokument)
        return erzeuge_feld(t_system_tbs::fussnote_im_unterdokument, "x");
    std::string marke;
    if (!fussnote_dialog(marke))
        return std::nullopt;
    // Until pagination numbers it, an automatic footnote shows "F?" between hard blanks.
    const std::string zeichen = marke.empty() ? "#\002F?\002#" : "@" + marke + "@";
    // A chosen mark "a" gives the time followed by "S1@a@"; an empty mark takes the automatic form
    // instead.
    return erzeuge_feld(t_system_tbs::fussnote, liefere_systemzeit().str() + "S1" + zeichen);
}

void springe_zum_verweis(int nummer) {
    // From a header or a footnote there is no way to it: the window of the main text is locked meanwhile.
    if (ist_unterdokument(g.dokumentenart)) {
        beep();
        return;
    }
    // References count from 1 and the table from 0. A number beyond the table makes at() throw
    // instead of reading past its end.
    liefere_absatz_und_exakte_nummer(g.verweistabelle.at(nummer - 1).absatz);
    g.absatz_y_zoll = g.fenster_mitte_zoll;
    format_and_show_all_visible();
}

t_neues_feld do_querverweis() {
    // Read before the dialog opens: on a page reference the new field becomes a page reference
    // too, anywhere else a text reference.
    const bool auf_seitenverweis = ermittle_art_des_aktuellen_systembausteins(true) == t_system_tbs::verweis_seite;
    u16 nummer = 0;
    bool springen = false;
    const bool gewaehlt = querverweisdialog(nummer, springen) && nummer != 0;
    if (gewaehlt && springen)
        springe_zum_verweis(nummer);
    // Jumping takes the place of inserting, so it yields no field, just like cancelling or the
    // number 0.
    if (!gewaehlt || springen)
        return std::nullopt;
    return erzeuge_feld(auf_seitenverweis ? t_system_tbs::verweis_seite : t_system_tbs::verweis_text, str1(nummer));
}

t_neues_feld neues_serienbrieffeld() {
    std::string name;
    if (!oeffne_serienbrief_selektor_fenster(name))
        return std::nullopt;
    entferne_schlabber(name);
    // The clean-up may leave nothing of the name, and an empty name gives no field.
    return name.empty() ? t_neues_feld() : erzeuge_feld(t_system_tbs::serienbrief, name);
}

// Picks the smallest formula size that is not below the font size, with 18 as the upper end: 11
// gives 12, 14 gives 14, and both 15 and 24 give 18.
int formelgroesse_fuer(int schriftgroesse) {
    for (const int groesse : {10, 12, 14})
        if (schriftgroesse <= groesse)
            return groesse;
    return 18;
}

t_neues_feld neue_formel() {
    constexpr std::string_view leere_formel = ".Yl@";
    const int groesse = formelgroesse_fuer(g_state.groesse);
    // Without a formula display the measures keep their defaults; the size is entered in either
    // case.
    t_formel_entry masse = g_formelanzeige ? g_formelanzeige->messe(leere_formel, groesse).masse : t_formel_entry{};
    masse.groesse = static_cast<i16>(groesse);
    return erzeuge_feld(t_system_tbs::formel, make_formel_header(masse) + leere_formel);
}

t_neues_feld neues_feld(t_system_tbs art) {
    switch (art) {
    case t_system_tbs::zeit:
    case t_system_tbs::datum:
    case t_system_tbs::seite:
    case t_system_tbs::dateiname:
        return erzeuge_feld(art, "x");
    case t_system_tbs::zaehler:
        return erzeuge_feld(art, "9999999999");
    case t_system_tbs::versteckter_text:
        return erzeuge_feld(art, c_leerer_versteckter_text);
    case t_system_tbs::fussnote_befehl:
        return neue_fussnote();
    case t_system_tbs::verweis_befehl:
        return do_querverweis();
    case t_system_tbs::serienbrief:
        return neues_serienbrieffeld();
    case t_system_tbs::formel:
        return neue_formel();
    default:
        // The kinds fussnote, verweis_seite and verweis_text end here too. They have to be
        // requested through fussnote_befehl and verweis_befehl, which build them.
        interner_fehler_(Meldung::unbehandelter_fall, 10);
    }
}

}  // namespace

bool ex_wende_system_tbs_an(t_system_tbs art) {
    // Asked first, so that no dialog opens for a paragraph that takes no text. The room can only
    // be checked later, when the length of the field is known.
    if (!absatz_nimmt_text_auf())
        return false;
    const t_neues_feld feld = neues_feld(art);
    if (!feld || !absatz_hat_platz_fuer(feld->size()))
        return false;
    // Only now: a dialog that asked for the field opened over the view that the user left.
    kehre_zum_cursor_zurueck();
    // The field goes behind the character before the cursor, and the cursor then moves past it: a
    // field of 12 characters takes it from 5 to 17.
    insert_string_behind_p_pos_in_para(g.cur_para, g.zeichen_pos - 1, *feld);
    g.zeichen_pos += static_cast<int>(feld->size());
    Format_and_show_para_komplett();
    return true;
}

bool ex_wende_zeichentabelle_an(char zeichen, i32 font) {
    // Copied before typing, so the comparison below uses the font that was set when the command
    // came.
    t_zeichen_layout layout = g_state;
    if (!do_normal_string(zeichen))
        return false;
    if (font != layout.font) {
        layout.font = font;
        // Marks the font as the only valid component, so the other attributes of the character
        // stay as typed.
        layout.gueltig = Attribut::font;
        // The new character lies before the cursor. The step left makes it the one that the layout
        // applies to, and the step right puts the cursor behind it again.
        Do_left();
        wende_zeichenlayout_an(layout);
        Do_right();
    }
    return true;
}

void oeffne_zeichentabelle_fuer_text(i32 font) {
    // Going through ex makes each chosen character a command of its own; its arguments must be in
    // g_ex before the call.
    const auto fuege_ein = [](char zeichen, i32 schrift) {
        g_ex.zeichen = zeichen;
        g_ex.font = schrift;
        ex(t_kommando::tabellenzeichen_einfuegen);
    };
    Oeffne_zeichentabelle({fuege_ein}, font, t_zeichentabelle_anwendung::text);
}

void fokussiere_zeichentabelle_des_textes() {
    fokussiere_zeichentabelle();
}
