/*
 * Turns a logical key or a typed character into a call of the dispatcher by way of constant
 * tables. A key yields a command, a control character, a small function or a macro name, and extra
 * arguments travel in g_ex, filled before ex runs. Typed characters pass through a short buffer
 * first; when it equals a configured abbreviation, the abbreviation is deleted and its text or
 * macro takes its place. The buffer counts as long as the cursor stands where the last character
 * left it, so handled keys, cursor moves and a marked block empty it.
 */
#include "edit/keyboard.h"

#include <algorithm>

#include "base/character_classes.h"
#include "base/characters.h"
#include "document/config.h"
#include "document/cursor.h"
#include "document/effective_layout.h"
#include "edit/dispatcher.h"
#include "edit/macro.h"
#include "layout/line.h"

namespace {

using enum t_log_taste;
using K = t_kommando;

constexpr i16 c_hochgestellt_zoll = -600;
constexpr i16 c_tiefgestellt_zoll = 300;
// Serves twice: as the size given to an index and, together with the offset, as the mark by which
// an existing index is recognised.
constexpr i16 c_indexgroesse = 7;

// clang-format off
constexpr std::pair<t_log_taste, t_kommando> c_kommandotasten[] = {
    {f1, K::hilfe_register},          {shift_f12, K::systeminformation},
    {f5, K::gross_klein_umschalten},  {shift_f5, K::zeichen_vertauschen},
    {f6, K::wort_markieren},          {shift_f6, K::satz_markieren},
    {f7, K::zeile_markieren},         {shift_f7, K::absatz_markieren},
    {shift_f9, K::blockart_umschalten},

    {left, K::links},                      {shift_left, K::block_links},
    {right, K::rechts},                    {shift_right, K::block_rechts},
    {up, K::hoch},                         {shift_up, K::block_hoch},
    {down, K::runter},                     {shift_down, K::block_runter},
    {home, K::zeilenanfang},               {shift_home, K::block_zeilenanfang},
    {end, K::zeilenende},                  {shift_end, K::block_zeilenende},
    {page_up, K::seite_hoch},              {shift_page_up, K::block_seite_hoch},
    {page_down, K::seite_runter},          {shift_page_down, K::block_seite_runter},
    {ctrl_left, K::wort_links},            {shift_ctrl_left, K::block_wort_links},
    {ctrl_right, K::wort_rechts},          {shift_ctrl_right, K::block_wort_rechts},
    {ctrl_up, K::absatz_zurueck},          {shift_ctrl_up, K::block_absatz_zurueck},
    {ctrl_down, K::absatz_vor},            {shift_ctrl_down, K::block_absatz_vor},
    {ctrl_home, K::textanfang},            {shift_ctrl_home, K::block_textanfang},
    {ctrl_end, K::textende},               {shift_ctrl_end, K::block_textende},
    {ctrl_page_up, K::bildschirmanfang},   {shift_ctrl_page_up, K::block_bildschirmanfang},
    {ctrl_page_down, K::bildschirmende},   {shift_ctrl_page_down, K::block_bildschirmende},
    {shift_tab, K::absatz_zurueck},

    {enter, K::neuer_absatz},   {backspace, K::rueckschritt},  {del, K::entfernen},
    {ctrl_r, K::rueckgaengig},  {ctrl_w, K::wiederholen},      {insert, K::einfuegemodus_umschalten},
    {ctrl_v, K::einfuegen},     {shift_insert, K::einfuegen},  {shift_ctrl_backspace, K::bereich_loeschen},
};

constexpr std::pair<t_log_taste, char> c_zeichentasten[] = {
    {ctrl_enter, Steuerzeichen::seitenumbruch},
    {shift_enter, Steuerzeichen::zeilenumbruch},
    {ctrl_minus, Steuerzeichen::trennstrich},
    {shift_ctrl_minus, Steuerzeichen::hartes_minus},
    {shift_ctrl_space, Steuerzeichen::hartes_blank},
};
// clang-format on

// The three that are missing belong to the windows.
constexpr t_log_taste c_makrotasten[] = {ctrl_f1, ctrl_f2, ctrl_f3,  ctrl_f5, ctrl_f7,
                                         ctrl_f8, ctrl_f9, ctrl_f11, ctrl_f12};

void tippe(char zeichen) {
    ex_text({&zeichen, 1});
}

void ex_wenn_erlaubt(t_kommando kommando) {
    if (ktest(kommando))
        ex(kommando);
}

void starte_makro(std::string_view name) {
    g_ex.makroname = name;
    ex(K::makro);
}

// Ctrl+2 and Ctrl+raute pass the negated setting, so they type the form of quote that the plain
// key does not give.
char mit_anfuehrungsregel(char zeichen, bool typographisch) {
    if (!typographisch || !IN_(zeichen, '"', '\''))
        return zeichen;
    // The start of a line opens, behind a break as behind the paragraph's start.
    const char davor = zeichen_vor_cursorstelle(g.cur_para, g.zeichen_pos);
    // Behind a space or an opening bracket a double quote becomes „, behind a letter “; for the
    // single quote the pair is ‘ and ’.
    const bool oeffnend = IN_(davor, ' ', '\t', '(') || g_array_zeilen_terminatoren[davor];
    if (zeichen == '"')
        return oeffnend ? "„"_c : "“"_c;
    return oeffnend ? "‘"_c : "’"_c;
}

// The size to return to from an index: that of the line's start, or else the paragraph's.
i16 normale_groesse() {
    // If the line starts at size 12, 12 comes back; if it starts with an index itself, the
    // paragraph's base size is taken instead of 7.
    const i16 groesse = g_zeile[1].layout.groesse;
    return groesse != c_indexgroesse ? groesse : ermittle_basis_zeichenlayout(*g.cur_para->absatzlayout).groesse;
}

void schalte_index_um(i16 vertikal_zoll) {
    if (!ktest(K::zeichenlayout_anwenden))
        return;
    t_zeichen_layout& z = g_ex.zeichenlayout = ermittle_effektives_zeichenlayout();
    // Decided before the fields are overwritten, and both must match: at offset -600 and size 7
    // Ctrl+H switches back to 0 and the normal size, while at offset 300 it changes directly from
    // lowered to raised.
    const bool ausschalten = z.vertikal_zoll == vertikal_zoll && z.groesse == c_indexgroesse;
    // Limits the change to size and offset; other attributes of the text stay as they are.
    z.gueltig = Attribut::groesse | Attribut::vertikal;
    z.vertikal_zoll = ausschalten ? i16{0} : vertikal_zoll;
    z.groesse = ausschalten ? normale_groesse() : c_indexgroesse;
    ex(K::zeichenlayout_anwenden);
}

// clang-format off
constexpr std::pair<t_log_taste, void (*)()> c_sondertasten[] = {
    {ctrl_c,     [] { ex_wenn_erlaubt(K::kopieren); }},
    {ctrl_x,     [] { ex_wenn_erlaubt(K::ausschneiden); }},
    {ctrl_h,     [] { schalte_index_um(c_hochgestellt_zoll); }},
    {ctrl_t,     [] { schalte_index_um(c_tiefgestellt_zoll); }},
    {ctrl_2,     [] { tippe(mit_anfuehrungsregel('"', !g_config.typographische_anfuehrungszeichen)); }},
    {ctrl_raute, [] { tippe(mit_anfuehrungsregel('\'', !g_config.typographische_anfuehrungszeichen)); }},
    {tab,        [] { g.cur_para->absatzlayout->ist_zelle() ? ex(K::absatz_vor) : tippe(Steuerzeichen::tab); }},
};
// clang-format on

template <typename Wert, std::size_t N>
std::optional<Wert> belegung(const std::pair<t_log_taste, Wert> (&tabelle)[N], t_log_taste taste) {
    for (const auto& [belegte, wert] : tabelle)
        if (belegte == taste)
            return wert;
    return std::nullopt;
}

}  // namespace

