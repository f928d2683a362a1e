// The calculator's expression language: an expression is translated once into postfix steps and can
// then be evaluated any number of times. For the calculator and the function plotter.
#pragma once

#include "formula/arithmetic.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Upper-case names. A name that is missing counts as 0.
using t_variablen = std::map<std::string, double, std::less<>>;

// Upper case, "%" as "/100", the comma as a point, and "+" between numbers that stand side by side.
std::string bereite_ausdruck_vor(std::string_view text, bool auch_vor_woertern);

class Ausdruck {
public:
    // Takes prepared text. Gives nothing for a syntax error.
    static std::optional<Ausdruck> uebersetze(std::string_view text);

    // The variable in front of ":=", or empty.
    const std::string& ziel() const { return m_ziel; }

    t_rechenwert werte_aus(const t_variablen& variablen, t_rechenmodus modus) const;

private:
    friend class Uebersetzer;

    struct Schritt {
        std::optional<t_operation> operation;  // none: an operand
        double zahl = 0;
        std::string variable;
    };

    std::vector<Schritt> m_schritte;
    std::string m_ziel;
};

// The variables that the user has assigned so far, with E, PI and X.
const t_variablen& rechner_variablen();
