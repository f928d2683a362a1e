#include "formula/expression.h"

#include "base/characters.h"

#include <algorithm>
#include <charconv>
#include <span>
#include <utility>

namespace {

constexpr std::size_t c_max_zahllaenge = 9;
constexpr std::size_t c_max_namenslaenge = 20;
constexpr int c_max_klammertiefe = 32;

enum Rang { klammer, vergleich, strich, punkt, vorzeichen, potenz, funktion };

struct Wort {
    std::string_view text;
    t_operation operation;
    Rang rang;
};

// Words are recognised by their beginning, so each stands before those that it starts with.
using Op = t_operation;
// clang-format off
constexpr Wort c_zweistellige[] = {
    {"MOD", Op::mod, punkt}, {"DIV", Op::div, punkt}, {"AND", Op::und, punkt},
    {"OR", Op::oder, strich}, {"XOR", Op::exklusiv_oder, strich},
    {"<>", Op::ungleich, vergleich}, {"<=", Op::kleiner_gleich, vergleich}, {">=", Op::groesser_gleich, vergleich},
    {"<", Op::kleiner, vergleich}, {"=", Op::gleich, vergleich}, {">", Op::groesser, vergleich},
    {"*", Op::mal, punkt}, {"/", Op::durch, punkt}, {"^", Op::hoch, potenz},
    {"+", Op::plus, strich}, {"-", Op::minus, strich},
};
constexpr Wort c_einstellige[] = {
    {"+", Op::vorzeichen_plus, vorzeichen}, {"-", Op::vorzeichen_minus, vorzeichen}, {"NOT", Op::nicht, vorzeichen},
    {"SQRT", Op::sqrt, funktion}, {"EXP", Op::exp, funktion}, {"LN", Op::ln, funktion},
    {"LOG", Op::log, funktion}, {"ABS", Op::abs, funktion},
    {"SINH", Op::sinh, funktion}, {"COSH", Op::cosh, funktion}, {"TANH", Op::tanh, funktion}, {"COTH", Op::coth, funktion},
    {"SIN", Op::sin, funktion}, {"COS", Op::cos, funktion}, {"TAN", Op::tan, funktion}, {"COT", Op::cot, funktion},
    {"ARCSIN", Op::arcsin, funktion}, {"ARCCOS", Op::arccos, funktion},
    {"ARCTAN", Op::arctan, funktion}, {"ARCCOT", Op::arccot, funktion},
    {"ARSINH", Op::arsinh, funktion}, {"ARCOSH", Op::arcosh, funktion},
    {"ARTANH", Op::artanh, funktion}, {"ARCOTH", Op::arcoth, funktion},
    {"RND", Op::rnd, funktion},
};
// clang-format on
constexpr Wort c_klammer_auf{"(", Op::plus, klammer};

bool gehoert_zu_zahl(char c) {
    return (c >= '0' && c <= '9') || c == '.';
}

}  // namespace

// Operator precedence parsing; operands and operators have to alternate.
class Uebersetzer {
public:
    explicit Uebersetzer(std::string_view text) : m_rest(text) { ueberspringe(0); }

    std::optional<Ausdruck> uebersetze() {
        lies_zuweisung();
        while (lies_operand() && lies_schliessende_klammern()) {
            if (m_rest.empty())
                return beende();
            const Wort* const wort = lies_wort(c_zweistellige);
            if (!wort)
                break;
            gib_aus_ab(wort->rang);
            m_wartende.push_back(wort);
        }
        return std::nullopt;
    }

private:
    void ueberspringe(std::size_t laenge) {
        m_rest.remove_prefix(std::min(m_rest.find_first_not_of(' ', laenge), m_rest.size()));
    }

    bool lies(std::string_view text) {
        if (!m_rest.starts_with(text))
            return false;
        ueberspringe(text.size());
        return true;
    }

    const Wort* lies_wort(std::span<const Wort> woerter) {
        const auto wort = std::ranges::find_if(woerter, [this](const Wort& w) { return lies(w.text); });
        return wort == woerter.end() ? nullptr : &*wort;
    }

    std::optional<double> lies_zahl() {
        std::size_t laenge = 0;
        int punkte = 0;
        while (laenge < std::min(m_rest.size(), c_max_zahllaenge) && gehoert_zu_zahl(m_rest[laenge]) &&
               (m_rest[laenge] != '.' || ++punkte == 1))
            ++laenge;
        if (laenge == 0)
            return std::nullopt;
        double zahl = 0;
        std::from_chars(m_rest.data(), m_rest.data() + laenge, zahl);
        ueberspringe(laenge);
        return zahl;
    }

