/*
 * Evaluates one operation of a formula on one or two numbers and returns either a value or an
 * error. `wende_an` hands the operands to `berechne`, which checks the domain of the operation,
 * and then limits the size of the result. In normal mode it also removes rounding errors; other
 * modes skip this and the early limit on powers. Operations with one operand ignore `b`.
 */
#include "formula/arithmetic.h"

#include <cmath>
#include <numbers>
#include <random>

namespace {

using Fehler = t_rechenfehler;

constexpr double c_grenze = 1e9;
constexpr double c_fast_null = 1e-9;
constexpr double c_fast_eins = 0.999999999;
// About 20.72: the largest exponent of e whose power stays within `c_grenze`.
const double c_ln_grenze = std::log(c_grenze);
// Below this exponent, e to its power counts as 0.
constexpr double c_kleinster_exponent = -88;

bool fast_null(double x) {
    return std::abs(x) <= c_fast_null;
}

// `wert` is computed before the test is made. With floating-point numbers a forbidden division or
// root merely gives infinity or NaN, which is then dropped.
t_rechenwert falls(bool erlaubt, double wert, Fehler sonst) {
    return erlaubt ? t_rechenwert(wert) : t_rechenwert(sonst);
}

// True is -1, with all bits set, so that the bitwise operations also work as logical ones: not -1
// is 0, and not 0 is -1.
double wahrheit(bool wahr) {
    return wahr ? -1 : 0;
}

t_rechenwert potenz(double a, double b, t_rechenmodus modus) {
    // 0 to the power of 0 and a negative base with a fractional exponent have no real value.
    if ((fast_null(a) && fast_null(b)) || (a < 0 && !fast_null(b - std::round(b))))
        return Fehler::potenz;
    if (fast_null(a))
        return falls(b > 0, 0, Fehler::division_durch_null);
    // A curve such as x^10 must not break off where it comes close to the axis.
    if (modus == t_rechenmodus::normal && std::abs(std::log(std::abs(a)) * b) > c_ln_grenze)
        return Fehler::bereich;
    // An exponent that is almost whole is rounded for a negative base, where `pow` would otherwise
    // give NaN: (-8)^2.9999999999 is -512.
    return std::pow(a, a < 0 ? std::round(b) : b);
}

t_rechenwert zufall(double a) {
    constexpr int stufen = 32768;
    // Seeded once per program run; later calls continue the same sequence.
    static std::minstd_rand quelle{std::random_device{}()};
    const double n = std::round(a);
    if (n < 0 || n > 65535)
        return Fehler::rnd;
    const double bruchteil = std::uniform_int_distribution(0, stufen - 1)(quelle) / double{stufen};
    // 0 asks for a fraction from 0 up to but not including 1, other numbers for a whole one: 6
    // gives 0 to 5.
    return n == 0 ? bruchteil : std::trunc(n * bruchteil);
}

double tangens_hyperbolicus(double a) {
    return std::abs(a) > c_ln_grenze ? std::copysign(1.0, a) : std::tanh(a);
}

t_rechenwert ganzzahlig(t_operation operation, long long a, long long b) {
    using enum t_operation;
    // Must come before the switch, since an integer division by zero is undefined.
    if ((operation == mod || operation == div) && b == 0)
        return Fehler::division_durch_null;
    switch (operation) {
    case mod:
        return static_cast<double>(a % b);
    case div:
        // Truncates towards zero: -7 div 2 is -3, and -7 mod 2 is -1.
        return static_cast<double>(a / b);
    case und:
        return static_cast<double>(a & b);
    case oder:
        return static_cast<double>(a | b);
    case exklusiv_oder:
        return static_cast<double>(a ^ b);
    default:
        return static_cast<double>(~a);
    }
}

t_rechenwert berechne(t_operation operation, double a, double b, t_rechenmodus modus) {
    using enum t_operation;
    switch (operation) {
    case plus:
        return a + b;
    case minus:
        return a - b;
    case mal:
        return a * b;
    case durch:
        return falls(!fast_null(b), a / b, Fehler::division_durch_null);
    case hoch:
        return potenz(a, b, modus);
    case mod:
    case div:
    case und:
    case oder:
    case exklusiv_oder:
    case nicht:
        // Operands are rounded first, halves away from zero: 6.5 mod 4 is 7 mod 4, which is 3.
        return ganzzahlig(operation, std::llround(a), std::llround(b));
    case gleich:
        // Comparisons are exact and don't use the tolerance of `fast_null`.
        return wahrheit(a == b);
    case ungleich:
        return wahrheit(a != b);
    case kleiner:
        return wahrheit(a < b);
    case groesser:
        return wahrheit(a > b);
    case kleiner_gleich:
        return wahrheit(a <= b);
    case groesser_gleich:
        return wahrheit(a >= b);
    case vorzeichen_plus:
        return a;
    case vorzeichen_minus:
        return -a;
    case sqrt:
        return falls(a >= 0, std::sqrt(a), Fehler::sqrt);
    case exp:
        // A large exponent gives infinity here, which the limit in `wende_an` turns into a range
        // error.
        return a < c_kleinster_exponent ? 0 : std::exp(a);
    case ln:
        return falls(a > 0, std::log(a), Fehler::logarithmus);
    case log:
        return falls(a > 0, std::log10(a), Fehler::logarithmus);
    case abs:
        return std::abs(a);
    case sinh:
        return falls(std::abs(a) <= c_ln_grenze, std::sinh(a), Fehler::bereich);
    case cosh:
        return falls(std::abs(a) <= c_ln_grenze, std::cosh(a), Fehler::bereich);
    case tanh:
        return tangens_hyperbolicus(a);
    case coth:
        return falls(!fast_null(std::tanh(a)), 1 / tangens_hyperbolicus(a), Fehler::coth);
    case sin:
        return std::sin(a);
    case cos:
        return std::cos(a);
    case tan:
        return falls(!fast_null(std::cos(a)), std::tan(a), Fehler::tan);
    case cot:
        return falls(!fast_null(std::sin(a)), std::cos(a) / std::sin(a), Fehler::cot);
    case arcsin:
        return falls(std::abs(a) < c_fast_eins, std::asin(a), Fehler::arcsin);
    case arccos:
        return falls(std::abs(a) < c_fast_eins, std::acos(a), Fehler::arccos);
    case arctan:
        return std::atan(a);
    case arccot:
        // Gives values between 0 and pi, without a jump at 0: the arccot of -1 is three quarters
        // of pi.
        return std::numbers::pi / 2 - std::atan(a);
    case arsinh:
        return std::asinh(a);
    case arcosh:
        return falls(a >= 1, std::acosh(a), Fehler::arcosh);
    case artanh:
        return falls(std::abs(a) < c_fast_eins, std::atanh(a), Fehler::artanh);
    case arcoth:
        return falls(std::abs(a) > 1 + c_fast_null, std::atanh(1 / a), Fehler::arcoth);
    case rnd:
        return zufall(a);
    }
    return Fehler::bereich;
}

// Lifts a value just below a whole number to that number: 2.9999999999 becomes 3, and
// -2.9999999999 becomes -3. Values just above one stay as they are, and so do magnitudes up to 1.
double ohne_rundungsfehler(double wert) {
    const double betrag = std::abs(wert);
    const double ganz = std::trunc(betrag + betrag * 1e-10);
    return betrag > 1 && std::trunc(betrag) < ganz ? std::copysign(ganz, wert) : wert;
}

}  // namespace

t_rechenwert wende_an(t_operation operation, double a, double b, t_rechenmodus modus) {
    const t_rechenwert ergebnis = berechne(operation, a, b, modus);
    if (!ergebnis.gueltig())
        return ergebnis;
    const double wert = modus == t_rechenmodus::normal ? ohne_rundungsfehler(ergebnis.wert) : ergebnis.wert;
    // Rounding comes first, so in normal mode 999999999.99 becomes 1e9 and is refused. The
    // comparison is also false for infinity and NaN, so neither gets out as a value.
    return falls(std::abs(wert) < c_grenze, wert, Fehler::bereich);
}
