// The calculator's operators and functions with their domains. Every result stays below 1e9.
#pragma once

// clang-format off
enum class t_operation {
    // two operands
    plus, minus, mal, durch, hoch, mod, div, und, oder, exklusiv_oder,
    gleich, ungleich, kleiner, groesser, kleiner_gleich, groesser_gleich,
    // one operand
    vorzeichen_plus, vorzeichen_minus, nicht,
    sqrt, exp, ln, log, abs, sinh, cosh, tanh, coth, sin, cos, tan, cot,
    arcsin, arccos, arctan, arccot, arsinh, arcosh, artanh, arcoth, rnd,
};

enum class t_rechenfehler {
    keiner,
    sqrt, logarithmus, tan, cot, arcsin, arccos, coth, arcoth, arcosh, artanh, rnd, potenz,
    division_durch_null, bereich,
};
// clang-format on

enum class t_rechenmodus {
    normal,  // results just below a whole number become that number; a vanishing power is out of range
    plot,    // results stay as they are
};

struct t_rechenwert {
    t_rechenwert(double ergebnis) : wert(ergebnis) {}
    t_rechenwert(t_rechenfehler grund) : fehler(grund) {}

    bool gueltig() const { return fehler == t_rechenfehler::keiner; }

    double wert = 0;
    t_rechenfehler fehler = t_rechenfehler::keiner;
};

constexpr bool ist_zweistellig(t_operation operation) {
    return operation < t_operation::vorzeichen_plus;
}

// `b` is the right operand and ignored by operations that have only one.
t_rechenwert wende_an(t_operation operation, double a, double b, t_rechenmodus modus);
