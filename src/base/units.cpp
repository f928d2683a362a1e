/*
 * Converts between internal lengths and the users' units by way of one table of units per inch,
 * and formats the result.
 */
#include "base/units.h"

#include "base/arithmetic.h"
#include "base/string_editing.h"
#include "base/strings.h"

namespace {

struct Einheit {
    std::string_view name;
    double je_zoll;
};

Einheit beschreibung(t_masseinheit einheit) {
    // Indexed by t_masseinheit, so the rows must keep the order of its enumerators.
    static constexpr Einheit c_einheiten[] = {{"cm", 2.54}, {"pt", 72}, {"zoll", 1}, {"ze", 6}, {"intern", c_ein_zoll}};
    // A value beyond the last unit gives an empty name and the factor 0.
    return einheit <= t_masseinheit::intern ? c_einheiten[static_cast<int>(einheit)] : Einheit{};
}

}  // namespace

double intern_nach_einheit(i32 wert_zoll, t_masseinheit einheit) {
    return wert_zoll * beschreibung(einheit).je_zoll / c_ein_zoll;
}

i32 einheit_nach_intern(double wert, t_masseinheit einheit) {
    const double je_zoll = beschreibung(einheit).je_zoll;
    // The test avoids dividing by the 0 of an unknown unit. 1 pt gives 1 * 10800 / 72 = 150.
    return je_zoll == 0 ? 0 : runde(wert * c_ein_zoll / je_zoll);
}

std::string_view einheitenstring(t_masseinheit einheit) {
    return beschreibung(einheit).name;
}

std::string formatiere_masseinheit(i32 wert_zoll, t_masseinheit einheit, char dezimaltrenner) {
    std::string zahl = F(intern_nach_einheit(wert_zoll, einheit), 0, 2);
    // Zeros go before the point, which protects those of the whole number: "10.00" becomes "10."
    // and then "10".
    delete_closing_zeichen(zahl, '0');
    delete_closing_zeichen(zahl, '.');
    if (dezimaltrenner == ',')
        subst_c1_durch_c2(zahl, '.', ',');
    return zahl + " " + einheitenstring(einheit);
}

bool a4_or_endlos(i32 breite_zoll, i32 hoehe_zoll) {
    constexpr i32 endlos_breite_zoll = 89100;
    constexpr i32 endlos_hoehe_zoll = 12 * c_ein_zoll;
    // Both sizes must match exactly; a difference of one internal unit already fails.
    return (breite_zoll == c_a4_breite_zoll && hoehe_zoll == c_a4_hoehe_zoll) ||
           (breite_zoll == endlos_breite_zoll && hoehe_zoll == endlos_hoehe_zoll);
}
