#include "formula/calculator.h"

#include <numbers>

#include "base/date_time.h"
#include "base/messages/formula.h"
#include "base/string_editing.h"
#include "document/config.h"
#include "formula/expression.h"

namespace {

const t_variablen c_anfangsvariablen{{"E", std::numbers::e}, {"PI", std::numbers::pi}, {"X", 0}};
t_variablen l_variables = c_anfangsvariablen;

t_meldung meldung_fuer(t_rechenfehler fehler) {
    using enum t_rechenfehler;
    switch (fehler) {
    case sqrt:
        return Meldung::argument_bei_sqrt;
    case logarithmus:
        return Meldung::argument_bei_logarithmus;
    case tan:
        return Meldung::argument_bei_tan;
    case cot:
        return Meldung::argument_bei_cot;
    case arcsin:
        return Meldung::argument_bei_arcsin;
    case arccos:
        return Meldung::argument_bei_arccos;
    case coth:
        return Meldung::argument_bei_coth;
    case arcoth:
        return Meldung::argument_bei_arcoth;
    case arcosh:
        return Meldung::argument_bei_arcosh;
    case artanh:
        return Meldung::argument_bei_artanh;
    case rnd:
        return Meldung::argument_bei_rnd;
    case potenz:
        return Meldung::argument_bei_potenz;
    case division_durch_null:
        return Meldung::division_durch_null;
    default:
        return Meldung::bereichsueberschreitung;
    }
}

// Cut, not rounded, to nine characters and the sign: as many as a number in an expression may have.
std::string ergebnistext(double wert) {
    std::string text = F(wert, 1, 9);
    delete_closing_zeichen(text, '0');
    delete_closing_zeichen(text, '.');
    text = text == "-0" ? "0" : text.substr(0, wert > 0 ? 9 : 10);
    subst_c1_durch_c2(text, '.', g_config.desktop.dezimaltrenner);
    return text;
}

}  // namespace

t_rechenergebnis rechne(std::string_view eingabe, t_rechne art) {
    const std::string text = bereite_ausdruck_vor(eingabe, art == t_rechne::einfach);
    if (text == txt(Meldung::rechner_zeit))
        return {Liefere_zeitstring()};
    if (text == txt(Meldung::rechner_datum))
        return {liefere_datumstring(g_config.monat_als_wort)};

    const std::optional<Ausdruck> ausdruck = Ausdruck::uebersetze(text);
    if (!ausdruck)
        return {txt(Meldung::rechner_syntaxfehler), true};
    const t_rechenwert ergebnis = ausdruck->werte_aus(l_variables, t_rechenmodus::normal);
    if (!ergebnis.gueltig())
        return {txt(meldung_fuer(ergebnis.fehler)), true};

    l_variables["X"] = ergebnis.wert;
    if (!ausdruck->ziel().empty())
        l_variables[ausdruck->ziel()] = ergebnis.wert;
    return {ergebnistext(ergebnis.wert)};
}

std::string berechne_string(std::string_view ausdruck, t_rechne art) {
    return rechne(ausdruck, art).text;
}

void Init_zq_mathe() {
    l_variables = c_anfangsvariablen;
}

const t_variablen& rechner_variablen() {
    return l_variables;
}
