// Undoing something on every way out of a scope.
#pragma once

#include <type_traits>
#include <utility>

// Gives a variable another value, and the old one back at the end of the scope.
template <typename T>
class Voruebergehend {
public:
    Voruebergehend(T& variable, std::type_identity_t<T> wert)
        : m_variable(variable), m_vorher(std::exchange(variable, std::move(wert))) {}
    ~Voruebergehend() { m_variable = std::move(m_vorher); }
    Voruebergehend(const Voruebergehend&) = delete;
    Voruebergehend& operator=(const Voruebergehend&) = delete;

private:
    T& m_variable;
    T m_vorher;
};

// Calls a function at the end of the scope.
template <typename Funktion>
class AmEnde {
public:
    explicit AmEnde(Funktion funktion) : m_funktion(std::move(funktion)) {}
    ~AmEnde() { m_funktion(); }
    AmEnde(const AmEnde&) = delete;
    AmEnde& operator=(const AmEnde&) = delete;

private:
    Funktion m_funktion;
};