    // Empty where no variable stands: a name cannot begin like a number, an operator or a function.
    std::string lies_namen() {
        const auto beginnt = [this](const Wort& wort) { return m_rest.starts_with(wort.text); };
        if (m_rest.empty() || gehoert_zu_zahl(m_rest[0]) || std::ranges::any_of(c_zweistellige, beginnt) ||
            std::ranges::any_of(c_einstellige, beginnt))
            return {};
        std::size_t laenge = 0;
        while (laenge < std::min(m_rest.size(), c_max_namenslaenge) && g_array_wortzeichen[m_rest[laenge]])
            ++laenge;
        std::string name(m_rest.substr(0, laenge));
        ueberspringe(laenge);
        return name;
    }

    void lies_zuweisung() {
        const std::string_view anfang = m_rest;
        if (std::string name = lies_namen(); !name.empty() && lies(":="))
            m_ausdruck.m_ziel = std::move(name);
        else
            m_rest = anfang;
    }

    // An operand with the signs, functions and opening parentheses in front of it.
    bool lies_operand() {
        for (;;) {
            if (const Wort* const wort = lies_wort(c_einstellige))
                m_wartende.push_back(wort);
            else if (!lies("("))
                break;
            else if (++m_klammertiefe > c_max_klammertiefe)
                return false;
            else
                m_wartende.push_back(&c_klammer_auf);
        }
        if (const std::optional<double> zahl = lies_zahl())
            m_ausdruck.m_schritte.push_back({std::nullopt, *zahl, {}});
        else if (std::string name = lies_namen(); !name.empty())
            m_ausdruck.m_schritte.push_back({std::nullopt, 0, std::move(name)});
        else
            return false;
        return true;
    }

    bool lies_schliessende_klammern() {
        while (lies(")")) {
            if (m_klammertiefe == 0)
                return false;
            schliesse_klammer();
        }
        return true;
    }

    void schliesse_klammer() {
        gib_aus_ab(vergleich);
        m_wartende.pop_back();
        --m_klammertiefe;
    }

    void gib_aus_ab(Rang rang) {
        for (; !m_wartende.empty() && m_wartende.back()->rang >= rang; m_wartende.pop_back())
            m_ausdruck.m_schritte.push_back({m_wartende.back()->operation, 0, {}});
    }

    // Parentheses that are still open close by themselves.
    Ausdruck beende() {
        while (m_klammertiefe > 0)
            schliesse_klammer();
        gib_aus_ab(vergleich);
        return std::move(m_ausdruck);
    }

    std::string_view m_rest;
    std::vector<const Wort*> m_wartende;
    int m_klammertiefe = 0;
    Ausdruck m_ausdruck;
};

std::string bereite_ausdruck_vor(std::string_view text, bool auch_vor_woertern) {
    std::string ergebnis;
    bool luecke = false;
    for (const char zeichen : text) {
        if (zeichen == ' ') {
            luecke = !ergebnis.empty();
            continue;
        }
        const char c = zeichen == ',' ? '.' : zeichen;
        if (std::exchange(luecke, false)) {
            const bool links = gehoert_zu_zahl(ergebnis.back()) || ergebnis.back() == ')';
            const bool rechts = gehoert_zu_zahl(c) || c == '(' || (auch_vor_woertern && g_array_wortzeichen[c]);
            ergebnis += links && rechts ? '+' : ' ';
        }
        if (c == '%')
            ergebnis += "/100";
        else
            ergebnis += c;
    }
    return grosschreiben(ergebnis);
}

std::optional<Ausdruck> Ausdruck::uebersetze(std::string_view text) {
    return Uebersetzer(text).uebersetze();
}

t_rechenwert Ausdruck::werte_aus(const t_variablen& variablen, t_rechenmodus modus) const {
    std::vector<double> werte;
    werte.reserve(m_schritte.size());
    for (const Schritt& schritt : m_schritte) {
        if (!schritt.operation) {
            const auto variable = variablen.find(schritt.variable);
            werte.push_back(variable == variablen.end() ? schritt.zahl : variable->second);
            continue;
        }
        double rechts = 0;
        if (ist_zweistellig(*schritt.operation)) {
            rechts = werte.back();
            werte.pop_back();
        }
        const t_rechenwert ergebnis = wende_an(*schritt.operation, werte.back(), rechts, modus);
        if (!ergebnis.gueltig())
            return ergebnis;
        werte.back() = ergebnis.wert;
    }
    return werte.back();
}
