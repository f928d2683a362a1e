/*
 * Turns numbered messages into finished text and hands them to the display that boxen() returns. A
 * message goes through txt, which fills its mark, and then to the display under the caption kept
 * in l_titel, shared by all these functions. The yes/no questions reduce the answer to a bool. The
 * range check builds its own text and shows it through the same path before it returns nothing.
 */
#include "base/messages.h"

namespace {

std::string l_titel = "Morvek";

}  // namespace

std::string txt(t_meldung meldung) {
    // An empty text still gives a readable result with the number in it, such as "Meldungstext
    // nicht vorhanden: 490".
    return meldung.m_text.empty() ? "Meldungstext nicht vorhanden: " + str1(meldung.m_nummer)
                                  : std::string(meldung.m_text);
}

std::string txt(t_meldung meldung, const Meldungsparameter& parameter) {
    return insert_string_for_a(txt(meldung), parameter.text);
}

std::string insert_string_for_a(std::string_view text, std::string_view parameter) {
    std::string ergebnis(text);
    // One mark is replaced and the result is not searched again, so an @ inside the parameter
    // survives: "a @ b @" with "x@y" becomes "a x@y b @". A text without a mark comes back
    // unchanged.
    if (const std::size_t stelle = ergebnis.find('@'); stelle != std::string::npos)
        ergebnis.replace(stelle, 1, parameter);
    return ergebnis;
}

t_fehlerantwort gib_fehler_aus(t_meldung meldung, const Meldungsparameter& parameter, t_erwarte_fehlerantworten art) {
    return gib_fehler_aus(txt(meldung, parameter), art);
}

t_fehlerantwort gib_fehler_aus(std::string_view text, t_erwarte_fehlerantworten art) {
    return boxen().zeige_box(l_titel, text, art);
}

bool frage_ja_nein(t_meldung meldung, const Meldungsparameter& parameter) {
    // Whatever answer is not ja counts as no.
    return gib_fehler_aus(meldung, parameter, t_erwarte_fehlerantworten::ja_nein) == t_fehlerantwort::ja;
}

std::optional<bool> frage_ungebeten_ja_nein(t_meldung meldung, const Meldungsparameter& parameter) {
    const std::optional<t_fehlerantwort> antwort =
        boxen().zeige_ungebetene_box(l_titel, txt(meldung, parameter), t_erwarte_fehlerantworten::ja_nein);
    if (!antwort)
        return std::nullopt;
    return *antwort == t_fehlerantwort::ja;
}

void setze_meldungstitel(std::string_view titel) {
    l_titel = titel;
}

void beep() {
    boxen().piepe();
}

std::optional<i32> teste_wertebereich_ganze_zahl(std::string_view text, i32 von, i32 bis) {
    const std::optional<i32> wert = val<i32>(text);
    // Both limits are allowed: for 1 to 9, "9" is returned, while "10" or a text without a value
    // from val brings the box.
    if (wert && *wert >= von && *wert <= bis)
        return wert;
    gib_fehler_aus("Fehlerhafte Eingabe!\n\nGeben Sie eine Zahl zwischen " + str1(von) + " und " + str1(bis) + " an.");
    return std::nullopt;
}
