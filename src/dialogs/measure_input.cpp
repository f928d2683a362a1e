/*
 * Turns a typed length into internal units and a stored one into text. The input is put in
 * capitals, stripped of blanks and checked for foreign characters; then the unit is cut off and
 * the rest read as a number. Each failure has its own message, which the caller may suppress.
 */
#include "dialogs/measure_input.h"

#include "base/characters.h"
#include "base/messages/dialogs.h"
#include "document/config.h"
#include "document/measures.h"

#include <variant>

namespace {

// Capitals only, since the text is converted beforehand. The decimal separator is added at the
// check, so with a comma configured "2.5" is refused.
constexpr std::string_view c_erlaubte_zeichen = "0123456789ZOLPTCM +-\"E";
constexpr double c_groesste_zahl = 10000;

struct t_einheitswort {
    std::string_view wort;
    t_masseinheit einheit;
};

constexpr t_einheitswort c_einheitswoerter[] = {{"ZOLL", t_masseinheit::zoll},
                                                {"\"", t_masseinheit::zoll},
                                                {"CM", t_masseinheit::cm},
                                                {"PT", t_masseinheit::pt},
                                                {"ZE", t_masseinheit::ze}};

// Cuts off the unit and whatever follows it.
std::optional<t_masseinheit> trenne_einheit_ab(std::string& text) {
    for (const auto& [wort, einheit] : c_einheitswoerter) {
        if (const std::size_t stelle = text.find(wort); stelle != text.npos) {
            text.resize(stelle);
            return einheit;
        }
    }
    return std::nullopt;
}

std::variant<i32, t_meldung> deute_mass(std::string text, t_masseinheit vorgabe, char dezimaltrenner) {
    std::erase(text, ' ');
    if (text.empty())
        return Meldung::eintrag_leer;
    // Comes before the replacement below, which would make a typed point and the configured
    // separator look alike.
    if (text.find_first_not_of(c_erlaubte_zeichen + dezimaltrenner) != text.npos)
        return Meldung::zeichen_nicht_erlaubt;
    std::ranges::replace(text, dezimaltrenner, '.');

    // "2,5 cm" has become "2.5CM" by now and leaves "2.5" with cm; "12" has no unit and takes
    // `vorgabe`.
    const t_masseinheit einheit = trenne_einheit_ab(text).value_or(vorgabe);
    const std::optional<double> zahl = val<double>(text);
    // "cm" alone leaves no text to read. The search for a digit refuses it whatever val makes of
    // that.
    if (!zahl || text.find_first_of("0123456789") == text.npos)
        return Meldung::zahl_oder_einheit_falsch;
    // The limit holds for the number as typed, in whatever unit. A negative number gets through,
    // so callers must test the sign where it matters.
    if (std::abs(*zahl) > c_groesste_zahl)
        return Meldung::zahl_zu_gross;
    return einheit_nach_intern(*zahl, einheit);
}

}  // namespace

std::optional<i32> konvertiere_numeingabe(std::string_view text, bool punkte, Massfehler fehler) {
    const t_desktop& desktop = g_config.desktop;
    const auto ergebnis =
        deute_mass(grosschreiben(text), punkte ? t_masseinheit::pt : desktop.masseinheit, desktop.dezimaltrenner);
    if (const i32* wert = std::get_if<i32>(&ergebnis))
        return *wert;
    if (fehler == Massfehler::melden)
        gib_fehler_aus(std::get<t_meldung>(ergebnis));
    return std::nullopt;
}

std::string masstext(i32 wert) {
    return formatiere_masseinheit(wert, g_config.desktop.masseinheit);
}
