// The texts of the document store: paragraphs, layouts, blocks, and opening and closing documents.
#pragma once

#include "base/messages.h"

namespace Meldung {
// The mark is the limit itself: with 10, the tenth window is still allowed and the eleventh is
// refused.
inline constexpr t_meldung zu_viele_textfenster{
    5, "Es dürfen maximal @ Textfenster\ngeöffnet werden.\nSchließen Sie erst ein Textfenster."_t};
// Yes saves the changes here, whereas in number 504 yes throws the contents away. Code that acts
// on the answer must not swap the two texts.
inline constexpr t_meldung geaenderte_datei_speichern{15, "Die Datei\n\"@\"\nwurde geändert.\nWollen Sie speichern?"_t};
inline constexpr t_meldung absatzlayout_wird_geloescht{45, "Das Absatzlayout\n\"@\"\nwird gelöscht ..."_t};
inline constexpr t_meldung keine_absatzlayouts{46, "Die Datei\n\"@\"\nenthält keine Absatzlayouts."_t};
inline constexpr t_meldung inhalt_verwerfen{504, "Wollen Sie den Inhalt\nder Datei\n\"@\"\nverwerfen?"};
inline constexpr t_meldung verweis_mit_absatzende{530, "Ein Verweiseintrag darf kein\nAbsatzendezeichen enthalten."};
// A header that is too tall loses its lower end and a footer its upper end, so the two need
// separate texts.
inline constexpr t_meldung kopftextbereich_zu_klein{2031,
                                                    "Der definierte Kopftextbereich ist zu\nklein, um Ihren Kopftext "
                                                    "aufzunehmen.\nBei der Ausgabe wird er unten abgeschnitten."};
inline constexpr t_meldung fusstextbereich_zu_klein{2039,
                                                    "Der definierte Fusstextbereich ist zu\nklein, um Ihren Fusstext "
                                                    "aufzunehmen.\nBei der Ausgabe wird er oben abgeschnitten."};
// This text and the next announce a removal and do not ask for it: they fit where the element is
// taken out of the header or footer whatever the user answers.
inline constexpr t_meldung bereichsdefinition_geloescht{
    2045,
    "Eine gefundene Bereichsdefinition\nwird gelöscht.\nIn Kopf- und Fußtexten sind keine\nBereichsdefinitionen erlaubt."_t};
inline constexpr t_meldung seitenumbruch_geloescht{
    2053, "Ein gefundener Seitenumbruch\nwird gelöscht.\nIn Kopf- und Fußtexten sind keine\nSeitenumbrüche erlaubt."_t};
// The limit counts bytes, not characters, and graphics add to it, which is why the text suggests
// removing them.
inline constexpr t_meldung kopftext_zu_gross{
    2130, "Ein Kopf- oder Fußtext darf höchstens\n@ Bytes umfassen.\nKürzen Sie ihn oder entfernen Sie Grafiken."_t};

// From here on the texts describe broken internal conditions. Several quote identifiers of the
// code, such as c_eo_para or set_block_changed, which have to be kept in step by hand when those
// are renamed.
inline constexpr t_meldung kette_vollstaendig_geloescht{2919, "Fatal Error, Kette vollständig gelöscht"_t};
inline constexpr t_meldung absatzende_entfernt{2920, "entferne_zeichen_aus_para (c_eo_para) aufgerufen"};
inline constexpr t_meldung zombies_trotz_block{2924, "Zombies entfernt, obwohl ein Block markiert ist"};
inline constexpr t_meldung lokales_layout_einsortiert{
    2928, "Fatal Error: Es wird versucht ein lokales Layout einzusortieren"};
inline constexpr t_meldung forced_mit_gueltigen_komponenten{2937, "forced und gueltigkeitseintraege gesetzt"};
// The mark takes the amount that is left over: 24 gives "g.b1_total_in_ram <> 0 : 24".
inline constexpr t_meldung dokumentspeicher_nicht_frei{2942, "g.b1_total_in_ram <> 0 : @"};
inline constexpr t_meldung block_changed_ohne_block{3056, "set_block_changed aufgerufen, ohne daß block markiert"_t};
// The type of the parameter decides what is shown: a char such as 'A' appears as that character,
// an int of 65 as the number.
inline constexpr t_meldung code_rueckwaerts_unlesbar{3121, "Semantikfehler in Give_prev_char_of_para() = @"};
}  // namespace Meldung