// No key stands in two of the tables, so their order has no effect now; with a duplicate the
// earlier table would win.
bool Tastatur::taste(t_log_taste taste) {
    if (const auto kommando = belegung(c_kommandotasten, taste))
        ex(*kommando);
    else if (const auto zeichen = belegung(c_zeichentasten, taste))
        tippe(*zeichen);
    else if (const auto aktion = belegung(c_sondertasten, taste))
        (*aktion)();
    else if (std::ranges::count(c_makrotasten, taste) > 0)
        starte_makro(ermittle_codestring_aus_ctrl_taste(taste));
    else
        return false;
    vergiss_kuerzel();
    return true;
}

void Tastatur::zeichen(char zeichen) {
    // A menu command in between has moved the cursor or marked something: the earlier characters are not in front.
    if (g.cur_para != absatz_ || g.zeichen_pos != position_ || Block_definiert())
        vergiss_kuerzel();
    if (ersetze_floskel(zeichen))
        return;
    tippe(mit_anfuehrungsregel(zeichen, g_config.typographische_anfuehrungszeichen));
    // An aborted input may have left the character out of the text, and the buffer must match what
    // stands before the cursor.
    if (g_ex.abgebrochen)
        vergiss_kuerzel();
    absatz_ = g.cur_para;
    position_ = g.zeichen_pos;
}

bool Tastatur::ersetze_floskel(char zeichen) {
    // Keeps a sliding window: with a capacity of three, typing X after ABC leaves BCX.
    if (kuerzel_.size() == decltype(t_floskeleintrag::kuerzel)::kapazitaet)
        kuerzel_.erase(0, 1);
    kuerzel_ += c_grossbuchstabe[zeichen];
    // Compares the whole buffer, so a two-character abbreviation matches when both characters were
    // typed right after the buffer was emptied, not at the end of a longer word.
    const auto floskel =
        std::ranges::find_if(g_config.floskeln, [this](const t_floskeleintrag& f) { return f.kuerzel == kuerzel_; });
    if (floskel == g_config.floskeln.end())
        return false;

    // Starts at 1 because the character just typed is not yet in the text: an abbreviation of
    // three characters needs two backspaces.
    for (std::size_t getippt = 1; getippt < floskel->kuerzel.size(); ++getippt)
        ex(K::rueckschritt);
    vergiss_kuerzel();
    if (floskel->text.view().starts_with(c_floskel_makro))
        starte_makro(floskel->text);
    else
        ex_text(floskel->text);
    return true;
}
